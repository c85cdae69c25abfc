/*
 * Ties the two language columns into tables and answers each lookup by copying the entry found
 * into a string that the caller owns.
 */
#include "foundation/text/LocalizedText.h"

#include "platform/engine/scene/Application.h"

namespace dovrin {

// Holds only the columns' addresses, so it is ready before any start-up code runs, whichever
// source file comes first.
constinit const LocalizedTable<TextId> kLocalizedTexts{&kEnglishTexts, &kArabicTexts};
constinit const LocalizedTable<ImageId> kLocalizedImagePaths{&kEnglishImagePaths, &kArabicImagePaths};

namespace {

template <typename Id>
std::string entryOf(const LocalizedColumn<Id>& column, int id) {
  // A missing id becomes an empty string, the same as an entry that is itself empty.
  return std::string(column.find(id).value_or(std::string_view()));
}

}  // namespace

TextLanguage currentTextLanguage() {
  const bool arabic = engine::Application::getCurrentLanguage() == engine::language::kArabic;
  return arabic ? TextLanguage::Arabic : TextLanguage::English;
}

std::string localizedText(int id) { return std::string(kLocalizedTexts.find(id, currentTextLanguage())); }

std::string localizedImagePath(int id) {
  return std::string(kLocalizedImagePaths.find(id, currentTextLanguage()));
}

std::string englishText(int id) { return entryOf(kEnglishTexts, id); }
std::string arabicText(int id) { return entryOf(kArabicTexts, id); }
std::string englishImagePath(int id) { return entryOf(kEnglishImagePaths, id); }
std::string arabicImagePath(int id) { return entryOf(kArabicImagePaths, id); }

}  // namespace dovrin
