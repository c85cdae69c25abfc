/*
 * Picks a picture set by walking a table of density and size class rules, then configures the
 * engine from the result. SetUpContentScaleFactor() sets the design resolution first, reads both
 * screen values through the bridge, and hands them to resourceFor(). The chosen set supplies the
 * search path and, through contentScaleFor(), the scale factor.
 */
#include "foundation/startup/GameUtils.h"

#include <algorithm>

#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/scene/Director.h"
#include "services/bridges/KRMDpiCalculatorBridge.h"

namespace dovrin {
namespace {

constexpr int kAnyDensity = -1;
constexpr int kHighDensity = 320;
constexpr int kMediumDensity = 240;
constexpr int kNormalDensity = 160;
constexpr int kLowDensity = 120;

/// One row of the density table: a density (exact, at least kHighDensity, or any) and the size classes.
struct ResourceRule {
  int dpi;
  bool atLeast;
  // Both ends of the size class range are included.
  int sizeClassFrom;
  int sizeClassTo;
  const tagResource* resource;
};

// The first rule that matches wins.
constexpr ResourceRule kRules[] = {
    {kHighDensity, true, screen_size::kSmall, screen_size::kNormal, &kLargeResource},
    {kMediumDensity, false, screen_size::kSmall, screen_size::kSmall, &kMediumResource},
    {kNormalDensity, false, screen_size::kSmall, screen_size::kSmall, &kSmallResource},
    {kLowDensity, false, screen_size::kUndefined, screen_size::kSmall, &kSmallResource},
    {kAnyDensity, false, screen_size::kNormal, screen_size::kLarge, &kLargeResource},
};

bool matches(const ResourceRule& rule, int dpi, int sizeClass) {
  // kAnyDensity is tested first, so atLeast has no effect in such a row.
  const bool density = rule.dpi == kAnyDensity || (rule.atLeast ? dpi >= rule.dpi : dpi == rule.dpi);
  return density && sizeClass >= rule.sizeClassFrom && sizeClass <= rule.sizeClassTo;
}

}  // namespace

// Order decides: 240 dpi with class 1 takes the medium set, while 240 with class 2 falls through
// to the last row and takes the large one. 200 with class 1 matches nothing, and neither does
// class 4 at any density.
const tagResource* GameUtils::resourceFor(int dpi, int sizeClass) {
  for (const ResourceRule& rule : kRules) {
    if (matches(rule, dpi, sizeClass)) return rule.resource;
  }
  return nullptr;
}

float GameUtils::contentScaleFor(const tagResource& resource) {
  // The larger ratio wins: with a design of 480 x 320, a set of 960 x 720 gives max(2.25, 2) =
  // 2.25.
  return std::max(resource.size.height / kDesignResolutionSize.height,
                  resource.size.width / kDesignResolutionSize.width);
}

void GameUtils::SetUpContentScaleFactor() {
  engine::Director& director = engine::Director::getInstance();
  director.setDesignResolutionSize({kDesignResolutionSize.width, kDesignResolutionSize.height});
  const int dpi = KRMDpiCalculatorBridge::calculateDPI();
  const int sizeClass = KRMDpiCalculatorBridge::screenSize();
  const tagResource* resource = resourceFor(dpi, sizeClass);
  if (!resource) {
    // Without a set, the search paths are emptied and the scale factor is left as it was.
    engine::FileUtils::getInstance().setSearchPaths({});
    return;
  }
  engine::FileUtils::getInstance().setSearchPaths({resource->directory});
  director.setContentScaleFactor(contentScaleFor(*resource));
}

}  // namespace dovrin
