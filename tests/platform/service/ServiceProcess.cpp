#include "tests/platform/service/ServiceProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace dovrin::service::test {
namespace {

constexpr std::string_view kWebLine = "listening on 127.0.0.1:";
constexpr std::string_view kGameLine = "game service on 127.0.0.1:";
/// The longest a start-up may take, sanitizers and a busy machine included; only a broken program waits it.
constexpr int kStartTimeoutMillis = 30000;
constexpr time_t kClientTimeoutSeconds = 30;
/// The program names its web port, then its game port, a line each.
constexpr std::size_t kLinesToRead = 2;

/// The child's first lines, read until they end or the time-out passes.
std::string firstLines(int fd) {
  std::string text;
  pollfd ready{fd, POLLIN, 0};
  while (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) < kLinesToRead &&
         poll(&ready, 1, kStartTimeoutMillis) > 0) {
    char buffer[256];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

/// The port written after `line` in the output, 0 when the line is missing.
int portAfter(const std::string& text, std::string_view line) {
  const std::size_t at = text.find(line);
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + line.size());
}

[[noreturn]] void runChild(int out, const std::string& dataDir, const std::string& logFile) {
  // A test that dies leaves no service behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(out, STDOUT_FILENO);
  const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (log >= 0) dup2(log, STDERR_FILENO);
  execl(DOVRIN_SERVICE_PROGRAM, DOVRIN_SERVICE_PROGRAM, "--port", "0", "--game-port", "0", "--data",
        dataDir.c_str(), nullptr);
  _exit(127);
}

}  // namespace

ServiceProcess::ServiceProcess(const std::string& dataDir, const std::string& logFile) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(pipeEnds[0]);
    runChild(pipeEnds[1], dataDir, logFile);
  }
  close(pipeEnds[1]);
  if (pid_ > 0) {
    const std::string lines = firstLines(pipeEnds[0]);
    port_ = portAfter(lines, kWebLine);
    gamePort_ = portAfter(lines, kGameLine);
  }
  close(pipeEnds[0]);
}

ServiceProcess::~ServiceProcess() { stop(); }

std::unique_ptr<httplib::Client> ServiceProcess::client() const {
  auto client = std::make_unique<httplib::Client>("127.0.0.1", port_);
  client->set_connection_timeout(kClientTimeoutSeconds, 0);
  client->set_read_timeout(kClientTimeoutSeconds, 0);
  return client;
}

int ServiceProcess::stop() { return end(SIGTERM); }

void ServiceProcess::kill() { end(SIGKILL); }

int ServiceProcess::end(int signal) {
  if (pid_ <= 0) return -1;
  ::kill(pid_, signal);
  int status = 0;
  const pid_t ended = waitpid(pid_, &status, 0);
  pid_ = -1;
  return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace dovrin::service::test
