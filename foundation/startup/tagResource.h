// The picture sets that the app ships, each made for one frame size, and the design size that every layout
// is written for. Start-up picks one set for the screen and derives the content scale factor from it.
#pragma once

#include <cstring>

namespace dovrin {

struct tagResource {
  static constexpr int kDirectoryBytes = 64;

  struct Size {
    float width;
    float height;
  };

  Size size;                        // the frame size in pixels that the set's pictures were made for
  char directory[kDirectoryBytes];  // the folder of the set, zero-terminated

  tagResource& operator=(const tagResource& other) {
    if (this == &other) return *this;
    size = other.size;
    std::memcpy(directory, other.directory, kDirectoryBytes);
    return *this;
  }
};

inline constexpr tagResource kLargeResource = {{1280, 800}, "IMAGES"};
inline constexpr tagResource kMediumResource = {{800, 480}, "IMAGES"};
inline constexpr tagResource kSmallResource = {{480, 320}, "IMAGES"};
inline constexpr tagResource::Size kDesignResolutionSize = {480, 320};

}  // namespace dovrin
