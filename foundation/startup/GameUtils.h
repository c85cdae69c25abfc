// Screen adaptation: which picture set suits the screen that the Java side reports, and the design
// resolution, content scale factor and search paths that follow from it.
#pragma once

#include "foundation/startup/tagResource.h"

namespace dovrin {

/// The platform's layout size classes.
namespace screen_size {
inline constexpr int kUndefined = 0;
inline constexpr int kSmall = 1;
inline constexpr int kNormal = 2;
inline constexpr int kLarge = 3;
inline constexpr int kExtraLarge = 4;
}  // namespace screen_size

class GameUtils {
 public:
  /// Sets the design resolution to 480 x 320 stretched to the frame, asks the Java side for the density and
  /// size class, and sets the search paths and content scale factor of the picture set that they select.
  static void SetUpContentScaleFactor();

  /// The picture set for a density in dpi and a size class; null when no rule matches.
  static const tagResource* resourceFor(int dpi, int sizeClass);
  /// The content scale factor of a picture set: how many of its pixels make one design point.
  static float contentScaleFor(const tagResource& resource);

  GameUtils() = delete;
};

}  // namespace dovrin
