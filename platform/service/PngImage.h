// A picture the service draws, as rows of RGB pixels, and its PNG file in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dovrin::service {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

class PngImage {
 public:
  PngImage(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  void set(int x, int y, Rgb colour) { pixels_[std::size_t(y) * width_ + x] = colour; }
  Rgb at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

  /// The PNG file: 8-bit RGB, not interlaced.
  std::string encode() const;

 private:
  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace dovrin::service
