/*
 * Builds a PNG file in memory from the pixel rows: signature, header chunk, one compressed data
 * chunk and an empty end chunk. `encode` lays out the raw bytes, `deflated` packs them with zlib
 * and `appendChunk` frames each part.
 */
#include "platform/service/PngImage.h"

#include <zlib.h>

#include <stdexcept>
#include <string_view>

namespace dovrin::service {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kTrueColour = 2;
/// Each row starts with its filter; none is used.
constexpr std::uint8_t kNoFilter = 0;

// Most significant byte first, as PNG wants: 258 becomes the bytes 0, 0, 1, 2.
void appendBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type and the data, hence the
// joined copy.
void appendChunk(std::string& out, std::string_view type, std::string_view data) {
  appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + std::string(data);
  out += typed;
  const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
  appendBigEndian(out, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), bytes, typed.size())));
}

std::string deflated(const std::string& raw) {
  // `size` starts as zlib's worst case and `compress2` overwrites it with the length really used,
  // to which the buffer is then cut.
  uLongf size = compressBound(raw.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                raw.size(), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("a picture could not be compressed");
  }
  packed.resize(size);
  return packed;
}

}  // namespace

std::string PngImage::encode() const {
  std::string header;
  appendBigEndian(header, static_cast<std::uint32_t>(width_));
  appendBigEndian(header, static_cast<std::uint32_t>(height_));
  // The three zeros are the compression, filter and interlace methods, completing the 13 header
  // bytes.
  header += {static_cast<char>(kBitDepth), static_cast<char>(kTrueColour), 0, 0, 0};
  std::string rows;
  // One filter byte and three colour bytes per pixel: a picture 2 wide and 3 high takes 3 * (1 +
  // 6) = 21 bytes.
  rows.reserve(std::size_t(height_) * (1 + 3 * std::size_t(width_)));
  for (int y = 0; y < height_; ++y) {
    rows += static_cast<char>(kNoFilter);
    for (int x = 0; x < width_; ++x) {
      const Rgb pixel = at(x, y);
      rows += {static_cast<char>(pixel.red), static_cast<char>(pixel.green), static_cast<char>(pixel.blue)};
    }
  }
  std::string file(kSignature);
  appendChunk(file, "IHDR", header);
  appendChunk(file, "IDAT", deflated(rows));
  appendChunk(file, "IEND", "");
  return file;
}

}  // namespace dovrin::service
