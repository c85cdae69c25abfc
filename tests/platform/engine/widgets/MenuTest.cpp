// Menus and their items: which touches a menu claims, in which order menus are served, when an item is
// activated, the press enlargement of sprite items, toggles, and opacity and colour passing to images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/Menu.h"
#include "platform/engine/widgets/MenuItemLabel.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "platform/engine/widgets/MenuItemToggle.h"
#include "tests/platform/engine/widgets/WidgetTest.h"

namespace engine {
namespace {

// A catcher at priority 0 lies under the menus of each test. A touch that no menu claims reaches
// it and raises `began`, so that count tells a swallowed touch from one passed on.
class MenuTest : public testing::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    testing::picture("item.png", 40, 20);
    testing::picture("pressed.png", 40, 20, 0xff0000ff);
    catcher_ = testing::TouchCatcher::create(0, true);
    scene_->addChild(catcher_);
  }

  /// An image item that records its name when activated.
  Ref<MenuItemSprite> item(const std::string& name, Vec2 at) {
    // The name is captured by value because the callback runs long after this call has returned.
    // The empty second picture name means no selected image, which is what makes such an item grow
    // when pressed.
    Ref<MenuItemSprite> made =
        MenuItemImage::create("item.png", "", [this, name](MenuItem*) { activated_.push_back(name); });
    made->setPosition(at);
    return made;
  }

  Ref<testing::TouchCatcher> catcher_;
  std::vector<std::string> activated_;
};

// The menu holds one item that may be activated by touch, three that may not (hidden, disabled,
// without area) and a label whose area comes from its text.
TEST_F(MenuTest, ClaimsATouchOnlyOnAVisibleEnabledItemWithAnArea) {
  Ref<Menu> menu = Menu::create();
  menu->setPosition({100, 100});  // by its bottom-left corner: an item at (0, 0) is centred there
  menu->addChild(item("shown", {0, 0}));
  Ref<MenuItemSprite> hidden = item("hidden", {100, 0});
  hidden->setVisible(false);
  menu->addChild(hidden);
  Ref<MenuItemSprite> disabled = item("disabled", {200, 0});
  disabled->setEnabled(false);
  menu->addChild(disabled);
  Ref<MenuItemSprite> empty =
      MenuItemSprite::create(nullptr, nullptr, nullptr, [this](MenuItem*) { activated_.push_back("empty"); });
  // An item without images has no area, so even a tap on its exact place, (100 - 60, 100) = (40,
  // 100), has to fall through.
  empty->setPosition({-60, 0});
  menu->addChild(empty);
  Ref<Label> text = Label::create("Play", "", 20);
  const Size textSize = text->getContentSize();
  Ref<MenuItemLabel> label =
      MenuItemLabel::create(text, [this](MenuItem*) { activated_.push_back("label"); });
  label->setPosition({0, 100});
  menu->addChild(label);
  scene_->addChild(menu);
  ASSERT_EQ(label->getContentSize(), textSize);

  // Item places are relative to the menu at (100, 100). The 40 x 20 item "shown" covers x 80 to
  // 120 and y 90 to 110, so (81, 91) is just inside and (121, 100) just outside. The last case
  // lies 2 points beyond the label's right edge.
  const struct {
    Vec2 at;
    const char* activates;  // null: the touch passes to the layer below
  } cases[] = {
      {{100, 100}, "shown"}, {{81, 91}, "shown"},   {{121, 100}, nullptr},
      {{200, 100}, nullptr}, {{300, 100}, nullptr}, {{40, 100}, nullptr},
      {{100, 200}, "label"}, {{400, 300}, nullptr}, {{100 + textSize.width / 2 + 2, 200}, nullptr},
  };
  for (const auto& c : cases) {
    activated_.clear();
    // The catcher's count runs on through all cases, so only its growth during this tap matters.
    const int before = catcher_->began;
    tap(c.at);
    if (c.activates) {
      EXPECT_EQ(activated_, std::vector<std::string>{c.activates}) << c.at.x << "," << c.at.y;
      EXPECT_EQ(catcher_->began, before) << "the menu swallows what it claims";
    } else {
      EXPECT_TRUE(activated_.empty()) << c.at.x << "," << c.at.y;
      EXPECT_EQ(catcher_->began, before + 1) << c.at.x << "," << c.at.y;
    }
  }

  // The item "shown" is itself still visible and enabled here, so the touch is refused because of
  // the menu around it.
  menu->setVisible(false);
  activated_.clear();
  tap({100, 100});
  EXPECT_TRUE(activated_.empty()) << "a hidden menu takes no touch";
}

TEST_F(MenuTest, LowerPriorityIsServedFirstAndAmongEqualsTheLastRegistered) {
  EXPECT_EQ(Menu::create()->getTouchPriority(), -128);
  // Puts every menu on the same spot, so a tap lies on all of them and only the serving order
  // decides which one answers.
  const auto menuAt = [&](const std::string& name, int priority) {
    Ref<Menu> menu = Menu::create({item(name, {0, 0})});
    menu->setPosition({240, 160});
    menu->setTouchPriority(priority);
    scene_->addChild(menu);
    return menu;
  };
  menuAt("first", Menu::kDefaultTouchPriority);
  Ref<Menu> second = menuAt("second", Menu::kDefaultTouchPriority);
  tap({240, 160});
  EXPECT_EQ(activated_, std::vector<std::string>{"second"});

  // -300 is below the default of -128, so this menu is served before both others.
  menuAt("popup", -300);
  tap({240, 160});
  EXPECT_EQ(activated_.back(), "popup");
  // All taps were claimed by some menu, so none reached the catcher at priority 0.
  EXPECT_EQ(catcher_->began, 0);
}

// The item covers x 80 to 120 and y 90 to 110. Leaving that area deselects it and returning
// selects it again, as long as the finger stays down; what counts is where the finger lifts.
TEST_F(MenuTest, AnItemIsActivatedOnlyWhenTheFingerLiftsOnIt) {
  Ref<MenuItemSprite> button = item("button", {0, 0});
  Ref<Menu> menu = Menu::create({button});
  menu->setPosition({100, 100});
  scene_->addChild(menu);

  press({100, 100});
  EXPECT_TRUE(button->isSelected());
  drag({200, 200});
  EXPECT_FALSE(button->isSelected()) << "off the item";
  lift({200, 200});
  EXPECT_TRUE(activated_.empty());

  press({100, 100});
  drag({200, 200});
  drag({105, 95});
  EXPECT_TRUE(button->isSelected()) << "back on the item";
  lift({105, 95});
  EXPECT_EQ(activated_, std::vector<std::string>{"button"});

  press({100, 100});
  touches().touchCancelled(1, {100, 100});
  EXPECT_FALSE(button->isSelected());
  // Still the one activation from the press before: a cancelled touch deselects the item without
  // running its callback.
  EXPECT_EQ(activated_.size(), 1u);
}

TEST_F(MenuTest, AnItemMayTakeItsOwnMenuOffTheStageWhenActivated) {
  // The inner block drops the local references to menu and item, so that the scene holds the menu
  // alone and the weak reference can show when it is destroyed.
  WeakRef<Menu> watched;
  {
    Ref<MenuItemSprite> close = MenuItemImage::create("item.png", "", [this](MenuItem* sender) {
      activated_.push_back("close");
      // This releases the scene's reference while the item's own callback is running. Whoever runs
      // the callback must therefore keep the menu and the item alive until it has returned.
      sender->getParent()->removeFromParent();
    });
    Ref<Menu> menu = Menu::create({close});
    menu->setPosition({240, 160});
    scene_->addChild(menu);
    watched = menu;
  }
  tap({240, 160});
  EXPECT_EQ(activated_, std::vector<std::string>{"close"});
  EXPECT_FALSE(watched) << "gone with its last reference";
  tap({240, 160});
  // Exactly one, since the first tap was claimed by the menu and only the second found nothing
  // above the catcher.
  EXPECT_EQ(catcher_->began, 1) << "and no longer takes touches";
}

// The enlargement is added to the image's own scale, not multiplied: with 0, which stands for the
// default of 0.1, a scale of 0.7 becomes 0.8 and not 0.77. Any other value is taken as it is, even
// 0.0001. With a selected image the pictures are swapped and nothing grows.
TEST_F(MenuTest, AnItemWithoutASelectedImageGrowsWhilePressed) {
  const struct {
    bool selectedImage;
    float enlargement;
    float restScale;
    float pressedScale;
  } cases[] = {
      {false, 0, 1, 1.1f},          {false, 0.25f, 1, 1.25f}, {false, 0, 0.7f, 0.8f},
      {false, 0.0001f, 1, 1.0001f}, {true, 0.5f, 1, 1},
  };
  for (const auto& c : cases) {
    Ref<MenuItemSprite> button = MenuItemImage::create("item.png", c.selectedImage ? "pressed.png" : "");
    button->setPressEnlargement(c.enlargement);
    button->getNormalImage()->setScale(c.restScale);
    Ref<Menu> menu = Menu::create({button});
    menu->setPosition({240, 160});
    scene_->addChild(menu);

    press({240, 160});
    EXPECT_FLOAT_EQ(button->getNormalImage()->getScaleX(), c.pressedScale) << c.enlargement;
    EXPECT_FLOAT_EQ(button->getNormalImage()->getScaleY(), c.pressedScale);
    EXPECT_EQ(button->getNormalImage()->isVisible(), !c.selectedImage);
    if (c.selectedImage) {
      EXPECT_TRUE(button->getSelectedImage()->isVisible());
    }
    EXPECT_EQ(button->getContentSize(), (Size{40, 20})) << "the area does not grow";
    lift({240, 160});
    EXPECT_FLOAT_EQ(button->getNormalImage()->getScaleX(), c.restScale);
    EXPECT_TRUE(button->getNormalImage()->isVisible());
    // Takes the menu away so that the next case's button is alone on this spot.
    menu->removeFromParent();
  }
}

// The toggle's area is that of the sub-item on show, so it changes with each step. Around x 240
// the 40 wide picture covers 220 to 260 and the 100 wide one 190 to 290.
TEST_F(MenuTest, AToggleShowsOneSubItemAndStepsToTheNextOnEachTap) {
  testing::picture("wide.png", 100, 30);
  std::vector<unsigned> seen;
  Ref<MenuItemToggle> toggle = MenuItemToggle::create(
      [&seen](MenuItem* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); },
      {MenuItemImage::create("item.png"), MenuItemImage::create("wide.png"),
       MenuItemImage::create("item.png")});
  Ref<Menu> menu = Menu::create({toggle});
  menu->setPosition({240, 160});
  scene_->addChild(menu);

  const auto shows = [&](unsigned index) {
    // Compares pointers: the shown sub-item must be the very object in the list, and the only
    // child.
    return toggle->getChildrenCount() == 1 &&
           toggle->getChildren()[0].get() == toggle->getSubItems()[index].get();
  };
  EXPECT_TRUE(shows(0));
  tap({280, 160});
  EXPECT_TRUE(seen.empty()) << "outside the 40-wide first sub-item";
  tap({240, 160});
  EXPECT_TRUE(shows(1));
  EXPECT_EQ(toggle->getContentSize(), (Size{100, 30}));
  // x 280 missed the first sub-item but lies on the wide one now shown, so this tap steps to 2.
  // The next steps past the end, back to 0.
  tap({280, 160});
  tap({240, 160});
  EXPECT_EQ(seen, (std::vector<unsigned>{1, 2, 0}));

  toggle->setSelectedIndex(2);
  // There are three sub-items, so 7 is out of range and leaves the selection at 2.
  toggle->setSelectedIndex(7);
  EXPECT_TRUE(shows(2));
  EXPECT_EQ(seen.size(), 3u) << "setting the index calls nothing";
}

TEST_F(MenuTest, OpacityAndColourPassFromAMenuAndAnItemToItsImages) {
  Ref<MenuItemSprite> button = MenuItemImage::create("item.png", "pressed.png");
  Ref<Label> text = Label::create("On", "", 12);
  Ref<MenuItemLabel> label = MenuItemLabel::create(text);
  Ref<MenuItemToggle> toggle = MenuItemToggle::create(nullptr, {MenuItemImage::create("item.png")});
  // The items are in the menu before its opacity and colour are set, so the values have to travel
  // from the menu through each item to its images, including the selected image that is not on
  // show.
  Ref<Menu> menu = Menu::create({button, label, toggle});
  menu->setOpacity(100);
  menu->setColor({10, 20, 30});
  for (Node* image : {button->getNormalImage(), button->getSelectedImage(), static_cast<Node*>(text.get()),
                      static_cast<MenuItemSprite*>(toggle->getSelectedItem())->getNormalImage()}) {
    EXPECT_EQ(image->getOpacity(), 100);
    EXPECT_EQ(image->getColor(), (Color3B{10, 20, 30}));
  }
  Ref<Node> child = Node::create();
  button->getNormalImage()->addChild(child);
  button->setOpacity(50);
  // The passing on stops at the image: a node added below it keeps its full opacity.
  EXPECT_EQ(child->getOpacity(), 255) << "only the images themselves";

  label->setEnabled(false);
  // The grey of a disabled label replaces its colour only for the time being; enabling it must
  // bring back the colour that came from the menu.
  EXPECT_EQ(text->getColor(), MenuItemLabel::kDisabledColor);
  label->setEnabled(true);
  EXPECT_EQ(text->getColor(), (Color3B{10, 20, 30}));
}

}  // namespace
}  // namespace engine
