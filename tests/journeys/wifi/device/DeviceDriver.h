// What every device program of the journeys shares: the whole app on its own frame clock, told one step at
// a time on its standard input and answering each on descriptor 3 with one line, "ok" and what it saw, or
// "error" and why (a failed expectation of the app's test driver counts as an error). Between steps the
// clock keeps running. A program's steps derive from `DeviceDriver`; its one test hands `serveSteps` a
// way to make them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/journeys/Journey.h"
#include "tests/support/Screens.h"

namespace dovrin {
class KRMButton;
}  // namespace dovrin

namespace dovrin::test {

struct StepReply {
  bool ok = true;
  std::string text;
};

/// A step that did not come off, and why.
inline StepReply failedStep(std::string why) { return {.ok = false, .text = std::move(why)}; }

class DeviceDriver {
 public:
  using Reply = StepReply;

  virtual ~DeviceDriver();

  /// Takes one step; the reply says what came of it.
  virtual Reply run(const std::string& line) = 0;
  /// One frame of the clock, with whatever the device does between steps.
  virtual void frame() = 0;
  /// Whether the device has work between steps, so that it should not wait for input.
  virtual bool busy() const = 0;
  /// What the screen shows, for an error.
  std::string onScreen() const { return journey_->onScreen(); }

 protected:
  /// A page of a wizard, or a menu, has slid in and settled this many frames after a tap.
  static constexpr int kPageFrames = 90;

  /// A step's name and what follows it.
  static std::pair<std::string, std::string> split(const std::string& line);
  /// Frames until `done` holds; false when `seconds` of real time pass first.
  bool settle(const std::function<bool()>& done, double seconds);
  /// Taps the wizard's next button until its final button shows, then taps that; a page slides in before
  /// its buttons take touches, and a hint over the wizard takes the first tap, as a person's would.
  bool walkWizard(const std::function<engine::Node*()>& finalButton, double seconds);
  /// Seats the computer player at the seat (its number as text) by the seat's plate, as a host taps it.
  Reply seatComputerPlayer(const std::string& seat, double seconds);
  /// Sits down at the seat by its plate; the reply names the seat the table gave.
  Reply sitDown(const std::string& seat, double seconds);
  /// Taps the table's ready button once it shows, and waits for it to go.
  Reply sayReady(double seconds);

  std::unique_ptr<Journey> journey_;
};

/// Serves the steps of the device that `make` boots until the input ends or says "bye". The device ends
/// with the test that started it.
void serveSteps(const std::function<std::unique_ptr<DeviceDriver>()>& make);

/// Whether the node is drawn: it and all its parents up to the running scene are visible.
bool drawn(const engine::Node* node);
bool shown(const KRMButton* button);
std::string joined(const std::vector<std::string>& items, const char* separator);

template <class View>
View* currentView() {
  return dynamic_cast<View*>(rootOf().getCurrentView());
}

}  // namespace dovrin::test
