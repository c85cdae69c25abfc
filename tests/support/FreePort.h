// A port on the loopback interface that nothing uses now, so that tests run side by side never meet on one;
// 0 when none is found.
//
// The port is drawn from the half just below the system's range of ephemeral ports. A test keeps its port
// while the program behind it is stopped and started again, and its apps go on connecting to it meanwhile; a
// port of the ephemeral range could be handed in that time to a service that another test binds to port 0,
// which would then take those apps' connections for its own members'.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace dovrin::test {

/// Whether a listening socket on the loopback interface can take `port` now (0: any), which is then
/// written back.
inline bool loopbackPortTakes(int& port) {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  if (probe < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  socklen_t length = sizeof address;
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket calls take the generic address
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  const bool bound =
      ::bind(probe, generic, sizeof address) == 0 && ::getsockname(probe, generic, &length) == 0;
  ::close(probe);
  if (bound) port = ntohs(address.sin_port);
  return bound;
}

inline int freeLoopbackPort() {
  constexpr int kLowest = 10000;  // above the game's own default ports
  constexpr int kTries = 64;
  int ephemeralLow = 0;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> ephemeralLow;
  if (ephemeralLow / 2 > kLowest) {
    std::mt19937 draw(std::random_device{}());
    std::uniform_int_distribution<int> ports(ephemeralLow / 2, ephemeralLow - 1);
    for (int attempt = 0; attempt < kTries; ++attempt) {
      int port = ports(draw);
      if (loopbackPortTakes(port)) return port;
    }
  }
  int port = 0;  // no room below the ephemeral range: as the system hands one out
  return loopbackPortTakes(port) ? port : 0;
}

}  // namespace dovrin::test
