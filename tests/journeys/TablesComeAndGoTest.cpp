// Tables that come and go leave nothing behind: a guest opens an offline table with the offline settings'
// start button and quits it, fifty times over, and afterwards as many engine objects live as after one.
// A first table warms what is rightly kept for the app's lifetime (the screens' controllers, the sounds)
// and shows the tips of a first offline game, so it comes before both counts. Each table plays a card of
// the player's own choosing, so a later one may draw a picture for the first time: the textures kept by
// name are left out of the count.

#include <gtest/gtest.h>

#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/base/Ref.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "tests/journeys/Journey.h"

namespace dovrin::test {
namespace {

constexpr int kTables = 50;
/// Game-clock time for the last actions and scheduled callbacks of a table that has gone to run out.
constexpr float kSettleSeconds = 3;
/// More tips than the first offline table ever shows in a row.
constexpr int kMostTips = 8;
/// Far fewer engine objects than an open table is made of.
constexpr long kTableObjects = 100;

/// The live engine objects, less the textures kept by name.
long liveObjects() {
  return engine::Object::liveObjects() - static_cast<long>(engine::TextureCache::getInstance().size());
}

class TablesComeAndGo : public testing::Test {
 protected:
  void SetUp() override { Journey::forgetStoredChoices(); }
  void TearDown() override { Journey::forgetStoredChoices(); }

  /// Starts a table from the offline settings (skipping sign-up when the quit led there), closes its
  /// tips, plays a card, quits, and lets the frames settle.
  void openAndLeaveATable() {
    if (journey_.on<KRMSignUpScreenController>()) {
      ASSERT_NO_FATAL_FAILURE(journey_.skipSignUp());
    }
    ASSERT_NO_FATAL_FAILURE(journey_.createGame());
    atTable_ = liveObjects();
    for (int tips = 0; tips < kMostTips && journey_.closeHint(); ++tips) journey_.app().step();
    // A card on the table: the deal, the bids and the computer players' turns have run and been scheduled.
    ASSERT_TRUE(journey_.playCards()) << "on screen: " << journey_.onScreen();
    ASSERT_NO_FATAL_FAILURE(journey_.quitTable());
    journey_.app().advance(kSettleSeconds);
  }

  Journey journey_;
  /// The live objects just after the last table opened.
  long atTable_ = 0;
};

TEST_F(TablesComeAndGo, FiftyTablesLeaveAsManyEngineObjectsAsOne) {
  ASSERT_NO_FATAL_FAILURE(journey_.startFromSplash());
  ASSERT_NO_FATAL_FAILURE(openAndLeaveATable());
  ASSERT_NO_FATAL_FAILURE(openAndLeaveATable());
  const long afterOne = liveObjects();
  // The count sees the table: its scene, its seats and cards are engine objects.
  ASSERT_GT(atTable_, afterOne + kTableObjects);
  for (int table = 1; table <= kTables; ++table) {
    SCOPED_TRACE(testing::Message() << "table " << table);
    ASSERT_NO_FATAL_FAILURE(openAndLeaveATable());
  }
  EXPECT_EQ(liveObjects(), afterOne) << "engine objects left behind by " << kTables << " tables";
}

}  // namespace
}  // namespace dovrin::test
