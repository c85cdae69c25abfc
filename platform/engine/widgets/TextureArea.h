// A rectangle of a texture seen as a picture with its own unit square: (0, 0) is the picture's bottom-left
// corner and (1, 1) its top-right, whether or not a sheet stores the picture turned. Widgets that cut a
// picture into pieces (nine-slice, progress timer) map their corners through it.
#pragma once

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/base/Geometry.h"

namespace engine {

struct TexturePoint {
  float u = 0, v = 0;
};

class TextureArea {
 public:
  TextureArea() = default;
  /// `rect` in points, as a sprite frame gives it.
  TextureArea(const Texture2D* texture, const Rect& rect, bool rotated);

  /// The texture coordinates of the picture's point (s, t), both from 0 to 1, y up.
  TexturePoint at(float s, float t) const;

 private:
  float left_ = 0, right_ = 1, top_ = 0, bottom_ = 1;
  bool rotated_ = false;
};

/// A corner at `point` with the premultiplied colour of `color` at `opacity`.
Vertex makeVertex(Vec2 point, TexturePoint uv, Color3B color, uint8_t opacity);

}  // namespace engine
