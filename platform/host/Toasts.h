// Short notices that the Java side asks to show: each is drawn over the game, near the bottom, for a few
// seconds of the host's clock, whatever the game's own clock does.
#pragma once

#include <deque>
#include <string>

#include "platform/engine/base/Ref.h"
#include "platform/engine/scene/Node.h"

namespace dovrin::host {

class Toasts {
 public:
  static constexpr double kShownSeconds = 2.5;
  /// Above everything the game draws.
  static constexpr int kZOrder = 1 << 20;

  /// Shows `text` on the running scene from `now` (seconds of the host's clock).
  void show(const std::string& text, double now);
  /// Takes away the toasts whose time is up.
  void expire(double now);
  std::size_t count() const { return shown_.size(); }

 private:
  struct Shown {
    engine::WeakRef<engine::Node> node;
    double until;
  };

  std::deque<Shown> shown_;
};

}  // namespace dovrin::host
