// A gesture played as a flip-book: the main picture shows a list of frames from the gesture's folder, each
// for the same time, once over the whole duration, then fades out and the animation hides. The slap, the
// punch and the clap are this class with their own frames.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "table/gestures/KRMGestureAnimation.h"

namespace dovrin {

/// What tells one flip-book gesture from another.
struct GestureFrames {
  /// The folder of the pictures, e.g. "gestureAnimations/Slap/".
  const char* folder;
  const char* sound;
  /// Picture numbers, in the order shown; the first is also the picture at rest.
  std::span<const int> frames;
  float seconds;
};

class KRMFrameGestureAnimation : public KRMGestureAnimation {
 public:
  /// Puts the main picture at the point.
  void setPosition(engine::Vec2 point);
  /// Plays the frames where the main picture stands.
  void start();
  /// At the target.
  void play(engine::Vec2 from, engine::Vec2 to) override;

  /// The picture files of the frames, in the order shown.
  const std::vector<std::string>& getFramePaths() const { return framePaths_; }
  float getSeconds() const { return seconds_; }

 protected:
  using KRMGestureAnimation::init;
  bool initWithFrames(const GestureFrames& frames);

 private:
  std::vector<std::string> framePaths_;
  float seconds_ = 0;
};

}  // namespace dovrin
