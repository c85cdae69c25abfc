/*
 * Stores pixels in one flat byte vector, where pixel (x, y) starts at byte (y * width + x) * 4.
 * The accessors convert between those four bytes and one packed integer, and saving hands the
 * whole image to the codec picked by the file name. Coordinates are checked by assertions alone,
 * so callers must stay in range.
 */
#include "platform/engine/base/Image.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/engine/backend/image/ImageCodec.h"

namespace engine {
namespace {

bool endsWith(const std::string& text, std::string_view ending) {
  // The comparison below walks `text` for the full length of `ending`, so a shorter text must be
  // turned away first. Only `text` is lowercased; `ending` must already be in lower case.
  if (text.size() < ending.size()) return false;
  return std::equal(ending.rbegin(), ending.rend(), text.rbegin(),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

Image::Image(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  // Widening before multiplying keeps the byte count out of int range limits: 30000 x 30000 x 4
  // exceeds INT_MAX.
  pixels_.assign(static_cast<std::size_t>(width) * height * kChannels, 0);
}

Image::Image(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  assert(width >= 0 && height >= 0);
  assert(pixels_.size() == static_cast<std::size_t>(width) * height * kChannels);
  // A 0 x 5 image becomes 0 x 0, so every empty image has the same dimensions.
  if (width_ == 0 || height_ == 0) *this = Image();
}

std::uint32_t Image::pixel(int x, int y) const {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_);
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * kChannels];
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

void Image::setPixel(int x, int y, std::uint32_t rgba) {
  assert(x >= 0 && x < width_ && y >= 0 && y < height_);
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * kChannels];
  // Red is stored first: 0x11223344 becomes the bytes 0x11, 0x22, 0x33, 0x44.
  for (int channel = 0; channel < kChannels; ++channel) p[channel] = rgba >> (24 - 8 * channel) & 0xff;
}

void Image::flipVertically() {
  std::vector<std::uint8_t> row(stride());
  // With five rows, 0 swaps with 4 and 1 with 3; the middle row stays.
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* a = &pixels_[static_cast<std::size_t>(top) * stride()];
    std::uint8_t* b = &pixels_[static_cast<std::size_t>(bottom) * stride()];
    std::memcpy(row.data(), a, row.size());
    std::memcpy(a, b, row.size());
    std::memcpy(b, row.data(), row.size());
  }
}

bool Image::saveToFile(const std::string& path) const {
  if (endsWith(path, ".jpg") || endsWith(path, ".jpeg")) return ImageCodec::writeJpeg(*this, path);
  return ImageCodec::writePng(*this, path);
}

}  // namespace engine
