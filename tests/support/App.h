// The one test driver: it boots the same host as the `dovrin` program, on an offscreen surface with a
// silent sound driver, and steps its frame clock by hand, drawing only when asked, so that a whole game
// takes seconds. It taps and drags through the real touch dispatcher, types, presses the back key, finds
// the nodes on screen by picture name or by text, and saves what is drawn as a PNG picture. The Java
// machine runs with -Xcheck:jni; a JNI warning, and a missing or damaged picture or sound, fail the test.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Image.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Node.h"
#include "platform/host/Host.h"

namespace dovrin::test {

class App {
 public:
  static constexpr float kFrame = 1.0f / 60;

  struct Options {
    /// "en" or "ar"; English when empty.
    std::string language;
    /// Java system properties: the settings of the Java side and of the game.
    std::map<std::string, std::string> settings;
    /// Where pictures, sounds and fonts are read; the build's rendered assets when empty.
    std::string assetsDir;
  };

  /// The game's stored settings, in the data folder that every app of this process shares; a test may set
  /// some before it starts an app.
  static engine::Settings& storedSettings();
  /// The data folder of this process's apps, removed when the process ends.
  static const std::string& dataDir();

  App();
  explicit App(const Options& options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// Runs `frames` frames of the clock, without drawing.
  void step(int frames = 1);
  /// Runs frames until `seconds` of the clock have passed.
  void advance(float seconds);
  /// Runs frames until `done` holds; false when `seconds` of the clock pass first.
  bool stepUntil(const std::function<bool()>& done, float seconds = 60);

  /// Draws a frame and reads it back, top row first.
  engine::Image draw();
  /// Draws a frame and saves it; false when it cannot be written.
  bool savePng(const std::string& path);
  /// Saves what is drawn as `name`.png in $DOVRIN_SCREENSHOTS (made when missing), or, when that is not
  /// set, in the data folder, so that the drawing is checked either way; false when it cannot be written.
  bool saveScreenshot(const std::string& name);

  /// The topmost node on screen that shows the picture (a file or a sheet's frame) of that name, or null.
  engine::Node* findPicture(std::string_view name) const;
  /// The topmost label on screen with exactly this text, or null.
  engine::Node* findText(std::string_view text) const;
  /// A picture of that name, else a text.
  engine::Node* find(std::string_view pictureOrText) const;
  bool shows(std::string_view pictureOrText) const { return find(pictureOrText) != nullptr; }
  /// Every text on screen, in drawing order: what a failing test shows.
  std::vector<std::string> texts() const;

  /// A touch at the middle of the node found by picture or text; the test fails when there is none.
  void tap(std::string_view pictureOrText);
  void tap(const engine::Node& node);
  /// A touch down and up at a point of design space.
  void tapAt(engine::Vec2 point);
  /// A touch that goes down at `from`, moves to `to` in `moves` steps, a frame each, and goes up there.
  void drag(engine::Vec2 from, engine::Vec2 to, int moves = 8);

  /// Typed text, Backspace, paste, Enter and Escape (the back key), as the window delivers them.
  void type(const std::string& text);
  void pressBackspace();
  void paste(const std::string& text);
  void pressEnter();
  void pressBack();

  /// Minimising the window and restoring it.
  void goToBackground();
  void comeToForeground();
  /// Loses the GL context and makes a new one.
  bool loseContext();

  host::Host& host() { return *host_; }

 private:
  void send(engine::InputEvent::Type type, engine::Vec2 point = {}, std::string text = {});
  void sendTouch(engine::InputEvent::Type type, engine::Vec2 point);

  std::unique_ptr<host::Host> host_;
  std::map<std::string, std::string> settings_;
  std::size_t javaOutputSeen_ = 0;
};

}  // namespace dovrin::test
