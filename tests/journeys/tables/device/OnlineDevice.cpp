// One member's app on the online road, as a process of its own: the whole app, started as `dovrin` starts,
// with a data folder of its own, told the loopback port of the web service, and played by real touches, its
// steps served as `serveSteps` says. Once told to play, the app plays its seat as a member would.
//
// Its settings come from the environment: DOVRIN_DEVICE_PORT (the web service's port on 127.0.0.1) and
// DOVRIN_DEVICE_SEED (the touch player's choices).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/journeys/tables/device/OnlineDeviceSteps.h"
#include "tests/journeys/wifi/device/DeviceDriver.h"

namespace dovrin::test {
namespace {

std::string environment(const char* name, const char* fallback = "") {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

TEST(OnlineDevice, Serve) {
  serveSteps([] {
    return std::make_unique<OnlineDeviceSteps>(environment("DOVRIN_DEVICE_PORT"),
                                               std::atol(environment("DOVRIN_DEVICE_SEED", "1").c_str()));
  });
}

}  // namespace
}  // namespace dovrin::test
