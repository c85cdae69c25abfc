// The lookups that screens use for their visible texts and language-dependent pictures. Each call reads
// the engine's current language afresh, so a screen rebuilt after a language change shows the new one.
#pragma once

#include <string>

#include "foundation/text/ImageId.h"
#include "foundation/text/LocalizedTable.h"
#include "foundation/text/TextId.h"

namespace dovrin {

/// Arabic when the engine reports Arabic, English for every other language.
TextLanguage currentTextLanguage();

/// The text in the current language (Arabic falling back to English); empty for an id without a text.
std::string localizedText(int id);
/// The image path in the current language (Arabic falling back to English); empty for an unknown id.
std::string localizedImagePath(int id);

/// One column asked directly, whatever the language: empty where that column has no entry.
std::string englishText(int id);
std::string arabicText(int id);
std::string englishImagePath(int id);
std::string arabicImagePath(int id);

inline std::string localizedText(TextId id) { return localizedText(static_cast<int>(id)); }
inline std::string localizedImagePath(ImageId id) { return localizedImagePath(static_cast<int>(id)); }
inline std::string englishText(TextId id) { return englishText(static_cast<int>(id)); }
inline std::string arabicText(TextId id) { return arabicText(static_cast<int>(id)); }
inline std::string englishImagePath(ImageId id) { return englishImagePath(static_cast<int>(id)); }
inline std::string arabicImagePath(ImageId id) { return arabicImagePath(static_cast<int>(id)); }

}  // namespace dovrin
