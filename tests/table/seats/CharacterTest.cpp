// A seat's figure on its own: the picture of each kind of player at each seat, the worn sheesha, the
// speech bubble that keeps its place, the loading figure, and the tap that names a gesture's target.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/navigation/Actions.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/NotificationCenter.h"
#include "tests/table/seats/SeatTables.h"

namespace dovrin::test {
namespace {

// Puts single figures on a bare stage, without a table or lobby, and feeds them user data through
// drawWithData(). That one call decides the picture, the sheesha and the loading figure, and a
// call with null empties the seat again. Tests often redraw the same figure, because what is left
// over from the previous data is what tends to show. Gestures arrive by notification, and a tap
// answers with another one.
class CharacterTest : public SeatStage {
 protected:
  engine::Ref<KRMCharacter> figure(int seat) {
    engine::Ref<KRMCharacter> character = KRMCharacter::newInstance();
    character->setPlayerSeat(seat);
    character->setPosition({240, 140});
    // The stage holds the figure too, so dropping the returned reference does not take it off;
    // that needs removeFromParent().
    stage().addChild(character);
    return character;
  }
};

TEST_F(CharacterTest, EachPlayerShowsItsPictureFacingTheWayOfItsSeat) {
  // The idents 707 and 404 pick their picture by ident, while 88 and 89 share the ordinary figures
  // and differ by gender, 1 for male and 0 for female.
  const struct {
    const char* ident;
    int gender;
    const char* pictures[4];  // seats 0 to 3; null shows no figure
  } kCases[] = {
      {"707", 2, {"707OrvekBack.png", "707OrvekBack.png", "707OrvekFront.png", "707OrvekFront.png"}},
      {"404", 2, {"404OrvekBack.png", "404OrvekBack.png", "404OrvekFront.png", "404OrvekFront.png"}},
      {"88",
       1,
       {"Final-Male-Back.png", "Final-Male-Back.png", "Final-Male-Front.png", "Final-Male-Front.png"}},
      {"89",
       0,
       {"Final-Female-Back.png", "Final-Female-Back.png", "Final-Female-Front.png",
        "Final-Female-Front.png"}},
  };
  // Two drawings serve four seats: seats 0 and 1 show the back, 2 and 3 the front, and a
  // horizontal scale of -1 mirrors seats 0 and 3.
  constexpr float kMirror[] = {-1, 1, 1, -1};
  for (const auto& c : kCases) {
    for (int seat = 0; seat < 4; ++seat) {
      SCOPED_TRACE(std::string(c.ident) + " at " + std::to_string(seat));
      engine::Ref<KRMCharacter> character = figure(seat);
      character->drawWithData(makeUser(c.ident, "name", c.gender).get());
      EXPECT_TRUE(character->getAvatar()->showsPicture(c.pictures[seat]));
      EXPECT_EQ(character->getAvatar()->getScaleX(), kMirror[seat]);
      EXPECT_TRUE(character->isOccupied());
      character->drawWithData(nullptr);
      EXPECT_EQ(character->getAvatar()->getTexture(), nullptr);
      EXPECT_FALSE(character->isOccupied());
      // Otherwise the figures of all rounds would pile up at the same spot on the stage.
      character->removeFromParent();
    }
  }
}

TEST_F(CharacterTest, AComputerPlayerOfAnotherLevelInTheSameSeatChangesItsPicture) {
  engine::Ref<KRMCharacter> character = figure(2);
  character->drawWithData(makeUser("404", "", 2).get());
  // The seat stays occupied between the two calls, so the picture has to follow the ident and not
  // just the change from empty to taken.
  character->drawWithData(makeUser("808", "", 2).get());
  EXPECT_TRUE(character->getAvatar()->showsPicture("808OrvekFront.png"));
}

TEST_F(CharacterTest, OnlyABoosterIsWornAndItCanBeWornAgainAfterTakingItOff) {
  engine::Ref<KRMCharacter> character = figure(1);
  const struct {
    int item;
    int shown;
  } kCases[] = {{168, 168}, {171, -1}, {0, -1}, {183, 183}, {-1, -1}};
  for (const auto& c : kCases) {
    character->drawWithData(makeUser("88", "Sami", 1, c.item).get());
    EXPECT_EQ(character->getSheesha()->getSheeshaType(), c.shown) << c.item;
    EXPECT_EQ(character->getSheesha()->getPicture()->isVisible(), c.shown != -1) << c.item;
  }
  character->showSheesha(169);
  // Taking it off must leave the sheesha reusable: 170 has to appear afterwards with its own type,
  // not 169's.
  character->removeSheesha();
  EXPECT_FALSE(character->getSheesha()->isShownOnScreen());
  character->showSheesha(170);
  EXPECT_TRUE(character->getSheesha()->getPicture()->isShownOnScreen());
  EXPECT_EQ(character->getSheesha()->getSheeshaType(), 170);
}

TEST_F(CharacterTest, AHiddenBubbleKeepsItsPlaceAndShowsThereAgain) {
  engine::Ref<KRMCharacter> character = figure(3);
  character->drawWithData(makeUser("88", "Sami", 1).get());
  engine::Node* bubble = character->getBubble();
  EXPECT_FALSE(bubble->isVisible());
  character->says("8");
  const engine::Vec2 place = bubble->getPosition();
  EXPECT_TRUE(bubble->isVisible());
  EXPECT_EQ(bubble->getScale(), 1);
  EXPECT_EQ(character->getBubbleText()->getString(), "8");
  // Several rounds, because a small shift at each hiding would add up and could pass unnoticed
  // after one.
  for (int round = 0; round < 3; ++round) {
    character->hideBubble();
    // Hiding shrinks the bubble almost to nothing, so says() must restore the scale to 1 as well
    // as the text.
    EXPECT_LT(bubble->getScale(), 0.05f);
    EXPECT_EQ(bubble->getPosition(), place);
    character->says("Pass");
    EXPECT_EQ(bubble->getScale(), 1);
    EXPECT_EQ(bubble->getPosition(), place);
  }
}

TEST_F(CharacterTest, ASeatWhosePlayerHasNoNameYetShowsOneLoadingFigure) {
  engine::Ref<KRMCharacter> character = figure(0);
  // Hiding before anything was shown must do nothing.
  character->hideLoadingAnimation();
  EXPECT_EQ(character->getLoadingSprite(), nullptr);
  character->drawWithData(makeUser("88", "", 1).get());
  engine::Sprite* loading = character->getLoadingSprite();
  ASSERT_NE(loading, nullptr);
  // A second request keeps the running sprite; a new one would leave the first on the figure with
  // nobody to remove it.
  character->showLoadingAnimation();
  EXPECT_EQ(character->getLoadingSprite(), loading);
  const auto frames = [&] {
    return std::ranges::count_if(character->getChildren(), [&](const engine::Ref<engine::Node>& child) {
      return child.get() == character->getLoadingSprite();
    });
  };
  EXPECT_EQ(frames(), 1);
  // Long enough for the animation to leave its first frame.
  app_.advance(0.2f);
  EXPECT_FALSE(loading->showsPicture("animation_0.png")) << "the figure moves";
  // The name's arrival ends the loading, so the raw pointer in loading must not be used from here
  // on.
  character->drawWithData(makeUser("88", "Sami", 1).get());
  EXPECT_EQ(character->getLoadingSprite(), nullptr);
}

TEST_F(CharacterTest, ATapNamesTheGesturesTargetOnlyOnAnOccupiedSeatWhileAGestureWaits) {
  NotificationLog targets(notification::kGestureSelectedPlayer);
  engine::Ref<KRMCharacter> seated = figure(2);
  seated->drawWithData(makeUser("88", "Sami", 1).get());
  engine::Ref<KRMCharacter> empty = figure(3);
  // figure() puts both at the same place; moved aside, the empty seat gets a tap area of its own.
  empty->setPosition({60, 140});
  engine::Node& seatedArea = *seated->getTapItem();
  engine::Node& emptyArea = *empty->getTapItem();

  app_.tap(seatedArea);  // no gesture waits
  EXPECT_TRUE(targets.posts().empty());
  engine::Ref<engine::Dictionary> gesture = engine::Dictionary::create({{"gestureID", "172"}});
  // The id is sent as text and read back as the number 172.
  engine::NotificationCenter::getInstance().post(notification::kGestureSelection, gesture.get());
  EXPECT_EQ(seated->getGestureId(), 172);
  // A tap on the empty seat neither names a target nor uses the gesture up, as the next tap on the
  // taken seat shows.
  app_.tap(emptyArea);
  EXPECT_TRUE(targets.posts().empty());
  app_.tap(seatedArea);
  ASSERT_EQ(targets.posts().size(), 1u);
  EXPECT_EQ(targets.posts()[0]->getString("rName"), "Sami");
  EXPECT_EQ(targets.posts()[0]->getString("rSeat"), "2");
  // Naming the target clears the waiting gesture, so the tap that follows posts nothing more.
  EXPECT_EQ(seated->getGestureId(), KRMCharacter::kNoGesture);
  app_.tap(seatedArea);
  EXPECT_EQ(targets.posts().size(), 1u);
}

}  // namespace
}  // namespace dovrin::test
