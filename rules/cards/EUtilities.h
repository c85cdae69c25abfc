// Text and random-number helpers that the rules engines share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/cards/ECard.h"

namespace dovrin {

class EUtilities {
 public:
  /// Splits on any of the separator characters; runs of separators count as one, pieces are trimmed of
  /// blanks and empty pieces are dropped. Pieces are appended to `fields`.
  static void Split(std::string_view text, std::vector<std::string>& fields, std::string_view separators);
  static std::string_view trimLeft(std::string_view text, std::string_view characters = kBlanks);
  static std::string_view trimRight(std::string_view text, std::string_view characters = kBlanks);
  static std::string_view trim(std::string_view text, std::string_view characters = kBlanks);

  /// A uniformly drawn integer between the smaller and the larger bound, both included. The system
  /// generator is seeded with the time on the first call, unless `Seed` came first.
  static int RandomInt(int a, int b);
  /// Seeds the generator, so that a game can be replayed.
  static void Seed(long seed);

  static std::string toString(int value) { return std::to_string(value); }
  /// The leading decimal integer of the text, 0 when there is none.
  static int GetIntVal(std::string_view text);
  static std::string_view ToStringSuit(int suit);
  /// "S" spades, "D" diamonds, "H" hearts; anything else reads as clubs.
  static int ToCardSuit(std::string_view text);
  static ECard ToCard(int number) { return ECard::ToCard(number); }

  static constexpr std::string_view kBlanks = " \f\n\r\t\v";
};

}  // namespace dovrin
