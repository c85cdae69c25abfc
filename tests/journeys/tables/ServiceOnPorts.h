// A dovrin-service for journeys between app processes, on loopback ports that the test fixes at the start
// so that it can be killed mid-game and come back where the apps look for it, over the same data folder.
#pragma once

#include <sys/types.h>

#include <string>

namespace dovrin::test {

class ServiceOnPorts {
 public:
  /// Picks two free ports and starts the program over `dataDir`, its log appended to `logFile`.
  ServiceOnPorts(std::string dataDir, std::string logFile);
  /// Stops it when still running.
  ~ServiceOnPorts();
  ServiceOnPorts(const ServiceOnPorts&) = delete;
  ServiceOnPorts& operator=(const ServiceOnPorts&) = delete;

  /// Starts the program again on the same ports; false when it does not say that it serves.
  bool start();
  /// Ends it at once, as a crash would.
  void kill();

  int port() const { return port_; }
  bool running() const { return pid_ > 0; }
  /// The running program's process id, -1 when it is not running.
  pid_t pid() const { return pid_; }

 private:
  std::string dataDir_;
  std::string logFile_;
  int port_ = 0;
  int gamePort_ = 0;
  pid_t pid_ = -1;
};

}  // namespace dovrin::test
