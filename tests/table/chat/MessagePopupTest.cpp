// The table's yes/no message box on its own: what each kind of generic message shows and which buttons it
// offers, messages for other seats, the rating question's answers, and a picture of each kind.

#include <gtest/gtest.h>

#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/LayerColor.h"
#include "table/chat/KRMGenericMessagePopup.h"
#include "tests/table/chat/ChatFixture.h"

namespace dovrin::test {
namespace {

using Popup = KRMGenericMessagePopup;
constexpr int kNoMode = -1;

struct KindCase {
  int kind;
  TextId text;
  /// The member id comes first in the message.
  bool namesRequester;
  int mode;  // kNoMode: no buttons
  bool quitsOnClose;
};

constexpr KindCase kKinds[] = {
    {Popup::kIdle, TextId::IdleDisconnected, false, kNoMode, true},
    {Popup::kOnlyHuman, TextId::OnlyHumanCannotStand, false, kNoMode, false},
    {Popup::kCannotChangeSeat, TextId::CannotChangeSeat, false, kNoMode, false},
    {Popup::kServerDown, TextId::ServerDown, false, kNoMode, true},
    {Popup::kDrawRequest, TextId::RequestsDraw, true, Popup::kDrawVote, false},
    {Popup::kRestartDealRequest, TextId::RequestsRestartFattiyeh, true, Popup::kRestartDealVote, false},
    {Popup::kRestartGameRequest, TextId::RequestsRestartGame, true, Popup::kRestartGameVote, false},
    {Popup::kDrawFailed, TextId::DrawRequestFailed, false, kNoMode, false},
    {Popup::kRestartDealFailed, TextId::RestartFattiyehFailed, false, kNoMode, false},
    {Popup::kRestartGameFailed, TextId::RestartGameFailed, false, kNoMode, false},
};

/// A generic message of `kind` to seats 1 and 3, opened by member 5001, who is in no roster here.
std::vector<std::string> message(int kind) {
  return {"15", std::to_string(kind), "0", "1", "3", "|", "5001"};
}

class MessagePopupTest : public ChatWidgetTest {
 protected:
  explicit MessagePopupTest(std::string language = "en") : ChatWidgetTest(std::move(language)) { reset(); }
  void reset() {
    if (popup_) popup_->removeFromParent();
    popup_ = Popup::create();
    popup_->setVisible(false);
    popup_->setTouchEnabled(false);
    stage().addChild(popup_);
    app_.step();
  }
  /// One picture per kind that shows something, and the two questions that the local player is asked.
  void picturesOfEveryKind(const std::string& language) {
    stage().addChild(engine::LayerColor::create({0, 90, 40, 255}, 480, 320), -1);
    for (const KindCase& each : kKinds) {
      reset();
      popup_->showWith(message(each.kind), "1");
      app_.step();
      screenshot("message_kind_" + std::to_string(each.kind) + "_" + language);
    }
    reset();
    popup_->showWithQuitControl(
        localizedText(TextId::QuitLosesPointsLead) + " 12 " + localizedText(TextId::QuitLosesPointsTail),
        true);
    app_.step();
    screenshot("message_quit_" + language);
    reset();
    popup_->showAppRatingRequest();
    app_.step();
    screenshot("message_rating_" + language);
  }
  std::string shown() const { return popup_->getMessageLabel()->getString(); }
  bool buttonsShown() const {
    return popup_->getYesButton()->isVisible() && popup_->getNoButton()->isVisible();
  }

  engine::Ref<Popup> popup_;
};

class ArabicMessagePopupTest : public MessagePopupTest {
 protected:
  ArabicMessagePopupTest() : MessagePopupTest("ar") {}
};

TEST_F(MessagePopupTest, EachKindShowsItsTextAndItsButtons) {
  for (const KindCase& each : kKinds) {
    SCOPED_TRACE(each.kind);
    reset();
    popup_->showWith(message(each.kind), "3");
    EXPECT_TRUE(popup_->isVisible());
    const std::string text = localizedText(each.text);
    // A requester missing from the room is named by his member id, whatever the vote.
    EXPECT_EQ(shown(), each.namesRequester ? "5001 " + text : text);
    EXPECT_EQ(buttonsShown(), each.mode != kNoMode);
    if (each.mode != kNoMode) {
      EXPECT_EQ(popup_->getMode(), each.mode);
    }
    EXPECT_EQ(popup_->getQuitOnClose(), each.quitsOnClose);
  }
}

TEST_F(MessagePopupTest, SilentUnknownAndForeignMessagesLeaveTheTextAlone) {
  popup_->showWith(message(Popup::kSilent), "1");
  EXPECT_FALSE(popup_->isVisible());
  popup_->showWith({}, "1");
  popup_->showWith(message(Popup::kDrawRequest), "");
  popup_->showWith({"15", "7", "0", "1", "|"}, "1");  // a vote that names nobody
  EXPECT_FALSE(popup_->isVisible());

  popup_->showWith(message(Popup::kCannotChangeSeat), "1");
  popup_->hide();
  for (const auto& [fields, seat] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {message(2), "1"},                    // a kind the popup does not know
           {message(Popup::kDrawRequest), "2"},  // to other seats
           {{"15", "9"}, "1"}}) {                // no list at all
    popup_->showWith(fields, seat);
    EXPECT_TRUE(popup_->isVisible());
    EXPECT_EQ(shown(), localizedText(TextId::CannotChangeSeat));
    EXPECT_FALSE(buttonsShown());
    popup_->hide();
  }
}

TEST_F(MessagePopupTest, OnlyAYesToTheRatingQuestionIsStored) {
  engine::Settings& settings = App::storedSettings();
  settings.removeKey(setting::kShowedRating);
  popup_->showAppRatingRequest();
  EXPECT_EQ(shown(), localizedText(TextId::RateAppRequest));
  EXPECT_EQ(popup_->getMode(), Popup::kAppRating);
  app_.tap(*popup_->getNoButton()->getMenuItem());
  EXPECT_FALSE(popup_->isVisible());
  EXPECT_FALSE(settings.hasKey(setting::kShowedRating));
  EXPECT_TRUE(actions().empty());

  popup_->showAppRatingRequest();
  app_.tap(*popup_->getYesButton()->getMenuItem());
  EXPECT_FALSE(popup_->isVisible());
  EXPECT_FALSE(buttonsShown());
  EXPECT_TRUE(settings.getBoolForKey(setting::kShowedRating));
  EXPECT_EQ(actions(), std::vector<std::string>{"showAppRating"});
}

TEST_F(MessagePopupTest, Pictures) { picturesOfEveryKind("en"); }

TEST_F(ArabicMessagePopupTest, Pictures) { picturesOfEveryKind("ar"); }

}  // namespace
}  // namespace dovrin::test
