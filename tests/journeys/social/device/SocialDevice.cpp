// One member's app among friends, as a process of its own: the online road's device program with the
// steps of friends, notifications, the store and the gestures, its steps served as `serveSteps` says.
//
// Its settings come from the environment: DOVRIN_DEVICE_PORT (the web service's port on 127.0.0.1) and
// DOVRIN_DEVICE_SEED (the touch player's choices).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/journeys/social/device/SocialDeviceSteps.h"
#include "tests/journeys/wifi/device/DeviceDriver.h"

namespace dovrin::test {
namespace {

std::string environment(const char* name, const char* fallback = "") {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

TEST(SocialDevice, Serve) {
  serveSteps([] {
    return std::make_unique<SocialDeviceSteps>(environment("DOVRIN_DEVICE_PORT"),
                                               std::atol(environment("DOVRIN_DEVICE_SEED", "1").c_str()));
  });
}

}  // namespace
}  // namespace dovrin::test
