/*
 * Builds and drives what lies over the middle of the table: bids and played cards, the trick's
 * winner, the offer to play all cards, the scores, the ready button and the countdown. In a trick,
 * each card drawn moves a counter on; the winner step resets it, copies the cards to the history
 * strip and then takes them off the marks. The offer keeps its own flag, because it can be hidden
 * for a while and still stand.
 */
#include <string>
#include <vector>

#include "table/indicators/KRMRoundWinner.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {
namespace {

constexpr engine::Vec2 kScoreBoardAt{240, 310};
constexpr int kScoreBoardZ = 204;
constexpr const char* kScoreButton = "score.png";
constexpr engine::Vec2 kMiddleOfTableAt{240, 190};
constexpr int kIndicatorsLayerZ = 213;
constexpr int kBurstZ = 221;
constexpr engine::Vec2 kCentreAt{240, 160};
constexpr int kReadyZ = 225;
/// The top left corner: the top of the table's middle holds the name of the seat across, the score board
/// above it and the two far seats' speech bubbles beside it.
constexpr engine::Vec2 kSuddenDeathAt{40, 290};
constexpr int kSuddenDeathZ = 223;
constexpr int kClaimZ = 224;

}  // namespace

void KRMDovrinGameLayer::buildScoreBoard() {
  scoreInfo_ = KRMScoreInfo::create();
  if (!scoreInfo_) return;
  scoreInfo_->setFacade(getFacade());
  scoreInfo_->setPosition(kScoreBoardAt);
  addChild(scoreInfo_, kScoreBoardZ);
  if (KRMButton* button = addButtonView(kScoreButton, [this](engine::MenuItem*) { scoresHandler(); })) {
    scoreButton_ = engine::Ref(button);
    // Fully transparent, it sits at the score board's own position so that a tap on the board
    // calls scoresHandler.
    button->setOpacity(0);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(kScoreBoardAt);
  }
}

void KRMDovrinGameLayer::buildIndicators() {
  indicatorsLayer_ = KRMUILayer::createShifting(kTableCoefX, kCoefY, kTableShift);
  addChild(indicatorsLayer_, kIndicatorsLayerZ);
  if (layersContainer_) layersContainer_->addLayer(indicatorsLayer_.get());
  tableIndicators_ = KRMTableIndicators::newInstance();
  tableIndicators_->setFacade(getFacade());
  // The marks' offsets count from here: seat 1's, (48, -28), puts its mark at (288, 162) in the
  // layer.
  tableIndicators_->setPosition(kMiddleOfTableAt);
  tableIndicators_->setVisible(true);
  indicatorsLayer_->addChild(tableIndicators_);
  burstIndicator_ = KRMBurstIndicator::create();
  burstIndicator_->setFacade(getFacade());
  burstIndicator_->setPosition(kMiddleOfTableAt);
  burstIndicator_->setVisible(false);
  // Added to the scene itself, not to the shifting layer, so it does not move with the marks.
  addChild(burstIndicator_, kBurstZ);
}

void KRMDovrinGameLayer::buildReadyButton() {
  readyButton_ = KRMReadyButton::create();
  if (!readyButton_) return;
  readyButton_->setFacade(getFacade());
  readyButton_->setPosition(kCentreAt);
  readyButton_->hide();
  addChild(readyButton_, kReadyZ);
}

void KRMDovrinGameLayer::buildSuddenDeath() {
  suddenDeath_ = KRMSuddenDeathView::create();
  if (!suddenDeath_) return;
  suddenDeath_->setFacade(getFacade());
  suddenDeath_->setAnchorPoint({0.5f, 0.5f});
  suddenDeath_->setPosition(kSuddenDeathAt);
  suddenDeath_->setVisible(false);
  addChild(suddenDeath_, kSuddenDeathZ);
}

void KRMDovrinGameLayer::buildClaimButton() {
  playAllView_ = KRMPlayAllView::create();
  playAllView_->setFacade(getFacade());
  playAllView_->setAnchorPoint({0.5f, 0.5f});
  playAllView_->setPosition(kCentreAt);
  playAllView_->setVisible(false);
  addChild(playAllView_, kClaimZ);
}

void KRMDovrinGameLayer::drawBetAt(int seat, int bid) {
  KRMTableIndicator* mark = tableIndicators_->getIndicator(seat);
  if (!mark) return;
  // A pass arrives as -1, becomes "-1" and is shown as "P".
  mark->drawBetLabel(std::to_string(bid));
  mark->setVisible(true);
}

void KRMDovrinGameLayer::pickingCard(bool picking) {
  // burstShown_ says that the offer stands, whatever the view's visibility. Picking a card hides
  // the view and ending the pick brings it back; without an offer, neither does anything.
  if (!burstShown_) return;
  if (picking) {
    playAllView_->setVisible(false);
  } else if (!playAllView_->isVisible()) {
    playAllView_->setVisible(true);
    playAllView_->setScale(1);
  }
}

void KRMDovrinGameLayer::showBurst(bool shown) {
  playAllView_->setVisible(shown);
  burstShown_ = shown;
}

void KRMDovrinGameLayer::playAllCards() {
  if (cardsHolder_) cardsHolder_->reset();
  if (getFacade() && getFacade()->getGameEngine()) getFacade()->getGameEngine()->playAll();
}

void KRMDovrinGameLayer::displayBurstRoutine(const std::vector<std::string>& codes) {
  if (cardsHolder_) cardsHolder_->disablePlaying();
  burstIndicator_->drawBurst(codes);
}

void KRMDovrinGameLayer::drawPlayerPlayedCard(int seat, const std::string& card) {
  KRMTableIndicator* mark = tableIndicators_->getIndicator(seat);
  if (!mark) return;
  mark->drawPlayedCard(card);
  mark->animatePlayedCard(playedCardCount_);
  // Counts 0, 1, 2, 3 and wraps to 0 with the fourth card, so it stays a valid place in a trick. A
  // seat without a mark returns above and does not count.
  playedCardCount_ = (playedCardCount_ + 1) % kSeats;
}

void KRMDovrinGameLayer::drawRoundWinner(int seat) {
  engine::Ref<KRMRoundWinner> winner = KRMRoundWinner::create();
  indicatorsLayer_->addChild(winner);
  winner->setSeatNumberAndAnimate(seat);
  // The trick is over here, however many cards were drawn, so the next card starts at 0 again.
  playedCardCount_ = 0;
  if (historyTab_) {
    // The won trick stays in view in the history strip.
    const auto& items = historyTab_->getIndicators();
    for (int s = 0; s < kSeats && s < static_cast<int>(items.size()); ++s) {
      if (!items[s]) continue;
      // Reads the cards from the marks, so this loop has to run before the one that removes them.
      items[s]->drawPlayedCard(tableIndicators_->getIndicator(s)->getPlayedCard());
      items[s]->setVisible(true);
    }
  }
  // Relies on the list holding a mark for each of the four seats.
  for (int s = 0; s < kSeats; ++s) tableIndicators_->getIndicator(s)->removeCurrentPlayedCard();
}

void KRMDovrinGameLayer::clearIndicators() { tableIndicators_->clearIndicators(); }

void KRMDovrinGameLayer::drawScores(const std::string& target, const std::string& red,
                                    const std::string& blue) {
  if (scoreInfo_) scoreInfo_->updateScoreInfo(target, red, blue);
}

void KRMDovrinGameLayer::hideReady(bool hidden) {
  // Offline the button stays hidden whatever is asked; elsewhere hideReady(false) shows it.
  if (readyButton_) readyButton_->setVisible(!isOffline() && !hidden);
}

void KRMDovrinGameLayer::syncSuddenDeath(int seconds) {
  if (!suddenDeath_) return;
  // The countdown shows from the first time the table tells how long is left.
  suddenDeath_->setVisible(true);
  suddenDeath_->sync(seconds);
}

void KRMDovrinGameLayer::playCounting() {
  if (suddenDeath_) suddenDeath_->playCounting();
}

void KRMDovrinGameLayer::pauseCounting() {
  if (suddenDeath_) suddenDeath_->pauseCounting();
}

}  // namespace dovrin
