// A running dovrin-service for the game service's tests: a child process over a data folder the test owns,
// both its ports picked by the system, stopped with SIGTERM by its pid.
#pragma once

#include <sys/types.h>

#include <string>

namespace dovrin::service::test {

class GameServiceProcess {
 public:
  /// Starts the program and waits until it names both its ports.
  GameServiceProcess(const std::string& dataDir, const std::string& logFile);
  ~GameServiceProcess() { stop(); }
  GameServiceProcess(const GameServiceProcess&) = delete;
  GameServiceProcess& operator=(const GameServiceProcess&) = delete;

  /// 0 when the program did not say.
  int webPort() const { return webPort_; }
  int gamePort() const { return gamePort_; }
  /// SIGKILL, as a service that dies mid-game; the exit waited for.
  void kill();
  /// SIGTERM and the exit status; -1 when it did not exit by itself or was not running.
  int stop();

 private:
  int end(int signal);

  pid_t pid_ = -1;
  int webPort_ = 0;
  int gamePort_ = 0;
};

}  // namespace dovrin::service::test
