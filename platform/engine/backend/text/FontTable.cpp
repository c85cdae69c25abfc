#include "platform/engine/backend/text/FontTable.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Entry {
  std::string_view name;
  std::string_view family;
  float scale;
};

// The layouts assume a narrow face that is small for its nominal size; 0.65 fits the tightest places.
constexpr float kNarrowLatinScale = 0.65f;
constexpr Entry kFonts[] = {
    {"SecretOrigins Condensed BB", "Yanone Kaffeesatz", kNarrowLatinScale},
    {"SecretOriginsCondensedBB", "Yanone Kaffeesatz", kNarrowLatinScale},  // the edit boxes' spelling
};
constexpr Entry kDefaultFace = {"", "Noto Sans", 1.0f};
// Latin letters and digits inside an Arabic text fall back to the default face.
constexpr Entry kArabicFace = {"", "Noto Sans Arabic, Noto Sans", 1.0f};
constexpr std::string_view kArabicLetters = "Noto Sans Arabic";

/// "fonts/Some Face.ttf" -> "Some Face".
std::string_view stem(std::string_view name) {
  if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  return name;
}

/// Decodes the UTF-8 sequence at `text[i]`, advancing `i`; invalid bytes read as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  const int length = lead < 0x80 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : -1;
  if (length < 0) return U'\uFFFD';
  char32_t code = length == 0 ? lead : lead & (0x3f >> length);
  for (int k = 0; k < length; ++k, ++i) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) return U'\uFFFD';
    code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3f);
  }
  return code;
}

bool isArabic(char32_t code) {
  constexpr std::array<std::pair<char32_t, char32_t>, 4> kRanges = {{
      {0x0600, 0x06ff},  // Arabic
      {0x0750, 0x077f},  // Arabic Supplement
      {0xfb50, 0xfdff},  // Presentation Forms-A
      {0xfe70, 0xfeff},  // Presentation Forms-B
  }};
  for (const auto& [first, last] : kRanges) {
    if (code >= first && code <= last) return true;
  }
  return false;
}

}  // namespace

/// A text mostly in Latin letters keeps the asked face, with the Arabic face for its Arabic letters (an
/// Arabic name in an English sentence); any other text with an Arabic letter takes the Arabic face whole.
FontFace FontTable::faceFor(std::string_view name, std::string_view text) {
  std::size_t arabic = 0, latin = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t code = nextCodePoint(text, i);
    arabic += isArabic(code);
    latin += (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
  }
  if (arabic > 0 && latin <= arabic) return {std::string(kArabicFace.family), kArabicFace.scale};
  const std::string_view wanted = stem(name);
  const auto found = std::find_if(std::begin(kFonts), std::end(kFonts),
                                  [wanted](const Entry& entry) { return entry.name == wanted; });
  const Entry& face = found != std::end(kFonts) ? *found : kDefaultFace;
  std::string family(face.family);
  if (arabic > 0) family += ", " + std::string(kArabicLetters);
  return {family, face.scale, arabic > 0};
}

bool FontTable::containsArabic(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (isArabic(nextCodePoint(text, i))) return true;
  }
  return false;
}

}  // namespace engine
