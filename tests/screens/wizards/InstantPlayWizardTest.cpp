// The instant-play wizard under real touches, in both languages: the score wheel with "Any", the join
// request online and at a WiFi host's table, where the first page only says that the player joined, and
// back through the pages and off the screen.

#include <gtest/gtest.h>

#include <string>

#include "foundation/navigation/Actions.h"
#include "foundation/text/LocalizedText.h"
#include "tests/screens/wizards/WizardFixture.h"

namespace dovrin::test {
namespace {

// Runs each test once per language: the parameter goes straight to the fixture's constructor,
// which gtest allows because it sets the parameter before it builds the test object.
class InstantPlayWizardTest : public WizardTest, public ::testing::WithParamInterface<const char*> {
 protected:
  InstantPlayWizardTest() : WizardTest(GetParam()) {}
};

TEST_P(InstantPlayWizardTest, JoinAsksForTheScoreOfTheWheel) {
  struct Case {
    const char* what;
    bool wifi;
    float scoreTurn;
    const char* score;
  };
  // The wheel starts on "Any", which is posted as -1. One option is 70 points wide, so a drag of
  // -70 lands on 31 and one of +70 on 21, while -210 is three steps and comes round to "Any"
  // again. The WiFi row leaves the turn at 0 because that table shows no score wheel to drag.
  const Case cases[] = {
      {"online, any score", false, 0, "-1"},
      {"online, turned left", false, -kOption, "31"},
      {"online, turned right", false, kOption, "21"},
      {"online, round the ring to any", false, -3 * kOption, "-1"},
      {"WiFi, the host's score", true, 0, "-1"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    KRMJoinGameView& view = showJoin(test.wifi);
    if (test.scoreTurn != 0) turnWheel(*view.getScorePicker(), test.scoreTurn);
    toLocationPage(view);
    ASSERT_TRUE(onScreen(view.getJoinButton()));
    // Counted before the tap, so that requests()[before] below is the first request the tap posts.
    const std::size_t before = requests().size();
    const Request expected = {{"action", std::string(action::kInstantPlay)},
                              {"score", test.score},
                              {"timer", ""},
                              {"minPrestige", "0"},
                              {"friends", "0"}};
    // The whole request is compared, so a missing or an additional key fails as much as a wrong
    // score.
    EXPECT_EQ(tapForRequest(*view.getJoinButton()->getMenuItem(), action::kInstantPlay), expected);
    // The tap must post at least two requests, the sheesha and then the join; stopping here also
    // keeps the index in the next line in range.
    ASSERT_GT(requests().size(), before + 1);
    EXPECT_EQ(requests()[before].at("action"), action::kWearTakeOff) << "the sheesha is worn first";
  }
}

TEST_P(InstantPlayWizardTest, AWifiTableShowsOnlyThatThePlayerJoined) {
  KRMJoinGameView& view = showJoin(true);
  ASSERT_TRUE(onScreen(view.getStatusLabel()));
  EXPECT_EQ(view.getStatusLabel()->getString(), localizedText(TextId::JoinedGamePressPlay));
  EXPECT_FALSE(onScreen(view.getScorePicker()));
  EXPECT_FALSE(onScreen(view.getGameLengthPicture()));
  EXPECT_FALSE(onScreen(view.getTitleLabel()));
  EXPECT_FALSE(onScreen(view.getPrivatePicker()));
  EXPECT_TRUE(onScreen(view.getNextButton()));
  tapNext(view);
  EXPECT_FALSE(onScreen(view.getStatusLabel()));
  EXPECT_FALSE(onScreen(view.getTitleLabel())) << "the title stays off over the sheesha page";
  // Going back shows the first page a second time, and that must not bring out the wheel and the
  // title which the WiFi table keeps hidden.
  tapBack(view);
  EXPECT_TRUE(onScreen(view.getStatusLabel()));
  EXPECT_FALSE(onScreen(view.getScorePicker()));
  EXPECT_FALSE(onScreen(view.getTitleLabel()));
}

TEST_P(InstantPlayWizardTest, OnlineTheFirstPageOffersTheScoreAndNoPrivateChoice) {
  KRMJoinGameView& view = showJoin(false);
  EXPECT_TRUE(onScreen(view.getScorePicker()));
  EXPECT_TRUE(onScreen(view.getTitleLabel()));
  EXPECT_FALSE(onScreen(view.getPrivatePicker()));
  EXPECT_EQ(view.getPrivateLabel()->getString(), "");
  // Online the label is not even created. onScreen() gives false for null and for a hidden node
  // alike, so the pointer itself is compared.
  EXPECT_EQ(view.getStatusLabel(), nullptr);
}

TEST_P(InstantPlayWizardTest, BackWalksThePagesAndLeavesFromTheFirst) {
  KRMJoinGameView& view = showJoin(false);
  // Moves the wheel off "Any" first; otherwise finding "Any" after the way back would not show
  // that the wheel was reset.
  turnWheel(*view.getScorePicker(), -kOption);
  toLocationPage(view);
  tapBack(view);
  EXPECT_TRUE(view.isSheeshaPage());
  EXPECT_FALSE(onScreen(view.getJoinButton()));
  tapBack(view);
  ASSERT_TRUE(onScreen(view.getScorePicker()));
  EXPECT_EQ(view.getScorePicker()->getCenteredItem()->getString(), localizedText(TextId::Any))
      << "a fresh wheel";
  EXPECT_FALSE(onScreen(view.getPrivatePicker()));
  // tapForRequest() gives an empty request when the tap posted none of that action, so a non-empty
  // one means that the first page asked to leave.
  EXPECT_FALSE(tapForRequest(*view.getBackButton()->getMenuItem(), action::kBack).empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, InstantPlayWizardTest, ::testing::Values("en", "ar"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace dovrin::test
