// Pictures of the kit's popups, picker and activity indicator in both languages, with the longest texts
// they show, saved for a person to look at; the test checks that each was drawn and written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/kit/KRMBaseView.h"
#include "foundation/kit/KRMOptionsPicker.h"
#include "foundation/kit/KRMPopupView.h"
#include "foundation/kit/KRMTimeOutPopupMessage.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/LayerColor.h"
#include "tests/foundation/kit/KitFixture.h"

namespace dovrin::test {
namespace {

class ScreenshotTest : public KitTest, public ::testing::WithParamInterface<const char*> {
 protected:
  ScreenshotTest() : KitTest(GetParam()) {}

  void shoot(const std::string& name) {
    app_.advance(0.2f);
    screenshot(name + "_" + GetParam());
    clear();
  }
};

struct PopupCase {
  const char* name;
  int type;
  TextId text;
};

constexpr PopupCase kPopups[] = {
    {"popup0_activity", KRMPopupView::kActivity, TextId::InitiatingLocalGame},
    {"popup1_yes_no", KRMPopupView::kYesNo, TextId::JoinNewGameQuestion},
    {"popup3_ok", KRMPopupView::kOk, TextId::RegistrationSucceeded},
    {"popup5_close", KRMPopupView::kClose, TextId::CheckInternetConnection},
    {"popup6_reconnect", KRMPopupView::kReconnectOrOffline, TextId::ConnectionError},
    {"popup7_title", KRMPopupView::kTitleOnly, TextId::ConfirmQuit},
};

TEST_P(ScreenshotTest, EachPopupType) {
  for (const PopupCase& each : kPopups) {
    engine::Ref<KRMPopupView> popup = KRMPopupView::create(each.type, localizedText(each.text), "a", "b");
    if (each.type == KRMPopupView::kReconnectOrOffline) popup->enableClose("", "offlineMode");
    stage().addChild(popup);
    shoot(each.name);
  }
}

TEST_P(ScreenshotTest, TheTimedPopupAndTheActivityIndicator) {
  engine::Ref<KRMTimeOutPopupMessage> timed = KRMTimeOutPopupMessage::create();
  stage().addChild(timed);
  timed->showWithmessagetimeout(localizedText(TextId::SuddenDeath),
                                localizedText(TextId::SuddenDeathTriggered), 3);
  shoot("timed_popup");

  // A screen's own background, which its content would cover.
  stage().addChild(engine::LayerColor::create(engine::Color4B(20, 40, 60, 255)));
  engine::Ref<KRMBaseView> view = engine::create<KRMBaseView>();
  stage().addChild(view);
  view->showActivity(localizedText(TextId::InitiatingLocalGame));
  shoot("activity_indicator");
}

TEST_P(ScreenshotTest, ThePickers) {
  // The setup screens' choices: the target score with instant play's "any", and yes or no.
  stage().addChild(engine::LayerColor::create(engine::Color4B(20, 40, 60, 255)));
  const std::vector<std::vector<std::string>> choices = {
      {"21", localizedText(TextId::Any), "31"},
      {localizedText(TextId::Yes), localizedText(TextId::No)},
  };
  for (std::size_t i = 0; i < choices.size(); ++i) {
    engine::Ref<KRMOptionsPicker> picker = KRMOptionsPicker::create();
    picker->setData(choices[i]);
    picker->setPosition({i == 0 ? 10.0f : 250.0f, 140});
    stage().addChild(picker);
  }
  shoot("pickers");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ScreenshotTest, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace dovrin::test
