// The body of the table's score sheet: a framed panel with a title and a message line, a bar of tab buttons
// that switch between the scores tab and the winnings tab, and, while the winnings tab is shown at the end
// of a game, the play-again and leave-table buttons, which post "playAgain" and "leaveTable" for the table
// client. The rounds and tips tabs are kept but never shown.
#pragma once

#include <string>

#include "foundation/text/ImageId.h"
#include "platform/engine/scene/LayerColor.h"
#include "platform/engine/sprites/Sprite.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/Menu.h"
#include "platform/engine/widgets/MenuItemToggle.h"

namespace dovrin {

class KRMTabView : public engine::LayerColor {
 public:
  /// The tab buttons' tags, which are also the values of the initial tab.
  enum Tab { kWinnings = 0, kScores = 1, kRounds = 2, kTips = 3 };
  /// The tab buttons' two looks.
  static constexpr unsigned kNormal = 0;
  static constexpr unsigned kSelected = 1;
  /// The scores button's menu, on the tab title bar.
  static constexpr int kScoresMenuTag = 876;
  static constexpr int kPlayAgainTag = 9090;
  static constexpr int kLeaveTableTag = 9191;
  static constexpr int kEndButtonItemTag = 2990;
  /// Where the scores button stands on the tab title bar with and without the winnings button beside it.
  static constexpr engine::Vec2 kScoresMenuPosition{223, 13.5f};
  static constexpr engine::Vec2 kScoresMenuAlonePosition{187, 13.5f};
  /// Where every tab layer stands on the background.
  static constexpr engine::Vec2 kTabPosition{8, 20};
  static constexpr float kWinningsScaleX = 0.9f;
  static constexpr float kWinningsScaleY = 0.85f;

  /// Null when the view cannot be built.
  static engine::Ref<KRMTabView> create(engine::Color4B color, engine::Size size);
  using engine::LayerColor::init;
  bool init(engine::Color4B color, engine::Size size) { return initWithColor(color, size); }
  /// A zero size means the window's; the view then takes its background's size.
  bool initWithColor(engine::Color4B color, engine::Size size);

  /// Each replaces the tab of its kind, which shows only while it is the initial tab. The rounds and tips
  /// tabs are placed but never added to the view.
  void setWinningsTab(engine::LayerColor* layer);
  void setScoresTab(engine::LayerColor* layer);
  void setRoundsTab(engine::LayerColor* layer);
  void setTipsTab(engine::LayerColor* layer);

  /// What a tab button does: shows its tab; a null button or an unknown tag does nothing.
  void tabSelected(engine::MenuItem* button);
  void resetSelection() { tabSelected(scoresTabButton_.get()); }
  void showWinningsTab() { tabSelected(winningsTabButton_.get()); }
  /// Shows or hides the winnings button; the scores button moves to the middle of the bar while alone.
  void showWinningsTabButton(bool shown);
  void setMessage(const std::string& title, const std::string& message);

  void playAgainButtonClick();
  void leaveTableButtonClick();

  engine::MenuItemToggle* getWinningsTabButton() const { return winningsTabButton_.get(); }
  void setWinningsTabButton(engine::MenuItemToggle* button) { winningsTabButton_ = engine::Ref(button); }
  engine::MenuItemToggle* getScoresTabButton() const { return scoresTabButton_.get(); }
  void setScoresTabButton(engine::MenuItemToggle* button) { scoresTabButton_ = engine::Ref(button); }
  engine::MenuItemToggle* getRoundsTabButton() const { return roundsTabButton_.get(); }
  void setRoundsTabButton(engine::MenuItemToggle* button) { roundsTabButton_ = engine::Ref(button); }
  engine::MenuItemToggle* getTipsTabButton() const { return tipsTabButton_.get(); }
  void setTipsTabButton(engine::MenuItemToggle* button) { tipsTabButton_ = engine::Ref(button); }
  engine::Sprite* getTabTitleBg() const { return tabTitleBg_.get(); }
  void setTabTitleBg(engine::Sprite* bar) { tabTitleBg_ = engine::Ref(bar); }

  engine::Sprite* getBackground() const { return background_.get(); }
  engine::Label* getTitleLabel() const { return title_.get(); }
  engine::Label* getMessageLabel() const { return message_.get(); }
  engine::Menu* getPlayAgainMenu() const { return playAgain_.get(); }
  engine::Menu* getLeaveTableMenu() const { return leaveTable_.get(); }
  engine::LayerColor* getWinningsLayer() const { return winningsLayer_.get(); }
  engine::LayerColor* getScoresLayer() const { return scoresLayer_.get(); }
  engine::LayerColor* getRoundsLayer() const { return roundsLayer_.get(); }
  engine::LayerColor* getTipsLayer() const { return tipsLayer_.get(); }
  int getInitialTab() const { return initialTab_; }

 private:
  void buildBackground();
  void buildLabels();
  void buildTabTitleBar();
  void buildTabButtons();
  /// A tab button with its frame and words in both looks, in a menu of its own on the tab title bar.
  engine::Ref<engine::MenuItemToggle> buildTabButton(int tag, ImageId normalWords, ImageId selectedWords,
                                                     float selectedScaleX);
  engine::Ref<engine::Menu> tabMenu(engine::MenuItemToggle* button, engine::Vec2 position, int tag);
  engine::Ref<engine::Menu> buildEndButton(ImageId image, engine::Vec2 position, int tag,
                                           void (KRMTabView::*click)());
  /// Takes the place of `slot`: the old layer leaves the tree, the new one is placed and shown when it is
  /// the initial tab.
  void replaceTab(engine::Ref<engine::LayerColor>& slot, engine::LayerColor* layer, Tab tab, bool added);
  void showEndButtons(bool shown);
  static void lookSelected(engine::MenuItemToggle* button, bool selected);

  engine::Ref<engine::Sprite> background_;
  engine::Ref<engine::LayerColor> winningsLayer_;
  engine::Ref<engine::LayerColor> scoresLayer_;
  engine::Ref<engine::LayerColor> roundsLayer_;
  engine::Ref<engine::LayerColor> tipsLayer_;
  engine::Ref<engine::Label> title_;
  engine::Ref<engine::Label> message_;
  engine::Ref<engine::MenuItemToggle> winningsTabButton_;
  engine::Ref<engine::MenuItemToggle> scoresTabButton_;
  engine::Ref<engine::MenuItemToggle> roundsTabButton_;
  engine::Ref<engine::MenuItemToggle> tipsTabButton_;
  engine::Ref<engine::Sprite> tabTitleBg_;
  engine::Ref<engine::Menu> playAgain_;
  engine::Ref<engine::Menu> leaveTable_;
  int initialTab_ = kScores;
};

}  // namespace dovrin
