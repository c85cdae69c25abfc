// One member's app on the online road, as a process of its own: the whole app, started as `dovrin` starts,
// with a data folder of its own, told the loopback port of the web service, and played by real touches. It
// takes one step at a time from its standard input and answers each on descriptor 3 with one line, "ok"
// and what it saw, or "error" and why (a failed expectation of the app's test driver counts as an error).
// Between steps the frame clock keeps running, and, once told to play, the app plays its seat as a member
// would.
//
// Its settings come from the environment: DOVRIN_DEVICE_PORT (the web service's port on 127.0.0.1) and
// DOVRIN_DEVICE_SEED (the touch player's choices).
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/journeys/tables/device/OnlineDeviceSteps.h"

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

void writeLine(std::string line) {
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  line += "\n";
  for (std::size_t sent = 0; sent < line.size();) {
    const ssize_t written = ::write(kReplyDescriptor, line.data() + sent, line.size() - sent);
    if (written <= 0) std::exit(EXIT_FAILURE);
    sent += static_cast<std::size_t>(written);
  }
}

/// Reads the next whole line of the standard input, stepping the app while none has come; false when the
/// input ends.
bool nextLine(OnlineDeviceSteps& device, std::string& buffer, std::string& line) {
  for (;;) {
    if (const auto end = buffer.find('\n'); end != std::string::npos) {
      line = buffer.substr(0, end);
      buffer.erase(0, end + 1);
      return true;
    }
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    // Waits a moment for a step while idle, so that an idle app leaves the others the processor.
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

std::string answerOf(const OnlineDeviceSteps& device, const OnlineDeviceSteps::Reply& reply,
                     const std::string& failed) {
  if (!failed.empty()) return "error " + failed + " | on screen: " + device.onScreen();
  if (!reply.ok) return "error " + reply.text + " | on screen: " + device.onScreen();
  return reply.text.empty() ? "ok" : "ok " + reply.text;
}

TEST(OnlineDevice, Serve) {
  // An app ends with the test that started it, whatever step it is in.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  auto* failures = new Failures;
  testing::UnitTest::GetInstance()->listeners().Append(failures);
  OnlineDeviceSteps device(environment("DOVRIN_DEVICE_PORT"),
                           std::atol(environment("DOVRIN_DEVICE_SEED", "1").c_str()));
  writeLine("ready");
  std::string buffer;
  std::string line;
  while (nextLine(device, buffer, line)) {
    if (line == "bye") break;
    std::cerr << "step: " << line << std::endl;
    const OnlineDeviceSteps::Reply reply = device.run(line);
    const std::string answer = answerOf(device, reply, failures->take());
    std::cerr << "answer: " << answer << std::endl;
    writeLine(answer);
  }
  writeLine("bye");
}

}  // namespace
}  // namespace dovrin::test
