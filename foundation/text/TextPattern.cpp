/*
 * Copies a pattern piece by piece, putting the next value at each place.
 */
#include "foundation/text/TextPattern.h"

#include "foundation/text/LocalizedText.h"

namespace dovrin {
namespace {

constexpr std::string_view kPlace = "%s";

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  const std::string_view* value = values.begin();
  for (std::size_t at = pattern.find(kPlace); at != std::string_view::npos; at = pattern.find(kPlace)) {
    out.append(pattern.substr(0, at));
    if (value != values.end()) out.append(*value++);
    // Drops the part already handled. Values go straight to the output and are never searched, so
    // a "%s" inside one stays; "%s of %s" with only "3" gives "3 of ".
    pattern.remove_prefix(at + kPlace.size());
  }
  out.append(pattern);
  return out;
}

}  // namespace

std::string formatText(TextPattern pattern, std::initializer_list<std::string_view> values) {
  return fill(pattern.text(), values);
}

std::string formatText(TextId id, std::initializer_list<std::string_view> values) {
  // The temporary string outlives the call, so the view of it stays valid throughout.
  return fill(localizedText(id), values);
}

}  // namespace dovrin
