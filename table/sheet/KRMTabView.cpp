/*
 * Assembles the panel from the background outwards and then switches between its layers by showing
 * and hiding them. The title, the message, the tab bar, the end buttons and the added tab layers
 * are all children of the background, while the tab buttons sit in menus on the bar. A tap on a
 * tab button reaches tabSelected(), as do resetSelection() and showWinningsTab(), and it updates
 * the button looks, the layers' visibility and the end buttons together. The layers themselves
 * come from outside through the setters, and any of them may be absent.
 */
#include "table/sheet/KRMTabView.h"

#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/widgets/MenuItemSprite.h"
#include "table/sheet/SheetParts.h"

namespace dovrin {
namespace {

constexpr const char* kBackground = "ScoreSheet/tabViewBG.png";
constexpr const char* kTabTitleBar = "ScoreSheet/tabBg.png";
constexpr const char* kButtonNormal = "ScoreSheet/buttonNormal.png";
constexpr const char* kButtonSelected = "ScoreSheet/buttonSelected.png";
constexpr float kTitleSize = 48;
/// Arabic letters stand taller than Latin ones at one size: this keeps the title clear of the message.
constexpr float kArabicTitleSize = 28;
constexpr float kTitleDrop = 35;
constexpr float kMessageDrop = 60;
constexpr engine::Vec2 kTabTitleBarPosition{179, 155};
// Keeps the bar above the tab layers, which replaceTab() adds to the same background without a z
// order.
constexpr int kTabTitleBarZ = 10;
constexpr int kMenuTouchPriority = -241;
constexpr engine::Vec2 kWinningsMenuPosition{132, 13.5f};
constexpr engine::Vec2 kPlayAgainPosition{125, 20};
constexpr engine::Vec2 kLeaveTablePosition{225, 20};
constexpr float kScoresSelectedScaleX = 0.94f;
constexpr float kRoundsSelectedScaleX = 0.92f;
constexpr float kTipsSelectedScaleX = 0.9f;

/// A tab button's look: its frame with the tab's words at the centre.
engine::Ref<engine::MenuItem> tabLook(const char* frame, ImageId words, float scaleX) {
  engine::Ref<engine::Sprite> image = sheet::picture(frame);
  // The words become a child of the frame, so this scale narrows them along with it.
  image->setScaleX(scaleX);
  sheet::addAtCentre(*image, sheet::picture(localizedImagePath(words)));
  return engine::MenuItemSprite::create(image);
}

}  // namespace

engine::Ref<KRMTabView> KRMTabView::create(engine::Color4B color, engine::Size size) {
  return engine::create<KRMTabView>(color, size);
}

bool KRMTabView::initWithColor(engine::Color4B color, engine::Size size) {
  // The window's size stands in only when both sides are zero; a size such as 0 by 200 is taken as
  // given.
  if (size.width == 0 && size.height == 0) size = engine::Director::getInstance().getWinSize();
  if (!engine::LayerColor::init(color, size.width, size.height)) return false;
  // The order matters: the labels, the bar and the end buttons are added to the background, and
  // the tab buttons' menus to the bar, so each parent has to exist first. showEndButtons() in turn
  // needs both end menus.
  buildBackground();
  buildLabels();
  buildTabTitleBar();
  buildTabButtons();
  // initialTab_ is kScores unless changed, so the end buttons start hidden and disabled.
  showEndButtons(initialTab_ == kWinnings);
  setContentSize(background_->getContentSize());
  return true;
}

/// The winnings button, the end buttons and the scores button, in that order, then the two buttons whose
/// tabs never show.
void KRMTabView::buildTabButtons() {
  winningsTabButton_ = buildTabButton(kWinnings, ImageId::WinningsTab, ImageId::WinningsTabSelected, 1);
  tabTitleBg_->addChild(tabMenu(winningsTabButton_.get(), kWinningsMenuPosition, 0));
  playAgain_ = buildEndButton(ImageId::PlayAgain, kPlayAgainPosition, kPlayAgainTag,
                              &KRMTabView::playAgainButtonClick);
  leaveTable_ = buildEndButton(ImageId::LeaveTable, kLeaveTablePosition, kLeaveTableTag,
                               &KRMTabView::leaveTableButtonClick);
  scoresTabButton_ =
      buildTabButton(kScores, ImageId::ScoreTab, ImageId::ScoreTabSelected, kScoresSelectedScaleX);
  // Matches initialTab_, whose default is kScores: the scores button starts selected and the
  // winnings button keeps its normal look, without a call to tabSelected().
  lookSelected(scoresTabButton_.get(), true);
  tabTitleBg_->addChild(tabMenu(scoresTabButton_.get(), kScoresMenuPosition, kScoresMenuTag));
  // The rounds and tips buttons are held by their fields but put in no menu, so they are neither
  // drawn nor tapped; they can still be fetched through their getters.
  roundsTabButton_ =
      buildTabButton(kRounds, ImageId::RoundsTab, ImageId::RoundsTabSelected, kRoundsSelectedScaleX);
  tipsTabButton_ = buildTabButton(kTips, ImageId::TipsTab, ImageId::TipsTabSelected, kTipsSelectedScaleX);
}

void KRMTabView::buildBackground() {
  background_ = sheet::picture(kBackground);
  const engine::Size size = background_->getContentSize();
  background_->setPosition({size.width / 2, size.height / 2});
  addChild(background_);
}

void KRMTabView::buildLabels() {
  // Both lines are measured down from the background's top edge, so a taller picture carries them
  // up with it.
  const engine::Size size = background_->getContentSize();
  title_ = sheet::label("", byLanguage(kTitleSize, kArabicTitleSize));
  title_->setPosition({size.width / 2, size.height - kTitleDrop});
  background_->addChild(title_);
  message_ = sheet::label("", byLanguage(32.0f, 18.0f));
  message_->setPosition({size.width / 2, size.height - kMessageDrop});
  background_->addChild(message_);
}

void KRMTabView::buildTabTitleBar() {
  tabTitleBg_ = sheet::picture(kTabTitleBar);
  tabTitleBg_->setPosition(kTabTitleBarPosition);
  background_->addChild(tabTitleBg_, kTabTitleBarZ);
}

engine::Ref<engine::MenuItemToggle> KRMTabView::buildTabButton(int tag, ImageId normalWords,
                                                               ImageId selectedWords, float selectedScaleX) {
  // The view owns the button and the button owns this callback, so a strong reference here would
  // form a cycle that keeps both alive. Locking the weak one gives a reference for the length of
  // the call, and a tap after the view is gone does nothing.
  engine::Ref<engine::MenuItemToggle> button = engine::MenuItemToggle::create(
      [view = engine::WeakRef<KRMTabView>(this)](engine::MenuItem* sender) {
        if (engine::Ref<KRMTabView> alive = view.lock()) alive->tabSelected(sender);
      },
      {tabLook(kButtonNormal, normalWords, 1), tabLook(kButtonSelected, selectedWords, selectedScaleX)});
  // The tag is how tabSelected() learns which tab was tapped, so it has to be a Tab value.
  button->setTag(tag);
  return button;
}

engine::Ref<engine::Menu> KRMTabView::tabMenu(engine::MenuItemToggle* button, engine::Vec2 position,
                                              int tag) {
  engine::Ref<engine::Menu> menu = engine::Menu::create({engine::Ref<engine::MenuItem>(button)});
  menu->setPosition(position);
  menu->setTag(tag);
  menu->setTouchPriority(kMenuTouchPriority);
  menu->setTouchEnabled(true);
  return menu;
}

// Both end buttons share this builder; `click` is a member function pointer called on the locked
// view. The same picture serves as the normal and the selected look, so a press does not change
// the button's picture.
engine::Ref<engine::Menu> KRMTabView::buildEndButton(ImageId image, engine::Vec2 position, int tag,
                                                     void (KRMTabView::*click)()) {
  const std::string path = localizedImagePath(image);
  engine::Ref<engine::MenuItemSprite> item =
      engine::MenuItemSprite::create(sheet::picture(path), sheet::picture(path),
                                     [view = engine::WeakRef<KRMTabView>(this), click](engine::MenuItem*) {
                                       if (engine::Ref<KRMTabView> alive = view.lock())
                                         (alive.get()->*click)();
                                     });
  // Both items carry this same tag; what tells the two buttons apart is the tag of the menu around
  // each.
  item->setTag(kEndButtonItemTag);
  engine::Ref<engine::Menu> menu = engine::Menu::create({item});
  menu->setPosition(position);
  menu->setTag(tag);
  menu->setTouchPriority(kMenuTouchPriority);
  menu->setTouchEnabled(true);
  background_->addChild(menu);
  return menu;
}

// The slot is taken by reference so that one routine serves all four layer fields. A null layer
// empties the slot. With `added` false the layer is held and placed but gets no parent from here.
void KRMTabView::replaceTab(engine::Ref<engine::LayerColor>& slot, engine::LayerColor* layer, Tab tab,
                            bool added) {
  // Rounds and tips layers have no parent from this class, hence the check. The slot still holds
  // the old layer while it is being removed and lets go of it on the next line.
  if (slot && slot->getParent()) slot->removeFromParent(/*cleanup=*/true);
  slot = engine::Ref(layer);
  if (!layer) return;
  layer->setPosition(kTabPosition);
  // Visibility follows initialTab_ and not the button selected at the moment. With the default
  // kScores, a winnings layer set here stays hidden until showWinningsTab() or a tap on its
  // button.
  layer->setVisible(initialTab_ == tab);
  if (added) background_->addChild(engine::Ref<engine::Node>(layer));
}

void KRMTabView::setWinningsTab(engine::LayerColor* layer) {
  replaceTab(winningsLayer_, layer, kWinnings, true);
  // The scale is given after placing, and only to the winnings layer; the other tabs keep their
  // own.
  if (layer) layer->setScale(kWinningsScaleX, kWinningsScaleY);
  showEndButtons(initialTab_ == kWinnings);
}

void KRMTabView::setScoresTab(engine::LayerColor* layer) { replaceTab(scoresLayer_, layer, kScores, true); }

void KRMTabView::setRoundsTab(engine::LayerColor* layer) { replaceTab(roundsLayer_, layer, kRounds, false); }

void KRMTabView::setTipsTab(engine::LayerColor* layer) { replaceTab(tipsLayer_, layer, kTips, false); }

void KRMTabView::tabSelected(engine::MenuItem* button) {
  if (!button) return;
  const int tag = button->getTag();
  // Guards against senders that are not tab buttons, such as an end button's item with tag 2990.
  // The test relies on kWinnings and kTips being the lowest and highest Tab values.
  if (tag < kWinnings || tag > kTips) return;
  // For tag 0 the winnings button turns selected and disabled, the scores button becomes tappable
  // again, the winnings layer replaces the scores layer, and the end buttons appear; tag 1
  // reverses all of this.
  lookSelected(winningsTabButton_.get(), tag == kWinnings);
  lookSelected(scoresTabButton_.get(), tag == kScores);
  if (winningsLayer_) winningsLayer_->setVisible(tag == kWinnings);
  if (scoresLayer_) scoresLayer_->setVisible(tag == kScores);
  showEndButtons(tag == kWinnings);
}

void KRMTabView::showWinningsTabButton(bool shown) {
  winningsTabButton_->setVisible(shown);
  // The menu is looked up by its tag because no field keeps it. Hiding the winnings button moves
  // it from x 223 to x 187, and showing the button moves it back.
  if (engine::Node* scores = tabTitleBg_->getChildByTag(kScoresMenuTag))
    scores->setPosition(shown ? kScoresMenuPosition : kScoresMenuAlonePosition);
}

void KRMTabView::setMessage(const std::string& title, const std::string& message) {
  title_->setString(title);
  message_->setString(message);
}

void KRMTabView::playAgainButtonClick() {
  // Only posts the notification: the view neither closes itself nor touches the game, so the
  // effect depends on who listens.
  engine::NotificationCenter::getInstance().post(notification::kPlayAgain);
}

void KRMTabView::leaveTableButtonClick() {
  engine::NotificationCenter::getInstance().post(notification::kLeaveTable);
}

void KRMTabView::showEndButtons(bool shown) {
  for (engine::Menu* menu : {playAgain_.get(), leaveTable_.get()}) {
    // Visibility and enabling change together, so that a hidden end button cannot be pressed.
    menu->setVisible(shown);
    menu->setEnabled(shown);
  }
}

/// The selected tab's button shows its selected look and is disabled, so tapping it again does nothing.
void KRMTabView::lookSelected(engine::MenuItemToggle* button, bool selected) {
  // The index picks from the looks in the order buildTabButton() lists them, normal first, so
  // kNormal and kSelected must keep to that order.
  button->setSelectedIndex(selected ? kSelected : kNormal);
  button->setEnabled(!selected);
}

}  // namespace dovrin
