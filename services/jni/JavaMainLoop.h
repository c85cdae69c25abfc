// The frame loop's side of the hand-over from Java. Java's socket, HTTP and discovery threads never call
// the game; they queue their callbacks, and `drain`, called once a frame, runs them on the frame thread.
#pragma once

#include <cstdint>

namespace dovrin::jni {

class JavaMainLoop {
 public:
  /// Runs the callbacks queued so far; returns how many ran.
  static int drain();

  /// Waits up to `milliseconds` for a queued callback; true when one is waiting.
  static bool await(std::int64_t milliseconds);

  JavaMainLoop() = delete;
};

}  // namespace dovrin::jni
