// Maps the font names that the game asks for to installed open faces, with the factor by which each face is
// scaled to fill the space that the layouts were made for. Arabic text takes the Arabic face, unless Latin
// letters make most of it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// An installed face and the factor applied to the asked size.
struct FontFace {
  std::string family;
  float scale = 1;
  /// Set for a Latin text with Arabic words in it, which reads left to right whatever its first word.
  bool leftToRight = false;
};

class FontTable {
 public:
  /// The face for drawing `text` in the font named `name`.
  static FontFace faceFor(std::string_view name, std::string_view text);
  /// Whether the UTF-8 text holds a letter of the Arabic script.
  static bool containsArabic(std::string_view text);
};

}  // namespace engine
