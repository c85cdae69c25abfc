/*
 * Plays one seat by touching what the screen shows. Each `act` asks the scene callback for the
 * current table, then tries the possible actions in a fixed order until one reports that it acted.
 * The helpers look at the screen or the table's state before they touch anything, and count what
 * they did in the public counters. Random draws happen only once a choice is really on offer, so
 * idle calls do not shift the seeded sequence.
 */
#include "tests/support/TouchPlayer.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "foundation/kit/KRMButton.h"
#include "foundation/kit/Layout.h"
#include "foundation/text/LocalizedText.h"
#include "table/hand/KRMCardHolder.h"
#include "table/hand/KRMScoreBar.h"
#include "table/indicators/KRMPlayAllView.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreSheetHolder.h"

namespace dovrin::test {
namespace {

/// A bid two times in five.
constexpr std::pair<unsigned, unsigned> kBidOdds{2, 5};
constexpr const char* kSuitPictures[] = {"SuitSpadePicker.png", "SuitHeartPicker.png", "SuitDiamonPicker.png",
                                         "SuitClubPicker.png"};
/// How long a named trump may take to leave the screen.
constexpr float kTrumpSeconds = 1;

std::string betText() {
  return byLanguage<std::string>(KRMScoreBar::kConfirmText, KRMScoreBar::kConfirmTextArabic);
}

std::string playText() {
  return byLanguage<std::string>(KRMCardHolder::kConfirmText, KRMCardHolder::kConfirmTextArabic);
}

}  // namespace

// One hidden ancestor is enough for false. A null argument skips the loop and gives true.
bool shownOnScreen(const engine::Node* node) {
  for (; node != nullptr; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

TouchPlayer::TouchPlayer(App& app, SceneOf scene, long seed)
    : app_(app), scene_(std::move(scene)), random_(static_cast<std::mt19937::result_type>(seed)) {}

bool TouchPlayer::act() {
  KRMDovrinGameLayer* scene = scene_();
  if (scene == nullptr) return false;
  // The first helper to return true ends the call, so at most one counter goes up. `bid` can drag
  // the marker and still return false, and then the later helpers get their turn.
  return closeScoreSheet(*scene) || bid(*scene) || nameTrump() || claim(*scene) || playCard(*scene);
}

bool TouchPlayer::sawGameOver() const {
  return app_.findText(localizedText(TextId::RedWonGame)) ||
         app_.findText(localizedText(TextId::BlueWonGame));
}

bool TouchPlayer::closeScoreSheet(KRMDovrinGameLayer& scene) {
  KRMScoreSheetHolder* sheet = scene.getScoreSheetHolder();
  // Once a winner is named the sheet stays open, and `act` goes on to the other helpers.
  if (!shownOnScreen(sheet) || sawGameOver()) return false;
  app_.tap(*sheet->getCloseButton());
  ++sheetsClosed;
  return true;
}

bool TouchPlayer::bid(KRMDovrinGameLayer& scene) {
  KRMScoreBar* bar = scene.getScoreBar();
  if (!bar->isBettingActive() || !shownOnScreen(bar->getMarker())) return false;
  // The remainder runs from 0 to 4: 0 and 1 go on to bid, 2 to 4 pass.
  if (random_() % kBidOdds.second >= kBidOdds.first) {
    app_.tap(localizedImagePath(ImageId::PassButton));
    ++passes;
    return true;
  }
  const engine::Node& marker = *bar->getMarker();
  const engine::Size size = marker.getContentSize();
  const engine::Vec2 from = marker.convertToWorldSpace({size.width / 2, size.height / 2});
  app_.drag(from, {from.x, from.y + KRMScoreBar::kStep});
  // The confirm text is the sign that the drag chose a bid; without it nothing is tapped or
  // counted.
  if (!app_.shows(betText())) return false;
  app_.tap(betText());
  ++bidsByDrag;
  return true;
}

bool TouchPlayer::nameTrump() {
  // The spade picture stands for the whole picker: when it does not show, no trump is being asked
  // for.
  if (!app_.shows(kSuitPictures[0])) return false;
  const char* suit = kSuitPictures[random_() % std::size(kSuitPictures)];
  app_.tap(suit);
  // Gives the picker up to a second to leave, so that the next `act` does not take it for a new
  // question.
  app_.stepUntil([&] { return !app_.shows(suit); }, kTrumpSeconds);
  ++trumpsNamed;
  return true;
}

bool TouchPlayer::claim(KRMDovrinGameLayer& scene) {
  if (!scene.isBurstShown() || !shownOnScreen(scene.getPlayAllView())) return false;
  app_.tap(*scene.getPlayAllView()->getButton()->getMenuItem());
  ++claims;
  return true;
}

bool TouchPlayer::playCard(KRMDovrinGameLayer& scene) {
  KRMCardHolder* hand = scene.getCardsHolder();
  if (!hand->isPlaying()) return false;
  std::vector<KRMCard*> cards;
  // The visible cards are copied out, so the shuffle leaves the hand's own order alone. The
  // pointers are borrowed from the hand.
  for (const engine::Ref<KRMCard>& card : hand->getCards()) {
    if (shownOnScreen(card.get())) cards.push_back(card.get());
  }
  std::shuffle(cards.begin(), cards.end(), random_);
  for (KRMCard* card : cards) {
    app_.tapAt(hand->touchPointOf(*card));
    // A touched card that does not bring up the confirm text is passed over for the next in
    // shuffled order. False at the end means that no card brought it up.
    if (app_.shows(playText())) {
      app_.tap(playText());
      ++cardsPlayed;
      return true;
    }
  }
  return false;
}

}  // namespace dovrin::test
