// Colours: bytes for nodes and layers, floats for the vertices the renderer draws.
#pragma once

#include <cstdint>

namespace engine {

// Plain colour values that are opaque white by default and compare channel by channel. Byte
// colours widen from three channels to four by adding an alpha, and turn into floats for drawing.
struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r, uint8_t g, uint8_t b) : r(r), g(g), b(b) {}
  friend bool operator==(Color3B, Color3B) = default;
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  Color4B() = default;
  Color4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  Color4B(Color3B rgb, uint8_t a) : r(rgb.r), g(rgb.g), b(rgb.b), a(a) {}
  Color3B rgb() const { return {r, g, b}; }
  friend bool operator==(Color4B, Color4B) = default;
};

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  Color4F() = default;
  Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  // Maps 0 to 255 onto 0 to 1, so 51 becomes 0.2. It is explicit, so bytes do not turn into floats
  // unnoticed.
  explicit Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
  friend bool operator==(Color4F, Color4F) = default;
};

namespace colors {
// Usable in constant expressions, which is why Color3B has constexpr constructors.
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
inline constexpr Color3B kRed{255, 0, 0};
inline constexpr Color3B kGreen{0, 255, 0};
inline constexpr Color3B kBlue{0, 0, 255};
}  // namespace colors

}  // namespace engine
