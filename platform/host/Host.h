// The desktop host of the game: one window (or an offscreen surface), the Java machine that loads the
// game library, and the frame loop that drains the Java side's callbacks, runs the director's tick and
// draws. Window input becomes touches in design space, the back key, typing, and going to the background
// and back. The `dovrin` program runs it on the real clock; tests step it by hand.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/backend/window/Window.h"
#include "platform/engine/base/Image.h"
#include "platform/host/HostOptions.h"
#include "platform/host/JavaMachine.h"
#include "platform/host/Toasts.h"

namespace dovrin::host {

class Host {
 public:
  /// What a test adds to the Java machine.
  struct MachineExtras {
    std::vector<std::string> options;
    JavaMachine::Output output = nullptr;
  };

  /// The size class of a window of `points` screen units, as the platform's layout classes count.
  static int sizeClassFor(engine::Size points);
  /// The density in dpi of a window drawn at `pixelsPerPoint`, on the scale where 160 is one pixel a point.
  static int densityFor(float pixelsPerPoint);

  /// Opens the window, starts the Java machine and the game. Null, with a one-line `error`, when there is
  /// no display, no GLES2 or no Java machine.
  static std::unique_ptr<Host> boot(const HostOptions& options, const MachineExtras& extras,
                                    std::string* error);
  /// Ends the game and closes the window.
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  /// Takes the window's waiting input; false once the window was closed or the game asked to close.
  bool pollInput();
  /// Acts on one input event, as if it came from the window.
  void handle(const engine::InputEvent& event);
  /// One frame of `dt` seconds: the Java side's callbacks, the director's tick and, when `draw`, a drawing
  /// that is shown. In the background nothing happens.
  void frame(float dt, bool draw);
  /// Draws the running scene and reads it back, without showing it.
  engine::Image capture();
  /// Loses the GL context and makes a new one, as a mobile surface does, then tells the game.
  bool loseContext();

  bool isInBackground() const { return background_; }
  bool isClosing() const { return closing_; }
  engine::Window& window() { return *window_; }
  const Toasts& toasts() const { return toasts_; }

 private:
  explicit Host(std::unique_ptr<engine::Window> window);
  void startGame();
  void followJavaSide();
  void touch(const engine::InputEvent& event);
  void back();
  void type(const engine::InputEvent& event);
  void goToBackground(bool background);

  std::unique_ptr<engine::Window> window_;
  Toasts toasts_;
  std::string language_;
  double clock_ = 0;
  bool background_ = false;
  bool closing_ = false;
};

}  // namespace dovrin::host
