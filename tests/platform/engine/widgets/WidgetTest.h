// A fixture for widget tests: a fresh director with a running scene, pictures made in memory under names,
// and fingers that touch through the real touch dispatcher.
#pragma once

#include <string>

#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Touch.h"
#include "tests/platform/engine/core/EngineTest.h"

namespace engine::testing {

/// A picture of one colour (premultiplied 0xRRGGBBAA), cached under `name`.
inline Ref<Texture2D> picture(const std::string& name, int width, int height, uint32_t rgba = 0xffffffff) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, rgba);
  }
  return TextureCache::getInstance().addImage(name, std::move(image));
}

/// A layer that claims every touch at its priority and counts them.
class TouchCatcher : public Layer {
 public:
  static Ref<TouchCatcher> create(int priority, bool swallows) {
    Ref<TouchCatcher> layer = engine::create<TouchCatcher>();
    layer->setTouchPriority(priority);
    layer->setSwallowsTouches(swallows);
    layer->setTouchEnabled(true);
    return layer;
  }
  bool onTouchBegan(Touch& /*touch*/) override {
    ++began;
    return true;
  }
  void onTouchEnded(Touch& /*touch*/) override { ++ended; }

  int began = 0;
  int ended = 0;
};

class WidgetTest : public EngineTest {
 protected:
  void SetUp() override { scene_ = stage(); }
  void TearDown() override {
    scene_.reset();
    EngineTest::TearDown();
  }

  static TouchDispatcher& touches() { return director().getTouchDispatcher(); }
  static void press(Vec2 at, int finger = 1) { touches().touchBegan(finger, at); }
  static void drag(Vec2 to, int finger = 1) { touches().touchMoved(finger, to); }
  static void lift(Vec2 at, int finger = 1) { touches().touchEnded(finger, at); }
  static void tap(Vec2 at, int finger = 1) {
    press(at, finger);
    lift(at, finger);
  }
  /// A drag in `steps` even moves, then the finger lifts at the end.
  static void swipe(Vec2 from, Vec2 to, int steps = 5) {
    press(from);
    for (int i = 1; i <= steps; ++i) drag(from + (to - from) * (static_cast<float>(i) / steps));
    lift(to);
  }

  Ref<Scene> scene_;
};

}  // namespace engine::testing
