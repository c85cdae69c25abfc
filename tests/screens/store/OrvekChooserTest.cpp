// The Orvek level chooser that an empty seat opens: the levels above the member's are locked, and choosing
// a card tells the table and closes the chooser.

#include <gtest/gtest.h>

#include <string>

#include "foundation/navigation/Navigation.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/store/KRMInAppPurchasePopup.h"
#include "tests/support/App.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

// Adds nothing but an init that succeeds; the test needs an engine object as the target under
// which its observer is registered and later removed.
struct Listener : engine::Object {
  bool init() { return true; }
};

// The level travels as text in the request, and one step is run before the popup is read. The
// result may be null, so callers assert on it before use.
KRMInAppPurchasePopup* openChooser(App& app, int level) {
  navigate(action::kShowOrvekMenu, {{"level", std::to_string(level)}});
  app.step();
  return rootOf().getInAppPurchasePopup();
}

TEST(OrvekChooser, LevelsAboveTheMembersAreLocked) {
  App app;
  // Card 1 is open even at level 0, so levels 0 and 1 look the same. At level 3, cards 1 to 3 are
  // open and card 4 is the first locked one.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {3, 3}, {5, 5}};  // the member's level, cards open
  for (const auto& [level, open] : cases) {
    SCOPED_TRACE(level);
    KRMInAppPurchasePopup* chooser = openChooser(app, level);
    ASSERT_NE(chooser, nullptr);
    // Nothing closes the chooser between rounds, so from the second round on a size of 1 shows
    // that a new request does not pile a second chooser on the first.
    EXPECT_EQ(rootOf().getPopupStack().size(), 1u) << "one chooser at a time";
    for (int card = 1; card <= KRMInAppPurchasePopup::kLevels; ++card) {
      const KRMGeniusOrvekDetail* detail = chooser->getCard(card);
      ASSERT_NE(detail, nullptr);
      EXPECT_EQ(detail->isLocked(), card > open) << card;
      EXPECT_EQ(detail->getActionButton() != nullptr, card <= open) << card;
      // A locked card shows its picture tinted black and has no button, so the lock is checked by
      // its look as well as by its state.
      EXPECT_EQ(detail->getOrvekImage()->getColor() == engine::Color3B(0, 0, 0), card > open) << card;
      EXPECT_TRUE(detail->getIsDummy());
    }
  }
}

TEST(OrvekChooser, TheTitleStandsInTheTopBarInBothLanguages) {
  float middle[2] = {};
  const char* languages[] = {"en", "ar"};
  for (int i = 0; i < 2; ++i) {
    App app({.language = languages[i]});
    KRMInAppPurchasePopup* chooser = openChooser(app, 1);
    ASSERT_NE(chooser, nullptr);
    // World coordinates make the two heights comparable, although each comes from an app of its
    // own.
    middle[i] = worldBox(*chooser->getTitle()).midY();
  }
  EXPECT_NEAR(middle[1], middle[0], 2) << "the Arabic title sits in the bar, not under it";
}

TEST(OrvekChooser, ChoosingACardTellsTheTableAndCloses) {
  App app;
  std::string chosen;
  const engine::Ref<Listener> table = engine::create<Listener>();
  engine::NotificationCenter::getInstance().addObserver(
      table.get(), std::string(notification::kOrvekSelected), [&chosen](engine::Object* info) {
        chosen = static_cast<engine::Dictionary*>(info)->getString("level");
      });
  KRMInAppPurchasePopup* chooser = openChooser(app, 4);
  ASSERT_NE(chooser, nullptr);
  // The card tapped must lie within the member's level, here 3 of 4, because a locked card has no
  // action button to tap.
  app.tap(*itemOf(chooser->getCard(3)->getActionButton()));
  app.step();
  EXPECT_EQ(chosen, "3");
  EXPECT_EQ(rootOf().getInAppPurchasePopup(), nullptr);
  EXPECT_TRUE(rootOf().getPopupStack().empty());
  EXPECT_FALSE(rootOf().getPopupLayer()->isVisible());

  // The "3" from the first half has to go, or the check that closing chooses nothing could not
  // pass.
  chosen.clear();
  chooser = openChooser(app, 4);
  ASSERT_NE(chooser, nullptr);
  app.tap(*itemOf(chooser->getCloseButton()));
  app.step();
  EXPECT_TRUE(chosen.empty()) << "closing chooses nothing";
  EXPECT_EQ(rootOf().getInAppPurchasePopup(), nullptr);
  EXPECT_TRUE(rootOf().getPopupStack().empty());
  // The observer writes to the local string by reference, so it must be gone before the test
  // returns.
  engine::NotificationCenter::getInstance().removeAllObservers(table.get());
}

}  // namespace
}  // namespace dovrin::test
