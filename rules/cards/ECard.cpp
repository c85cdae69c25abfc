#include "rules/cards/ECard.h"

#include <array>

#include "rules/cards/EUtilities.h"

namespace dovrin {

namespace {

/// The rank part of a card code; lower-case court letters are accepted, but not a lower-case ace.
int ParseRank(std::string_view rank) {
  if (rank.size() == 1) {
    switch (rank[0]) {
      case 'j':
      case 'J':
        return kJack;
      case 'q':
      case 'Q':
        return kQueen;
      case 'k':
      case 'K':
        return kKing;
      case 'A':
        return kAce;
      default:
        break;
    }
    if (rank[0] >= '2' && rank[0] <= '9') return rank[0] - '0';
  }
  return rank == "10" ? 10 : 0;
}

int ParseSuit(char letter) {
  switch (letter) {
    case 's':
    case 'S':
      return kSpades;
    case 'd':
    case 'D':
      return kDiamonds;
    case 'h':
    case 'H':
      return kHearts;
    case 'c':
    case 'C':
      return kClubs;
    default:
      return kNoSuit;
  }
}

/// A card code kept in place: at most three characters.
struct CodeText {
  char text[4] = {};
  size_t size = 0;
  constexpr std::string_view view() const { return {text, size}; }
};

/// Every code by suit (none first) and value: the rank text ("0" for anything but 2 to 14), then the letter.
constexpr auto kCodes = [] {
  constexpr std::string_view kRanks[] = {"0", "0", "2",  "3", "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K", "A"};
  constexpr char kLetters[] = {'0', 'C', 'D', 'H', 'S'};
  std::array<std::array<CodeText, kAce + 1>, kSuitCount + 1> codes{};
  for (size_t row = 0; row < codes.size(); ++row) {
    for (size_t value = 0; value < codes[row].size(); ++value) {
      CodeText& code = codes[row][value];
      for (const char rank : kRanks[value]) code.text[code.size++] = rank;
      code.text[code.size++] = kLetters[row];
    }
  }
  return codes;
}();

// Offsets of the sorting number: diamonds first, then clubs, hearts and spades.
constexpr int kNumberOffset[kSuitCount] = {/*clubs*/ 15, /*diamonds*/ 0, /*hearts*/ 30, /*spades*/ 45};

}  // namespace

ECard::ECard(std::string_view code) {
  if (code.empty()) return;
  suit = ParseSuit(code.back());
  value = ParseRank(code.substr(0, code.size() - 1));
}

int ECard::ToNumber() const {
  if (suit < kClubs || suit > kSpades) return -1;
  return value + kNumberOffset[suit];
}

/// The number form back: the suit whose block of numbers holds it, counting down from spades.
ECard ECard::ToCard(int number) {
  for (const int suit : {kSpades, kHearts, kClubs}) {
    if (number >= kNumberOffset[suit]) return {suit, number - kNumberOffset[suit]};
  }
  return {kDiamonds, number};
}

std::string_view ECard::Code() const {
  const int row = suit >= kClubs && suit <= kSpades ? suit + 1 : 0;
  return kCodes[row][value >= 0 && value <= kAce ? value : 0].view();
}

}  // namespace dovrin
