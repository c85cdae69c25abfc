// A bitmap in memory: width x height pixels of premultiplied RGBA, 8 bits a channel, rows top to bottom and
// without padding. Decoded pictures and rasterised texts arrive as one; textures are made from one; frames
// read back for screenshots are saved from one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
 public:
  static constexpr int kChannels = 4;

  Image() = default;
  /// A transparent image of the given size; a size of 0 on either axis gives the empty image.
  Image(int width, int height);
  /// Takes `pixels`, which must hold width * height * 4 bytes of premultiplied RGBA.
  Image(int width, int height, std::vector<std::uint8_t> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::vector<std::uint8_t>& pixels() { return pixels_; }
  const std::uint8_t* data() const { return pixels_.data(); }
  int stride() const { return width_ * kChannels; }

  /// The pixel at (x, y), counted from the top left, as premultiplied 0xRRGGBBAA.
  std::uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, std::uint32_t rgba);

  /// Mirrors the rows, for frames read back from GL, which come bottom row first.
  void flipVertically();

  /// Writes the picture to `path`: JPEG (opaque RGB) when the name ends in ".jpg" or ".jpeg", PNG otherwise.
  /// Returns false, with a log line, when it cannot.
  bool saveToFile(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
