#include "rules/cards/ECard.h"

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

ECard ECard::ToCard(int number) {
  if (number <= 14) return {kDiamonds, number};
  if (number <= 29) return {kClubs, number - 15};
  if (number <= 44) return {kHearts, number - 30};
  return {kSpades, number - 45};
}

std::string ECard::ToStringCard() const {
  static constexpr std::string_view kRanks[] = {"J", "Q", "K", "A"};
  std::string code;
  if (value >= 2 && value <= 10) {
    code = std::to_string(value);
  } else if (value >= kJack && value <= kAce) {
    code = kRanks[value - kJack];
  } else {
    code = "0";
  }
  code += EUtilities::ToStringSuit(suit);
  return code;
}

}  // namespace dovrin
