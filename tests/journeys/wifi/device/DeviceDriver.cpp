/*
 * Turns lines of text into taps on a running app and its outcome back into lines of text.
 * `serveSteps` boots the device, then alternates between `nextLine`, which steps frames while no
 * input waits, and `run`, whose steps tap a button and let `settle` step frames until the app has
 * followed. Failed expectations are gathered on the side by a listener and folded into the next
 * answer by `answerOf`. Everything shares one thread, so the app moves on only while one of these
 * loops calls `frame()`.
 */
#include "tests/journeys/wifi/device/DeviceDriver.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "foundation/kit/KRMButton.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "screens/setup/KRMCreateGameView.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/indicators/KRMReadyButton.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/seats/KRMPlayerOptions.h"

namespace dovrin::test {
namespace {

// Whoever starts the program must have this descriptor open. Answers stay apart from standard
// output, where the test framework prints its own progress.
constexpr int kReplyDescriptor = 3;

/// The failed expectations of the step that runs, as one line.
class Failures : public testing::EmptyTestEventListener {
 public:
  // One step can fail several expectations; they are joined with " / " so that none hides another.
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    if (!text_.empty()) text_ += " / ";
    text_ += result.message();
  }
  // Emptying the text on reading ties a failure to a single answer. One that happens while the
  // device idles stays here and is reported with the next step.
  std::string take() { return std::exchange(text_, {}); }

 private:
  std::string text_;
};

// Line breaks inside the text turn into spaces, since the reader takes one line as one whole
// answer.
void writeLine(std::string line) {
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  line += "\n";
  // A write may take only part of the line, so the rest is sent from where it stopped.
  for (std::size_t sent = 0; sent < line.size();) {
    const ssize_t written = ::write(kReplyDescriptor, line.data() + sent, line.size() - sent);
    if (written <= 0) std::exit(EXIT_FAILURE);
    sent += static_cast<std::size_t>(written);
  }
}

/// Reads the next whole line of the standard input, stepping the device while none has come; false when
/// the input ends.
bool nextLine(DeviceDriver& device, std::string& buffer, std::string& line) {
  for (;;) {
    // One read can bring several lines: with "sit 2\nready\n" in the buffer this call yields "sit
    // 2", and the next yields "ready" without polling.
    if (const auto end = buffer.find('\n'); end != std::string::npos) {
      line = buffer.substr(0, end);
      buffer.erase(0, end + 1);
      return true;
    }
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    // Waits a moment for a step while idle, so that an idle device leaves the others the processor.
    if (::poll(&input, 1, device.busy() ? 0 : 1) > 0) {
      char chunk[512];
      const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
      // A last line without its newline is dropped when the input ends.
      if (got <= 0) return false;
      buffer.append(chunk, static_cast<std::size_t>(got));
      continue;
    }
    device.frame();
  }
}

// A failed expectation outranks the reply: a step that returned ok still answers "error" if
// anything failed on the way.
std::string answerOf(const DeviceDriver& device, const StepReply& reply, const std::string& failed) {
  if (!failed.empty()) return "error " + failed + " | on screen: " + device.onScreen();
  if (!reply.ok) return "error " + reply.text + " | on screen: " + device.onScreen();
  return reply.text.empty() ? "ok" : "ok " + reply.text;
}

}  // namespace

DeviceDriver::~DeviceDriver() = default;

std::pair<std::string, std::string> DeviceDriver::split(const std::string& line) {
  // Splits at the first space alone: "admit yes Anna" gives "admit" and "yes Anna", while "ready"
  // gives "ready" and an empty argument.
  const std::string::size_type space = line.find(' ');
  return {line.substr(0, space), space == std::string::npos ? std::string() : line.substr(space + 1)};
}

bool DeviceDriver::settle(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the clock and before any frame, so one that already holds
  // succeeds without moving the app.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    frame();
  }
  return true;
}

bool DeviceDriver::walkWizard(const std::function<engine::Node*()>& finalButton, double seconds) {
  // Starts at the full count, so the first button may be tapped without a wait.
  int framesSinceTap = kPageFrames;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    // Closing a hint counts as a tap: the page gets its full 90 frames again before a button is
    // tried.
    if (journey_->closeHint()) framesSinceTap = 0;
    if (framesSinceTap >= kPageFrames) {
      // The final button is looked up anew each time because pages change under the loop, and it
      // goes first, so that a page showing both buttons ends the walk.
      if (engine::Node* button = finalButton()) {
        journey_->app().tap(*button);
        return true;
      }
      auto* wizard = currentView<KRMCreateGameView>();
      if (wizard != nullptr && shown(wizard->getNextButton())) {
        journey_->app().tap(*wizard->getNextButton()->getMenuItem());
        framesSinceTap = 0;
      }
    }
    frame();
    ++framesSinceTap;
  }
  return false;
}

DeviceDriver::Reply DeviceDriver::seatComputerPlayer(const std::string& argument, double seconds) {
  constexpr const char* kAddOrvekPicture = "GameSettings/addorvek_button.png";
  const int seat = std::atoi(argument.c_str());
  KRMDovrinGameLayer* scene = journey_->scene();
  KRMPlayerOptions* plate = scene ? scene->getSeatOptions(seat) : nullptr;
  if (plate == nullptr) return failedStep("no seat " + argument);
  // The plate's option button can stand for other options, so its type must match as well as its
  // visibility.
  const auto offered = [&] {
    return plate->getOptionType() == KRMPlayerOptions::kAddOrvek && shown(plate->getOptionButton());
  };
  if (!settle(offered, seconds)) return failedStep("seat " + argument + " never offered the computer player");
  journey_->app().tap(*plate->getOptionButton()->getMenuItem());
  journey_->app().tap(kAddOrvekPicture);
  // Success is read from the table's data, where the seat's user must be a computer player, and
  // not from what the plate shows.
  const bool seated = settle(
      [&] {
        const KRMUserValueObject* user = scene->getFacade()->getDataLocator()->userAt(seat);
        return user != nullptr && user->isOrvek();
      },
      seconds);
  return seated ? Reply{} : failedStep("the computer player did not sit at " + argument);
}

DeviceDriver::Reply DeviceDriver::sitDown(const std::string& argument, double seconds) {
  const int seat = std::atoi(argument.c_str());
  KRMDovrinGameLayer* scene = journey_->scene();
  KRMPlayerOptions* plate = scene ? scene->getSeatOptions(seat) : nullptr;
  if (plate == nullptr) return failedStep("no seat " + argument);
  if (!settle([&] { return shown(plate->getSitButton()); }, seconds)) {
    return failedStep("seat " + argument + " never offered to sit");
  }
  journey_->app().tap(*plate->getSitButton()->getMenuItem());
  KRMGameEngine* client = scene->getFacade()->getGameEngine();
  // A negative own seat means not seated yet. The seat given is returned as it is, and comparing
  // it with the one asked for is left to the caller.
  if (!settle([&] { return client->getOwnSeat() >= 0; }, seconds)) return failedStep("not seated");
  return {.text = std::to_string(client->getOwnSeat())};
}

DeviceDriver::Reply DeviceDriver::sayReady(double seconds) {
  KRMDovrinGameLayer* scene = journey_->scene();
  KRMReadyButton* ready = scene ? scene->getReadyButton() : nullptr;
  KRMButton* button = ready ? ready->getButton() : nullptr;
  if (button == nullptr || !settle([&] { return shown(button); }, seconds))
    return failedStep("no ready button");
  journey_->app().tap(*button->getMenuItem());
  // The button going away is the sign that the tap was taken.
  if (!settle([&] { return !shown(button); }, seconds)) return failedStep("the ready button stayed");
  return {};
}

void serveSteps(const std::function<std::unique_ptr<DeviceDriver>()>& make) {
  // A device ends with the test that started it, whatever step it is in.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The listener list takes ownership of what is appended, hence the bare `new`. It is attached
  // before the device is made, so failures during the boot are caught too.
  auto* failures = new Failures;
  testing::UnitTest::GetInstance()->listeners().Append(failures);
  const std::unique_ptr<DeviceDriver> device = make();
  // Written once the device exists, so the starter can hold back its first step until then.
  writeLine("ready");
  std::string buffer;
  std::string line;
  while (nextLine(*device, buffer, line)) {
    if (line == "bye") break;
    std::cerr << "step: " << line << std::endl;
    const StepReply reply = device->run(line);
    const std::string answer = answerOf(*device, reply, failures->take());
    std::cerr << "answer: " << answer << std::endl;
    writeLine(answer);
  }
  writeLine("bye");
}

// A visible node that is not attached under the running scene does not count as drawn, and neither
// does null.
bool drawn(const engine::Node* node) {
  const engine::Node* scene = engine::Director::getInstance().getRunningScene();
  for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
    if (!at->isVisible()) return false;
    if (at == scene) return true;
  }
  return false;
}

bool shown(const KRMButton* button) { return button != nullptr && drawn(button->getMenuItem()); }

// A separator goes in once there is text before it: "a", "", "b" with ";" gives "a;;b", but empty
// items at the front leave no trace.
std::string joined(const std::vector<std::string>& items, const char* separator) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
  return out;
}

}  // namespace dovrin::test
