// The create-game wizard under real touches, in both languages: the wheels' choices, the private table's
// password, the sheesha and location pages, the request that the create button posts for an online and a
// WiFi table (or the grape leaves a location needs), and back through the pages and off the screen.

#include <gtest/gtest.h>

#include <string>

#include "foundation/navigation/Actions.h"
#include "foundation/settings/SettingKeys.h"
#include "platform/engine/platform/Settings.h"
#include "tests/screens/wizards/WizardFixture.h"

namespace dovrin::test {
namespace {

// The password text that the requests of tables without a private choice are expected to carry. It
// lies inside the drawn range of 1000 to 9999, so its value alone does not mark a table as open.
constexpr const char* kNoPassword = "8062";

// The parameter is a language code, handed to the base fixture, so each test below runs once per
// language. Checks therefore compare with text read from the view, or with text that is the same
// in both languages.
class CreateGameWizardTest : public WizardTest, public ::testing::WithParamInterface<const char*> {
 protected:
  CreateGameWizardTest() : WizardTest(GetParam()) {}

  /// Turns the private wheel from "No" to "Yes".
  void chooseYes(KRMCreateGameView& view) { turnWheel(*view.getPrivatePicker(), kOption); }
};

TEST_P(CreateGameWizardTest, CreatePostsTheChoicesOfEveryPage) {
  struct Case {
    const char* what;
    bool wifi;
    // A distance in wheel options, with its sign as the direction. One option either way from 31
    // ends on 21, and two options come round to 31 again, as the rows with -kOption, kOption and 2
    // * kOption show.
    float scoreTurn;
    bool yes;
    int location;
    // The member's balance as text; the blank one counts as too little wherever leaves are needed.
    // Location 0 needs none, while 1 and 2 ask for 25: with 25 the table is created, with 24 the
    // request becomes kCreateGameNA.
    const char* grapeLeaves;
    std::string_view action;
    // Everything but the action, which the loop adds. A yes on the private wheel travels as
    // friends "1", while isPrivate stays "0". The kCreateGameNA rows have requiredGrapeLeaves in
    // place of friends.
    Request keys;  // the password of a private table is the one drawn
  };
  const Case cases[] = {
      {"online, as it opens",
       false,
       0,
       false,
       0,
       " ",
       action::kCreateGame,
       {{"score", "31"},
        {"friends", "0"},
        {"timer", ""},
        {"isPrivate", "0"},
        {"password", kNoPassword},
        {"backgroundId", "0"}}},
      {"online, private, at the subway",
       false,
       -kOption,
       true,
       1,
       "25",
       action::kCreateGame,
       {{"score", "21"}, {"friends", "1"}, {"timer", ""}, {"isPrivate", "0"}, {"backgroundId", "1"}}},
      {"online, one grape leaf short",
       false,
       0,
       false,
       1,
       "24",
       action::kCreateGameNA,
       {{"score", "31"},
        {"timer", ""},
        {"isPrivate", "0"},
        {"password", kNoPassword},
        {"backgroundId", "1"},
        {"requiredGrapeLeaves", "25"}}},
      {"online, turned round the ring",
       false,
       2 * kOption,
       false,
       2,
       "25",
       action::kCreateGame,
       {{"score", "31"},
        {"friends", "0"},
        {"timer", ""},
        {"isPrivate", "0"},
        {"password", kNoPassword},
        {"backgroundId", "2"}}},
      {"WiFi, as it opens",
       true,
       0,
       false,
       0,
       " ",
       action::kCreateGame,
       {{"score", "31"},
        {"friends", "0"},
        {"timer", ""},
        {"isPrivate", "0"},
        {"password", kNoPassword},
        {"backgroundId", "0"}}},
      {"WiFi, a guest at the sheesha cafe",
       true,
       kOption,
       false,
       2,
       " ",
       action::kCreateGameNA,
       {{"score", "21"},
        {"timer", ""},
        {"isPrivate", "0"},
        {"password", kNoPassword},
        {"backgroundId", "2"},
        {"requiredGrapeLeaves", "25"}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Set for every row, so no balance carries over from the row before.
    member().setGrapeLeaves(test.grapeLeaves);
    KRMCreateGameView& view = showCreate(test.wifi);
    if (test.scoreTurn != 0) turnWheel(*view.getScorePicker(), test.scoreTurn);
    if (test.yes) chooseYes(view);
    // Read only after the wheel has turned, because the yes is what draws the number.
    const int password = view.getTablePassword();
    toLocationPage(view);
    if (test.location != 0) tapLocation(view, test.location);
    ASSERT_TRUE(onScreen(view.getCreateButton()));
    // Whole requests are compared, so a surplus key fails a row just as a missing or wrong one
    // does.
    Request expected = test.keys;
    expected["action"] = std::string(test.action);
    if (test.yes) expected["password"] = std::to_string(password);
    EXPECT_EQ(tapForRequest(*view.getCreateButton()->getMenuItem(), test.action), expected);
  }
}

TEST_P(CreateGameWizardTest, YesDrawsAPasswordAndNoTakesItBack) {
  KRMCreateGameView& view = showCreate(false);
  EXPECT_FALSE(onScreen(view.getPasswordLabel()));
  chooseYes(view);
  const int drawn = view.getTablePassword();
  EXPECT_GE(drawn, 1000);
  EXPECT_LE(drawn, 9999);
  ASSERT_TRUE(onScreen(view.getPasswordLabel()));
  EXPECT_EQ(view.getPasswordLabel()->getString(), "Password : " + std::to_string(drawn));
  // The wheel has come round: the same turn that chose yes now leads back to no.
  turnWheel(*view.getPrivatePicker(), kOption);
  EXPECT_FALSE(onScreen(view.getPasswordLabel()));
  EXPECT_EQ(std::to_string(view.getTablePassword()), kNoPassword);
  chooseYes(view);
  EXPECT_TRUE(onScreen(view.getPasswordLabel())) << "a second yes draws again";
  EXPECT_NE(std::to_string(view.getTablePassword()), kNoPassword);
  tapNext(view);
  EXPECT_FALSE(onScreen(view.getPasswordLabel())) << "the password is not shown past the options page";
}

TEST_P(CreateGameWizardTest, ThePagesComeInTurnAndBackWalksThemInReverse) {
  // A stored choice other than "0", set before the wizard opens, so that the "0" read on the
  // sheesha page proves a reset and not merely an untouched setting.
  engine::Settings::getInstance().setStringForKey(setting::kSelectedSheesha, "169");
  KRMCreateGameView& view = showCreate(false);
  // A request counts its action as an entry, so a size of 1 means that it was posted without
  // arguments.
  EXPECT_EQ(lastRequest(action::kShowLeftOrvek).size(), 1u) << "the screen says it is shown";
  chooseYes(view);
  tapNext(view);
  EXPECT_TRUE(view.isSheeshaPage());
  EXPECT_TRUE(onScreen(view.getSheeshaScreen()));
  EXPECT_FALSE(onScreen(view.getScorePicker()));
  EXPECT_FALSE(onScreen(view.getTitleLabel()));
  EXPECT_FALSE(onScreen(view.getCreateButton()));
  EXPECT_EQ(engine::Settings::getInstance().getStringForKey(setting::kSelectedSheesha), "0");

  // Counted before the tap, since lastRequest alone cannot tell a new request from one posted
  // earlier.
  const std::size_t worn = requests().size();
  tapNext(view);
  EXPECT_TRUE(view.isLocationPage());
  ASSERT_NE(lastRequest(action::kWearTakeOff).size(), 0u) << "leaving the sheesha page wears the choice";
  EXPECT_GT(requests().size(), worn);
  EXPECT_FALSE(onScreen(view.getSheeshaScreen()));
  // The last page has no next button at all, not a hidden one, so it must not be dereferenced
  // here; going back brings one again.
  EXPECT_EQ(view.getNextButton(), nullptr);
  EXPECT_TRUE(onScreen(view.getCreateButton()));
  // The selector may take some frames to appear, so the test steps for up to two seconds before
  // going on.
  ASSERT_TRUE(app_.stepUntil([&] { return onScreen(view.getBackgroundSelector()); }, 2));

  tapBack(view);
  EXPECT_TRUE(view.isSheeshaPage());
  EXPECT_FALSE(view.isLocationPage());
  EXPECT_TRUE(onScreen(view.getSheeshaScreen()));
  EXPECT_FALSE(onScreen(view.getBackgroundSelector()));
  EXPECT_FALSE(onScreen(view.getCreateButton()));
  EXPECT_TRUE(onScreen(view.getNextButton()));

  tapBack(view);
  EXPECT_FALSE(view.isSheeshaPage());
  EXPECT_FALSE(onScreen(view.getSheeshaScreen()));
  EXPECT_TRUE(onScreen(view.getTitleLabel()));
  ASSERT_TRUE(onScreen(view.getPrivatePicker()));
  // Item 1 is the no that a new wheel rests on; taking its text from the wheel keeps the check
  // independent of the language.
  EXPECT_EQ(view.getPrivatePicker()->getCenteredItem()->getString(),
            view.getPrivatePicker()->getItems()[1]->getString())
      << "fresh wheels: the earlier yes is not kept";
  EXPECT_EQ(view.getScorePicker()->getCenteredItem()->getString(), "31");

  toLocationPage(view);
  EXPECT_FALSE(tapForRequest(*view.getCreateButton()->getMenuItem(), action::kCreateGame).empty())
      << "the wizard walks forward again";
}

// The same back button that turns pages elsewhere posts kBack here, as no earlier page is left.
TEST_P(CreateGameWizardTest, BackOnTheOptionsPageLeavesTheScreen) {
  KRMCreateGameView& view = showCreate(false);
  EXPECT_FALSE(tapForRequest(*view.getBackButton()->getMenuItem(), action::kBack).empty());
}

TEST_P(CreateGameWizardTest, AWifiTableOffersNoPrivateChoice) {
  KRMCreateGameView& view = showCreate(true);
  EXPECT_FALSE(onScreen(view.getPrivatePicker()));
  EXPECT_FALSE(onScreen(view.getPrivateLabel()));
  EXPECT_TRUE(onScreen(view.getScorePicker()));
  EXPECT_TRUE(onScreen(view.getGameLengthPicture()));
  // Going forward and back makes the wheels anew, so the private one must be left out a second
  // time as well.
  tapNext(view);
  tapBack(view);
  EXPECT_FALSE(onScreen(view.getPrivatePicker())) << "nor after coming back";
  EXPECT_TRUE(onScreen(view.getScorePicker()));
}

// The code becomes the last part of each test's name, as in
// BackOnTheOptionsPageLeavesTheScreen/en. GoogleTest wants these suffixes unique and free of
// characters such as a hyphen, which matters when adding a language.
INSTANTIATE_TEST_SUITE_P(Languages, CreateGameWizardTest, ::testing::Values("en", "ar"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace dovrin::test
