// The running app's online main menu, signed in as a member, against the real web service or a loopback
// stand-in whose replies a test writes. The screens follow the requests that the menu's controller posts,
// so a reply ends in the popups and the lists that the player sees.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/menus/KRMMainMenuView.h"
#include "screens/menus/KRMMainMenuViewController.h"
#include "tests/platform/service/ServiceProcess.h"
#include "tests/screens/start/LoopbackRestService.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"
#include "tests/support/TempFolder.h"

namespace dovrin::test {

class OnlineMenuTest : public ::testing::Test {
 protected:
  explicit OnlineMenuTest(const std::string& language = "en");
  ~OnlineMenuTest() override;

  /// Starts the real web service over a folder of the test's own and points the app at it.
  void startService();
  /// Starts a stand-in that answers by path ("/v0.1/..."), 404 elsewhere, and points the app at it.
  LoopbackRestService& serve(std::map<std::string, std::string> replies);
  /// Registers a member with the real service; its id.
  std::string registerMember(const std::string& name);
  /// The first member asks the second for friendship and the second accepts.
  void befriend(const std::string& asker, const std::string& accepter);
  /// The names of the member's friends, as the real service lists them.
  std::vector<std::string> friendsOf(const std::string& member);

  /// The member is the app's signed-in one, and the online menu is shown.
  KRMMainMenuView& showMenuAs(const std::string& memberId, const std::string& name);
  /// The member model takes the member's private profile from the real service, as a login does.
  void loadProfileOf(const std::string& memberId);
  KRMMainMenuViewController& controller() { return *rootOf().getMainMenuController(); }
  KRMUserModel& member();
  /// Runs frames that take no time on the clock until `done` holds, so that replies come in and no timer
  /// moves; false when ten seconds of real time pass first.
  bool drainUntil(const std::function<bool()>& done);
  /// Waits until no request of the controller is in flight.
  bool drainReplies();
  /// The navigation requests of one action posted so far.
  std::vector<engine::Ref<engine::Dictionary>> requestsOf(std::string_view action) const;

  App app_;
  NavigationLog navigation_;
  TempFolder folder_;
  std::optional<service::test::ServiceProcess> service_;
  std::unique_ptr<httplib::Client> client_;
  std::unique_ptr<LoopbackRestService> standIn_;
};

}  // namespace dovrin::test
