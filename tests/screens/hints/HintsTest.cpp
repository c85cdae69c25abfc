// First-time hints in the running app: each shows once and only while hints are on, closing one shows the
// next of its chain, a touch anywhere closes an enabled tip while one on a tip never enabled goes nowhere,
// and every tip's text stays inside its bubble in both languages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/navigation/Navigation.h"
#include "screens/help/KRMHintsView.h"
#include "tests/screens/hints/HintsSupport.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr engine::Vec2 kAnywhere{30, 30};
constexpr const char* kStartButton = "LetsPlayScreen/letsplay_button.png";
/// No chain is longer; a loop past it is a fault.
constexpr std::size_t kLongestChain = 4;

void showHint(int hint) {
  navigate(action::kShowHint, {{"message", std::to_string(hint)}, {"width", "0"}, {"height", "0"}});
}

/// The kind of the topmost tip on screen, or 0 when none is.
int shownHint() {
  const std::vector<engine::Ref<engine::Node>>& popups = rootOf().getPopupStack();
  for (std::size_t i = popups.size(); i-- > 0;) {
    const auto* tip = dynamic_cast<const KRMHintsView*>(popups[i].get());
    if (tip && tip->isVisible()) return tip->getIndex();
  }
  return 0;
}

/// Closes each tip with a touch until none is left: the kinds seen, in order.
std::vector<int> closeEachByTouch(App& app) {
  std::vector<int> seen;
  app.step();
  for (int hint = shownHint(); hint != 0 && seen.size() <= kLongestChain; hint = shownHint()) {
    seen.push_back(hint);
    app.tapAt(kAnywhere);
    app.step();
  }
  return seen;
}

/// Asks for `first`, then closes it and every tip that follows.
std::vector<int> closeEachByTouch(App& app, int first) {
  showHint(first);
  return closeEachByTouch(app);
}

TEST(Hints, ClosingOneShowsTheNextOfItsChain) {
  struct Case {
    const char* name;
    int first;
    /// Posted with "showFriendHint" before, unless negative.
    int friendHint;
    std::vector<int> seen;
  };
  const Case cases[] = {
      {"offline", 9, -1, {9, 5}},
      {"at the table", 4, -1, {4, 5}},
      {"online", 10, -1, {10, 3, 2}},
      {"online, friends strip asked", 10, 1, {10, 3, 2, 1}},
      {"the friend hint came once", 2, -1, {2}},
      {"a tip that ends no chain", 8, -1, {8}},
  };
  App app(offlineApp());
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    storeHints(true);
    if (each.friendHint >= 0)
      navigate(action::kShowFriendHint, {{"message", std::to_string(each.friendHint)}});
    EXPECT_EQ(closeEachByTouch(app, each.first), each.seen);
    for (int hint : each.seen)
      EXPECT_EQ(App::storedSettings().getStringForKey(setting::HintPending(hint)), "0");
  }
}

TEST(Hints, EachShowsOnceAndAChainStopsAtOneSeen) {
  App app(offlineApp());
  storeHints(true);
  EXPECT_EQ(closeEachByTouch(app, 5), std::vector<int>{5});
  EXPECT_EQ(closeEachByTouch(app, 5), std::vector<int>{});
  EXPECT_EQ(closeEachByTouch(app, 9), std::vector<int>{9}) << "5 was seen already";
}

/// Offline the table asks for its bidding tip while the welcome tip may still be up.
TEST(Hints, ATipOverAnotherClosesFirstThenTheOneUnderWithItsChain) {
  App app(offlineApp());
  storeHints(true);
  showHint(9);
  showHint(7);
  EXPECT_EQ(closeEachByTouch(app), (std::vector<int>{7, 9, 5}));
}

TEST(Hints, SwitchedOffShowNone) {
  App app(offlineApp());
  storeHints(false);
  EXPECT_EQ(closeEachByTouch(app, 9), std::vector<int>{});
  EXPECT_EQ(rootOf().getHintsView(), nullptr);
  EXPECT_EQ(App::storedSettings().getStringForKey(setting::HintPending(9)), "1") << "still to be seen";
}

TEST(Hints, ATouchOnAnEnabledTipClosesItAndReachesNothingUnder) {
  App app(offlineApp());
  storeHints(true);
  showHint(8);
  app.step();
  ASSERT_EQ(shownHint(), 8);
  NavigationLog log;
  app.tap(kStartButton);
  EXPECT_EQ(log.actions(), std::vector<std::string>{"hideHint"});
  EXPECT_EQ(shownHint(), 0);
  EXPECT_EQ(rootOf().getPopupStack().back().get(), rootOf().getHintsView())
      << "hidden, it stays on the stack";
}

TEST(Hints, ATouchOnATipNeverEnabledIsSwallowed) {
  App app(offlineApp());
  engine::Ref<KRMHintsView> tip = KRMHintsView::create(4, "");
  rootOf().addPopup(tip.get());
  app.step();
  NavigationLog log;
  app.tap(kStartButton);
  app.tapAt(kAnywhere);
  EXPECT_EQ(log.actions(), std::vector<std::string>{}) << "neither the tip nor the start button under it";
  EXPECT_TRUE(tip->isVisible());
  rootOf().removePopup(tip.get());
}

TEST(Hints, TheBackKeyOnlyHidesTheTip) {
  App app(offlineApp());
  storeHints(true);
  showHint(9);
  app.step();
  KRMBaseController* screen = rootOf().getCurrentController();
  app.pressBack();
  app.step();
  EXPECT_EQ(shownHint(), 5) << "the offline chain goes on";
  app.pressBack();
  app.step();
  EXPECT_EQ(shownHint(), 0);
  EXPECT_EQ(rootOf().getQuitDialog(), nullptr);
  EXPECT_EQ(rootOf().getCurrentController(), screen);
}

/// Every kind, and one without a text of its own, drawn in both languages: the text stays in its bubble.
TEST(Hints, EveryTipKeepsItsTextInItsBubble) {
  constexpr int kNoKind = KRMHintsView::kNoType;
  constexpr float kSlack = 2;
  for (const char* language : {"en", "ar"}) {
    App app(offlineApp(language));
    for (int type = 1; type <= kNoKind; ++type) {
      SCOPED_TRACE(std::string(language) + " tip " + std::to_string(type));
      engine::Ref<KRMHintsView> tip = KRMHintsView::create(type, "A tip of no kind of its own.");
      tip->enableClose("", action::kHideHint);
      rootOf().addPopup(tip.get());
      const engine::Rect bubble = tip->getTip()->boundingBox();
      const engine::Rect text = tip->getTextLabel()->boundingBox();
      EXPECT_GE(text.minX(), bubble.minX() - kSlack);
      EXPECT_LE(text.maxX(), bubble.maxX() + kSlack);
      EXPECT_GE(text.minY(), bubble.minY() - kSlack);
      EXPECT_LE(text.maxY(), bubble.maxY() + kSlack);
      if (type == kNoKind) {
        EXPECT_EQ(tip->getTextLabel()->getString(), "A tip of no kind of its own.");
      }
      EXPECT_TRUE(app.saveScreenshot("hint-" + std::to_string(type) + "-" + language));
      rootOf().removePopup(tip.get());
    }
  }
}

}  // namespace
}  // namespace dovrin::test
