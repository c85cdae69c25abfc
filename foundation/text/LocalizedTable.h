// The tables behind every visible text and every language-dependent picture: each maps a numeric id to an
// English and an Arabic entry. A column lists only the ids it has, in rising order, checked when compiled.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/text/ImageId.h"
#include "foundation/text/TextId.h"

namespace dovrin {

/// The two languages that the tables carry. Every language but Arabic reads the English column.
enum class TextLanguage { English, Arabic };

template <typename Id>
struct LocalizedEntry {
  Id id;
  std::string_view value;
};

/// One language's entries, sorted by id so that a lookup is a binary search.
template <typename Id>
class LocalizedColumn {
 public:
  template <std::size_t N>
  consteval explicit LocalizedColumn(const LocalizedEntry<Id> (&entries)[N]) : entries_(entries) {
    for (std::size_t i = 1; i < N; ++i) {
      if (number(entries[i - 1].id) >= number(entries[i].id)) throw "ids must rise, each once";
    }
  }

  /// The entry for the id; none when the column has no entry for it.
  std::optional<std::string_view> find(int id) const {
    const auto it = std::lower_bound(
        entries_.begin(), entries_.end(), id,
        [](const LocalizedEntry<Id>& entry, int wanted) { return number(entry.id) < wanted; });
    if (it == entries_.end() || number(it->id) != id) return std::nullopt;
    return it->value;
  }

  std::span<const LocalizedEntry<Id>> entries() const { return entries_; }

 private:
  static constexpr int number(Id id) { return static_cast<int>(id); }

  std::span<const LocalizedEntry<Id>> entries_;
};

/// An English and an Arabic column. Arabic falls back to English for an id that it lacks.
template <typename Id>
struct LocalizedTable {
  const LocalizedColumn<Id>* english;
  const LocalizedColumn<Id>* arabic;

  /// The entry for the id in the language; empty when neither column has one.
  std::string_view find(int id, TextLanguage language) const {
    if (language == TextLanguage::Arabic) {
      if (const auto entry = arabic->find(id)) return *entry;
    }
    return english->find(id).value_or(std::string_view());
  }
};

extern const LocalizedColumn<TextId> kEnglishTexts;
extern const LocalizedColumn<TextId> kArabicTexts;
extern const LocalizedColumn<ImageId> kEnglishImagePaths;
extern const LocalizedColumn<ImageId> kArabicImagePaths;

/// Texts 0 to 335.
extern const LocalizedTable<TextId> kLocalizedTexts;
/// Image paths 0 to 127, relative to the resource search path; id 0 is the empty path.
extern const LocalizedTable<ImageId> kLocalizedImagePaths;

}  // namespace dovrin
