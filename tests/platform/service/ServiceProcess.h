// A running dovrin-service for tests: started as a child process on ports the system picks (the web
// service's and the game service's), over a data folder the test owns, and stopped with SIGTERM by its pid,
// or killed as a service that dies mid-game.
#pragma once

#include <httplib.h>
#include <sys/types.h>

#include <memory>
#include <string>

#include "tests/support/TempFolder.h"

namespace dovrin::service::test {

using dovrin::test::TempFolder;

class ServiceProcess {
 public:
  /// Starts the program over `dataDir`, its log in `logFile`, and waits until it names both its ports.
  ServiceProcess(const std::string& dataDir, const std::string& logFile);
  /// Stops it when still running.
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  /// 0 when the program never said where it listens.
  int port() const { return port_; }
  int gamePort() const { return gamePort_; }
  /// A client of the service; requests and replies time out rather than hang.
  std::unique_ptr<httplib::Client> client() const;
  /// Sends SIGTERM and waits; the exit status, or -1 when it did not exit by itself or was not running.
  int stop();
  /// SIGKILL, as a service that dies mid-game; the exit waited for.
  void kill();

 private:
  int end(int signal);

  pid_t pid_ = -1;
  int port_ = 0;
  int gamePort_ = 0;
};

}  // namespace dovrin::service::test
