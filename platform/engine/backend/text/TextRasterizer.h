// Lays out and draws a text into a premultiplied RGBA bitmap: shaping, wrapping, right-to-left and joined
// Arabic, alignment in a box. Labels rasterise through it once per change of text and tint the result, so
// the text is normally drawn white.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/base/Image.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

/// How a text is to be drawn. Sizes and dimensions are in points.
struct TextStyle {
  std::string font;  // the name the game asks for, e.g. "fonts/SecretOrigins Condensed BB.ttf"
  float size = 12;   // nominal font size in points
  float width = 0;   // box width; 0 = the text's natural width, without wrapping
  float height = 0;  // box height; 0 = the text's natural height
  TextHAlignment horizontal = TextHAlignment::Center;
  TextVAlignment vertical = TextVAlignment::Top;
  std::uint8_t red = 255, green = 255, blue = 255;  // fill colour; white by default
};

/// A rasterised text: the bitmap at device pixels and its size in points (pixels / content scale).
struct TextBitmap {
  Image image;
  float width = 0;
  float height = 0;
};

class TextRasterizer {
 public:
  /// Draws `text` (UTF-8) at `contentScale` pixels per point. Lines wrap at word boundaries inside a non-zero
  /// width and are cut at a non-zero height. An empty text gives no pixels and the box's size.
  static TextBitmap render(const std::string& text, const TextStyle& style, float contentScale);
};

}  // namespace engine
