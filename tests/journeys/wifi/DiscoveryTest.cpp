// Finding a game nearby as the app does it, off the loopback interface: a host and a joiner in two network
// namespaces joined by a cable, each speaking on its own address; and two apps in one namespace that let
// the app pick its address, as two windows on one computer do. Both need the right to make namespaces,
// and are skipped, with the reason, where it is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/journeys/wifi/DeviceProcess.h"
#include "tests/journeys/wifi/NetworkNamespaces.h"

namespace dovrin::test {
namespace {

std::string nameOf(const std::string& player) { return player + std::to_string(::getpid()); }

TEST(WifiDiscovery, AJoinerInAnotherNetworkFindsTheHostAndSitsAtItsTable) {
  NetworkNamespaces networks;
  if (!networks.error().empty()) GTEST_SKIP() << networks.error();
  DeviceProcess host(
      {.name = nameOf("Karim"), .port = 9600, .address = networks.firstAddress(), .netns = networks.first()});
  DeviceProcess joiner({.name = nameOf("Yara"),
                        .port = 9600,
                        .address = networks.secondAddress(),
                        .netns = networks.second()});
  openRoomAndLetIn(host, joiner);
}

/// Two windows on one computer: each app finds its address by itself and hears the other's game.
TEST(WifiDiscovery, TwoAppsOnOneComputerFindEachOther) {
  NetworkNamespaces networks;
  if (!networks.error().empty()) GTEST_SKIP() << networks.error();
  DeviceProcess host(
      {.name = nameOf("Basel"), .port = freeLoopbackPort(), .address = "", .netns = networks.first()});
  DeviceProcess joiner(
      {.name = nameOf("Salma"), .port = freeLoopbackPort(), .address = "", .netns = networks.first()});
  openRoomAndLetIn(host, joiner);
}

}  // namespace
}  // namespace dovrin::test
