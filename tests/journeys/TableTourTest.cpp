// The offline table's part of the tour, in English and in Arabic, played by touches: the bidding bar as it
// opens, a number dragged onto it with its confirm button, the trump selector, and a lifted card with its
// confirm button. `scripts/tour DIR` runs every test of the suite `Tour` with DOVRIN_SCREENSHOTS=DIR;
// without it the pictures go to the data folder, so that each is still drawn.

#include <gtest/gtest.h>

#include <string>

#include "foundation/kit/Layout.h"
#include "table/hand/KRMCardHolder.h"
#include "table/hand/KRMScoreBar.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/journeys/Journey.h"

namespace dovrin::test {
namespace {

/// The table's pictures follow the offline road's and come before the online road's.
constexpr int kFirstStep = 21;
/// Long enough for a popup's opening animation to end.
constexpr float kSettleSeconds = 1;
constexpr const char* kFirstSuitPicture = "SuitSpadePicker.png";

class TableTour {
 public:
  explicit TableTour(const std::string& language)
      : journey_(App::Options{.language = language}), language_(language) {}

  Journey& journey() { return journey_; }
  App& app() { return journey_.app(); }
  KRMDovrinGameLayer& scene() { return *journey_.scene(); }

  void picture(const std::string& name) {
    app().advance(kSettleSeconds);
    const std::string file = language_ + "_" + std::to_string(step_++) + "_" + name;
    EXPECT_TRUE(app().saveScreenshot(file)) << file;
  }

  /// Whether the player may bid now, the bar's marker in sight.
  bool mayBid() {
    KRMScoreBar* bar = scene().getScoreBar();
    return bar->isBettingActive() && shownOnScreen(bar->getMarker());
  }

  /// Lifts one of the hand's cards until its confirm button shows; false when none rises.
  bool liftACard() {
    KRMCardHolder& hand = *scene().getCardsHolder();
    for (const engine::Ref<KRMCard>& card : hand.getCards()) {
      if (!shownOnScreen(card.get())) continue;
      app().tapAt(hand.touchPointOf(*card));
      if (app().shows(confirmText())) return true;
    }
    return false;
  }
  static std::string confirmText() {
    return byLanguage<std::string>(KRMCardHolder::kConfirmText, KRMCardHolder::kConfirmTextArabic);
  }

 private:
  Journey journey_;
  std::string language_;
  int step_ = kFirstStep;
};

/// The bar as it opens for the player's bid, then with the marker dragged a step up to a number.
void tourTheBidding(TableTour& tour) {
  Journey& journey = tour.journey();
  ASSERT_TRUE(journey.playUntil([&] { return tour.mayBid(); })) << journey.onScreen();
  tour.picture("table_bidding_bar");
  const engine::Node& marker = *tour.scene().getScoreBar()->getMarker();
  const engine::Size size = marker.getContentSize();
  const engine::Vec2 from = marker.convertToWorldSpace({size.width / 2, size.height / 2});
  tour.app().drag(from, {from.x, from.y + KRMScoreBar::kStep});
  tour.picture("table_bid_number");
}

void tourTheTrumpAndTheHand(TableTour& tour) {
  Journey& journey = tour.journey();
  ASSERT_TRUE(journey.playUntil([&] { return tour.app().shows(kFirstSuitPicture); })) << journey.onScreen();
  tour.picture("table_trump_selector");
  ASSERT_TRUE(journey.playUntil([&] { return tour.scene().getCardsHolder()->isPlaying(); }));
  ASSERT_TRUE(tour.liftACard()) << journey.onScreen();
  tour.picture("table_lifted_card");
  tour.app().tap(TableTour::confirmText());
}

void tour(const std::string& language) {
  Journey::forgetStoredChoices();
  TableTour tour(language);
  Journey& journey = tour.journey();
  ASSERT_NO_FATAL_FAILURE(journey.startFromSplash());
  ASSERT_NO_FATAL_FAILURE(journey.skipSignUp());
  ASSERT_NO_FATAL_FAILURE(journey.chooseScore("21"));
  ASSERT_NO_FATAL_FAILURE(journey.createGame());
  ASSERT_NO_FATAL_FAILURE(tourTheBidding(tour));
  ASSERT_NO_FATAL_FAILURE(tourTheTrumpAndTheHand(tour));
  Journey::forgetStoredChoices();
}

TEST(Tour, TableInEnglish) { tour("en"); }

TEST(Tour, TableInArabic) { tour("ar"); }

}  // namespace
}  // namespace dovrin::test
