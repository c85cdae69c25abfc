// The list of WiFi games nearby, by real touches over the local main menu: it shows the advertised hosts,
// scrolls to those below the fold, joins the tapped one at its address and advertised port, polls while it
// knows none, and its back button takes it away.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "foundation/navigation/Actions.h"
#include "foundation/text/LocalizedText.h"
#include "tests/screens/mainmenu/WifiListFixture.h"

namespace dovrin::test {
namespace {

/// Omar's game listens on a port of its own; Nadia's gave none, so hers is the port that games here use.
constexpr const char* kTwoHosts =
    R"({"Dovrin Game At Nadia":"10.0.0.7","Dovrin Game At Omar<5f3a>":"10.0.0.8:9711"})";
/// The port that games here listen on when nothing says otherwise.
constexpr const char* kGamePort = "9600";

/// Eight hosts, "Dovrin Game At Host 1" to "... Host 8" at 10.0.1.1 to 10.0.1.8: more than the list shows.
std::string eightHosts() {
  std::string json = "{";
  for (int i = 1; i <= 8; ++i) {
    if (i > 1) json += ",";
    json += "\"Dovrin Game At Host " + std::to_string(i) + "\":\"10.0.1." + std::to_string(i) + "\"";
  }
  return json + "}";
}

std::map<std::string, std::string> joinRequest(const std::string& address, const std::string& port) {
  return {{"action", std::string(action::kGotoJoinWifiNotif)}, {"ipaddress", address}, {"portnumber", port}};
}

TEST_F(WifiListTest, ShowsTheHostsAndJoinsTheTappedOne) {
  showMenu(/*local=*/true);
  ListedHosts& list = openList(kTwoHosts);
  EXPECT_TRUE(app_.shows("Dovrin Game At Nadia"));
  EXPECT_TRUE(app_.shows("Dovrin Game At Omar")) << "a name is shown up to its first \"<\"";
  EXPECT_EQ(list.getStatusLabel()->getString(), "");
  EXPECT_FALSE(list.isPolling()) << "hosts were found on opening";
  EXPECT_EQ(ListedHosts::reads, 1);
  EXPECT_TRUE(app_.saveScreenshot("wifi_hosts_en"));

  app_.tap("Dovrin Game At Omar");
  EXPECT_EQ(requestsOf(action::kGotoJoinWifiNotif), std::vector{joinRequest("10.0.0.8", "9711")});
  EXPECT_FALSE(list.isVisible()) << "picking a host hides the list";
}

class ArabicWifiListTest : public WifiListTest {
 protected:
  ArabicWifiListTest() : WifiListTest("ar") {}
};

TEST_F(ArabicWifiListTest, ShowsTheHostsUnderItsArabicTitle) {
  showMenu(/*local=*/true);
  openList(kTwoHosts);
  EXPECT_TRUE(app_.shows(localizedText(TextId::JoinGames)));
  EXPECT_TRUE(app_.shows(localizedText(TextId::Refresh)));
  EXPECT_TRUE(app_.shows("Dovrin Game At Nadia"));
  EXPECT_TRUE(app_.saveScreenshot("wifi_hosts_ar"));
}

TEST_F(WifiListTest, ARowShowsItsNameOnOneLine) {
  showMenu(/*local=*/true);
  openList(R"({"Dovrin Game At Sa\nmi\t":"10.0.0.9"})");
  app_.tap("Dovrin Game At Sami");
  EXPECT_EQ(requestsOf(action::kGotoJoinWifiNotif), std::vector{joinRequest("10.0.0.9", kGamePort)});
}

struct EndpointCase {
  const char* advertised;
  /// The address and port that a tap asks to join; none when the host is left out.
  std::optional<std::pair<std::string, std::string>> joined;
};

TEST_F(WifiListTest, JoinsAtTheAdvertisedPortAndLeavesOutHostsWithNoneThatCanBeUsed) {
  const EndpointCase cases[] = {
      {"10.0.0.8:9711", {{"10.0.0.8", "9711"}}},
      {"10.0.0.7", {{"10.0.0.7", kGamePort}}},
      {"[fe80:0:0:0:0:0:0:1]:9712", {{"[fe80:0:0:0:0:0:0:1]", "9712"}}},
      {"[fe80:0:0:0:0:0:0:1]", {{"[fe80:0:0:0:0:0:0:1]", kGamePort}}},
      {"10.0.0.9:http", std::nullopt},
      {"10.0.0.9:70000", std::nullopt},
      {"10.0.0.9:0", std::nullopt},
      {":9713", std::nullopt},
  };
  showMenu(/*local=*/true);
  for (const EndpointCase& each : cases) {
    const std::size_t before = requestsOf(action::kGotoJoinWifiNotif).size();
    ListedHosts& list = openList(std::string(R"({"Dovrin Game At Sami":")") + each.advertised + R"("})");
    EXPECT_EQ(list.getHostNames()->size(), each.joined ? 1u : 0u) << each.advertised;
    if (!each.joined) continue;
    app_.tap("Dovrin Game At Sami");
    const std::vector<Request> joins = requestsOf(action::kGotoJoinWifiNotif);
    ASSERT_EQ(joins.size(), before + 1) << each.advertised;
    EXPECT_EQ(joins.back(), joinRequest(each.joined->first, each.joined->second)) << each.advertised;
  }
}

TEST_F(WifiListTest, ScrollsToTheHostsBelowTheFold) {
  showMenu(/*local=*/true);
  ListedHosts& list = openList(eightHosts());
  EXPECT_TRUE(app_.shows("Dovrin Game At Host 1"));
  EXPECT_FALSE(app_.shows("Dovrin Game At Host 8"));

  // Two strokes up the list, from near its bottom edge to near its top.
  const engine::Vec2 low = list.getTableView()->convertToWorldSpace({240, 30});
  for (int stroke = 0; stroke < 2; ++stroke) app_.drag(low, low + engine::Vec2{0, 200});
  ASSERT_TRUE(app_.stepUntil([&] { return app_.shows("Dovrin Game At Host 8"); }, 2));
  EXPECT_FALSE(app_.shows("Dovrin Game At Host 1"));
  app_.tap("Dovrin Game At Host 8");
  EXPECT_EQ(requestsOf(action::kGotoJoinWifiNotif), std::vector{joinRequest("10.0.1.8", kGamePort)});
}

TEST_F(WifiListTest, PollsThreeTimesThreeSecondsApartWhileItKnowsNoHost) {
  showMenu(/*local=*/true);
  ListedHosts& list = openList("{}");
  const std::string searching = localizedText(TextId::SearchingForDevices);
  EXPECT_EQ(list.getStatusLabel()->getString(), searching);
  EXPECT_EQ(ListedHosts::reads, 2) << "on opening, and the first of the three";
  app_.advance(3);
  EXPECT_EQ(ListedHosts::reads, 3);

  app_.tap(*list.getRefreshButton()->getMenuItem());
  EXPECT_EQ(ListedHosts::reads, 4) << "a refresh starts the three reads again";
  app_.advance(5);
  EXPECT_EQ(ListedHosts::reads, 5);
  EXPECT_EQ(list.getStatusLabel()->getString(), searching) << "the first polling would have ended by now";
  app_.advance(1.5f);
  EXPECT_EQ(ListedHosts::reads, 6);
  EXPECT_EQ(list.getStatusLabel()->getString(), localizedText(TextId::NoGamesFound));
  EXPECT_FALSE(list.isPolling());
  app_.advance(6);
  EXPECT_EQ(ListedHosts::reads, 6);
}

TEST_F(WifiListTest, AHostFoundWhilePollingEndsThePolling) {
  showMenu(/*local=*/true);
  ListedHosts& list = openList("{}");
  ListedHosts::hosts = kTwoHosts;
  app_.advance(3);
  EXPECT_TRUE(app_.shows("Dovrin Game At Nadia"));
  EXPECT_EQ(list.getStatusLabel()->getString(), "");
  EXPECT_FALSE(list.isPolling());
  const int reads = ListedHosts::reads;
  app_.advance(7);
  EXPECT_EQ(ListedHosts::reads, reads);
  app_.tap("Dovrin Game At Nadia");
  EXPECT_EQ(requestsOf(action::kGotoJoinWifiNotif), std::vector{joinRequest("10.0.0.7", kGamePort)});
}

TEST_F(WifiListTest, BackTakesTheListAwayAndTheMenuAnswersAgain) {
  KRMMainMenuView& menu = showMenu(/*local=*/true);
  engine::WeakRef<ListedHosts> list(&openList(kTwoHosts));
  app_.tap(*list->getBackButton()->getMenuItem());
  EXPECT_FALSE(list) << "removed and gone";
  EXPECT_FALSE(app_.shows("Dovrin Game At Nadia"));
  EXPECT_TRUE(requestsOf(action::kGotoJoinWifiNotif).empty());
  app_.tap(*menu.getJoinButton()->getMenuItem());
  EXPECT_EQ(requests().back(), (Request{{"action", std::string(action::kGotoJoinGame)}}));
}

}  // namespace
}  // namespace dovrin::test
