// The gesture panel by touch: it slides open and shut, sends an owned gesture, offers to buy one the
// member has none of, and follows the store's counts.

#include <gtest/gtest.h>

#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/widgets/Label.h"
#include "services/model/UserModelKeys.h"
#include "table/gestures/KRMGesturesView.h"
#include "tests/table/gestures/GestureStage.h"

namespace dovrin::test {
namespace {

// Tags do not follow the gesture ids: tile 6 is gesture 171, tile 2 is 175 and tile 1 is 184. Tile
// 0 is the last in the list and starts out of sight.
constexpr int kFaceSlapTile = 6;
constexpr int kHighFiveTile = 2;
constexpr int kGoodPlayTile = 1;
constexpr int kClapTile = 0;
constexpr int kTileCount = 7;
constexpr engine::Vec2 kToggle{35, 28};

// Each test gets a fresh app with one panel on the stage's layer and the same stored counts,
// prices and crystals: two of gesture 171, none of 175 and 184.
class GesturesViewTest : public ::testing::Test {
 protected:
  GesturesViewTest() {
    // The settings are written before the panel is made, because it shows the counts it read then
    // until the store announces new ones.
    engine::Settings& stored = App::storedSettings();
    stored.setStringForKey(setting::ItemCount(171), "2");
    stored.setStringForKey(setting::ItemCount(175), "0");
    // Without the key, gesture 184 stands for an item that was never counted; the panel must treat
    // it as zero.
    stored.removeKey(setting::ItemCount(184));
    stored.setStringForKey(setting::Price(175), "25");
    stored.setStringForKey(setting::Price(184), "5");
    stored.setStringForKey(setting::kUserCrystals, "10");
    panel_ = KRMGesturesView::create();
    stage_.layer().addChild(panel_);
    stage_.app().step();
  }

  void open() {
    stage_.app().tapAt(kToggle);
    // The extra 0.05 seconds carry the clock past the end of the slide, so positions are checked
    // at rest.
    stage_.app().advance(KRMGesturesView::kSlideSeconds + 0.05f);
  }
  void tapTile(int tag) { stage_.app().tap(*panel_->getTile(tag)); }
  // The count label is a child of the tile's back, which is a child of the button's normal image.
  // The cast gives null if the node found is not a label.
  engine::Label* countOf(int tag) {
    engine::Node* back = panel_->getTile(tag)->getNormalImage()->getChildByTag(KRMGesturesView::kTileBackTag);
    return dynamic_cast<engine::Label*>(back->getChildByTag(KRMGesturesView::kCountTag));
  }
  engine::Node* nameOf(int tag) {
    return panel_->getTile(tag)
        ->getNormalImage()
        ->getChildByTag(KRMGesturesView::kTileBackTag)
        ->getChildByTag(KRMGesturesView::kNameTag);
  }
  /// Where a tile's name lies against the list's visible band, between the strip at the bottom of the
  /// table and the top of the screen.
  enum class Band { Whole, Hidden, Cut };
  // Compares the name's lower and upper edges, in world coordinates, with the band's limits. A
  // name that only touches a limit from outside is Hidden, and one that touches it from inside is
  // Whole. A name from 5 below the lower limit to 5 above it is Cut.
  Band band(int tag) {
    const engine::Node* name = nameOf(tag);
    const float bottom = name->convertToWorldSpace({0, 0}).y;
    const float top = name->convertToWorldSpace({0, name->getContentSize().height}).y;
    const float low = KRMGesturesView::kScrollY;
    const float high = KRMGesturesView::kHeight;
    if (bottom >= low && top <= high) return Band::Whole;
    return top <= low || bottom >= high ? Band::Hidden : Band::Cut;
  }
  bool buyOffered() { return panel_->getBuyButton()->isVisible() && panel_->getBuyButton()->isEnabled(); }
  const std::vector<engine::Ref<engine::Dictionary>>& posts(std::string_view name) {
    return stage_.posts(std::string(name));
  }

  // Declared before the panel so that the app is running when the panel is created and is still
  // there when the panel's reference is released.
  GestureStage stage_{{std::string(kNavigation), std::string(notification::kGestureSelection),
                       std::string(notification::kGestureCancel)}};
  engine::Ref<KRMGesturesView> panel_;
};

TEST_F(GesturesViewTest, OpensFromTheLeftEdgeAndShutsWithACancel) {
  EXPECT_FALSE(panel_->isOpen());
  EXPECT_FLOAT_EQ(panel_->getSideBar()->getPositionX(), KRMGesturesView::kClosedX);
  open();
  EXPECT_TRUE(panel_->isOpen());
  EXPECT_FLOAT_EQ(panel_->getSideBar()->getPositionX(), 0);
  EXPECT_FLOAT_EQ(panel_->getScrollView()->getPositionX(), 0);
  EXPECT_FLOAT_EQ(panel_->getScrollView()->getPositionY(), KRMGesturesView::kScrollY);
  // Opening must post no cancel; the single one counted at the end therefore comes from shutting
  // the panel.
  EXPECT_TRUE(posts(notification::kGestureCancel).empty());
  stage_.app().tapAt(kToggle);
  stage_.app().advance(KRMGesturesView::kSlideSeconds + 0.05f);
  EXPECT_FALSE(panel_->isOpen());
  EXPECT_FLOAT_EQ(panel_->getScrollView()->getPositionX(), KRMGesturesView::kClosedX);
  EXPECT_EQ(posts(notification::kGestureCancel).size(), 1u);
}

TEST_F(GesturesViewTest, AnOwnedGestureIsChosenAndTheChosenTargetClosesThePanelWithoutACancel) {
  open();
  tapTile(kFaceSlapTile);
  ASSERT_EQ(posts(notification::kGestureSelection).size(), 1u);
  EXPECT_EQ(posts(notification::kGestureSelection)[0]->getString("gestureID"), "171");
  EXPECT_EQ(panel_->getSelectedIndex(), kFaceSlapTile);
  EXPECT_FALSE(buyOffered());
  const engine::Ref<engine::Dictionary> target =
      engine::Dictionary::create({{"rName", "Omar"}, {"rSeat", "2"}});
  // The stage has no table to pick a player on, so the test posts the chosen target itself. The
  // panel must shut on hearing it, without the cancel that the toggle sends, since the gesture is
  // still going out.
  engine::NotificationCenter::getInstance().post(notification::kGestureSelectedPlayer, target.get());
  stage_.app().advance(KRMGesturesView::kSlideSeconds + 0.05f);
  EXPECT_FALSE(panel_->isOpen());
  EXPECT_FLOAT_EQ(panel_->getSideBar()->getPositionX(), KRMGesturesView::kClosedX);
  EXPECT_TRUE(posts(notification::kGestureCancel).empty());
}

// One try at buying: the tile tapped, the crystals held, the price expected on the label, and the
// navigation request as "key=value" strings in the order of its keys.
struct BuyCase {
  int tile;
  const char* crystals;
  const char* price;
  std::vector<std::string> request;
};

// Ten crystals against a price of 25 bring only the message, while 25 against 25 buy, so an exact
// balance is enough. The last case buys for 5 with 10 in hand.
TEST_F(GesturesViewTest, AGestureNotOwnedOffersToBuyItAtItsPrice) {
  const BuyCase cases[] = {
      {kHighFiveTile,
       "10",
       "25",
       {"action=showPopupMessage", "message=You don't have enough crystals to purchase this item"}},
      {kHighFiveTile, "25", "25", {"action=purchaseItemCrystal", "ID=175"}},
      {kGoodPlayTile, "10", "5", {"action=purchaseItemCrystal", "ID=184"}},  // no count stored at all
  };
  open();
  for (const BuyCase& each : cases) {
    // Changed while the panel is open: the second case passes only if the panel looks up the
    // crystals again instead of keeping the 10 it started with.
    App::storedSettings().setStringForKey(setting::kUserCrystals, each.crystals);
    // Drops the request of the case before, so that the single entry checked below belongs to this
    // one.
    stage_.forget();
    tapTile(each.tile);
    EXPECT_TRUE(posts(notification::kGestureSelection).empty());
    ASSERT_TRUE(buyOffered());
    EXPECT_EQ(panel_->getPriceLabel()->getString(), each.price);
    // The button slides out after the tile is tapped; it is tapped only once it has come to rest.
    stage_.app().advance(KRMGesturesView::kSlideSeconds + 0.05f);
    EXPECT_FLOAT_EQ(panel_->getBuyButton()->getPositionX(), 132);
    stage_.app().tap(*panel_->getBuyButton());
    ASSERT_EQ(posts(kNavigation).size(), 1u);
    std::vector<std::string> request;
    // Joining every key with its value makes a missing, extra or reordered key fail the
    // comparison, as well as a wrong value.
    for (const std::string& key : posts(kNavigation)[0]->keys())
      request.push_back(key + "=" + posts(kNavigation)[0]->getString(key));
    EXPECT_EQ(request, each.request);
  }
}

TEST_F(GesturesViewTest, ScrollingOrAnotherChoiceTakesTheBuyButtonAway) {
  open();
  tapTile(kHighFiveTile);
  ASSERT_TRUE(buyOffered());
  stage_.app().drag({35, 150}, {35, 200});
  EXPECT_FALSE(buyOffered());
  // The same tile is tapped again to bring the button back, so that the next check shows the owned
  // gesture taking it away and not the scroll.
  tapTile(kHighFiveTile);
  ASSERT_TRUE(buyOffered());
  tapTile(kFaceSlapTile);
  EXPECT_FALSE(buyOffered());
  // Only the chosen tile shows its picture bright.
  for (int tag = 0; tag < 7; ++tag) {
    engine::Node* back = panel_->getTile(tag)->getNormalImage()->getChildByTag(KRMGesturesView::kTileBackTag);
    EXPECT_EQ(back->getChildByTag(KRMGesturesView::kBrightPictureTag)->isVisible(), tag == kFaceSlapTile);
    EXPECT_EQ(back->getChildByTag(KRMGesturesView::kDimPictureTag)->isVisible(), tag != kFaceSlapTile);
  }
}

TEST_F(GesturesViewTest, TheListShowsNoCutNameAndScrollsToItsLastTile) {
  open();
  // Before any scrolling, each name must lie wholly inside or wholly outside the visible band.
  for (int tag = 0; tag < kTileCount; ++tag) EXPECT_NE(band(tag), Band::Cut) << tag;
  EXPECT_EQ(band(kFaceSlapTile), Band::Whole);
  EXPECT_EQ(band(kGoodPlayTile), Band::Whole);
  EXPECT_EQ(band(kClapTile), Band::Hidden);
  // Pushed up past its end, the list settles with its last tile whole above the strip.
  stage_.app().drag({35, 150}, {35, 250});
  // Leaves the list time to come to rest after the finger lifts; the last tile is judged only
  // then.
  stage_.app().advance(1);
  EXPECT_EQ(band(kClapTile), Band::Whole);
}

TEST_F(GesturesViewTest, TheStoresNewCountsReplaceTheOldOnes) {
  EXPECT_EQ(countOf(kFaceSlapTile)->getString(), "2");
  EXPECT_EQ(countOf(kGoodPlayTile)->getString(), "0");
  App::storedSettings().setStringForKey(setting::ItemCount(184), "3");
  EXPECT_EQ(countOf(kGoodPlayTile)->getString(), "0") << "counts are read when the store says so";
  const engine::Ref<engine::Dictionary> update =
      engine::Dictionary::create({{"action", "updateAvailableLabels"}});
  // The stored 3 reaches the label only through this notification. The panel answers it with a
  // request to remove the loading popup, the only navigation request of the test.
  engine::NotificationCenter::getInstance().post(notification::kUpdateAvailableLabels, update.get());
  EXPECT_EQ(countOf(kGoodPlayTile)->getString(), "3");
  EXPECT_EQ(stage_.actions(), std::vector<std::string>{"removeLoadingPopup"});
}

}  // namespace
}  // namespace dovrin::test
