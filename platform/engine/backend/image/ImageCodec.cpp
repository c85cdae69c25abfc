/*
 * Converts between picture files and images with premultiplied alpha. Loading resolves a name to a
 * path, reads the bytes and passes them to `decodeBytes`, which sends PNGs to libpng and
 * everything else to SDL_image; both ways end by multiplying the colour by alpha. Writing goes the
 * other way, through an SDL surface with straight or opaque pixels. The step that detects a
 * loading failure logs it, so the callers above just pass the empty result on.
 */
#include "platform/engine/backend/image/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kWhat = "picture";
constexpr unsigned kOpaque = 255;
/// No texture is larger on a side; a header that says more is damaged.
constexpr unsigned kMaxSide = 16384;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void initDecoders() {
  // The initialiser of a local static runs once, even when several threads arrive together.
  static const bool done = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)done;
}

/// Copies an RGBA32 surface into an image, premultiplying the colour by alpha.
Image premultiplied(const SDL_Surface& surface) {
  Image image(surface.w, surface.h);
  const auto* source = static_cast<const std::uint8_t*>(surface.pixels);
  std::uint8_t* target = image.pixels().data();
  for (int y = 0; y < surface.h; ++y) {
    // Surface rows may be padded, so each one is found through `pitch`; the image's own rows
    // follow each other without gaps.
    const std::uint8_t* row = source + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    for (int x = 0; x < surface.w; ++x, row += 4, target += 4) {
      const unsigned alpha = row[3];
      if (alpha == kOpaque) {
        std::memcpy(target, row, Image::kChannels);
        continue;
      }
      // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives (25600 + 127) / 255
      // = 100. At alpha 255 the formula returns the colour unchanged, which is why opaque pixels
      // can be copied.
      for (int c = 0; c < 3; ++c) target[c] = static_cast<std::uint8_t>((row[c] * alpha + 127) / 255);
      target[3] = row[3];
    }
  }
  return image;
}

void premultiplyInPlace(Image& image) {
  for (auto pixel = image.pixels().begin(); pixel != image.pixels().end(); pixel += Image::kChannels) {
    const unsigned alpha = pixel[3];
    if (alpha == kOpaque) continue;
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
  }
}

bool isPng(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  return bytes.starts_with(kSignature);
}

/// A PNG read by libpng straight into the image's own pixels, with no surface in between; empty when the
/// file is damaged.
Image decodePng(std::string_view bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  // Set after the header is read, because that call fills in the file's own format. Libpng then
  // converts grey, palette and 16-bit pictures to 8-bit RGBA, with alpha 255 where the file has
  // none.
  png.format = PNG_FORMAT_RGBA;
  // The size is checked before the image is allocated, so a damaged header cannot ask for a huge
  // buffer.
  if (png.width > kMaxSide || png.height > kMaxSide) {
    png_image_free(&png);
    return {};
  }
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  // A row stride of 0 tells libpng that the rows are packed tightly, as they are in `Image`.
  if (image.empty() || !png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr)) {
    png_image_free(&png);
    return {};
  }
  premultiplyInPlace(image);
  return image;
}

/// A new RGBA32 surface with straight alpha, or opaque over black when `opaque`.
Surface straightSurface(const Image& image, bool opaque) {
  Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  const std::uint8_t* source = image.data();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < image.width(); ++x, row += 4, source += 4) {
      const unsigned alpha = source[3];
      for (int c = 0; c < 3; ++c) {
        // Undoes the premultiplying: 100 at alpha 128 gives (25500 + 64) / 128 = 199, so a colour
        // that began as 200 can come back one lower. The result stays within 255 as long as no
        // colour exceeds its alpha. Alpha 0 is left out to avoid dividing by zero. For an opaque
        // surface the premultiplied colour is already the picture over black.
        row[c] = opaque || alpha == 0 ? source[c]
                                      : static_cast<std::uint8_t>((source[c] * 255 + alpha / 2) / alpha);
      }
      row[3] = opaque ? 255 : source[3];
    }
  }
  return surface;
}

// Takes over the stream: `IMG_Load_RW` closes it, also when decoding fails. A null stream is what
// SDL returns for an empty buffer, so an empty file is logged here.
Image decode(SDL_RWops* stream, std::string_view name) {
  initDecoders();
  if (!stream) {
    logMissingAsset(kWhat, name);
    return {};
  }
  Surface loaded(IMG_Load_RW(stream, /*freesrc=*/1));
  if (!loaded || loaded->w <= 0 || loaded->h <= 0) {
    logMissingAsset(kWhat, name);
    return {};
  }
  // Pictures with alpha arrive as RGBA already: only the others need a converted copy.
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return premultiplied(*loaded);
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    logMissingAsset(kWhat, name);
    return {};
  }
  return premultiplied(*rgba);
}

}  // namespace

std::string ImageCodec::pathFor(std::string_view name) {
  std::string path = FileUtils::getInstance().fullPathForFilename(name);
  // A picture may be asked for without its extension; pictures are kept as PNG.
  const bool bare = name.find('.', name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/')) ==
                    std::string_view::npos;
  // The name as given is tried first. The dot is searched from the last slash on, so a dot in a
  // folder does not count: "ui.v2/icon" is bare and is tried again as "ui.v2/icon.png".
  if (path.empty() && bare) path = FileUtils::getInstance().fullPathForFilename(std::string(name) + ".png");
  return path;
}

Image ImageCodec::load(std::string_view name) { return loadPath(pathFor(name), name); }

Image ImageCodec::loadPath(const std::string& path, std::string_view name) {
  const std::optional<std::string> bytes = readPath(path, name);
  // `readPath` has already logged a failed read, so the empty image is returned without a second
  // line.
  return bytes ? decodeBytes(*bytes, name) : Image();
}

std::optional<std::string> ImageCodec::readPath(const std::string& path, std::string_view name) {
  std::optional<std::string> bytes;
  if (!path.empty()) bytes = FileUtils::getInstance().readFile(path);
  if (!bytes) logMissingAsset(kWhat, name);
  return bytes;
}

Image ImageCodec::decodeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The buffer iterators do not touch the stream's flags, so this catches a file that could not be
  // opened.
  if (!file.good() && !file.eof()) {
    logMissingAsset(kWhat, path);
    return {};
  }
  return decodeBytes(bytes, path);
}

Image ImageCodec::decodeBytes(std::string_view bytes, std::string_view name) {
  // SDL takes the length as an int; a larger size would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    logMissingAsset(kWhat, name);
    return {};
  }
  if (isPng(bytes)) {
    Image image = decodePng(bytes);
    if (image.empty()) logMissingAsset(kWhat, name);
    return image;
  }
  return decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name);
}

std::optional<std::pair<int, int>> ImageCodec::pngSize(std::string_view bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!isPng(bytes) || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
  // Releases libpng's read state; the width and height are plain fields of `png` and remain
  // readable. The limits match those of `decodePng`, so a size it would refuse is not reported.
  png_image_free(&png);
  if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) return {};
  return std::pair{static_cast<int>(png.width), static_cast<int>(png.height)};
}

bool ImageCodec::writePng(const Image& image, const std::string& path) {
  // An empty image gets no surface, so the one null check covers it too, and the log tells the two
  // cases apart.
  Surface surface = image.empty() ? nullptr : straightSurface(image, /*opaque=*/false);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    log("cannot write the picture {}: {}", path, image.empty() ? "empty" : SDL_GetError());
    return false;
  }
  return true;
}

bool ImageCodec::writeJpeg(const Image& image, const std::string& path, int quality) {
  // JPEG stores no alpha, so transparent parts darken towards black: white at alpha 128 is written
  // as grey 128.
  Surface surface = image.empty() ? nullptr : straightSurface(image, /*opaque=*/true);
  if (!surface || IMG_SaveJPG(surface.get(), path.c_str(), quality) != 0) {
    log("cannot write the picture {}: {}", path, image.empty() ? "empty" : SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
