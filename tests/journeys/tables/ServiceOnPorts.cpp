#include "tests/journeys/tables/ServiceOnPorts.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string_view>

#include "tests/journeys/wifi/DeviceProcess.h"

namespace dovrin::test {
namespace {

constexpr std::string_view kServing = "game service on ";
/// The longest a start-up may take, sanitizers and a busy machine included; only a broken program waits it.
constexpr int kStartMillis = 30000;

/// Reads the child's output until it says that the game service serves, or ends, or the time passes.
bool saysServing(int fd) {
  std::string text;
  pollfd ready{fd, POLLIN, 0};
  while (text.find(kServing) == std::string::npos ||
         text.find('\n', text.find(kServing)) == std::string::npos) {
    if (::poll(&ready, 1, kStartMillis) <= 0) return false;
    char buffer[256];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

}  // namespace

ServiceOnPorts::ServiceOnPorts(std::string dataDir, std::string logFile)
    : dataDir_(std::move(dataDir)), logFile_(std::move(logFile)), port_(freeLoopbackPort()) {
  do {
    gamePort_ = freeLoopbackPort();
  } while (gamePort_ == port_);
  start();
}

ServiceOnPorts::~ServiceOnPorts() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

bool ServiceOnPorts::start() {
  if (pid_ > 0) return true;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return false;
  const std::string port = std::to_string(port_);
  const std::string gamePort = std::to_string(gamePort_);
  pid_ = ::fork();
  if (pid_ == 0) {
    // A test that dies leaves no service behind.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(ends[1], STDOUT_FILENO);
    const int log = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (log >= 0) ::dup2(log, STDERR_FILENO);
    ::execl(DOVRIN_SERVICE_PROGRAM, DOVRIN_SERVICE_PROGRAM, "--port", port.c_str(), "--game-port",
            gamePort.c_str(), "--data", dataDir_.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(ends[1]);
  const bool serving = pid_ > 0 && saysServing(ends[0]);
  ::close(ends[0]);
  if (!serving) kill();
  return serving;
}

void ServiceOnPorts::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace dovrin::test
