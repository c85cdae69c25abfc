// One offscreen window of 480 x 320 pixels for a suite of drawing tests, so that a design point is a pixel:
// opened before the suite's first test, drawn into by the director, read back, closed after the last.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/backend/window/Window.h"
#include "platform/engine/base/Image.h"
#include "platform/engine/scene/Director.h"

namespace engine::testing {

class OffscreenFrame {
 public:
  static void open(const char* title) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    std::string error;
    window() = Window::open({.title = title, .width = 480, .height = 320, .resizable = false}, &error);
    ASSERT_NE(window(), nullptr) << error;
  }
  static void close() { window().reset(); }

  /// Lets the director draw into the window; `detach` before the director's state is reset.
  static void attach() {
    ASSERT_NE(window(), nullptr);
    Director::getInstance().setRenderer(&window()->renderer());
    Director::getInstance().setFrameSize(window()->drawableSize());
  }
  static void detach() { Director::getInstance().setRenderer(nullptr); }

  static Renderer& renderer() { return window()->renderer(); }
  /// Loses the GL context and makes a new one, as a display may.
  static bool recreateContext() { return window()->recreateContext(); }
  /// Draws the running scene and reads the frame back.
  static Image draw() {
    Director::getInstance().drawScene();
    return renderer().readPixels();
  }
  /// The pixel at design point (x, y) of a frame.
  static uint32_t at(const Image& image, float x, float y) {
    return image.pixel(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
  }

 private:
  static std::unique_ptr<Window>& window() {
    static std::unique_ptr<Window> window;
    return window;
  }
};

}  // namespace engine::testing
