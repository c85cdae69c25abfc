/*
 * Builds a main menu controller on the setup fixture's model and lays host lists over its view.
 * The hosts pass through static members, which the list reads by itself, so showMenu has to come
 * before openList.
 */
#include "tests/screens/mainmenu/WifiListFixture.h"

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "tests/support/Screens.h"

namespace dovrin::test {

WifiListTest::WifiListTest(const std::string& language)
    : SetupTest(language), controller_(engine::create<KRMMainMenuViewController>()) {
  controller_->initWithModel(model_.get());
  // The menu is looked at alone: the app's screens do not follow what it asks for.
  engine::NotificationCenter::getInstance().removeObserver(&rootOf(), kNavigation);
  // Statics outlive a test, so each one starts again with no hosts and no reads counted.
  ListedHosts::hosts = "{}";
  ListedHosts::reads = 0;
}

KRMMainMenuView& WifiListTest::showMenu(bool local) {
  controller_->setIsLocal(local);
  return dynamic_cast<KRMMainMenuView&>(show(*controller_));
}

ListedHosts& WifiListTest::openList(const std::string& hosts) {
  // Set before the list is created, because it reads its hosts as it opens.
  ListedHosts::hosts = hosts;
  engine::Ref<ListedHosts> list = engine::create<ListedHosts>();
  controller_->getMenuView()->getContentLayer()->addChild(list);
  app_.step();
  return *list;
}

std::vector<WifiListTest::Request> WifiListTest::requestsOf(std::string_view action) const {
  std::vector<Request> found;
  for (const Request& request : requests())
    if (const auto named = request.find("action"); named != request.end() && named->second == action)
      found.push_back(request);
  return found;
}

}  // namespace dovrin::test
