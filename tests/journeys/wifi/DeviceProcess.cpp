/*
 * Runs the device program as a child process and holds a line-by-line conversation with it over
 * two pipes: steps go to its standard input, answers come back on a descriptor of their own, and
 * whatever it prints lands in a log. Sending and answering are separate, so two devices can work
 * on steps that need each other; a count of steps still owed an answer ties them together. A pid
 * of -1 means that no child is running, and sending or stopping then does nothing.
 */
#include "tests/journeys/wifi/DeviceProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>

extern char** environ;

namespace dovrin::test {
namespace {

constexpr int kReplyDescriptor = 3;
/// Real time that a device told to stop has to end by itself.
constexpr double kStopSeconds = 60;
constexpr std::size_t kLogTailLines = 40;

std::vector<std::string> deviceEnvironment(const DeviceProcess::Options& options, const std::string& folder) {
  std::vector<std::string> variables;
  for (char** each = environ; *each != nullptr; ++each) variables.emplace_back(*each);
  variables.push_back("DOVRIN_DEVICE_NAME=" + options.name);
  variables.push_back("DOVRIN_DEVICE_LANGUAGE=" + options.language);
  variables.push_back("DOVRIN_DEVICE_PORT=" + std::to_string(options.port));
  variables.push_back("DOVRIN_DEVICE_ADDRESS=" + options.address);
  variables.push_back("DOVRIN_DEVICE_SEED=" + std::to_string(options.seed));
  variables.push_back("TMPDIR=" + folder);
  return variables;
}

// The result points into `texts`, which must outlive it unchanged. The extra slot holds the null
// that ends an argv or envp list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  out.reserve(texts.size() + 1);
  for (std::string& text : texts) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

DeviceProcess::DeviceProcess(Options options) : options_(std::move(options)) {
  // The logs stay where DOVRIN_DEVICE_LOGS names, for a look after the test; else they go with the folder.
  const char* kept = std::getenv("DOVRIN_DEVICE_LOGS");
  logPath_ = kept != nullptr && *kept != '\0' ? std::string(kept) + "/" + options_.name + ".log"
                                              : folder_ / "device.log";
  int steps[2];
  int replies[2];
  // Close-on-exec keeps these ends out of devices spawned later; a stray copy of a write end would
  // hide this device's exit from its reader.
  if (::pipe2(steps, O_CLOEXEC) != 0 || ::pipe2(replies, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipes for the device";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Actions run in order: steps[0] may itself be descriptor 3, so it is copied to standard input
  // before the next action overwrites 3.
  posix_spawn_file_actions_adddup2(&actions, steps[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, replies[1], kReplyDescriptor);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<std::string> arguments;
  if (!options_.netns.empty()) arguments = {"ip", "netns", "exec", options_.netns};
  arguments.emplace_back(DOVRIN_WIFI_DEVICE);
  std::vector<std::string> variables = deviceEnvironment(options_, folder_.path());
  std::vector<char*> argv = pointers(arguments);
  std::vector<char*> envp = pointers(variables);
  const int spawned = ::posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  // The child's pipe ends are closed here too: while this process held replies[1], the replies
  // would never reach their end.
  posix_spawn_file_actions_destroy(&actions);
  ::close(steps[0]);
  ::close(replies[1]);
  input_ = steps[1];
  replies_ = replies[0];
  if (spawned != 0) {
    pid_ = -1;
    ADD_FAILURE() << "the device program did not start";
    return;
  }
  // The device says "ready" once its app has booted.
  std::string line;
  // The greeting answers no step, so it is read directly and leaves `pending_` alone.
  if (!readLine(line, kAnswerSeconds) || line != "ready") {
    ADD_FAILURE() << options_.name << " did not boot: " << line << "\n" << logTail();
  }
}

DeviceProcess::~DeviceProcess() {
  stop();
  if (input_ >= 0) ::close(input_);
  if (replies_ >= 0) ::close(replies_);
}

void DeviceProcess::send(const std::string& step) {
  if (pid_ < 0) return;
  // Counted even if the write fails, so that `answer` goes on to read and reports the silence.
  ++pending_;
  const std::string line = step + "\n";
  // A device that has ended closes its end; the answer that does not come fails the test.
  const ::sighandler_t previous = ::signal(SIGPIPE, SIG_IGN);
  for (std::size_t sent = 0; sent < line.size();) {
    const ssize_t written = ::write(input_, line.data() + sent, line.size() - sent);
    if (written <= 0) break;
    sent += static_cast<std::size_t>(written);
  }
  ::signal(SIGPIPE, previous);
}

std::string DeviceProcess::answer(double seconds) {
  if (pending_ == 0 || ::testing::Test::HasFailure()) return {};
  --pending_;
  std::string line;
  if (!readLine(line, seconds)) {
    ADD_FAILURE() << options_.name << " gave no answer\n" << logTail();
    return {};
  }
  if (line == "ok") return {};
  // "ok -1" gives "-1", while a bare "ok" gives an empty string.
  if (line.rfind("ok ", 0) == 0) return line.substr(3);
  ADD_FAILURE() << options_.name << ": " << line << "\n" << logTail();
  return {};
}

/// Once the test has failed, the steps after stop: each would wait in vain for what did not happen.
std::string DeviceProcess::ask(const std::string& step, double seconds) {
  if (::testing::Test::HasFailure()) return {};
  send(step);
  return answer(seconds);
}

bool DeviceProcess::kill() {
  if (pid_ < 0) return false;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  // With the child reaped and the pid cleared, the destructor's `stop` has nothing left to do.
  pid_ = -1;
  return true;
}

/// Asks the device to end, and ends it when it does not within a minute.
void DeviceProcess::stop() {
  if (pid_ < 0) return;
  send("bye");
  std::string line;
  // Answers still owed to earlier steps arrive before "bye" and are dropped; each line read gets a
  // fresh wait.
  while (readLine(line, kStopSeconds) && line != "bye") {
  }
  // The device has said goodbye, or is stuck: either way the pipe's end comes with its exit.
  pollfd end{.fd = replies_, .events = POLLIN, .revents = 0};
  // A closed pipe wakes poll though only POLLIN is asked for; 0 means that time ran out, and the
  // kill lets waitpid return.
  if (::poll(&end, 1, static_cast<int>(kStopSeconds * 1000)) <= 0) ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

bool DeviceProcess::readLine(std::string& line, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // The buffer is searched before the clock: if one read brings "ok\nok 2\n", the next call
    // returns "ok 2" without reading.
    if (const auto newline = buffer_.find('\n'); newline != std::string::npos) {
      line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // A negative timeout would make poll wait without limit, so a passed deadline returns here.
    if (left.count() <= 0 || replies_ < 0) return false;
    pollfd input{.fd = replies_, .events = POLLIN, .revents = 0};
    if (::poll(&input, 1, static_cast<int>(left.count())) <= 0) return false;
    char chunk[4096];
    const ssize_t got = ::read(replies_, chunk, sizeof chunk);
    // Zero is the pipe's end; an unfinished line stays in the buffer and is not returned.
    if (got <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

std::string DeviceProcess::logTail() const {
  std::ifstream log(logPath_);
  std::deque<std::string> lines;
  for (std::string line; std::getline(log, line);) {
    lines.push_back(line);
    if (lines.size() > kLogTailLines) lines.pop_front();
  }
  std::ostringstream out;
  out << "--- the end of " << options_.name << "'s log:\n";
  for (const std::string& line : lines) out << line << "\n";
  return out.str();
}

void openRoomAndLetIn(DeviceProcess& host, DeviceProcess& joiner) {
  host.ask("start");
  joiner.ask("start");
  host.ask("host");
  // Sent without waiting, since the joiner asks to join only on the next line; the host's answer
  // is collected last.
  host.send("admit yes " + joiner.name());
  EXPECT_EQ(joiner.ask("join " + host.name()), "table");
  host.answer();
}

}  // namespace dovrin::test
