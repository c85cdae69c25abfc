#include "platform/engine/widgets/TextureArea.h"

#include "platform/engine/scene/Director.h"

namespace engine {

TextureArea::TextureArea(const Texture2D* texture, const Rect& rect, bool rotated) : rotated_(rotated) {
  if (!texture) return;
  const float scale = Director::getInstance().getContentScaleFactor();
  const auto wide = static_cast<float>(texture->getPixelsWide());
  const auto high = static_cast<float>(texture->getPixelsHigh());
  // A turned picture lies a quarter clockwise in the sheet: its width runs down the sheet.
  const float across = rotated ? rect.size.height : rect.size.width;
  const float down = rotated ? rect.size.width : rect.size.height;
  left_ = rect.origin.x * scale / wide;
  right_ = (rect.origin.x + across) * scale / wide;
  top_ = rect.origin.y * scale / high;
  bottom_ = (rect.origin.y + down) * scale / high;
}

TexturePoint TextureArea::at(float s, float t) const {
  // The bitmap's first row is v = 0, the picture's top.
  if (rotated_) return {left_ + t * (right_ - left_), top_ + s * (bottom_ - top_)};
  return {left_ + s * (right_ - left_), bottom_ + t * (top_ - bottom_)};
}

Vertex makeVertex(Vec2 point, TexturePoint uv, Color3B color, uint8_t opacity) {
  const auto premultiply = [opacity](uint8_t channel) {
    return static_cast<uint8_t>(channel * opacity / 255);
  };
  return {point.x, point.y, uv.u, uv.v, premultiply(color.r), premultiply(color.g), premultiply(color.b),
          opacity};
}

}  // namespace engine
