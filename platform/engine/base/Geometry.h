// Plain values of the design space: points, sizes, rectangles and the affine transforms that place nodes.
// Space is y up, origin bottom left; rotations are clockwise degrees.
#pragma once

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  float length() const;
  float distance(Vec2 other) const { return (*this - other).length(); }
};

struct Size {
  float width = 0;
  float height = 0;

  friend bool operator==(Size a, Size b) = default;
  friend Size operator*(Size a, float s) { return {a.width * s, a.height * s}; }
};

struct Rect {
  Vec2 origin;
  Size size;

  Rect() = default;
  Rect(float x, float y, float width, float height) : origin{x, y}, size{width, height} {}
  Rect(Vec2 origin, Size size) : origin(origin), size(size) {}

  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  float midX() const { return origin.x + size.width / 2; }
  float midY() const { return origin.y + size.height / 2; }
  bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
  /// Edges included, so that a point on the border of a button still hits it.
  bool contains(Vec2 point) const;
  bool intersects(const Rect& other) const;
  /// The common part, or an empty rectangle at the origin when there is none.
  Rect intersection(const Rect& other) const;
  /// The smallest rectangle that holds both.
  Rect unite(const Rect& other) const;
  friend bool operator==(const Rect& a, const Rect& b) = default;
};

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1;
  float tx = 0, ty = 0;

  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  /// Clockwise by the given degrees, as seen with y up.
  static AffineTransform rotation(float degrees);

  Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  /// The bounding box of the transformed rectangle.
  Rect apply(const Rect& rect) const;
  /// This transform applied after `inner`: (this * inner)(p) = this(inner(p)).
  AffineTransform operator*(const AffineTransform& inner) const;
  AffineTransform inverted() const;
  friend bool operator==(const AffineTransform&, const AffineTransform&) = default;
};

}  // namespace engine
