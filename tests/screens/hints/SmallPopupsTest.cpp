// The small popups that other screens ask the root object for, in the running app: help from the settings
// menu's button, and the text-input view and the location picker for a screen that answers them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/kit/KRMInputFieldView.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/base/NotificationCenter.h"
#include "screens/help/KRMHelpPopup.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "screens/setup/KRMBackgroundSelectorView.h"
#include "tests/screens/hints/HintsSupport.h"
#include "tests/support/Screens.h"

namespace dovrin::test {
namespace {

TEST(SmallPopups, TheSettingsMenusHelpButtonOpensHelpOnThePopupStack) {
  App app(offlineApp());
  navigate(action::kShowMainMenuSettings);
  app.step();
  KRMSettingsPopup* menu = rootOf().getSettingsPopup();
  ASSERT_NE(menu, nullptr);
  app.tap(*menu->getHelpButton());
  app.step();
  KRMHelpPopup* help = rootOf().getHelpPopup();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(rootOf().getPopupStack().back().get(), help);
  EXPECT_TRUE(rootOf().getPopupLayer()->isVisible());
  EXPECT_FALSE(menu->isVisible()) << "the menu makes way for it";
}

class Answering : public engine::Object, public KRMInputFieldResponder {
 public:
  bool init() { return true; }
  void onInputFieldData(std::string_view /*text*/) override {}
  void onInputFieldCancel() override {}
};

std::size_t inputViewsFor(const KRMInputFieldResponder* responder) {
  const auto& children = rootOf().getAppHolder()->getChildren();
  return std::count_if(children.begin(), children.end(), [responder](const engine::Ref<engine::Node>& child) {
    const auto* view = dynamic_cast<const KRMInputFieldView*>(child.get());
    return view && view->getResponder() == responder;
  });
}

TEST(SmallPopups, TextInputGoesToTheScreenThatAskedAndARequestWithoutOneIsDropped) {
  App app(offlineApp());
  const engine::Ref<Answering> screen = engine::create<Answering>();
  engine::Ref<engine::Dictionary> request =
      engine::Dictionary::create({{"action", std::string(action::kInputFieldRequired)}, {"message", "Name"}});
  request->set("responder", screen);
  engine::NotificationCenter::getInstance().post(kNavigation, request.get());
  EXPECT_EQ(inputViewsFor(screen.get()), 1u);

  const std::size_t before = rootOf().getAppHolder()->getChildrenCount();
  navigate(action::kInputFieldRequired, {{"message", "Name"}});
  EXPECT_EQ(rootOf().getAppHolder()->getChildrenCount(), before);
}

class Choosing : public engine::Object, public KRMBackgroundSelectorResponder {
 public:
  bool init() { return true; }
  void onBackgroundSelected(int /*index*/) override {}
  void onBackgroundCancelled() override {}
};

TEST(SmallPopups, TheLocationPickerOpensOverTheAppForTheScreenThatAskedAndOnlyForOne) {
  App app(offlineApp());
  const auto pickers = [] {
    const auto& children = rootOf().getAppHolder()->getChildren();
    return std::count_if(children.begin(), children.end(), [](const engine::Ref<engine::Node>& child) {
      return dynamic_cast<const KRMBackgroundSelectorView*>(child.get()) != nullptr;
    });
  };
  navigate(action::kOpenBackgroundSelector, {{"message", "Choose"}});
  EXPECT_EQ(pickers(), 0) << "nobody to tell of the choice";
  const engine::Ref<Choosing> screen = engine::create<Choosing>();
  engine::Ref<engine::Dictionary> request = engine::Dictionary::create(
      {{"action", std::string(action::kOpenBackgroundSelector)}, {"message", "Choose your location"}});
  request->set("responder", screen);
  request->set("listData", engine::Array::create());
  request->set("locationsData", engine::Dictionary::create());
  engine::NotificationCenter::getInstance().post(kNavigation, request.get());
  app.step();
  EXPECT_EQ(pickers(), 1);
  EXPECT_TRUE(app.shows("Choose your location"));
}

}  // namespace
}  // namespace dovrin::test
