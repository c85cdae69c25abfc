// Turns picture files (PNG, JPEG) into premultiplied RGBA images and images back into files. A missing or
// damaged picture gives one log line naming it, the missing-asset hook, and an empty image.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/base/Image.h"

namespace engine {

class ImageCodec {
 public:
  /// Finds `name` through FileUtils and decodes it; a missing or damaged picture is logged by `name`.
  static Image load(std::string_view name);
  /// Where `name` is found, as `load` looks for it; empty when it is nowhere.
  static std::string pathFor(std::string_view name);
  /// Decodes the picture at `path`, found for `name`; a missing or damaged one is logged by `name`.
  static Image loadPath(const std::string& path, std::string_view name);
  /// The bytes of the picture file at `path`, found for `name`; a missing one is logged by `name`.
  static std::optional<std::string> readPath(const std::string& path, std::string_view name);
  /// Decodes the file at `path` (an absolute or already resolved path).
  static Image decodeFile(const std::string& path);
  /// Decodes a picture held in memory; `name` names it in the log.
  static Image decodeBytes(std::string_view bytes, std::string_view name);
  /// The width and height of a PNG held in memory, from its header alone; none when the bytes are no PNG
  /// or its header is damaged.
  static std::optional<std::pair<int, int>> pngSize(std::string_view bytes);

  /// Writes `image` as PNG, straight (not premultiplied) alpha.
  static bool writePng(const Image& image, const std::string& path);
  /// Writes `image` as an opaque RGB JPEG of the given quality (1..100).
  static bool writeJpeg(const Image& image, const std::string& path, int quality = kJpegQuality);

  static constexpr int kJpegQuality = 90;
};

}  // namespace engine
