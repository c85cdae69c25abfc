/*
 * Walks the app from screen to screen by tapping or dragging what is shown, then stepping the
 * app's clock until the expected state appears or a time limit runs out. The steps that use fatal
 * assertions leave only their own function on failure, so a caller has to check for that before
 * going on. Table steps look the table up afresh through the root's lobby, so they notice when it
 * opens or goes. Play runs through one polling loop that closes hints and lets the touch player
 * act.
 */
#include "tests/journeys/Journey.h"

#include <functional>

#include "foundation/kit/KRMButton.h"
#include "foundation/kit/KRMOptionsPicker.h"
#include "foundation/settings/SettingKeys.h"
#include "foundation/sound/KRMSoundManager.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scene.h"
#include "rules/cards/EUtilities.h"
#include "screens/account/KRMSignUpScreenController.h"
#include "screens/help/KRMHintsView.h"
#include "screens/settings/KRMSettingsPopup.h"
#include "screens/setup/KRMOfflineSettingsViewController.h"
#include "services/lobby/KRMLobby.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "tests/support/TouchPlayer.h"

namespace dovrin::test {
namespace {

/// The deal and the player's choices: the same game on every run.
constexpr long kSeed = 2026;
constexpr const char* kTableSettingsButton = "Misc/settings.png";
/// A drag of the wheel, a few points a frame, as a finger moves it.
constexpr int kWheelMoves = 24;
constexpr float kWheelSeconds = 10;

// A choice stored under a key missing from this list outlives the reset and reaches the next test.
// The numbered hint keys are removed separately.
const std::string_view kStoredChoices[] = {
    setting::kFirstTimeAppLaunch, setting::kLanguage, setting::kLanguageButton, setting::kMusicMuted,
    setting::kEffectsMuted,       setting::kVibrator, setting::kShowHints,      setting::kFirstHint,
    setting::kMemberId,           setting::kUsername, setting::kPassword,       setting::kShowedRating,
};

// Depth first, parent before children. A hidden node ends the search of its whole branch, so a
// visible child under a hidden parent is not found.
engine::Node* findIn(engine::Node& node, const std::function<bool(engine::Node&)>& wanted) {
  if (!node.isVisible()) return nullptr;
  if (wanted(node)) return &node;
  for (const engine::Ref<engine::Node>& child : node.getChildren()) {
    if (engine::Node* found = findIn(*child, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

void Journey::forgetStoredChoices() {
  engine::Settings& settings = App::storedSettings();
  for (const std::string_view key : kStoredChoices) settings.removeKey(key);
  for (int hint = 1; hint <= setting::kHintCount; ++hint) settings.removeKey(setting::HintPending(hint));
  settings.flush();
}

// The player is built from app_, so app_ must stay declared before player_. It gets a lookup
// rather than a table, because no table exists yet and later ones replace the first.
Journey::Journey(const App::Options& options)
    : app_(options),
      player_(std::make_unique<TouchPlayer>(
          app_, [this] { return scene(); }, kSeed)) {
  // A new process makes its sound manager afresh, which reads the stored mutes; this process keeps one
  // for all its apps.
  KRMSoundManager::getInstance()->applyStoredMutes();
}

Journey::~Journey() = default;

std::string Journey::onScreen() const { return testing::PrintToString(app_.texts()); }

void Journey::startFromSplash() {
  app_.tap(localizedImagePath(ImageId::LetsPlayButton));
  ASSERT_TRUE(reach<KRMSignUpScreenController>())
      << "the start button led nowhere; on screen: " << onScreen();
}

void Journey::skipSignUp() {
  app_.tap(localizedImagePath(ImageId::Skip));
  ASSERT_TRUE(reach<KRMOfflineSettingsViewController>())
      << "skipping sign-up led nowhere; on screen: " << onScreen();
}

void Journey::chooseScore(std::string_view score) {
  KRMOptionsPicker* picker = findShown<KRMOptionsPicker>();
  ASSERT_NE(picker, nullptr) << "no score wheel on screen";
  const engine::Vec2 centre = picker->convertToWorldSpace(
      {static_cast<float>(KRMOptionsPicker::kCentreX), KRMOptionsPicker::kSize.height / 2});
  // An empty string while no item is centred, which keeps the loop below turning.
  const auto centred = [picker] {
    const KRMOptionItem* item = picker->getCenteredItem();
    return item ? item->getString() : std::string();
  };
  // One option to the right each time, at most once round the ring.
  for (std::size_t turns = 0; centred() != score && turns < picker->getItems().size(); ++turns) {
    app_.drag(centre, {centre.x + KRMOptionsPicker::kItemSize.width, centre.y}, kWheelMoves);
    // The centred item is read again only once the wheel rests; read earlier, it could be one that
    // is just passing.
    ASSERT_TRUE(app_.stepUntil([picker] { return picker->isSettled(); }, kWheelSeconds)) << "the wheel spins";
  }
  ASSERT_EQ(centred(), score) << "the wheel never stopped on " << score;
}

void Journey::createGame() {
  // Seeded before the tap that opens the table, and again for each table, whatever was drawn in
  // between. The player's own seed is set only once, in the constructor.
  EUtilities::Seed(kSeed);
  app_.tap(localizedImagePath(ImageId::PlayArrow));
  ASSERT_TRUE(app_.stepUntil([this] { return atTable(); }, kStepSeconds))
      << "the start button opened no table; on screen: " << onScreen();
}

KRMDovrinGameLayer* Journey::scene() {
  KRMLobby* lobby = root().getLobby();
  KRMDovrinFacade* facade = lobby ? lobby->getFacade() : nullptr;
  return facade ? facade->getDovrinGame() : nullptr;
}

bool Journey::atTable() {
  KRMDovrinGameLayer* table = scene();
  // A table that exists is not enough: it must hang in the view port, with the menus hidden.
  return table != nullptr && table->getParent() == root().getLobbyViewPort() &&
         !root().getUIHolder()->isVisible();
}

std::optional<int> Journey::hintShown() {
  KRMHintsView* hint = root().getHintsView();
  // A hint view that the root still returns but that has no parent counts as no hint.
  if (hint == nullptr || !shownOnScreen(hint) || hint->getParent() == nullptr) return std::nullopt;
  return hint->getIndex();
}

bool Journey::closeHint() {
  const std::optional<int> kind = hintShown();
  if (!kind) return false;
  KRMHintsView* hint = root().getHintsView();
  // Holds the view through the tap, which may make its owner let go of it, so that the check
  // afterwards reads a live object.
  const engine::Ref<KRMHintsView> shown(hint);
  KRMButton* close = hint->getCloseButton();
  if (close != nullptr && shownOnScreen(close)) {
    app_.tap(*close->getMenuItem());
  } else {
    // Without a visible close button, a tap in the middle of the view closes the hint.
    app_.tapAt({KRMBaseView::kWidth / 2, KRMBaseView::kHeight / 2});
  }
  EXPECT_FALSE(shownOnScreen(shown.get()) && shown->getParent() != nullptr)
      << "hint " << *kind << " stayed after a tap on it";
  hintsSeen_.push_back(*kind);
  return true;
}

bool Journey::playUntil(const std::function<bool()>& done, float seconds) {
  return app_.stepUntil(
      [&] {
        // The condition is tested before any move, so nothing more is played once it holds. Game
        // over also gives true, so a caller that must tell the two apart asks sawGameOver().
        if (done() || player_->sawGameOver()) return true;
        // A hint goes first, and the player acts only on a poll that found none.
        if (!closeHint()) player_->act();
        return false;
      },
      seconds);
}

bool Journey::playCards(int count) {
  // The count starts from the cards already played: with 7 played and a count of 2, the target is
  // 9 and the limit 240 seconds. A game that ends sooner still gives true.
  const int target = player_->cardsPlayed + count;
  return playUntil([&] { return player_->cardsPlayed >= target; }, kMoveSeconds * static_cast<float>(count));
}

void Journey::playToGameOver() {
  // The condition never holds, so only game over can end the loop in time.
  ASSERT_TRUE(playUntil([] { return false; })) << "the game did not end; on screen: " << onScreen();
  ASSERT_TRUE(player_->sawGameOver());
}

KRMSettingsPopup* Journey::openTableSettings() {
  if (scene() == nullptr) return nullptr;
  app_.tap(kTableSettingsButton);
  app_.step(2);
  // Searches under the table only, so a settings menu opened elsewhere is not taken for this one.
  return findShown<KRMSettingsPopup>(scene());
}

void Journey::quitTable() {
  ASSERT_NE(openTableSettings(), nullptr) << "the table's settings did not open";
  app_.tap(localizedImagePath(ImageId::QuitGameButton));
  ASSERT_TRUE(
      app_.stepUntil([this] { return app_.shows(localizedImagePath(ImageId::YesButton)); }, kStepSeconds))
      << "quitting asked nothing; on screen: " << onScreen();
  app_.tap(localizedImagePath(ImageId::YesButton));
  ASSERT_TRUE(app_.stepUntil([this] { return scene() == nullptr && root().getUIHolder()->isVisible(); },
                             kStepSeconds))
      << "the table stayed after quitting; on screen: " << onScreen();
}

engine::Node* Journey::findShownIf(const std::function<bool(engine::Node&)>& wanted, engine::Node* from) {
  engine::Node* start = from ? from : engine::Director::getInstance().getRunningScene();
  return start ? findIn(*start, wanted) : nullptr;
}

}  // namespace dovrin::test
