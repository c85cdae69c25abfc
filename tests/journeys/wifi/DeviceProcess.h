// A WiFi device for a journey test: the device program in a process of its own, with its own temporary
// folder (its data folder goes there) and log, told its steps one line at a time. A step's answer is
// awaited in real time; an error or a device that stops answering fails the test with the device's words
// and the end of its log.
//
//   DeviceProcess host({.name = "Rami", .port = 41234});
//   host.ask("start");
//   host.ask("host");
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/FreePort.h"
#include "tests/support/TempFolder.h"

namespace dovrin::test {

class DeviceProcess {
 public:
  /// Real time within which a step is answered: long enough for a whole game under the sanitizers.
  static constexpr double kAnswerSeconds = 1500;

  struct Options {
    std::string name;
    std::string language = "en";
    int port = 0;
    /// The address discovery speaks on.
    std::string address = "127.0.0.1";
    long seed = 1;
    /// Run in this network namespace (by `ip netns exec`) when not empty.
    std::string netns;
  };

  explicit DeviceProcess(Options options);
  ~DeviceProcess();
  DeviceProcess(const DeviceProcess&) = delete;
  DeviceProcess& operator=(const DeviceProcess&) = delete;

  /// Sends a step without waiting for its answer.
  void send(const std::string& step);
  /// The answer to the oldest step sent: what follows "ok"; the test fails on "error" or silence. Once
  /// the test has failed, nothing is awaited.
  std::string answer(double seconds = kAnswerSeconds);
  /// Sends a step and waits for its answer; once the test has failed, sends nothing.
  std::string ask(const std::string& step, double seconds = kAnswerSeconds);
  /// Ends the device at once, as a device that is switched off; true when it was running.
  bool kill();

  const std::string& name() const { return options_.name; }
  pid_t pid() const { return pid_; }
  /// The last lines that the device wrote to its log.
  std::string logTail() const;

 private:
  bool readLine(std::string& line, double seconds);
  void stop();

  Options options_;
  TempFolder folder_;
  std::string logPath_;
  pid_t pid_ = -1;
  int input_ = -1;
  int replies_ = -1;
  std::string buffer_;
  /// Steps sent and not yet answered.
  int pending_ = 0;
};

/// Both devices start; the host opens a room, the joiner finds it in the list and asks to join, and the
/// host lets it in. The test fails when the joiner gets no table.
void openRoomAndLetIn(DeviceProcess& host, DeviceProcess& joiner);

}  // namespace dovrin::test
