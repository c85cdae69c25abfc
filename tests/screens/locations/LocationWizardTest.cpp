/*
 * Walks the create-game screen to its last page and checks that the location chosen there is the
 * one that the create button asks for. openPicker() comes first in each test, since it sets view_,
 * which create() and the checks use. The requests are read from the fixture's record, and the
 * member's grape leaves decide which of two actions goes out. A second suite looks at the page's
 * layout in English and Arabic.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/navigation/Actions.h"
#include "screens/setup/KRMBackgroundSelectorView.h"
#include "screens/setup/KRMCreateGameView.h"
#include "screens/setup/KRMCreateGameViewController.h"
#include "tests/screens/setup/SetupFixture.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

constexpr float kAppearSeconds = 2;

/// The picker on the create-game screen's last page, walked there by its next button.
class LocationWizardTest : public SetupTest {
 protected:
  explicit LocationWizardTest(const std::string& language = "en") : SetupTest(language) {
    // model_ belongs to SetupTest, whose constructor has run by now, so it can be handed over
    // here.
    controller_ = engine::create<KRMCreateGameViewController>();
    controller_->initWithModel(model_.get());
  }

  // Two taps on the next button lead to the picker's page. The method then waits for the picker to
  // be on screen and for its strip to rest, because tests take positions from the cards straight
  // afterwards.
  KRMBackgroundSelector& openPicker() {
    view_ = &dynamic_cast<KRMCreateGameView&>(show(*controller_));
    for (int page = 0; page < 2; ++page) {
      app_.tap(*view_->getNextButton()->getMenuItem());
      app_.step();
    }
    EXPECT_TRUE(app_.stepUntil(
        [this] {
          // The selector may not exist yet in the first frames, so it is tested for null before it
          // is asked anything.
          return view_->getBackgroundSelector() && view_->getBackgroundSelector()->isShownOnScreen();
        },
        kAppearSeconds));
    KRMBackgroundSelector& strip = *view_->getBackgroundSelector()->getSelector();
    EXPECT_TRUE(app_.stepUntil([&strip] { return !strip.isMoving(); }, kAppearSeconds));
    return strip;
  }

  static engine::Vec2 middleOf(const engine::Node& card) {
    const engine::Size size = card.getContentSize();
    return card.convertToWorldSpace({size.width / 2, size.height / 2});
  }

  /// The create button's request.
  Request create() {
    // The count from before the tap keeps an older request from passing for the new one. If none
    // was sent, an empty Request is returned, so the caller's comparisons fail instead of reading
    // back() of an empty list.
    const std::size_t before = requests().size();
    app_.tap(*view_->getCreateButton()->getMenuItem());
    EXPECT_GT(requests().size(), before);
    return requests().size() > before ? requests().back() : Request{};
  }

  engine::Ref<KRMCreateGameViewController> controller_;
  // Null until openPicker() has run.
  KRMCreateGameView* view_ = nullptr;
};

TEST_F(LocationWizardTest, TheLocationTheFingerLeavesUnderTheMarkIsTheOneAskedFor) {
  // 24 is enough for the first location and too little for any after it, so the same button gives
  // kCreateGame now and kCreateGameNA once the strip has moved on.
  member().setGrapeLeaves("24");
  KRMBackgroundSelector& strip = openPicker();
  EXPECT_EQ(create()["action"], action::kCreateGame);
  EXPECT_EQ(requests().back().at("backgroundId"), "0");

  const engine::Vec2 from = middleOf(*strip.getItems().at(2));
  app_.drag(from, {from.x - 200, from.y}, 16);
  ASSERT_TRUE(app_.stepUntil([&strip] { return !strip.isMoving(); }, 5));
  // The test does not fix which card comes to rest, just that it is past the first; the later
  // numbers follow from this one.
  const int resting = strip.getCenteredItem()->getTag();
  ASSERT_GT(resting, 0);
  EXPECT_EQ(strip.getCenteredItem()->getPositionX(), strip.getReferenceX());
  EXPECT_EQ(view_->getSelectedLocation(), resting);

  // Not enough grape leaves for anywhere past the first location.
  Request request = create();
  EXPECT_EQ(request["action"], action::kCreateGameNA);
  EXPECT_EQ(request["backgroundId"], std::to_string(resting));
  EXPECT_EQ(request["requiredGrapeLeaves"], std::to_string(KRMCreateGameView::requiredGrapeLeaves(resting)));

  // Chooses the right-hand neighbour of the centred card by a tap: if card 2 rests under the mark,
  // card 3 is tapped and "3" must be asked for. Only the leaves change before the next create(),
  // so the refusal is seen to have come from them.
  app_.tapAt(middleOf(*strip.getItems().at(static_cast<std::size_t>(resting) + 1)));
  EXPECT_EQ(view_->getSelectedLocation(), resting + 1);
  member().setGrapeLeaves("100");
  request = create();
  EXPECT_EQ(request["action"], action::kCreateGame);
  EXPECT_EQ(request["backgroundId"], std::to_string(resting + 1));
}

// Takes WithParamInterface because the base is already a Test; TestWithParam would bring in a
// second one. GetParam() may be used in the constructor, since GoogleTest sets the parameter
// before it makes the fixture.
class LocationPageLook : public LocationWizardTest, public ::testing::WithParamInterface<const char*> {
 protected:
  LocationPageLook() : LocationWizardTest(GetParam()) {}
};

TEST_P(LocationPageLook, CardsStandClearOfTheButtons) {
  KRMBackgroundSelector& strip = openPicker();
  for (const auto& card : strip.getItems()) {
    const engine::Rect box = worldBox(*card);
    for (const KRMButton* button : {view_->getCreateButton(), view_->getBackButton()}) {
      EXPECT_FALSE(box.intersects(worldBox(*button->getMenuItem()))) << card->getThumb();
    }
  }
  // The language is part of the name, so the two runs do not overwrite each other's picture.
  EXPECT_TRUE(app_.saveScreenshot(std::string("location_page_") + GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocationPageLook, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace dovrin::test
