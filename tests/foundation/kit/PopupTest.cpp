// Popups under real touches: each type of message popup posts its actions and swallows what lies below;
// closing, seat requests, base popups that hide or quit the table, buttons that sit between a popup and
// its close buttons, and the popup that times out.

#include <gtest/gtest.h>

#include "foundation/kit/KRMBasePopup.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/kit/KRMTimeOutPopupMessage.h"
#include "foundation/kit/Layout.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/Director.h"
#include "tests/foundation/kit/KitFixture.h"

namespace dovrin::test {
namespace {

constexpr engine::Vec2 kBelow{240, 250};  // a spot on the panel away from its buttons

struct TypeCase {
  int type;
  const char* firstButton;   // null when the type has none
  const char* secondButton;  // null when the type has one or none
};

// The null names drive the checks as well as the taps: kOk names one picture, so its popup must
// have a first button and no second; type 2 names none and must have neither.
constexpr TypeCase kTypes[] = {
    {KRMPopupView::kActivity, nullptr, nullptr},
    {KRMPopupView::kYesNo, "YesButtonNormal.png", "NoButtonNormal.png"},
    {2, nullptr, nullptr},
    {KRMPopupView::kOk, "OKButtonNormal.png", nullptr},
    {KRMPopupView::kClose, "CloseButtonNormal.png", nullptr},
    {KRMPopupView::kReconnectOrOffline, "ReconnectButtonNormal.png", "PlayOfflineNormal.png"},
    {KRMPopupView::kTitleOnly, nullptr, nullptr},
};

class PopupTest : public KitTest {
 protected:
  /// A button under the popup that counts its taps.
  void putButtonBelow() {
    // Both buttons add to the same counter, so a count of zero means that neither was reached.
    addButton(stage(), ImageId::OkButton, kBelow, [this](engine::MenuItem*) { ++tapsBelow_; });
    addButton(stage(), ImageId::OkButton, {240, 90}, [this](engine::MenuItem*) { ++tapsBelow_; });
  }
  // The stage's reference keeps the popup alive once the local one is gone, so the pointer
  // returned is good only while the popup stays on the stage; clear() ends that.
  KRMPopupView* show(int type) {
    engine::Ref<KRMPopupView> popup = KRMPopupView::create(type, "Title", "first", "second");
    stage().addChild(popup);
    app_.step();
    return popup.get();
  }

  int tapsBelow_ = 0;
};

TEST_F(PopupTest, EachTypePostsItsActionsAndSwallowsWhatLiesBelow) {
  for (const TypeCase& each : kTypes) {
    SCOPED_TRACE(each.type);
    putButtonBelow();
    KRMPopupView* popup = show(each.type);
    EXPECT_EQ(popup->getButton1() != nullptr, each.firstButton != nullptr);
    EXPECT_EQ(popup->getButton2() != nullptr, each.secondButton != nullptr);
    EXPECT_EQ(popup->getIndicator() != nullptr, each.type == KRMPopupView::kActivity);
    // One tap on the panel and one in the corner of the screen, both away from the popup's
    // buttons: neither may post an action or reach the buttons below.
    app_.tapAt(kBelow);
    app_.tapAt({10, 10});
    EXPECT_TRUE(actions().empty());
    if (each.firstButton) {
      app_.tap(each.firstButton);
      EXPECT_EQ(actions(), std::vector<std::string>{"first"});
      EXPECT_FALSE(popup->isVisible());
    }
    if (each.secondButton) {
      // The first tap hid the popup, so the second button needs a new one. The record then reads
      // "first", "second", which is why only its last entry is compared.
      popup = show(each.type);
      app_.tap(each.secondButton);
      EXPECT_EQ(actions().back(), "second");
    }
    EXPECT_EQ(tapsBelow_, 0);
    // The counter and the record start afresh for each type; otherwise the exact match on "first"
    // would fail from the second type with buttons on.
    tapsBelow_ = 0;
    clear();
  }
}

TEST_F(PopupTest, AfterEnableCloseEveryTapPostsTheCloseAction) {
  KRMPopupView* popup = show(KRMPopupView::kReconnectOrOffline);
  EXPECT_FALSE(popup->getCloseButton()->isVisible());
  app_.tapAt(kBelow);
  EXPECT_TRUE(actions().empty());
  popup->enableClose("", "offlineMode");
  EXPECT_TRUE(popup->getCloseButton()->isVisible());
  // The panel, the close button and the corner each post the close action, and the popup stays up,
  // so the reconnect button can still be tapped afterwards.
  app_.tapAt(kBelow);
  app_.tap("GameSettings/close_button.png");
  app_.tapAt({5, 5});
  EXPECT_EQ(actions(), (std::vector<std::string>{"offlineMode", "offlineMode", "offlineMode"}));
  EXPECT_TRUE(popup->isVisible());
  // The popup's own button still posts its own action: the last entry is "first", not a fourth
  // "offlineMode".
  app_.tap("ReconnectButtonNormal.png");
  EXPECT_EQ(actions().back(), "first");
}

TEST_F(PopupTest, ASeatRequestCarriesItsJoinMessageAndClosesItself) {
  KRMPopupView* popup = show(KRMPopupView::kYesNo);
  // No member request was set here, so the request holds its action alone, without a joinMessage
  // key.
  app_.tap("NoButtonNormal.png");
  EXPECT_EQ(lastRequest(), std::vector<std::string>{"action=second"});
  clear();

  popup = show(KRMPopupView::kYesNo);
  popup->setMemberRequest("5001,Sami");
  app_.tap("YesButtonNormal.png");
  EXPECT_EQ(lastRequest(), (std::vector<std::string>{"action=first", "joinMessage=5001,Sami"}));
  clear();

  // Nothing but the stage need own this popup, so it may be destroyed when it leaves. The weak
  // reference lets the wait below test for that before it asks for the parent.
  engine::WeakRef<KRMPopupView> waiting = show(KRMPopupView::kYesNo);
  waiting->setMemberRequest("5002,Rana");
  EXPECT_TRUE(app_.stepUntil([&] { return !waiting || !waiting->getParent(); }, 11));
  EXPECT_TRUE(actions().empty());
}

TEST_F(PopupTest, ABasePopupHidesOnATapAndQuitsTheTableWhenTold) {
  putButtonBelow();
  engine::Ref<KRMBasePopup> popup = KRMBasePopup::newInstance();
  stage().addChild(popup);
  app_.step();
  app_.tapAt({30, 300});
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(tapsBelow_, 0);
  app_.tapAt(kBelow);  // hidden: it takes nothing
  EXPECT_EQ(tapsBelow_, 1);

  int quits = 0;
  // The callback is shared by the whole class and refers to the local counter, so it has to be
  // reset before this test returns.
  KRMBasePopup::setTableQuit([&](KRMDovrinFacade*) { ++quits; });
  popup->setQuitOnClose(true);
  popup->show();
  app_.tap("PlayerOptionsScreen/close.png");
  // With quitting on, a tap beside the panel counts like the close button: two quits, and the
  // popup stays visible. The buttons below still have only the one tap from while it was hidden.
  app_.tapAt({30, 300});
  EXPECT_EQ(quits, 2);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(tapsBelow_, 1);
  KRMBasePopup::setTableQuit(nullptr);
}

TEST_F(PopupTest, ButtonsBetweenThePopupAndItsCloseButtonsWork) {
  engine::Ref<KRMBasePopup> popup = KRMBasePopup::newInstance();
  stage().addChild(popup);
  int taps = 0;
  addButton(
      *popup->getDimLayer(), ImageId::OkButton, {240, 120}, [&](engine::MenuItem*) { ++taps; },
      TouchPriority::PopupClose + 5);
  app_.step();
  app_.tap("OKButtonNormal.png");
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(popup->isVisible());
}

TEST_F(PopupTest, TheTimedPopupGoesByItselfOrOnATap) {
  // The inner block drops the test's own reference, so that the popup can die when it leaves the
  // stage and the weak reference shows it.
  engine::WeakRef<KRMTimeOutPopupMessage> timed;
  {
    engine::Ref<KRMTimeOutPopupMessage> popup = KRMTimeOutPopupMessage::create();
    timed = popup;
    stage().addChild(popup);
    popup->showWithmessagetimeout("SUDDEN DEATH", "Next round wins", 3);
  }
  // After 2.5 of its 3 seconds the popup must still be there; it then has one more second to go,
  // so it must vanish by about 3.5.
  app_.advance(2.5f);
  ASSERT_TRUE(timed);
  EXPECT_TRUE(timed->getParent());
  EXPECT_TRUE(app_.stepUntil([&] { return !timed; }, 1));

  // A strong reference this time, since the popup is asked for its visibility after the tap. Only
  // a frame has passed by then, so the tap hid it and not the timeout.
  engine::Ref<KRMTimeOutPopupMessage> tapped = KRMTimeOutPopupMessage::create();
  stage().addChild(tapped);
  tapped->showWithmessagetimeout("SUDDEN DEATH", "Next round wins", 3);
  app_.step();
  app_.tapAt(kBelow);
  EXPECT_FALSE(tapped->isVisible());
}

}  // namespace
}  // namespace dovrin::test
