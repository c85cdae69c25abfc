// Buying in the store by touch: against the real web service, where the balance and the stock follow the
// purchase, and against a service that refuses or fails, where the wait ends, the player is told and
// nothing is counted as bought.

#include <gtest/gtest.h>
#include <jansson.h>

#include <algorithm>
#include <string>

#include "foundation/kit/KRMPopupView.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "services/model/UserModelKeys.h"
#include "tests/screens/store/StoreFixture.h"

namespace dovrin::test {
namespace {

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kBought[] =
    "Item purchased successfully! Your new purchased article can be found in \"My Stuff\" section";

// Adds to the store's fixture the balance as the service keeps it, so that a test can hold it
// against what the app stores and shows.
class StorePurchaseTest : public StoreTest {
 protected:
  /// The member's crystals at the service.
  int serviceCrystals(const std::string& memberId) {
    // The service is asked directly and not through the app, so the figure does not depend on the
    // app having updated its own copy.
    const auto reply = client_->Post("/v0.1/members/" + memberId + "?InfoLevel=Private", "", kJson);
    // Without a reply, or with one that is not JSON, this is null. The jansson calls below accept
    // null, so the method then ends in -1.
    json_t* json = reply ? json_loadb(reply->body.data(), reply->body.size(), 0, nullptr) : nullptr;
    const json_t* value = json_object_get(json, "Crystals");
    // The balance may come as text or as a number: "500" and 500 both give 500.
    const int crystals = json_is_string(value)    ? std::stoi(json_string_value(value))
                         : json_is_integer(value) ? static_cast<int>(json_integer_value(value))
                                                  : -1;
    // The value looked up above is borrowed from this object and dies with it, so it is converted
    // to an int first.
    json_decref(json);
    return crystals;
  }
  // The tile must be in the category now shown, and for sale: an owned tile has no BUY item, and
  // tapItem fails on null.
  void tapBuy(int product) {
    KRMStoreProducts* tile = view().getTile(product);
    ASSERT_NE(tile, nullptr) << product;
    tapItem(tile->getBuyItem());
  }
  /// The text of the current message popup, or empty.
  std::string message() const {
    const KRMPopupView* popup = rootOf().getCurrentMessagePopup();
    return popup && popup->getTitleLabel() ? popup->getTitleLabel()->getString() : "";
  }
};

TEST_F(StorePurchaseTest, ABoosterBoughtAtTheServiceIsPaidForAndInStock) {
  startService();
  const std::string me = registerMember("Samir");
  const int crystals = serviceCrystals(me);
  // The booster costs 35 at the service, so a member with less could not get past the check on
  // BUY.
  ASSERT_GT(crystals, 35);
  openStore(me);
  ASSERT_EQ(storedText(std::string(setting::kUserCrystals)), std::to_string(crystals))
      << "the balance is asked for";
  ASSERT_EQ(view().getTiles().size(), 5u);
  tapBuy(169);
  EXPECT_EQ(message(), kWait);
  // The count and the news are awaited together. The store's remaining requests are drained after
  // that, so the later check shows that the end of the stock update left the message standing.
  ASSERT_TRUE(drainUntil([&] { return storedText(setting::ItemCount(169)) == "3" && message() == kBought; }));
  ASSERT_TRUE(drainStore());
  EXPECT_TRUE(navigation_.saw(action::kUpdateMyStuffDefaultsCompleted));
  EXPECT_EQ(message(), kBought) << "the news stays until it is read";
  EXPECT_EQ(serviceCrystals(me), crystals - 35);
  // The member's balance is awaited apart from the stock, since it may still be the old one when
  // the store's requests have ended.
  ASSERT_TRUE(drainUntil([&] { return member().getCrystals() == std::to_string(crystals - 35); }));
  EXPECT_EQ(view().getCrystalsLabel()->getString(), std::to_string(crystals - 35));
  // "0" is the closet id stored for an item that the closet does not hold.
  EXPECT_NE(storedText(setting::ClosetId(169)), "0");
  // The message is closed first, as the category button to be tapped next belongs to the screen
  // beneath it.
  app_.tap(localizedImagePath(ImageId::CloseButton));
  showCategory(KRMStoreView::kMyStuff);
  ASSERT_NE(view().getTile(169), nullptr);
  EXPECT_EQ(view().getTile(169)->getCountLabel()->getString(), "x3");
}

/// Each level follows the one before it; the level bought shows as owned at once.
TEST_F(StorePurchaseTest, AnOrvekLevelBoughtAtTheServiceIsOwned) {
  startService();
  const std::string me = registerMember("Samir");
  const int crystals = serviceCrystals(me);
  openStore(me);
  showCategory(KRMStoreView::kOrvek);
  // 606 is level 3 and needs level 2, which a new member lacks. The refusal is expected after a
  // single step, with no reply waited for.
  tapBuy(606);
  app_.step();
  EXPECT_EQ(message(), "You must own Genius Orvek 1 before purchasing this Genius Orvek!");
  app_.tap(localizedImagePath(ImageId::CloseButton));
  tapBuy(505);
  ASSERT_TRUE(drainUntil([&] { return message() == "Orvek Purchased Successfully!"; }));
  // The success message can be up before the member's level has changed, so the level gets a wait
  // of its own.
  ASSERT_TRUE(drainUntil([&] { return member().getHighestOrvekLevel() == 2; }));
  app_.step();
  EXPECT_EQ(serviceCrystals(me), crystals - 100);
  EXPECT_EQ(engine::Settings::getInstance().getIntegerForKey(setting::kUserOrvekLevel, 0), 2);
  ASSERT_NE(view().getTile(505), nullptr);
  EXPECT_NE(view().getTile(505)->getOwnedLabel(), nullptr);
  // The next level is for sale now that level 2 is owned.
  EXPECT_NE(view().getTile(606)->getBuyItem(), nullptr);
}

TEST_F(StorePurchaseTest, TooFewCrystalsBuyNothing) {
  LoopbackRestService& service = serve(fullStore(28));  // the booster 169 costs 29 here
  openStore();
  tapBuy(169);
  app_.step();
  EXPECT_EQ(message(), "You don't have enough crystals to purchase this item");
  // The purchase is stopped at the button: no request to buy is posted inside the app, and none
  // reaches the service.
  EXPECT_FALSE(navigation_.saw(action::kPurchaseItemCrystal));
  const std::vector<std::string> paths = service.paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), std::string(kPurchase)), 0);
}

/// The wait ends and says why, and neither the balance nor the stock moves.
TEST_F(StorePurchaseTest, ARefusedOrFailedPurchaseEndsTheWaitAndBuysNothing) {
  for (const bool dies : {false, true}) {
    SCOPED_TRACE(dies ? "the service dies mid-purchase" : "the service refuses");
    std::map<std::string, std::string> replies = fullStore();
    if (!dies) replies.erase(kPurchase);
    LoopbackRestService& service = serve(replies);
    if (dies) service.hold(kPurchase);
    openStore();
    engine::Settings::getInstance().setStringForKey(setting::ItemCount(169), "2");
    // Drops what was recorded while the store opened and in the round before, so the check for a
    // successful purchase covers this tap alone.
    navigation_.clear();
    tapBuy(169);
    EXPECT_EQ(message(), kWait);
    if (dies) {
      // The request must have arrived before the service goes, or the test would cover a failed
      // connection and not a purchase cut off midway.
      ASSERT_TRUE(drainUntil([&] {
        const std::vector<std::string> paths = service.paths();
        return std::count(paths.begin(), paths.end(), std::string(kPurchase)) == 1;
      }));
      standIn_.reset();
    }
    // The purchase is in flight with the main menu's controller and not the store's, so drainStore
    // would not wait for it.
    ASSERT_TRUE(drainUntil([&] { return rootOf().getMainMenuController()->getRequestsInFlight().empty(); }));
    app_.step();
    const std::string told = message();
    // Either text is accepted, as a refusal and a lost connection need not be told in the same
    // words.
    EXPECT_TRUE(told == localizedText(TextId::Error) || told == localizedText(TextId::UnableToConnectOnline))
        << told;
    EXPECT_FALSE(navigation_.saw(action::kItemPurchaseSuccessful));
    EXPECT_EQ(storedText(std::string(setting::kUserCrystals)), "500");
    EXPECT_EQ(storedText(setting::ItemCount(169)), "2");
    // Closes the message and leaves the store, so that the second round opens it afresh.
    navigate(action::kRemovePopupView);
    navigate(action::kBack);
    app_.step();
  }
}

}  // namespace
}  // namespace dovrin::test
