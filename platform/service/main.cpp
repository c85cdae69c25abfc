// dovrin-service: the game's web service on this machine, for the app to sign in and play against.

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <thread>

#include "platform/service/LocalService.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kStartError = 1;

using dovrin::service::ParsedServiceCommandLine;

/// SIGTERM and SIGINT, blocked in every thread so that only `sigwait` takes them.
sigset_t stopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

/// Serves on a thread of its own until a stop signal arrives.
int serveUntilStopped(dovrin::service::LocalService& service, const sigset_t& signals) {
  const int port = service.bind();
  if (port < 0) {
    std::fprintf(stderr, "dovrin-service: cannot listen on that port of 127.0.0.1\n");
    return kStartError;
  }
  std::printf("listening on 127.0.0.1:%d\n", port);
  std::printf("game service on 127.0.0.1:%d\n", service.gamePort());
  std::fflush(stdout);
  std::thread server([&service] { service.serve(); });
  int signal = 0;
  sigwait(&signals, &signal);
  service.stop();
  server.join();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedServiceCommandLine parsed = dovrin::service::parseServiceCommandLine({argv + 1, argv + argc});
  if (parsed.outcome == ParsedServiceCommandLine::Outcome::Help) {
    std::fputs(dovrin::service::serviceUsage().c_str(), stdout);
    return 0;
  }
  if (parsed.outcome == ParsedServiceCommandLine::Outcome::Error) {
    std::fprintf(stderr, "dovrin-service: %s\n%s", parsed.error.c_str(),
                 dovrin::service::serviceUsage().c_str());
    return kUsageError;
  }
  const sigset_t signals = stopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  try {
    dovrin::service::LocalService service(parsed.options);
    return serveUntilStopped(service, signals);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dovrin-service: %s\n", error.what());
    return kStartError;
  }
}
