// One device of a WiFi room, as a process of its own: the whole app, started as `dovrin` starts, with a
// data folder and a game port of its own, playing by real touches, its steps served as `serveSteps` says.
// Once told to play, the device plays its seat as a person would.
//
// Its settings come from the environment: DOVRIN_DEVICE_NAME (the player's name; a guest plays without),
// DOVRIN_DEVICE_LANGUAGE ("en" or "ar"), DOVRIN_DEVICE_PORT (the WiFi game port) and DOVRIN_DEVICE_ADDRESS
// (the address discovery speaks on; empty or unset, the app picks it as it does for a player).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/journeys/wifi/device/DeviceDriver.h"
#include "tests/journeys/wifi/device/DeviceSteps.h"

namespace dovrin::test {
namespace {

std::string environment(const char* name, const char* fallback = "") {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

TEST(WifiDevice, Serve) {
  serveSteps([] {
    const char* address = std::getenv("DOVRIN_DEVICE_ADDRESS");
    return std::make_unique<DeviceSteps>(
        DeviceSteps::Options{.name = environment("DOVRIN_DEVICE_NAME"),
                             .language = environment("DOVRIN_DEVICE_LANGUAGE", "en"),
                             .port = environment("DOVRIN_DEVICE_PORT", "9600"),
                             .address = address != nullptr ? address : "",
                             .seed = std::atol(environment("DOVRIN_DEVICE_SEED", "1").c_str())});
  });
}

}  // namespace
}  // namespace dovrin::test
