// The store's keeping of the item stock: the closet into the stored counts and closet ids, the gestures'
// prices, a list that never comes right, and replies that come after a request of another kind.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "services/rest/ReplyParser.h"
#include "tests/screens/home/HomeFixture.h"
#include "tests/screens/store/StoreFixture.h"

namespace dovrin::test {
namespace {

// Gives every stock item the same count and closet id, so that a test can see which of them a
// closet overwrites.
void storeAll(const std::string& value) {
  for (int item : KRMStoreViewController::kStockItems) {
    engine::Settings::getInstance().setStringForKey(setting::ItemCount(item), value);
    engine::Settings::getInstance().setStringForKey(setting::ClosetId(item), value);
  }
}

TEST_F(StoreTest, AClosetBecomesTheStockOfEveryItem) {
  struct Case {
    const char* name;
    const char* reply;
    // Items left out of this map are expected to end at "0" for both the count and the closet id.
    std::map<int, std::pair<std::string, std::string>> owned;  // product: count, closet id
  };
  // Ids and quantities come as numbers in some rows and as text in others. For a product listed
  // twice the counts are not added: 2 and then 7 give 7, with the closet id 6 of the later entry.
  // A quantity of -4 is stored as 0, but its closet id 8 is kept.
  const Case cases[] = {
      {"no Items", R"({"data":{}})", {}},
      {"empty Items", R"({"data":{"Items":[]}})", {}},
      {"the later entry wins",
       R"({"data":{"Items":[{"Id":5,"ProductId":171,"Quantity":2},{"Id":6,"ProductId":171,"Quantity":7}]}})",
       {{171, {"7", "6"}}}},
      {"a booster and a gesture",
       R"({"data":{"Items":[{"Id":"31","ProductId":"183","Quantity":"3"},{"Id":32,"ProductId":185,"Quantity":1}]}})",
       {{183, {"3", "31"}}, {185, {"1", "32"}}}},
      {"no count below 0, and no key but an item's",
       R"({"data":{"Items":[{"Id":8,"ProductId":168,"Quantity":-4},{"Id":9,"ProductId":"memberID","Quantity":1}]}})",
       {{168, {"0", "8"}}}},
  };
  // Read before any closet is stored, to show at the end that the entry whose ProductId is a word
  // has not written over it.
  const std::string member = storedText(std::string(setting::kMemberId));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With old values in place, a "0" afterwards proves that storeStock resets the items which the
    // closet does not name.
    storeAll("7");
    const engine::Ref<engine::Dictionary> reply = parseReply(c.reply);
    ASSERT_NE(reply, nullptr);
    // Even a closet without Items passes as a proper reply: it means that nothing is owned, not
    // that the request should be repeated.
    ASSERT_TRUE(KRMStoreViewController::isExpectedReply(KRMStoreViewController::kStock, *reply));
    KRMStoreViewController::storeStock(*reply);
    for (int item : KRMStoreViewController::kStockItems) {
      const auto owned = c.owned.find(item);
      const std::pair<std::string, std::string> expected =
          owned == c.owned.end() ? std::pair<std::string, std::string>{"0", "0"} : owned->second;
      EXPECT_EQ(storedText(setting::ItemCount(item)), expected.first) << item;
      EXPECT_EQ(storedText(setting::ClosetId(item)), expected.second) << item;
    }
  }
  EXPECT_EQ(storedText(std::string(setting::kMemberId)), member) << "a product id names only an item's keys";
}

/// Prices come from the gestures' list; a reply that is not that list is asked for three times in all.
TEST_F(StoreTest, GesturePricesAreCachedAndABadListIsAskedForThreeTimes) {
  struct Case {
    const char* name;
    std::string reply;
    std::size_t requests;
    std::string price171;
  };
  // The boosters' shelf is a well-formed product list and is turned down all the same, so being a
  // list of products is not enough to pass for the gestures.
  const Case cases[] = {
      {"the gestures", shelf(product(171, 12, 5, 7) + "," + product(185, 6, 5, 7)), 1, "12"},
      {"the boosters' shelf", shelf(product(168, 20)), 3, ""},
      {"the Orvek levels", R"({"data":[{"OrvekLevel":1,"CrystalsPrice":0}]})", 3, ""},
      {"an empty list", shelf(""), 3, ""},
      {"no list at all", R"({"Message":"later"})", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the 12 stored by the first row would still be there in the later rows, which
    // expect no price.
    engine::Settings::getInstance().removeKey(setting::Price(171));
    LoopbackRestService& service = serve({{kGestures, c.reply}});
    navigate(action::kUpdateGesturePices);
    ASSERT_TRUE(drainStore());
    EXPECT_EQ(service.paths().size(), c.requests);
    EXPECT_EQ(storedText(setting::Price(171)), c.price171);
  }
  // Only the first row priced 185 and nothing has removed it since, so the refused lists of the
  // later rows have left a cached price alone.
  EXPECT_EQ(storedText(setting::Price(185)), "6");
}

/// The stock refresh asks for the prices after it, and the table's panel hears of the new counts.
TEST_F(StoreTest, AStockRefreshAsksForThePricesAndTellsTheTable) {
  LoopbackRestService& service = serve(fullStore());
  rootOf().setMemberID(kMember);
  member().setMemberID(kMember);
  navigate(action::kUpdateMyStuffDefaults);
  ASSERT_TRUE(drainStore());
  // The whole list is compared, so the order counts and nothing else may be asked for: first the
  // closet, then the gestures with their prices.
  EXPECT_EQ(service.paths(), (std::vector<std::string>{kCloset, kGestures}));
  EXPECT_EQ(storedText(setting::ItemCount(169)), "12");
  EXPECT_EQ(storedText(setting::ClosetId(171)), "92");
  EXPECT_EQ(storedText(setting::Price(174)), "10");
  EXPECT_TRUE(navigation_.saw(action::kUpdateMyStuffDefaultsCompleted));
}

/// A closet asked for before the gestures answers first and is read as the closet; the gestures' list is
/// read as theirs, whichever request went last.
TEST_F(StoreTest, AReplyIsReadAsTheRequestItAnswers) {
  LoopbackRestService& service = serve(fullStore());
  openStore();
  const std::size_t opened = service.paths().size();
  // The closet's reply is held back so that its request is still open when the gestures are asked
  // for.
  service.hold(kCloset);
  navigate(action::kUpdateMyStuffDefaults);
  // Waiting here makes sure that the closet's request reached the service before the tap sends
  // another.
  ASSERT_TRUE(service.waitForRequests(opened + 1));
  engine::MenuItemSprite* gestures = view().getCategoryButton(KRMStoreView::kGestures);
  ASSERT_NE(gestures, nullptr);
  app_.tap(*gestures);
  service.release(kCloset);
  ASSERT_TRUE(drainStore());
  app_.step();
  EXPECT_EQ(storedText(setting::ItemCount(169)), "12") << "the closet made the stock";
  EXPECT_EQ(view().getGestureDetails()->size(), 7u);
  // The list comes once for the category and once for the prices that follow a stock refresh;
  // adding the second to the first would give 14 tiles.
  EXPECT_EQ(view().getTiles().size(), 7u) << "the gestures are listed once, though their list came twice";
  EXPECT_EQ(view().getSheeshaDetails()->size(), 5u) << "the boosters' list is untouched";
}

TEST_F(StoreTest, WithoutANetworkTheStockStaysAsStoredAndTheStoreStaysShut) {
  LoopbackRestService& service = serve(fullStore());
  rootOf().setMemberID(kMember);
  member().setMemberID(kMember);
  engine::Settings::getInstance().setStringForKey(setting::ItemCount(169), "5");
  setJavaProperty("dovrin.network", "off");
  for (const std::string_view asking : {action::kUpdateMyStuffDefaults, action::kUpdateGesturePices})
    navigate(asking);
  navigate(action::kInAppStore);
  app_.step();
  setJavaProperty("dovrin.network", "");
  // The requests are dropped before anything is sent, not sent and then failed.
  EXPECT_TRUE(service.paths().empty());
  EXPECT_EQ(storedText(setting::ItemCount(169)), "5");
  EXPECT_FALSE(navigation_.saw(action::kUpdateMyStuffDefaultsCompleted));
  EXPECT_EQ(currentScreen<KRMStoreViewController>(), nullptr);
  EXPECT_TRUE(app_.shows(localizedText(TextId::UnableToConnectOnline)));
}

TEST_F(StoreTest, AWornBoosterLowersItsStockButNeverBelowNothing) {
  // A stored "0" stays at 0 and does not become -1, and an empty text is taken as none left and
  // written back as "0".
  const std::pair<std::string, std::string> cases[] = {{"3", "2"}, {"1", "0"}, {"0", "0"}, {"", "0"}};
  for (const auto& [before, after] : cases) {
    engine::Settings::getInstance().setStringForKey(setting::ItemCount(170), before);
    KRMStoreView::deductSheeshaUsed(170);
    EXPECT_EQ(storedText(setting::ItemCount(170)), after) << "from " << before;
  }
}

}  // namespace
}  // namespace dovrin::test
