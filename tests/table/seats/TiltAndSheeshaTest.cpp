// The depth layers under a tilt, the table picture, the sheesha of each kind with its coals and smoke, the
// booster picker, and the profile's win ratio.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/engine/platform/Settings.h"
#include "table/scene/KRMTable.h"
#include "table/scene/KRMUILayer.h"
#include "table/scene/KRMUILayersContainer.h"
#include "table/seats/KRMPlayerOptionsPopup.h"
#include "table/seats/KRMSheeshaObject.h"
#include "table/seats/KRMSheeshaSelectionScreen.h"
#include "tests/support/Screens.h"
#include "tests/table/seats/SeatTables.h"

namespace dovrin::test {
namespace {

// Runs small tables of cases through tilt layers, seat widgets and a ratio function, then reads
// the outcome back through getters. The tilt and ratio tests work on bare objects, while the
// picture and picker tests need the app and stage of SeatStage, because they load images and tap
// into notifications and settings. The picker tests share the settings singleton, where a
// booster's stock is kept under its own number as the key. They write that stock before they
// create the picker and set it back to 0 at the end.
engine::Ref<KRMUILayer> layerWith(const std::vector<std::string>& values) {
  engine::Ref<KRMUILayer> layer = KRMUILayer::create();
  layer->setFloatingValues(values);
  return layer;
}

TEST(TiltLayer, EachSideOfATiltPicksItsOwnOffsetAndShear) {
  // With equal offsets and no shear, these rows isolate the switch between the two sides: -1 and 1
  // already count as tilted, while -0.99 and 0.99 still give the resting side. The offset jumps
  // from -8 to 8 with nothing in between.
  const std::vector<std::string> even = {"8", "8", "8", "8", "0", "0", "0", "0", "0", "0", "0", "0"};
  // Every value different, so that a wrong pick shows.
  const std::vector<std::string> apart = {"1",     "2",      "3",    "4",    "0.5",  "0.25",
                                          "0.125", "0.0625", "0.01", "0.02", "0.03", "0.04"};
  // With the values in apart, the resting side takes x from the first value and y from the fourth,
  // both negated, giving -1 and -4. The tilted side takes the second and third as they are, giving
  // 2 and 3. The shear follows the same pattern: a is 1 - 0.01 at rest and 1 + 0.02 when tilted.
  const struct {
    const std::vector<std::string>* values;
    float rx, ry;
    engine::Vec2 position;
    engine::AffineTransform transform;
  } kCases[] = {
      {&even, 0, 0, {-8, -8}, {}},
      {&even, -1, 1, {8, 8}, {}},
      {&even, -0.99f, 0.99f, {-8, -8}, {}},
      {&apart, 0, 0, {-1, -4}, {1 - 0.01f, -0.0625f, -0.5f, 1 - 0.04f, 0, 0}},
      {&apart, -1.5f, 2, {2, 3}, {1 + 0.02f, 0.125f, 0.25f, 1 + 0.03f, 0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.rx << ", " << c.ry);
    engine::Ref<KRMUILayer> layer = layerWith(*c.values);
    layer->setRotationXrotationY(c.rx, c.ry);
    EXPECT_EQ(layer->getPosition(), c.position);
    const engine::AffineTransform& t = layer->getAdditionalTransform();
    EXPECT_FLOAT_EQ(t.a, c.transform.a);
    EXPECT_FLOAT_EQ(t.b, c.transform.b);
    EXPECT_FLOAT_EQ(t.c, c.transform.c);
    EXPECT_FLOAT_EQ(t.d, c.transform.d);
    // The offset goes into the layer's position, so the extra transform must carry no translation,
    // or the layer would shift twice.
    EXPECT_EQ(t.tx, 0);
    EXPECT_EQ(t.ty, 0);
  }
}

TEST(TiltLayer, TheContainerFiltersTheReadingsAndTiltsEveryLayerByYAndZ) {
  engine::Ref<KRMUILayersContainer> container = KRMUILayersContainer::create();
  // The two layers get different offsets, so each must answer the shared tilt with its own values.
  engine::Ref<KRMUILayer> near = layerWith({"6", "6", "6", "6"});
  engine::Ref<KRMUILayer> far = layerWith({"10", "10", "10", "10"});
  container->addLayer(near.get());
  container->addLayer(far.get());
  // A tenth of each reading enters the filter, which starts from 0: 1, -20 and 20 become 0.1, -2
  // and 2. Filtered y and z pass the -1 and 1 limits, so both layers take their tilted side. The x
  // value of 0.1 would not reach a limit.
  container->didAccelerate(1, -20, 20);
  EXPECT_FLOAT_EQ(container->getFilteredAcceleration()[0], 0.1f);
  EXPECT_FLOAT_EQ(container->getFilteredAcceleration()[1], -2);
  EXPECT_FLOAT_EQ(container->getFilteredAcceleration()[2], 2);
  EXPECT_EQ(near->getPosition(), (engine::Vec2{6, 6}));
  EXPECT_EQ(far->getPosition(), (engine::Vec2{10, 10}));
  // A zero reading does not level the filter at once. Nine tenths of the old value stay, so y goes
  // from -2 to -1.8.
  container->didAccelerate(0, 0, 0);
  EXPECT_FLOAT_EQ(container->getFilteredAcceleration()[1], -1.8f);
}

class PictureTest : public SeatStage {};

TEST_F(PictureTest, TheTableIsAsLargeAsItsPictureAndStandsByItsCentre) {
  engine::Ref<KRMTable> table = KRMTable::newInstance(3);
  EXPECT_TRUE(table->getPicture()->showsPicture("tables/Table3.png"));
  EXPECT_EQ(table->getContentSize(), table->getPicture()->getContentSize());
  table->setPosition({250, 130});
  // The box is centred on the position, which holds only if the anchor is in the middle of a node
  // that has taken its picture's size.
  const engine::Rect box = table->boundingBox();
  EXPECT_FLOAT_EQ(box.origin.x + box.size.width / 2, 250);
  EXPECT_FLOAT_EQ(box.origin.y + box.size.height / 2, 130);
}

TEST_F(PictureTest, EachKindOfSheeshaShowsItsCoalsAndSmoke) {
  // Kind 0 has a picture but no bowls, while -1 and 171 show nothing at all. The two-bowl kind
  // comes first, so the next case also proves that the second bowl is switched off again.
  const struct {
    int kind;
    bool picture;
    int bowls;
  } kCases[] = {{182, true, 2}, {168, true, 1}, {183, true, 1},
                {0, true, 0},   {-1, false, 0}, {171, false, 0}};
  // One object serves all the cases, so each change of kind must undo whatever the kind before it
  // left visible.
  engine::Ref<KRMSheeshaObject> sheesha = KRMSheeshaObject::newInstance();
  stage().addChild(sheesha);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    sheesha->setSheeshaType(c.kind);
    EXPECT_EQ(sheesha->getPicture()->isVisible(), c.picture);
    for (int bowl = 0; bowl < 2; ++bowl) {
      EXPECT_EQ(sheesha->getCoal(bowl)->isVisible(), bowl < c.bowls) << bowl;
      EXPECT_EQ(sheesha->getSmoke(bowl)->isVisible(), bowl < c.bowls) << bowl;
    }
    if (c.picture) {
      EXPECT_TRUE(
          sheesha->getPicture()->showsPicture("sheeshaSelectionScreen/" + std::to_string(c.kind) + ".png"));
    }
  }
  // The last case left everything hidden, so this also shows that smoke starts again after an
  // empty kind. Particles appear as time passes, hence the advance before the count.
  sheesha->setSheeshaType(170);
  app_.advance(1);
  EXPECT_GT(sheesha->getSmoke(0)->getParticleCount(), 0u) << "the bowl smokes";
}

TEST_F(PictureTest, ThePickerPagesRoundTheBoostersAndConfirmsTheOneOnShow) {
  NotificationLog log;
  engine::Settings::getInstance().setIntegerForKey("169", 0);
  engine::Settings::getInstance().setIntegerForKey("170", 3);
  engine::Ref<KRMSheeshaSelectionScreen> picker = KRMSheeshaSelectionScreen::create({0, 0, 0, 0}, 480, 200);
  stage().addChild(picker);
  EXPECT_EQ(picker->getCurrentItem(), 168);
  EXPECT_EQ(picker->getScoreLabel()->getString(), "2.0x GAME SCORE");
  // The picker opens on index 1, which is 168. One step back reaches index 0, the entry for no
  // booster, and the second wraps round to the last entry, 183. The next step forward wraps back
  // to index 0.
  picker->movePrevious();
  picker->movePrevious();
  EXPECT_EQ(picker->getCurrentItem(), 183);
  picker->moveNext();
  EXPECT_EQ(picker->getCurrentIndex(), 0);
  picker->itemSelected();
  EXPECT_EQ(log.last(action::kWearTakeOff)->getString("sheesha"), "0");
  EXPECT_EQ(log.last(action::kWearTakeOff)->getString("API"), "0");
  // The entry for no booster has no stock to own, yet it offers no get button either, unlike a
  // booster whose stock is 0.
  EXPECT_FALSE(picker->getGetButton()->isVisible());

  // Moves count from the page before: two steps from index 0 reach 169, and one more reaches 170.
  const struct {
    int moves;
    const char* item;
    bool owned;
    const char* stock;
  } kPages[] = {{2, "169", false, "you have 0 in stock"}, {1, "170", true, "you have 3 in stock"}};
  for (const auto& page : kPages) {
    for (int i = 0; i < page.moves; ++i) picker->moveNext();
    EXPECT_EQ(picker->getNotOwnedLabel()->isVisible(), !page.owned) << page.item;
    EXPECT_EQ(picker->getGetButton()->isVisible(), !page.owned) << page.item;
    EXPECT_EQ(picker->getStockLabel()->getString(), page.stock);
    EXPECT_EQ(picker->getSheesha()->getSheeshaType(), std::stoi(page.item));
    // Confirming a booster that is not owned still posts its number. The API field tells the two
    // apart, "1" for owned and "0" for not.
    picker->itemSelected();
    EXPECT_EQ(log.last(action::kWearTakeOff)->getString("sheesha"), page.item);
    EXPECT_EQ(log.last(action::kWearTakeOff)->getString("API"), page.owned ? "1" : "0");
  }
  // The Arabic test looks for a 0 in the stock text of this booster's page, so the 3 must not stay
  // behind.
  engine::Settings::getInstance().setIntegerForKey("170", 0);
}

class ArabicPictureTest : public SeatStage {
 protected:
  ArabicPictureTest() : SeatStage("ar") {}
};

/// In Arabic the picker's own words are Arabic on every page: no Latin letter is left in its labels, and
/// they stay on the screen and clear of each other.
TEST_F(ArabicPictureTest, ThePickersWordsAreArabicAndFit) {
  engine::Settings::getInstance().setIntegerForKey("169", 2);
  engine::Ref<KRMSheeshaSelectionScreen> picker = KRMSheeshaSelectionScreen::create({0, 0, 0, 0}, 480, 200);
  stage().addChild(picker);
  const auto latin = [](const std::string& text) {
    // The characters are taken as unsigned because isalpha is undefined for negative values, which
    // the bytes of Arabic UTF-8 text can be where char is signed. Digits pass, so the stock
    // numbers may stay.
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
  };
  // Counting starts at 1 because the picker opens on index 1, which keeps page equal to the
  // picker's index. Page 2 is therefore 169, the booster given a stock of 2.
  for (int page = 1; page < KRMSheeshaSelectionScreen::kItems; ++page, picker->moveNext()) {
    for (const engine::Label* label :
         {picker->getNotOwnedLabel(), picker->getScoreLabel(), picker->getStockLabel()})
      EXPECT_FALSE(latin(label->getString())) << page << " " << label->getString();
    ScreenParts parts = {{"score", picker->getScoreLabel()}, {"stock", picker->getStockLabel()}};
    // A hidden label may overlap the others, so it joins the layout check only while it shows.
    if (picker->getNotOwnedLabel()->isVisible()) parts.emplace_back("not owned", picker->getNotOwnedLabel());
    expectOnScreenAndApart(parts);
    EXPECT_NE(picker->getStockLabel()->getString().find(page == 2 ? '2' : '0'), std::string::npos) << page;
  }
  engine::Settings::getInstance().setIntegerForKey("169", 0);
}

TEST(WinRatio, IsTheRoundedShareOfGamesWon) {
  // 7 of 9 is 77.8 percent and rounds up to 78, while 1 of 3 is 33.3 and rounds down. No games
  // played and blank fields both give 0%, so neither may end in a division by zero.
  const struct {
    const char* won;
    const char* played;
    const char* ratio;
  } kCases[] = {{"7", "9", "78%"}, {"0", "0", "0%"},  {"", "", "0%"},
                {"1", "3", "33%"}, {"2", "3", "67%"}, {"5", "5", "100%"}};
  for (const auto& c : kCases)
    EXPECT_EQ(KRMPlayerOptionsPopup::winRatio(c.won, c.played), c.ratio) << c.won << "/" << c.played;
}

}  // namespace
}  // namespace dovrin::test
