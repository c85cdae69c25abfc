// Buttons under real touches: an image button grows while pressed, fires once when released on it and
// returns to its scale; a label button has no image item; the sound-only button swallows once it is on;
// the checkbox keeps a flag and the names of its skins, and draws and takes nothing.

#include <gtest/gtest.h>

#include "foundation/kit/KRMButtonView.h"
#include "foundation/kit/KRMUICheckbox.h"
#include "foundation/kit/Layout.h"
#include "platform/engine/scene/Director.h"
#include "tests/foundation/kit/KitFixture.h"

namespace dovrin::test {
namespace {

constexpr engine::Vec2 kCentre{240, 160};
constexpr int kFinger = 7;

engine::TouchDispatcher& touches() { return engine::Director::getInstance().getTouchDispatcher(); }

using ButtonTest = KitTest;

TEST_F(ButtonTest, GrowsWhilePressedFiresOnceAndRestores) {
  int taps = 0;
  KRMButton* button = addButton(stage(), ImageId::OkButton, kCentre, [&](engine::MenuItem*) { ++taps; });
  ASSERT_NE(button, nullptr);
  engine::MenuItemSprite* item = button->getMenuItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getSelectedImage(), nullptr);  // same picture for both states
  engine::Node* picture = item->getNormalImage();
  app_.step();

  touches().touchBegan(kFinger, kCentre);
  app_.step();
  EXPECT_FLOAT_EQ(picture->getScale(), 1.1f);
  EXPECT_EQ(taps, 0);
  touches().touchEnded(kFinger, kCentre);
  app_.step();
  EXPECT_EQ(taps, 1);
  EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);

  app_.tap(*picture);
  EXPECT_EQ(taps, 2);
  EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
}

TEST_F(ButtonTest, PressEnlargementAndTheItemsTag) {
  KRMButton* button = addButton(stage(), ImageId::YesButton, kCentre, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getChildByTag(KRMButton::kItemTag), button->getMenuItem());
  button->setSelectedImageScaleFactor(0.3f);
  app_.step();
  touches().touchBegan(kFinger, kCentre);
  EXPECT_FLOAT_EQ(button->getMenuItem()->getNormalImage()->getScale(), 1.3f);
  touches().touchEnded(kFinger, kCentre);
  EXPECT_FLOAT_EQ(button->getMenuItem()->getNormalImage()->getScale(), 1.0f);

  KRMButton* label = addButton(stage(), TextId::Yes, {100, 100}, 20, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getMenuItem(), nullptr);
  label->setSelectedImageScaleFactor(0.3f);  // no image item: nothing to change
  EXPECT_NE(label->getChildByTag(KRMButton::kItemTag), nullptr);
}

TEST_F(ButtonTest, AButtonWithoutAPictureTakesNoTouch) {
  int below = 0;
  addButton(stage(), ImageId::OkButton, kCentre, [&](engine::MenuItem*) { ++below; });
  engine::Ref<KRMButton> blank = KRMButton::buttonWithNormalImage("", "", nullptr, TouchPriority::PopupClose);
  ASSERT_TRUE(blank);
  stage().addChild(blank);
  app_.step();
  app_.tapAt(kCentre);
  EXPECT_EQ(below, 1);
}

TEST_F(ButtonTest, TheSoundButtonSwallowsEverythingOnceItsTouchIsOn) {
  int below = 0;
  addButton(stage(), ImageId::OkButton, kCentre, [&](engine::MenuItem*) { ++below; });
  engine::Ref<KRMButtonView> sounds = engine::create<KRMButtonView>();
  ASSERT_TRUE(sounds);
  stage().addChild(sounds);
  app_.step();
  app_.tapAt(kCentre);
  EXPECT_EQ(below, 1);  // touch off: it hears nothing

  sounds->setTouchEnabled(true);
  app_.tapAt(kCentre);
  app_.tapAt({10, 10});
  EXPECT_EQ(below, 1);
}

TEST_F(ButtonTest, TheCheckboxFlipsItsFlagAndKeepsItsSkinsWithoutShowingThem) {
  constexpr const char* kNormal = "NoButtonNormal.png";
  constexpr const char* kSelected = "YesButtonNormal.png";
  int below = 0;
  addButton(stage(), ImageId::OkButton, kCentre, [&](engine::MenuItem*) { ++below; });
  engine::Ref<KRMUICheckbox> checkbox = KRMUICheckbox::create(kNormal, kSelected);
  ASSERT_TRUE(checkbox);
  checkbox->setPosition(kCentre);
  stage().addChild(checkbox);
  app_.step();
  EXPECT_FALSE(checkbox->getChecked());
  EXPECT_EQ(checkbox->getNormalSkin(), kNormal);
  EXPECT_EQ(checkbox->getSelectedSkin(), kSelected);

  // It has no item, so a touch where it stands reaches the button under it and leaves the flag.
  app_.tapAt(kCentre);
  EXPECT_EQ(below, 1);
  EXPECT_FALSE(checkbox->getChecked());

  checkbox->toggleCheckbox();
  EXPECT_TRUE(checkbox->getChecked());
  checkbox->toggleCheckbox();
  EXPECT_FALSE(checkbox->getChecked());
  checkbox->setChecked(true);
  checkbox->setSelectedSkin(kNormal);
  checkbox->setNormalSkin(kSelected);
  app_.step();
  EXPECT_TRUE(checkbox->getChecked());
  EXPECT_EQ(checkbox->getNormalSkin(), kSelected);
  EXPECT_EQ(checkbox->getSelectedSkin(), kNormal);
  // The skins are names only: neither is drawn, whatever the flag.
  EXPECT_FALSE(app_.shows(kNormal));
  EXPECT_FALSE(app_.shows(kSelected));
  EXPECT_TRUE(checkbox->getChildren().empty());
}

}  // namespace
}  // namespace dovrin::test
