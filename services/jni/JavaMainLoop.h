// What the frame loop asks of the Java side once a frame. Java's socket, HTTP and discovery threads never
// call the game; they queue their callbacks, and `drain` runs them here, on the frame thread. The rest
// hands over what the desktop draws or does for Java: toasts, clipboard texts and the request to close.
#pragma once

#include <cstdint>
#include <string>

namespace dovrin::jni {

class JavaMainLoop {
 public:
  /// Runs the callbacks queued so far; returns how many ran.
  static int drain();

  /// Waits up to `milliseconds` for a queued callback; true when one is waiting.
  static bool await(std::int64_t milliseconds);

  /// The oldest toast not yet shown, or the empty text.
  static std::string takeToast();

  /// The text last put on the clipboard and not yet taken, or the empty text.
  static std::string takeClipboardText();

  /// The game asked to close the app.
  static bool closeRequested();

  JavaMainLoop() = delete;
};

}  // namespace dovrin::jni
