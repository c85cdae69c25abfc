// The program's window and its GLES2 context, or an offscreen surface when SDL_VIDEODRIVER=offscreen, with
// the renderer that draws into it. Input arrives as plain events in frame pixels (origin top left).
#pragma once

#include <memory>
#include <string>

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/base/Geometry.h"

namespace engine {

struct InputEvent {
  enum class Type {
    Quit,
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCancelled,
    Back,   // Escape or the device's back key
    Enter,  // Return or keypad Enter
    Backspace,
    Paste,    // Ctrl+V; the text holds the clipboard
    Text,     // typed text, UTF-8
    Resized,  // the drawable size changed; `point` holds it
    Hidden,   // minimised: nothing should be drawn
    Shown,
  };
  Type type = Type::Quit;
  int touchId = 0;
  Vec2 point;
  std::string text;
};

class Window {
 public:
  struct Options {
    std::string title = "Dovrin";
    int width = 960;
    int height = 640;
    bool resizable = true;
    /// Draw at the display's real pixel density.
    bool highDensity = true;
    /// Wait for the display's refresh when presenting; off for measuring.
    bool vsync = true;
  };

  /// Opens the window and its context and builds the renderer; null with `error` set when there is no
  /// display or no GLES2.
  static std::unique_ptr<Window> open(const Options& options, std::string* error);
  /// The window opened last and still open, or null: the drawing surface that start-up draws on.
  static Window* getShared();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Renderer& renderer() { return *renderer_; }
  /// The size of the drawing surface in pixels.
  Size drawableSize() const;
  /// The size of the window in screen units; smaller than the drawable size on dense displays.
  Size windowSize() const;
  /// Shows the frame that was drawn.
  void present();
  /// Takes the next input event; false when there is none.
  bool poll(InputEvent& event);
  /// Drops the GL context and makes a new one, as a lost context does, then rebuilds the renderer.
  bool recreateContext();
  void startTextInput();
  void stopTextInput();
  std::string clipboardText() const;
  void setClipboardText(const std::string& text);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
