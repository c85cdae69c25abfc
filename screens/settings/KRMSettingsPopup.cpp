/*
 * Builds the buttons of both arrangements once, in init, and leaves it to setFacade or
 * showMainMenuArrangement to hide and move them for the place where the panel opens. Taps on these
 * buttons arrive in settingsHandler. A toggle changes the sound manager or a stored flag and then
 * redraws its pictures from that state, so the panel keeps no copy of its own. Other buttons go to
 * runRequest, which hides the panel and passes the request on. Whether a facade has been set tells
 * the two arrangements apart after a tap.
 */
#include "screens/settings/KRMSettingsPopup.h"

#include <iterator>

#include "foundation/kit/Layout.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/scene/KRMDovrinGameLayer.h"

namespace dovrin {
namespace {

constexpr engine::Vec2 kTitlePosition{240, 260};
constexpr engine::Vec2 kIconPosition{185, 260};
constexpr engine::Vec2 kRightColumn{350, 210};
constexpr float kLeftColumnX = 155;
constexpr float kTableSoundY = 124;
constexpr engine::Vec2 kCaptionPosition{240, 160};
// Added to a button's height to get the distance between two rows.
constexpr float kRowGap = 5;
constexpr float kLayerWidth = 480;
constexpr float kLayerHeight = 320;
constexpr const char* kFont = "fonts/SecretOrigins Condensed BB.ttf";
// The main menus' arrangement: music, sound, vibration and hints in a row, each under its caption.
constexpr float kMenuToggleX[] = {90, 190, 290, 390};
constexpr float kMenuCaptionY = 230;
// Toggles stand 25 below their captions, at the same x.
constexpr float kMenuToggleY = 205;
constexpr engine::Vec2 kMenuNotePosition{350, 120};
constexpr engine::Vec2 kMenuHelpPosition{130, 120};
/// The hints that turning hints on shows again; "first3" and "first10" keep their values.
constexpr int kRepeatedHints[] = {1, 2, 4, 5, 6, 7, 8, 9};

// Only the exact text "1" counts as on; any other stored text reads as off.
bool storedFlag(std::string_view key) { return engine::Settings::getInstance().getStringForKey(key) == "1"; }

// Does not flush, so a caller can store several flags and flush once at the end.
void storeFlag(std::string_view key, bool on) {
  engine::Settings::getInstance().setStringForKey(key, on ? "1" : "0");
}

}  // namespace

// Exactly one of the two buttons is visible afterwards, so only one picture of the pair is offered
// for a tap.
void KRMSettingsPopup::Pair::show(bool on) const {
  whileOn->setVisible(on);
  whileOff->setVisible(!on);
}

void KRMSettingsPopup::Pair::hide() const {
  whileOn->setVisible(false);
  whileOff->setVisible(false);
}

// Both buttons move together; otherwise the picture would jump to another place when a tap swaps
// them.
void KRMSettingsPopup::Pair::setPosition(engine::Vec2 point) const {
  whileOn->setPosition(point);
  whileOff->setPosition(point);
}

// The order matters: showStates reads soundManager_ and every pair, and buildToggles takes its row
// from restartDeal_ and its step from draw_, which buildTableColumn makes.
bool KRMSettingsPopup::init() {
  soundManager_ = KRMSoundManager::getInstance();
  if (!KRMBasePopup::init(engine::Color4B{255, 255, 255, 0}, 0, 0)) return false;
  setChildNodesPriority(TouchPriority::PopupButtons);
  buildTitle();
  buildTableColumn();
  buildToggles();
  buildCaptions();
  showStates();
  return true;
}

// If the panel picture gives no sprite, an empty one takes its place.
engine::Ref<engine::Sprite> KRMSettingsPopup::createPopupBack() {
  engine::Ref<engine::Sprite> panel = engine::Sprite::create(kPanel);
  return panel ? panel : engine::Sprite::create();
}

// The callback receives the menu item inside the button, not the button itself, so its parent is
// cast back to KRMButton. Every button made here shares settingsHandler, which tells them apart by
// pointer.
engine::Ref<KRMButton> KRMSettingsPopup::makeButton(ImageId image, engine::Vec2 position) {
  engine::Ref<KRMButton> button = createButtonView(localizedImagePath(image), [this](engine::MenuItem* item) {
    settingsHandler(static_cast<KRMButton*>(item->getParent()));
  });
  assert(button);
  button->setTouchPriority(TouchPriority::PopupButtons);
  button->setPosition(position);
  addChild(button);
  return button;
}

// The first image is the one shown while the setting is on, which is why callers pass the "off"
// picture first.
KRMSettingsPopup::Pair KRMSettingsPopup::makePair(ImageId whileOn, ImageId whileOff, engine::Vec2 position) {
  return Pair{makeButton(whileOn, position), makeButton(whileOff, position)};
}

void KRMSettingsPopup::buildTitle() {
  engine::Label* title = getTitleLabel();
  title->setString(localizedText(TextId::Settings));
  title->setFontSize(byLanguage(26.0f, 18.0f));
  title->setPosition(kTitlePosition);
  icon_ = engine::Sprite::create(kIcon);
  // The icon is decoration: without its picture the panel is still built.
  if (icon_) {
    icon_->setPosition(kIconPosition);
    addChild(icon_);
  }
}

void KRMSettingsPopup::buildTableColumn() {
  draw_ = makeButton(ImageId::DrawButton, kRightColumn);
  // Rows follow the real height of the draw button. With a height of 30 the step is 35, and the
  // four buttons stand at y 210, 175, 140 and 105.
  const float step = draw_->getContentSize().height + kRowGap;
  restartDeal_ = makeButton(ImageId::RestartFattiyehButton, {kRightColumn.x, kRightColumn.y - step});
  restartGame_ = makeButton(ImageId::RestartGameButton, {kRightColumn.x, kRightColumn.y - 2 * step});
  quit_ = makeButton(ImageId::QuitGameButton, {kRightColumn.x, kRightColumn.y - 3 * step});
  // The sound pair shows the change a tap makes: "on" while muted.
  tableSound_ = makePair(ImageId::SoundOffButton, ImageId::SoundOnButton, {kLeftColumnX, kTableSoundY});
  // The left column uses the sound button's own height: at 30 the score sheet stands at 124 - 35 =
  // 89.
  const float soundStep = tableSound_.whileOn->getContentSize().height + kRowGap;
  scoreSheet_ = makeButton(ImageId::ScoreSheetButton, {kLeftColumnX, kTableSoundY - soundStep});
}

void KRMSettingsPopup::buildToggles() {
  // All five pairs start on this one spot, level with restartDeal_. At an online table the music
  // pair stays here and the others are hidden; the other arrangements give their pairs new places.
  const engine::Vec2 place{kLeftColumnX, restartDeal_->getPosition().y};
  tableMusic_ = makePair(ImageId::MusicOffButton, ImageId::MusicOnButton, place);
  menuMusic_ = makePair(ImageId::MainMusicOff, ImageId::MainMusicOn, place);
  menuSound_ = makePair(ImageId::MainSoundOff, ImageId::MainSoundOn, place);
  vibration_ = makePair(ImageId::VibrationOff, ImageId::VibrationOn, place);
  hints_ = makePair(ImageId::HintsOff, ImageId::HintsOn, place);
  const float step = draw_->getContentSize().height + kRowGap;
  help_ = makeButton(ImageId::HowToPlayButton, {place.x, place.y - step});
  help_->setVisible(false);
}

void KRMSettingsPopup::buildCaptions() {
  // This order must match the toggles array in showMainMenuArrangement, which pairs captions and
  // toggles by index.
  for (TextId id : {TextId::Music, TextId::Sound, TextId::Vibration, TextId::Hints}) {
    engine::Ref<engine::Label> caption =
        engine::Label::create(localizedText(id), kFont, byLanguage(20.0f, 12.0f));
    caption->setPosition(kCaptionPosition);
    addChild(caption);
    captions_.push_back(caption);
  }
  engine::Ref<engine::Label> note =
      engine::Label::create(localizedText(TextId::SocialConnectNote), kFont, byLanguage(20.0f, 9.0f));
  note->setPosition(kCaptionPosition);
  addChild(note);
  // The note must stay last, because showMainMenuArrangement finds it with captions_.back().
  captions_.push_back(note);
}

// Makes one button of all six pairs visible, whatever the arrangement. A caller must therefore
// hide the pairs that do not belong on its screen afterwards, not before.
void KRMSettingsPopup::showStates() const {
  // The sound manager reports muting, while the pairs speak of "on", hence the negation.
  const bool effectsOn = !soundManager_->isEffectsMuted();
  const bool musicOn = !soundManager_->isMuted();
  tableSound_.show(effectsOn);
  menuSound_.show(effectsOn);
  tableMusic_.show(musicOn);
  menuMusic_.show(musicOn);
  vibration_.show(storedFlag(setting::kVibrator));
  hints_.show(storedFlag(setting::kShowHints));
}

// The facade must not be null, since its game settings are read at once. The menu pairs and
// captions are hidden for every kind of table.
void KRMSettingsPopup::setFacade(KRMDovrinFacade* facade) {
  KRMAbstractView::setFacade(facade);
  for (const Pair* pair : {&menuMusic_, &menuSound_, &vibration_, &hints_}) pair->hide();
  for (const engine::Ref<engine::Label>& caption : captions_) caption->setVisible(false);
  const GameSettings settings = facade->getGameSettings();
  // An online table keeps the two columns as buildTableColumn placed them, with draw and restart
  // deal on offer.
  if (settings.isOnline()) return;
  draw_->setVisible(false);
  restartDeal_->setVisible(false);
  arrangeSideColumn(settings.isOffline);
}

void KRMSettingsPopup::showMainMenuArrangement() {
  for (KRMButton* button :
       {draw_.get(), restartDeal_.get(), restartGame_.get(), quit_.get(), scoreSheet_.get()}) {
    button->setVisible(false);
  }
  // Same order as the captions: music, sound, vibration, hints. Index 1, for example, puts sound
  // at x 190 with its caption above it.
  const Pair* toggles[] = {&menuMusic_, &menuSound_, &vibration_, &hints_};
  for (std::size_t i = 0; i < std::size(toggles); ++i) {
    toggles[i]->setPosition({kMenuToggleX[i], kMenuToggleY});
    captions_[i]->setPosition({kMenuToggleX[i], kMenuCaptionY});
  }
  captions_.back()->setPosition(kMenuNotePosition);
  help_->setPosition(kMenuHelpPosition);
  help_->setVisible(true);
  // Has to come before the two hide calls, because it would make the table pairs visible again.
  showStates();
  tableSound_.hide();
  tableMusic_.hide();
}

/// Offline and on WiFi one column: the score sheet, sound, music, then (offline) restart and quit, each
/// on a row of its own.
void KRMSettingsPopup::arrangeSideColumn(bool offline) {
  // Starts at x 240, y 0.7 * 320 - 10 = 214. With a score sheet 30 high the step is 35: sound at
  // 179, music at 144, then offline restart at 109 and quit at 74. On WiFi restart is hidden and
  // quit moves up to 109.
  engine::Vec2 place{kLayerWidth / 2, 0.7f * kLayerHeight - 10};
  scoreSheet_->setPosition(place);
  const float step = scoreSheet_->getContentSize().height + kRowGap;
  place.y -= step;
  tableSound_.setPosition(place);
  place.y -= step;
  tableMusic_.setPosition(place);
  restartGame_->setVisible(offline);
  if (offline) {
    place.y -= step;
    restartGame_->setPosition(place);
  }
  place.y -= step;
  quit_->setPosition(place);
}

// Either picture of a pair leads to the same toggle. The two music pairs share one mute state and
// the two sound pairs another, so a change at the table also shows on the menus.
void KRMSettingsPopup::settingsHandler(KRMButton* button) {
  if (tableMusic_.holds(button) || menuMusic_.holds(button)) {
    soundManager_->toggleMuted();
  } else if (tableSound_.holds(button) || menuSound_.holds(button)) {
    soundManager_->toggleEffectsMuted();
  } else if (hints_.holds(button)) {
    toggleHints();
  } else if (vibration_.holds(button)) {
    toggleVibration();
  } else {
    runRequest(button);
    // The popup is already hidden here, so there are no pictures to refresh.
    return;
  }
  showStates();
  // showStates has just shown a button of every pair; those of the other arrangement are hidden
  // again. A facade means the panel is at a table.
  if (getFacade()) {
    for (const Pair* pair : {&menuMusic_, &menuSound_, &vibration_, &hints_}) pair->hide();
  } else {
    tableSound_.hide();
    tableMusic_.hide();
  }
}

// Turning hints on also marks the first hint and the repeated ones as pending. Turning them off
// clears only the main flag and leaves those marks as they are.
void KRMSettingsPopup::toggleHints() {
  engine::Settings& stored = engine::Settings::getInstance();
  if (!storedFlag(setting::kShowHints)) {
    for (std::string_view key : {setting::kShowHints, setting::kFirstHint}) storeFlag(key, true);
    for (int hint : kRepeatedHints) storeFlag(setting::HintPending(hint), true);
  } else {
    storeFlag(setting::kShowHints, false);
  }
  stored.flush();
}

void KRMSettingsPopup::toggleVibration() {
  storeFlag(setting::kVibrator, !storedFlag(setting::kVibrator));
  engine::Settings::getInstance().flush();
}

// Hides the panel first, so it closes even when no engine is there to take the request. Help comes
// before the engine check because the main menus offer it without a facade.
void KRMSettingsPopup::runRequest(KRMButton* button) {
  hide();
  if (button == help_.get()) {
    navigate(action::kShowHelpPopup);
    return;
  }
  KRMGameEngine* engine = getFacade() ? getFacade()->getGameEngine() : nullptr;
  if (engine == nullptr) return;
  if (button == quit_.get()) {
    // The local pointer is also called engine, but before "::" C++ looks up only namespaces and
    // types, so this still names the namespace. The director is resumed before the quit request is
    // made.
    engine::Director::getInstance().resume();
    engine->requestQuitGame();
  } else if (button == draw_.get()) {
    engine->requestDraw();
  } else if (button == restartDeal_.get()) {
    engine->requestRestartFattiyeh();
  } else if (button == restartGame_.get()) {
    engine->requestRestartGame();
  } else if (button == scoreSheet_.get()) {
    // The score sheet is opened by the game layer, so it goes through the facade and not the
    // engine.
    getFacade()->getDovrinGame()->scoresHandler();
  }
}

}  // namespace dovrin
