// What the benchmarks that draw share: an offscreen surface with a silent sound driver, and the floor's
// picture, which fills the frame.
#pragma once

#include <stdlib.h>

#include <cstdint>

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Image.h"

namespace bench {

inline void drawOffscreen() {
  ::setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  ::setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
}

/// A picture of the frame's size in pixels, each pixel different enough that no driver can skip it.
inline engine::Image framePicture(engine::Size pixels) {
  engine::Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, static_cast<std::uint32_t>((x * 7) & 0xff) << 24 | (y & 0xff) << 16 | 0x40ff);
    }
  }
  return image;
}

}  // namespace bench
