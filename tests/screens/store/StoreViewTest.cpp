// The store's screen against a stand-in web service: its categories and what each lists, the lists kept
// while the store is open, My Stuff, the tiles' counts and the BUY button's checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/Settings.h"
#include "services/model/UserModelKeys.h"
#include "tests/screens/store/StoreFixture.h"

namespace dovrin::test {
namespace {

// Keeps the order of the tiles, so comparing the result checks the order and finds duplicates too.
std::vector<int> productsOf(const KRMStoreView& view) {
  std::vector<int> ids;
  for (const KRMStoreProducts* tile : view.getTiles()) ids.push_back(tile->getProductId());
  return ids;
}

/// Whether the category's button shows its bright icon and a white label.
bool looksChosen(const KRMStoreView& view, int category) {
  // The label and the icon are found by tag under the back node of the button's normal image, so
  // the category must have a button built that way.
  const engine::Node* back =
      view.getCategoryButton(category)->getNormalImage()->getChildByTag(KRMStoreView::kCategoryBackTag);
  const auto* label =
      dynamic_cast<const engine::Label*>(back->getChildByTag(KRMStoreView::kCategoryLabelTag));
  // My Stuff is judged by its label alone; the icon is looked up just for the other categories.
  return label->getColor() == engine::Color3B{255, 255, 255} &&
         (category == KRMStoreView::kMyStuff ||
          back->getChildByTag(KRMStoreView::kSelectedIconTag)->isVisible());
}

TEST_F(StoreTest, EachCategoryListsItsItemsAndAsksOnlyOnce) {
  LoopbackRestService& service = serve(fullStore());
  openStore();
  struct Case {
    int category;
    std::string caption;
    std::vector<int> products;
  };
  // The ids are those that fullStore serves, in the same order. My Stuff shows the two products of
  // its closet.
  const Case cases[] = {
      {KRMStoreView::kSheeshas,
       "SHEESHA'S GIVE YOU SIGNIFICANT BONUS GRAPE LEAVES AND XP PER GAME",
       {168, 169, 170, 182, 183}},
      {KRMStoreView::kGestures,
       "USE GESTURES TO INTERACT WITH OTHER PLAYERS",
       {171, 172, 173, 174, 175, 184, 185}},
      {KRMStoreView::kOrvek, "UPGRADE ORVEK", {404, 505, 606, 707, 808}},
      {KRMStoreView::kMyStuff, "MY PURCHASED ITEMS", {169, 171}},
  };
  // The second round shows the same lists again, and the counts of requests below are taken after
  // both.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.caption);
      showCategory(c.category);
      EXPECT_EQ(view().getCurrentCategory(), c.category);
      EXPECT_EQ(view().getCaption()->getString(), c.caption);
      EXPECT_EQ(productsOf(view()), c.products);
      EXPECT_FALSE(view().getLoadingLabel()->isVisible());
      // The buttons of all four categories are looked at every time, so the one chosen before must
      // have gone back to its plain look.
      for (const Case& other : cases)
        EXPECT_EQ(looksChosen(view(), other.category), other.category == c.category);
    }
  }
  const std::vector<std::string> paths = service.paths();
  // The paths are strings, so this compares text even though the loop variable is a character
  // pointer.
  for (const char* path : {kSheeshas, kLevels})
    EXPECT_EQ(std::count(paths.begin(), paths.end(), path), 1) << path;
  EXPECT_EQ(std::count(paths.begin(), paths.end(), std::string(kCloset)), 1) << "My Stuff is kept too";
  EXPECT_TRUE(navigation_.saw(action::kGeneralMessage)) << "the boosters were asked for";
}

TEST_F(StoreTest, MyStuffListsOnlyTheItemsOwnedAndRemembersThatThereAreNone) {
  // Of the five entries three are listed, in the closet's order: 171 drops out with a quantity of
  // 0 and 999 because it is no product of the store. The level 505 stays, and so does 183, which
  // has no name.
  const std::string closet =
      R"({"data":{"Items":[{"Id":1,"ProductId":169,"Quantity":12,"Name":"Double Apple"},)"
      R"({"Id":2,"ProductId":171,"Quantity":0,"Name":"Face Slap"},{"Id":3,"ProductId":999,"Quantity":3},)"
      R"({"Id":4,"ProductId":505,"Quantity":1,"Name":"Genius 1"},{"Id":5,"ProductId":183,"Quantity":2}]}})";
  std::map<std::string, std::string> replies = fullStore();
  replies[kCloset] = closet;
  serve(replies);
  openStore();
  showCategory(KRMStoreView::kMyStuff);
  EXPECT_EQ(productsOf(view()), (std::vector<int>{169, 505, 183}));
  EXPECT_FALSE(view().isMyStuffEmpty());
  EXPECT_EQ(view().getTile(169)->getCountLabel()->getString(), "x12");
  EXPECT_EQ(view().getTile(169)->getBuyItem(), nullptr) << "nothing is bought from My Stuff";

  replies[kCloset] = R"({"data":{"Items":[]}})";
  LoopbackRestService& empty = serve(replies);
  // The list of My Stuff is kept once loaded; this notification has it asked for again.
  engine::NotificationCenter::getInstance().post(notification::kUpdateMyStuff);
  ASSERT_TRUE(drainStore());
  app_.step();
  EXPECT_TRUE(view().isMyStuffEmpty());
  EXPECT_TRUE(view().getTiles().empty());
  EXPECT_FALSE(view().getLoadingLabel()->isVisible());
  // Counted after the refresh, so that leaving My Stuff and coming back must add nothing to it.
  const std::size_t asked = empty.paths().size();
  showCategory(KRMStoreView::kSheeshas);
  showCategory(KRMStoreView::kMyStuff);
  EXPECT_EQ(empty.paths().size(), asked) << "an empty closet is not asked for again";
}

TEST_F(StoreTest, ATileCountsFewUsesAndShowsHowItIsHad) {
  struct Case {
    int product;
    int kind;
    int quantity;
    std::string count;  // empty for none
    bool buy;
    bool owned;
  };
  // For sale, 3 and 8 read "x3" and "x8", 9 and 0 get no label, and 15 reads as an amount of
  // crystals. In My Stuff 12 still reads "x12", so the wording depends on the tile's kind as well
  // as on the quantity.
  const Case cases[] = {
      {169, KRMStoreProducts::kInMyStuff, 12, "x12", false, false},
      {169, KRMStoreProducts::kForSale, 3, "x3", true, false},
      {171, KRMStoreProducts::kForSale, 8, "x8", true, false},
      {171, KRMStoreProducts::kForSale, 9, "", true, false},
      {171, KRMStoreProducts::kForSale, 0, "", true, false},
      {171, KRMStoreProducts::kForSale, 15, "15 Crystals", true, false},
      {606, KRMStoreProducts::kOwned, 1000, "1000 Crystals", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.product) + " x" + std::to_string(c.quantity));
    const engine::Ref<KRMStoreProducts> tile =
        KRMStoreProducts::create(c.product, c.kind, "D", c.quantity, 10, "T");
    ASSERT_NE(tile, nullptr);
    // A tile without a count has no label at all, which is compared as an empty text.
    EXPECT_EQ(tile->getCountLabel() ? tile->getCountLabel()->getString() : "", c.count);
    // The levels' product ids start at 404, above those of the boosters and gestures. The tile of
    // 606 does have a label with text, but it is hidden.
    if (tile->getCountLabel()) {
      EXPECT_EQ(tile->getCountLabel()->isVisible(), c.product < 404) << "no count for Orvek";
    }
    EXPECT_EQ(tile->getBuyItem() != nullptr, c.buy);
    EXPECT_EQ(tile->getOwnedLabel() != nullptr, c.owned);
  }
}

/// BUY asks the root object to buy only with crystals enough and, for a level, the level before it.
TEST_F(StoreTest, BuyChecksTheCrystalsAndTheLevelOwned) {
  serve(fullStore());
  const std::string tooFew = "You don't have enough crystals to purchase this item";
  struct Case {
    int product;
    int price;
    int crystals;
    int level;
    std::string action;
    std::string detail;  // the message, the item id, or the level and price
  };
  // A balance equal to the price is enough: 35 buys at 35 and 34 does not. The level is checked
  // before the crystals, so 808 at level 3 with 10 crystals of 400 is refused for the level and
  // not for the balance.
  const Case cases[] = {
      {169, 35, 35, 0, std::string(action::kPurchaseItemCrystal), "169"},
      {169, 35, 34, 0, std::string(action::kShowPopupMessage), tooFew},
      {184, 6, 100, 0, std::string(action::kPurchaseItemCrystal), "184"},
      {505, 100, 100, 0, std::string(action::kPurchaseOrvekCrystal), "2/100"},
      {505, 100, 99, 0, std::string(action::kShowPopupMessage), tooFew},
      {505, 100, 500, 1, std::string(action::kShowPopupMessage),
       "You must own basic Orvek before purchasing this Genius Orvek!"},
      {606, 200, 500, 0, std::string(action::kShowPopupMessage),
       "You must own Genius Orvek 1 before purchasing this Genius Orvek!"},
      {606, 200, 500, 2, std::string(action::kPurchaseOrvekCrystal), "3/200"},
      {707, 300, 500, 2, std::string(action::kShowPopupMessage),
       "You must own Genius Orvek 2 before purchasing this Genius Orvek!"},
      {808, 400, 10, 3, std::string(action::kShowPopupMessage),
       "You must own Genius Orvek 3 before purchasing this Genius Orvek!"},
      {808, 400, 400, 4, std::string(action::kPurchaseOrvekCrystal), "5/400"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.product) + " with " + std::to_string(c.crystals));
    // BUY takes the balance and the level from the settings, so they are set before the press; the
    // store itself is not open in this test.
    engine::Settings::getInstance().setStringForKey(setting::kUserCrystals, std::to_string(c.crystals));
    engine::Settings::getInstance().setIntegerForKey(setting::kUserOrvekLevel, c.level);
    const engine::Ref<KRMStoreProducts> tile =
        KRMStoreProducts::create(c.product, KRMStoreProducts::kForSale, "D", 3, c.price, "T");
    navigation_.clear();
    tile->buyButtonPressed();
    // Exactly one request must follow a press, and the test stops here otherwise, since front()
    // needs one to be there.
    ASSERT_EQ(navigation_.requests().size(), 1u);
    const engine::Dictionary& posted = *navigation_.requests().front();
    EXPECT_EQ(posted.getString("action"), c.action);
    // Each action carries its detail under other keys: a message its text, an item its ID, and a
    // level its number in tID with the price in cID, so 606 gives "3/200".
    std::string detail = posted.getString("message");
    if (c.action == action::kPurchaseItemCrystal) detail = posted.getString("ID");
    if (c.action == action::kPurchaseOrvekCrystal)
      detail = posted.getString("tID") + "/" + posted.getString("cID");
    EXPECT_EQ(detail, c.detail);
    // Clears the message or wait that the press may have put up, so that the next row starts
    // without it.
    navigate(action::kRemovePopupView);
  }
}

/// The member owns the basic player and the levels below its own; the rest are for sale.
TEST_F(StoreTest, TheOrvekLevelsShowWhatTheMemberOwns) {
  serve(fullStore(500, 2));
  openStore();
  showCategory(KRMStoreView::kOrvek);
  // The profile says level 2, which covers 404 as level 1 and 505 as level 2, so 606 is the first
  // one for sale.
  const std::pair<int, bool> owned[] = {{404, true}, {505, true}, {606, false}, {707, false}, {808, false}};
  for (const auto& [product, isOwned] : owned) {
    const KRMStoreProducts* tile = view().getTile(product);
    ASSERT_NE(tile, nullptr) << product;
    // The owned label and the BUY item exclude each other: a tile here has one or the other.
    EXPECT_EQ(tile->getOwnedLabel() != nullptr, isOwned) << product;
    EXPECT_EQ(tile->getBuyItem() != nullptr, !isOwned) << product;
  }
  EXPECT_EQ(view().getTile(606)->getPrice(), 200);
  EXPECT_EQ(view().getTile(404)->getDescriptionLabel()->getString(),
            localizedText(TextId::OrvekBasicDescription));
}

TEST_F(StoreTest, TheCloseButtonGoesBackToTheScreenBefore) {
  serve(fullStore());
  // Taken before the store opens, as afterwards the current controller is the store's.
  KRMBaseController* before = rootOf().getCurrentController();
  openStore();
  tapItem(itemOf(view().getCloseButton()));
  app_.step();
  EXPECT_EQ(rootOf().getCurrentController(), before);
}

}  // namespace
}  // namespace dovrin::test
