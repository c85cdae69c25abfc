/*
 * Makes a throwaway key and certificate with the `openssl` command, then forks a child that serves
 * them on a free loopback port. The constructor blocks until the child says it is listening; a
 * failure on the way leaves ready_ false. The child's output comes through a pipe whose read end
 * stays open until the destructor has ended and reaped the child.
 */
#include "tests/platform/engine/services/TlsServer.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/support/FreePort.h"

namespace engine::testing {
namespace {

using dovrin::test::freeLoopbackPort;

/// Reads the child's output until it prints "ACCEPT", the sign that it listens.
bool waitForAccept(int output) {
  std::string seen;
  char buffer[256];
  for (;;) {
    const ssize_t got = ::read(output, buffer, sizeof buffer);
    // End of file means the child has exited, for example with 127 because `openssl` could not be
    // started.
    if (got <= 0) return false;
    // The text is collected because one read may end in the middle of the word.
    seen.append(buffer, static_cast<std::size_t>(got));
    if (seen.find("ACCEPT") != std::string::npos) return true;
  }
}

}  // namespace

TlsServer::TlsServer() {
  const std::string key = folder_ / "key.pem";
  const std::string makeCertificate =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=localhost"
      " -addext subjectAltName=IP:127.0.0.1 -days 1 -keyout '" +
      key + "' -out '" + certificate() + "' >/dev/null 2>&1";
  port_ = freeLoopbackPort();
  // Returning here leaves pid_ and output_ at -1, so the destructor has nothing to end or close.
  if (port_ == 0 || std::system(makeCertificate.c_str()) != 0) return;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    const std::string accept = "127.0.0.1:" + std::to_string(port_);
    ::execlp("openssl", "openssl", "s_server", "-accept", accept.c_str(), "-cert", certificate().c_str(),
             "-key", key.c_str(), "-www", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  output_ = pipeEnds[0];  // kept open: the server reports each connection, and must not meet a closed pipe
  ready_ = pid_ > 0 && waitForAccept(output_);
}

TlsServer::~TlsServer() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  if (output_ >= 0) ::close(output_);
}

}  // namespace engine::testing
