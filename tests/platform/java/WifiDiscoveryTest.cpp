// Advertising and discovery of hosted games by mDNS, on the loopback interface.
#include <gtest/gtest.h>

#include "services/bridges/KRMWifiPlayBridge.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/services/bridges/Recorders.h"

namespace dovrin::test {
namespace {

class WifiDiscovery : public JavaTest {};

TEST_F(WifiDiscovery, FindsAnAdvertisedGameWithItsPortUntilItStops) {
  JavaTestVm::setProperty("dovrin.wifi.address", "127.0.0.1");
  // Not the usual 9600: the port that a game is found with is the one it was advertised with.
  JavaTestVm::setProperty("dovrin.wifi.port", "9617");
  auto root = engine::create<WifiRecorder>();
  KRMWifiPlayBridge::initiateWifiCom(root.get());
  ASSERT_TRUE(drainUntil([&] { return !root->heard.empty(); }));
  ASSERT_EQ(root->heard, std::vector<std::string>{"ready"});

  const std::string name = "Dovrin Game At \xD8\xB9\xD9\x84\xD9\x8A";
  KRMWifiPlayBridge::createServer(name);
  const std::string found = "{\"" + name + "\":\"127.0.0.1:9617\"}";
  // Asked by the whole name: games that other tests advertise on this computer at the same time stay out.
  EXPECT_TRUE(drainUntil([&] { return KRMWifiPlayBridge::getDeviceListJSONString(name) == found; }));
  EXPECT_EQ(KRMWifiPlayBridge::getDeviceListJSONString("Other Game"), "{}");

  KRMWifiPlayBridge::stopServer();
  EXPECT_TRUE(drainUntil([&] { return KRMWifiPlayBridge::getDeviceListJSONString(name) == "{}"; }));
  KRMWifiPlayBridge::stopWifiPlay();
}

}  // namespace
}  // namespace dovrin::test
