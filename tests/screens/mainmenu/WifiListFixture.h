// The main menu on a screen of its own, and the WiFi list laid over it with the hosts that a test says
// are advertised, counting how often the list reads them. The app's screens do not follow the requests.
#pragma once

#include <string>

#include "screens/menus/KRMJoinWifiList.h"
#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "tests/screens/setup/SetupFixture.h"

namespace dovrin::test {

/// A list whose advertised hosts are the test's JSON text.
class ListedHosts : public KRMJoinWifiList {
 public:
  inline static std::string hosts = "{}";
  inline static int reads = 0;

 protected:
  std::string readHosts() const override {
    ++reads;
    return hosts;
  }
};

class WifiListTest : public SetupTest {
 protected:
  explicit WifiListTest(const std::string& language = "en");

  /// The menu, local or online, shown alone.
  KRMMainMenuView& showMenu(bool local);
  /// Lays a list of these hosts over the shown menu, as the menu does with its own.
  ListedHosts& openList(const std::string& hosts);
  /// The host's row as it is on screen, or null when it is out of sight.
  engine::Node* row(const std::string& shownName) const { return app_.findText(shownName); }
  /// The navigation requests of one action.
  std::vector<Request> requestsOf(std::string_view action) const;

  engine::Ref<KRMMainMenuViewController> controller_;
};

}  // namespace dovrin::test
