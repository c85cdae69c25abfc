/*
 * Computes with rectangles and affine transforms as plain values, so every operation returns a new
 * object and shares no state. Rectangle operations work on edges and turn the result back into
 * origin and size. A rectangle passes through a transform by way of its corners.
 */
#include "platform/engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

bool Rect::contains(Vec2 point) const {
  return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
  // Strict comparisons let rectangles that merely touch count as intersecting, while
  // `intersection` gives an empty one for them: x 0 to 10 and x 10 to 20 share an edge but no
  // area.
  return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() || other.maxY() < minY());
}

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(minX(), other.minX());
  const float bottom = std::max(minY(), other.minY());
  const float right = std::min(maxX(), other.maxX());
  const float top = std::min(maxY(), other.maxY());
  if (right <= left || top <= bottom) return {};
  return {left, bottom, right - left, top - bottom};
}

Rect Rect::unite(const Rect& other) const {
  const float left = std::min(minX(), other.minX());
  const float bottom = std::min(minY(), other.minY());
  return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

AffineTransform AffineTransform::rotation(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // Clockwise with y up: (1, 0) turns towards (0, -1).
  return {cosine, -sine, sine, cosine, 0, 0};
}

Rect AffineTransform::apply(const Rect& rect) const {
  // Rotation can make any corner the extreme one, so all four are mapped: (0, 0, 2, 1) turned by
  // 90 degrees becomes about (0, -2, 1, 2).
  const Vec2 corners[] = {apply(rect.origin), apply(Vec2{rect.maxX(), rect.minY()}),
                          apply(Vec2{rect.minX(), rect.maxY()}), apply(Vec2{rect.maxX(), rect.maxY()})};
  float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
  for (const Vec2& corner : corners) {
    left = std::min(left, corner.x), right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
  }
  return {left, bottom, right - left, top - bottom};
}

AffineTransform AffineTransform::operator*(const AffineTransform& inner) const {
  // Order matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (12, 2), the reverse product
  // to (22, 2).
  return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
          b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

AffineTransform AffineTransform::inverted() const {
  const float determinant = a * d - b * c;
  if (determinant == 0) return {0, 0, 0, 0, 0, 0};  // a node scaled to nothing maps everything nowhere
  const float k = 1 / determinant;
  // The offset is carried back through the inverse matrix: scale 2 with tx 10 inverts to scale 0.5
  // with tx -5, so 12 returns to 1.
  return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace engine
