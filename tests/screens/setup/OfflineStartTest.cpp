// From the offline settings screen of the running app, the start button opens an offline table with the
// chosen score, with the network up and no lobby open, as it does with the network down.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "screens/root/KRMDovrinUILayer.h"
#include "screens/setup/KRMOfflineSettingsView.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

TEST(OfflineStart, TheStartButtonOpensAnOfflineTableWhateverTheNetwork) {
  const std::map<std::string, std::string> networks[] = {{}, {{"dovrin.network", "off"}}};
  for (const auto& network : networks) {
    SCOPED_TRACE(network.empty() ? "network up" : "network down");
    App app(App::Options{.settings = network});
    KRMDovrinUILayer& root = rootOf();
    ASSERT_EQ(root.getLobby(), nullptr);
    root.gotoView(root.getOfflineSettingsController());
    app.step();
    auto* view = dynamic_cast<KRMOfflineSettingsView*>(root.getCurrentView());
    ASSERT_NE(view, nullptr);
    app.tap(*view->getStartButton()->getMenuItem());
    EXPECT_TRUE(root.isOfflineGame());
    EXPECT_NE(root.getLobby(), nullptr);
    EXPECT_FALSE(root.getUIHolder()->isVisible()) << "the table is what the player sees";
  }
}

}  // namespace
}  // namespace dovrin::test
