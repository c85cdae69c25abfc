// One device of a WiFi room, as a process of its own: the whole app, started as `dovrin` starts, with a
// data folder and a game port of its own, playing by real touches. It takes one step at a time from its
// standard input and answers each on descriptor 3 with one line, "ok" and what it saw, or "error" and why
// (a failed expectation of the app's test driver counts as an error). Between steps the frame clock keeps
// running, and, once told to play, the device plays its seat as a person would.
//
// Its settings come from the environment: DOVRIN_DEVICE_NAME (the player's name; a guest plays without),
// DOVRIN_DEVICE_LANGUAGE ("en" or "ar"), DOVRIN_DEVICE_PORT (the WiFi game port) and DOVRIN_DEVICE_ADDRESS
// (the address discovery speaks on; empty or unset, the app picks it as it does for a player).
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/journeys/wifi/device/DeviceSteps.h"

namespace dovrin::test {
namespace {

constexpr int kReplyDescriptor = 3;

std::string environment(const char* name, const char* fallback = "") {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

/// The failed expectations of the step that runs, as one line.
class Failures : public testing::EmptyTestEventListener {
 public:
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    if (!text_.empty()) text_ += " / ";
    text_ += result.message();
  }
  std::string take() { return std::exchange(text_, {}); }

 private:
  std::string text_;
};

std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

void writeLine(const std::string& line) {
  const std::string out = oneLine(line) + "\n";
  for (std::size_t sent = 0; sent < out.size();) {
    const ssize_t written = ::write(kReplyDescriptor, out.data() + sent, out.size() - sent);
    if (written <= 0) std::exit(EXIT_FAILURE);
    sent += static_cast<std::size_t>(written);
  }
}

/// Reads the next whole line of the standard input, stepping the device while none has come; false when
/// the input ends.
bool nextLine(DeviceSteps& device, std::string& buffer, std::string& line) {
  for (;;) {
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
      if (got <= 0) return false;
      buffer.append(chunk, static_cast<std::size_t>(got));
      continue;
    }
    device.frame();
  }
}

TEST(WifiDevice, Serve) {
  // A device ends with the test that started it, whatever step it is in.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  auto* failures = new Failures;
  testing::UnitTest::GetInstance()->listeners().Append(failures);
  DeviceSteps device(
      {.name = environment("DOVRIN_DEVICE_NAME"),
       .language = environment("DOVRIN_DEVICE_LANGUAGE", "en"),
       .port = environment("DOVRIN_DEVICE_PORT", "9600"),
       .address = std::getenv("DOVRIN_DEVICE_ADDRESS") ? std::getenv("DOVRIN_DEVICE_ADDRESS") : "",
       .seed = std::atol(environment("DOVRIN_DEVICE_SEED", "1").c_str())});
  writeLine("ready");
  std::string buffer;
  std::string line;
  while (nextLine(device, buffer, line)) {
    if (line == "bye") break;
    std::cerr << "step: " << line << std::endl;
    const DeviceSteps::Reply reply = device.run(line);
    const std::string failed = failures->take();
    std::string answer;
    if (!failed.empty()) {
      answer = "error " + failed + " | on screen: " + device.onScreen();
    } else if (!reply.ok) {
      answer = "error " + reply.text + " | on screen: " + device.onScreen();
    } else {
      answer = reply.text.empty() ? "ok" : "ok " + reply.text;
    }
    std::cerr << "answer: " << answer << std::endl;
    writeLine(answer);
  }
  writeLine("bye");
}

}  // namespace
}  // namespace dovrin::test
