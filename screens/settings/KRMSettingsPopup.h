// The settings panel, in two arrangements of one set of buttons: at the table it offers the sound and music
// toggles, the score sheet and the table's requests (draw, restart the deal, restart the game, quit); on
// the main menus it shows the menu toggles (music, sound, vibration, hints) with their captions and the help
// button. Every toggle shows the picture of the change a tap makes: while sound is on, the "off" picture.
#pragma once

#include <vector>

#include "foundation/kit/KRMBasePopup.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/ImageId.h"

namespace dovrin {

class KRMSettingsPopup : public KRMBasePopup {
 public:
  static constexpr const char* kPanel = "GameSettings/settings_panel.png";
  static constexpr const char* kIcon = "Misc/settings.png";

  static engine::Ref<KRMSettingsPopup> create() { return engine::create<KRMSettingsPopup>(); }

  /// A transparent popup of no size with every button built.
  bool init() override;
  using KRMBasePopup::init;
  engine::Ref<engine::Sprite> createPopupBack() override;
  /// Keeps the table and switches to its arrangement.
  void setFacade(KRMDovrinFacade* facade);
  /// The main menus' arrangement: the table's buttons hidden, the menu toggles in a row under their
  /// captions, the help button and the social-network note below them.
  void showMainMenuArrangement();
  void settingsHandler(KRMButton* button);

  /// One toggle: the picture shown while the setting is on (a tap turns it off) and the other.
  struct Pair {
    engine::Ref<KRMButton> whileOn;
    engine::Ref<KRMButton> whileOff;
    void show(bool on) const;
    void hide() const;
    void setPosition(engine::Vec2 point) const;
    bool holds(const KRMButton* button) const { return button == whileOn.get() || button == whileOff.get(); }
  };

  KRMButton* getDrawButton() const { return draw_.get(); }
  KRMButton* getRestartDealButton() const { return restartDeal_.get(); }
  KRMButton* getRestartGameButton() const { return restartGame_.get(); }
  KRMButton* getQuitButton() const { return quit_.get(); }
  KRMButton* getScoreSheetButton() const { return scoreSheet_.get(); }
  KRMButton* getHelpButton() const { return help_.get(); }
  const Pair& getTableSound() const { return tableSound_; }
  const Pair& getTableMusic() const { return tableMusic_; }
  const Pair& getMenuMusic() const { return menuMusic_; }
  const Pair& getMenuSound() const { return menuSound_; }
  const Pair& getVibration() const { return vibration_; }
  const Pair& getHints() const { return hints_; }

 private:
  engine::Ref<KRMButton> makeButton(ImageId image, engine::Vec2 position);
  Pair makePair(ImageId whileOn, ImageId whileOff, engine::Vec2 position);
  void buildTitle();
  void buildTableColumn();
  void buildToggles();
  void buildCaptions();
  void showStates() const;
  void arrangeSideColumn(bool offline);
  /// The buttons that end in hiding the popup.
  void runRequest(KRMButton* button);
  void toggleHints();
  void toggleVibration();

  KRMSoundManager* soundManager_ = nullptr;
  engine::Ref<engine::Sprite> icon_;
  engine::Ref<KRMButton> draw_;
  engine::Ref<KRMButton> restartDeal_;
  engine::Ref<KRMButton> restartGame_;
  engine::Ref<KRMButton> quit_;
  engine::Ref<KRMButton> scoreSheet_;
  engine::Ref<KRMButton> help_;
  Pair tableSound_;
  Pair tableMusic_;
  Pair menuMusic_;
  Pair menuSound_;
  Pair vibration_;
  Pair hints_;
  std::vector<engine::Ref<engine::Label>> captions_;
};

}  // namespace dovrin
