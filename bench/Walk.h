// The whole app in the benchmark's process, booted on the real host offscreen and walked by touches, with
// every frame drawn and finished as the `dovrin` program draws it. It finds the screen shown, the table
// and pictures on screen, times a screen change, and draws the floor's picture alone in the same window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/base/Ref.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/host/Host.h"
#include "screens/root/KRMDovrinUILayer.h"

namespace dovrin {
class KRMDovrinGameLayer;
}

namespace bench {

class Walk {
 public:
  static constexpr float kFrame = 1.0f / 60;
  /// Frames of the clock within which a screen follows a touch.
  static constexpr int kMostChangeFrames = 600;

  explicit Walk(std::unique_ptr<dovrin::host::Host> host) : host_(std::move(host)) {}
  ~Walk();
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  dovrin::KRMDovrinUILayer* root() const;
  /// Whether the screen of that controller class is the current one.
  template <class Controller>
  bool on() const {
    return root() && dynamic_cast<Controller*>(root()->getCurrentController()) != nullptr;
  }
  dovrin::KRMDovrinGameLayer* table() const;
  /// A table is open and the menus are hidden over it.
  bool atTable() const;

  /// One frame of the clock, drawn and finished.
  void frame();
  /// Frames until `done`; false when `frames` pass first.
  bool frameUntil(const std::function<bool()>& done, int frames = kMostChangeFrames);
  bool shows(std::string_view picture) const { return findPicture(picture) != nullptr; }
  /// A touch down and up on the topmost shown picture of that name; false when none is shown.
  bool tap(std::string_view picture);
  /// Milliseconds from `act` until `arrived` holds and a frame of it is drawn; negative when it never does.
  double change(const std::function<bool()>& act, const std::function<bool()>& arrived);

  /// Puts the floor's picture over the app, hidden until the floor is drawn. Its bitmap, as the app's
  /// pictures do, comes from a file and goes once uploaded, so that it does not weigh in the app's memory.
  void addFloor();
  /// One frame drawn and finished, of the floor alone or of the app; in milliseconds.
  double drawMilliseconds(bool floorOnly);
  /// The median of `frames` frames of the floor alone, which a stall of the machine moves little.
  double floorMilliseconds(int frames);

 private:
  static constexpr int kFloorZ = 1 << 20;

  engine::Node* findPicture(std::string_view name) const;
  void touch(engine::InputEvent::Type type, engine::Vec2 point);

  std::unique_ptr<dovrin::host::Host> host_;
  engine::Ref<engine::Sprite> floor_;
  std::string floorFile_;
};

}  // namespace bench
