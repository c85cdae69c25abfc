/*
 * Splits and trims text, reads numbers and suit letters, and draws random numbers. The trim
 * functions return views into the caller's text, which must outlive them, while Split copies its
 * pieces into strings. The random functions share one process-wide generator, so each draw shifts
 * the results of later ones.
 */
#include "rules/cards/EUtilities.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <ctime>

namespace dovrin {

namespace {
// Set by Seed, so the clock seeds the generator at most once and never replaces a seed chosen
// earlier.
bool seeded = false;
}

void EUtilities::Split(std::string_view text, std::vector<std::string>& fields, std::string_view separators) {
  size_t start = 0;
  while (start <= text.size()) {
    // When no separator is left, find_first_of returns npos, the largest size_t, and min turns it
    // into the end of the text; start then passes the end and the loop stops.
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    const std::string_view piece = trim(text.substr(start, end - start));
    if (!piece.empty()) fields.emplace_back(piece);
    start = end + 1;
  }
}

std::string_view EUtilities::trimLeft(std::string_view text, std::string_view characters) {
  const size_t first = text.find_first_not_of(characters);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view EUtilities::trimRight(std::string_view text, std::string_view characters) {
  const size_t last = text.find_last_not_of(characters);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view EUtilities::trim(std::string_view text, std::string_view characters) {
  return trimRight(trimLeft(text, characters), characters);
}

int EUtilities::RandomInt(int a, int b) {
  if (!seeded) Seed(static_cast<long>(time(nullptr)));
  // The bounds may come in either order: 3 and 0 give low 0 and a span of 4, so the remainder is 0
  // to 3.
  const long low = std::min(a, b), high = std::max(a, b);
  return static_cast<int>(low + lrand48() % (high - low + 1));
}

void EUtilities::Seed(long seed) {
  srand48(seed);
  seeded = true;
}

int EUtilities::GetIntVal(std::string_view text) {
  text = trimLeft(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  long long value = 0;
  for (const char digit : text) {
    // The cast matters because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(digit))) break;
    // The cap stops long digit runs from overflowing, and its one extra step lets "-2147483648"
    // reach INT_MIN; the clamp below brings a positive value back to INT_MAX.
    value = std::min(value * 10 + (digit - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) value = -value;
  return static_cast<int>(
      std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

std::string_view EUtilities::ToStringSuit(int suit) {
  static constexpr std::string_view kLetters[kSuitCount] = {"C", "D", "H", "S"};
  return suit >= kClubs && suit <= kSpades ? kLetters[suit] : "0";
}

int EUtilities::ToCardSuit(std::string_view text) {
  if (text == "s" || text == "S") return kSpades;
  if (text == "d" || text == "D") return kDiamonds;
  if (text == "h" || text == "H") return kHearts;
  return kClubs;
}

}  // namespace dovrin
