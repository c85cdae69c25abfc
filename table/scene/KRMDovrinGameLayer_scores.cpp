/*
 * Fills, opens and resets the score sheet, and puts the other widgets back to their starting state
 * between rounds and games. drawScoreSheet supplies names and rows, while scoresHandler and
 * drawGameOver both open the sheet through showScoreSheet. buildScoreSheet must run before any of
 * them, because the sheet is used without a check, whereas several other widgets may still be
 * absent.
 */
#include "foundation/text/LocalizedText.h"
#include "services/bridges/ChartBoostBridge.h"
#include "table/client/KRMDataLocator.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {
namespace {

constexpr int kScoreSheetZ = 226;

/// Whether the seat plays on the side that the game-over title names as the winner.
bool seatWon(const std::string& title, int seat) {
  // Seats 0 and 2 are red. Every other value counts as blue, even -1, so gameOverHeader must rule
  // out spectators before it trusts the result.
  const bool red = seat == 0 || seat == 2;
  return (red && title == localizedText(TextId::RedWonGame)) ||
         (!red && title == localizedText(TextId::BlueWonGame));
}

/// "Hard Luck!" for a player whose side lost, "Congratulations!" for the winners and for a spectator.
std::string gameOverHeader(const std::string& title, int seat) {
  // The title is recognised by its localized text, so it must come from the same texts as the ones
  // compared here. A title that names neither side gets the congratulations.
  const bool someSideWon =
      title == localizedText(TextId::RedWonGame) || title == localizedText(TextId::BlueWonGame);
  const bool spectator = seat < 0 || seat >= KRMDovrinGameLayer::kSeats;
  // With the red title, seat 1 has lost, while seat 2 and a spectator at -1 have not.
  const bool lost = someSideWon && !spectator && !seatWon(title, seat);
  return localizedText(lost ? TextId::HardLuck : TextId::Congratulations);
}

}  // namespace

void KRMDovrinGameLayer::buildScoreSheet() {
  scoreSheetHolder_ = KRMScoreSheetHolder::newInstance();
  scoreSheetHolder_->setFacade(getFacade());
  scoreSheetHolder_->getScoreSheet()->setFacade(getFacade());
  scoreSheetHolder_->setPosition({0, 0});
  scoreSheetHolder_->hide();
  addChild(scoreSheetHolder_, kScoreSheetZ);
}

void KRMDovrinGameLayer::drawScoreSheet(int rows) {
  KRMDataLocator* state = getFacade() ? getFacade()->getDataLocator() : nullptr;
  // Until all players are present nothing is drawn, and the sheet keeps what it had.
  if (!state || !state->hasAllPlayingUsers()) return;
  // A count of 0 or 1 means a fresh sheet, so old contents are cleared; from 2 on they are kept.
  if (rows <= 1) scoreSheetHolder_->getScoreSheet()->reset();
  scoreSheetHolder_->setPlayersNames(state->getPlayingUserNameAt(0), state->getPlayingUserNameAt(1),
                                     state->getPlayingUserNameAt(2), state->getPlayingUserNameAt(3));
  scoreSheetHolder_->getScoreSheet()->drawScoreSheet();
}

// Clears the table for a new round but leaves the score sheet alone, so the rows so far survive.
void KRMDovrinGameLayer::drawNewFattiyeh() {
  drawScoreBarWithBottomScore(0, 0, 0, 0);
  if (suitIndicator_) suitIndicator_->showSuitType(KRMSuitIndicator::kNoTrump);
  if (cardsHolder_) cardsHolder_->reset();
  if (scoreBar_) scoreBar_->reset();
  if (historyTab_) historyTab_->clearIndicators();
}

void KRMDovrinGameLayer::showScoreSheet(const std::string& title, const std::string& message) {
  // drawGameOver also passes through here, so an offline game over triggers event 4 and then event
  // 3.
  if (isOffline()) ChartBoostBridge::showChartBoostAdEvent3();
  scoreSheetHolder_->show();
  scoreSheetHolder_->setMessage(title, message);
  scoreSheetHolder_->animateIn();
}

void KRMDovrinGameLayer::scoresHandler() {
  // Opened this way, the sheet carries no result, so its winnings tab button is hidden first.
  scoreSheetHolder_->getScoreSheet()->getTabView()->showWinningsTabButton(false);
  showScoreSheet("", "");
}

// Only the title and the target are used; the totals and changes are ignored.
void KRMDovrinGameLayer::drawGameOver(const std::string& title, int target, int /*redTotal*/,
                                      int /*blueTotal*/, int /*redChange*/, int /*blueChange*/,
                                      int /*redChangeAgain*/, int /*blueChangeAgain*/) {
  if (isOffline()) {
    ChartBoostBridge::showChartBoostAdEvent4();
  } else {
    ChartBoostBridge::showChartBoostAdEvent5();
  }
  const int seat =
      getFacade() && getFacade()->getDataLocator() ? getFacade()->getDataLocator()->getSeatNumber() : -1;
  // The header takes the title's place on the sheet, and the title itself becomes the message.
  showScoreSheet(gameOverHeader(title, seat), title);
  if (cardsHolder_) cardsHolder_->reset();
  if (scoreBar_) scoreBar_->reset();
  // The target stays on display here, while resetView sets it to 0 as well.
  drawScores(std::to_string(target), "0", "0");
  if (historyTab_) historyTab_->clearIndicators();
  hideReady(true);
}

// Goes further than drawNewFattiyeh: the score sheet, the scores and the table indicators are
// cleared too.
void KRMDovrinGameLayer::resetView() {
  scoreSheetHolder_->getScoreSheet()->reset();
  if (cardsHolder_) cardsHolder_->reset();
  if (scoreBar_) scoreBar_->reset();
  drawScores("0", "0", "0");
  if (historyTab_) historyTab_->clearIndicators();
  if (tableIndicators_) clearIndicators();
  hideReady(false);
}

// The bubbles may still hold the answers spoken during the vote, so its outcome clears them; the
// two restarts below do the same.
void KRMDovrinGameLayer::drawVoteDrawSuccess() { hideBubbles(); }

void KRMDovrinGameLayer::drawVoteRestartFatteyeh() { hideBubbles(); }

void KRMDovrinGameLayer::drawVoteRestartGame() { hideBubbles(); }

}  // namespace dovrin
