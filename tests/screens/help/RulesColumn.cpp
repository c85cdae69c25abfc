/*
 * Measures rule labels against their scroll view by comparing world-space boxes, scrolls them with
 * simulated touches and counts bright pixels in a drawn frame. Since the boxes move with the
 * column, dragToLastRule lets it come to rest after each drag before it measures again. The checks
 * read positions afresh on each call and keep nothing between calls.
 */
#include "tests/screens/help/RulesColumn.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/base/Image.h"
#include "tests/support/Screens.h"

namespace dovrin::test::help {
namespace {

constexpr float kWindowWidth = 480;
constexpr int kMostDrags = 12;
/// A drag starts and ends this far inside the window's bottom and top edges.
constexpr float kDragInset = 10;
constexpr float kRestSeconds = 5;
constexpr int kStillFrames = 5;
/// A text pixel: every channel at least this bright.
constexpr std::uint8_t kBright = 150;

// Inclusive on all four sides with no slack: a node exactly as large as the window still counts as
// held.
bool holds(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
         inner.maxY() <= outer.maxY();
}

/// Steps the clock until the column has not moved for a few frames: gliding may pause a frame before the
/// column springs back from past an end.
bool comeToRest(App& app, const engine::ScrollView& scroll) {
  engine::Vec2 before = scroll.getContentOffset();
  int stillFrames = 0;
  return app.stepUntil(
      [&] {
        const engine::Vec2 now = scroll.getContentOffset();
        // Any movement restarts the count, so the still frames must follow one another. A column
        // that pauses for two frames and then springs back starts again from 0.
        stillFrames = now == before ? stillFrames + 1 : 0;
        before = now;
        return stillFrames >= kStillFrames;
      },
      kRestSeconds);
}

}  // namespace

engine::Rect viewBox(const engine::ScrollView& scroll) {
  // The origin goes through the node's transform but the size is taken as it is, so the box fits
  // only a scroll view drawn at scale 1.
  const engine::Vec2 low = scroll.convertToWorldSpace({0, 0});
  return engine::Rect(low, scroll.getViewSize());
}

bool shownWhole(const engine::ScrollView& scroll, const engine::Node& node) {
  return holds(viewBox(scroll), worldBox(node));
}

void expectReadableColumn(const engine::ScrollView& scroll, const std::vector<engine::Label*>& rules,
                          const engine::Rect& frame, const std::string& where) {
  SCOPED_TRACE(where);
  const engine::Rect view = viewBox(scroll);
  ASSERT_FALSE(rules.empty());
  for (std::size_t i = 0; i < rules.size(); ++i) {
    SCOPED_TRACE(rules[i]->getString().substr(0, 30));
    const engine::Rect box = worldBox(*rules[i]);
    EXPECT_GT(box.size.height, rules[i]->getFontSize()) << "the rule is not drawn";
    // Only the sides are held to the window, because rules scrolled above or below it are
    // expected. The narrower of the two boxes decides on each side.
    EXPECT_GE(box.minX(), std::max(view.minX(), frame.minX()));
    EXPECT_LE(box.maxX(), std::min(view.maxX(), frame.maxX()));
    if (i + 1 < rules.size()) {
      // World y grows upwards, so the next rule's top edge must lie at or under this one's bottom
      // edge. Touching edges pass.
      EXPECT_GE(box.minY(), worldBox(*rules[i + 1]).maxY()) << "overlaps the next";
    }
  }
}

bool dragToLastRule(App& app, const engine::ScrollView& scroll, const std::vector<engine::Label*>& rules) {
  const engine::Rect view = viewBox(scroll);
  const float x = view.midX();
  for (int drag = 0; drag < kMostDrags; ++drag) {
    // Checked before dragging, so a column that already fits needs no touch. The list must not be
    // empty, since back() has no meaning then.
    if (shownWhole(scroll, *rules.back())) return true;
    // The finger moves upwards, which pulls later rules into view. In a window 200 high each drag
    // covers 180.
    app.drag({x, view.minY() + kDragInset}, {x, view.maxY() - kDragInset});
    if (!comeToRest(app, scroll)) return false;
  }
  // The loop looks only before a drag, so the outcome of the last one is judged here.
  return shownWhole(scroll, *rules.back());
}

int brightPixelsIn(App& app, const engine::Node& node) {
  const engine::Image frame = app.draw();
  // Design units to pixels, from the width alone: a frame 960 pixels wide gives 2, which is used
  // for heights too.
  const float scale = static_cast<float>(frame.width()) / kWindowWidth;
  const engine::Rect box = worldBox(node);
  const int left = std::max(0, static_cast<int>(box.minX() * scale));
  const int right = std::min(frame.width(), static_cast<int>(box.maxX() * scale));
  // Pixel rows count down from the top while box heights count up, hence the flip. At scale 2 in a
  // 640-row frame, a box from y 280 to 300 covers rows 40 to 79. The clamps leave a box outside
  // the frame with no rows and a count of 0.
  const int top = std::max(0, frame.height() - static_cast<int>(box.maxY() * scale));
  const int bottom = std::min(frame.height(), frame.height() - static_cast<int>(box.minY() * scale));
  int bright = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const std::uint32_t rgba = frame.pixel(x, y);
      // Tests the three upper bytes and ignores the lowest one, so a pixel's alpha has no say.
      const bool white =
          (rgba >> 24 & 0xff) >= kBright && (rgba >> 16 & 0xff) >= kBright && (rgba >> 8 & 0xff) >= kBright;
      bright += white ? 1 : 0;
    }
  }
  return bright;
}

}  // namespace dovrin::test::help
