// One playing card as a small value: a suit and a value, or empty. Cards travel as codes such as "10H" and
// "AS"; "00" is no card.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dovrin {

enum CardSuit_e : int32_t { kNoSuit = -1, kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3 };

constexpr int kSuitCount = 4;
constexpr int kAce = 14, kKing = 13, kQueen = 12, kJack = 11, kLowestValue = 2;

class ECard {
 public:
  ECard() = default;
  ECard(int suit, int value) : suit(suit), value(value) {}
  /// Parses a card code: the last character is the suit, the rest the rank.
  explicit ECard(std::string_view code);

  bool IsEmpty() const { return suit == kNoSuit && value == 0; }
  bool operator==(const ECard& other) const { return suit == other.suit && value == other.value; }
  bool operator!=(const ECard& other) const { return !(*this == other); }
  void SetCard(const ECard& other) { *this = other; }
  void MakeCardEmpty() { *this = ECard(); }

  /// The sorting number: diamonds 2..14, clubs 17..29, hearts 32..44, spades 47..59; -1 for no suit.
  int ToNumber() const;
  static ECard ToCard(int number);
  std::string ToStringCard() const { return std::string(Code()); }
  /// The card code without building a text.
  std::string_view Code() const;
  /// One bit per card of the deck, for sets of cards; 0 for the empty card and for no real card.
  uint64_t Bit() const {
    const bool real = suit >= kClubs && suit <= kSpades && value >= kLowestValue && value <= kAce;
    return real ? uint64_t{1} << (suit * 13 + value - kLowestValue) : 0;
  }

  int32_t suit = kNoSuit;
  int32_t value = 0;
};

}  // namespace dovrin
