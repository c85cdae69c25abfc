// The messages around the score: the hand number, the totals, the score sheet, the end of a hand, a new
// deal, the end of the game or of a vote, the winnings, the fast-play report, the entry fee, the texts, the
// sudden-death clock, the turn time and the background.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "foundation/settings/SettingKeys.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/platform/Settings.h"
#include "rules/protocol/Escaping.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/client/TableFields.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/sheet/KRMScoreSheetHolder.h"
#include "table/sheet/KRMTabView.h"
#include "table/sheet/KRMWinningsTab.h"

namespace dovrin {
namespace {

constexpr const char* kChatSound = "Sounds/Dovrin_ChatMsg_1.mp3";
constexpr const char* kWinRoundSound = "Sounds/Dovrin_WinRound_1.mp3";
constexpr const char* kLoseRoundSound = "Sounds/Dovrin_LoseRound_1.mp3";
constexpr const char* kWinMatchSound = "Sounds/Dovrin_WinMatch_1.mp3";
constexpr const char* kLoseMatchSound = "Sounds/Dovrin_LoseMatch_1.mp3";
constexpr int kTricksInHand = 13;
constexpr int kGamesPerRatingRequest = 3;
constexpr int kFirstBackgroundPicture = 2;
constexpr int kFeeTaken = 1;
constexpr int kFeeFloatKind = 1;

/// A received name or text shown as it came, with no separator left in it.
std::string cleanReceived(std::string text) {
  text = findAndReplace(std::move(text), "*", "|");
  return findAndReplace(std::move(text), ",", "`");
}

}  // namespace

void KRMGameEngine::onHandNumber(const Fields& fields) { handNumber_ = numberAt(fields, 1); }

void KRMGameEngine::onTotals(const Fields& fields) {
  redTally_ = numberAt(fields, 1);
  blueTally_ = numberAt(fields, 2);
  targetScore_ = numberAt(fields, 3);
  if (KRMDovrinGameLayer* table = scene()) table->drawScores(fields[3], fields[1], fields[2]);
}

void KRMGameEngine::onSuddenDeath(const Fields& fields) {
  if (KRMDovrinGameLayer* table = scene()) table->syncSuddenDeath(numberAt(fields, 1));
}

void KRMGameEngine::onScoreHistory(const Fields& fields) {
  KRMDataLocator* state = locator();
  if (state == nullptr) return;
  const int rows = numberAt(fields, 1);
  std::vector<KRMDataLocator::ScoreRow>& scores = state->getScores();
  scores.clear();
  for (int row = 0; row < rows; ++row) {
    const std::size_t first = 2 + 4 * std::size_t(row);
    scores.push_back({fields[first], fields[first + 1], fields[first + 2], fields[first + 3]});
  }
  if (!scores.empty()) {
    lastRowRed_ = toNumber(scores.back()[0]);
    lastRowBlue_ = toNumber(scores.back()[2]);
  }
  playRoundSound();
  if (KRMDovrinGameLayer* table = scene()) table->drawScoreSheet(rows);
}

void KRMGameEngine::playRoundSound() {
  if (redTally_ == blueTally_ || ownSeat_ < 0) return;
  const bool ownSideAhead = redTally_ > blueTally_ ? isRedSeat(ownSeat_) : isBlueSeat(ownSeat_);
  playSound(ownSideAhead ? kWinRoundSound : kLoseRoundSound);
}

void KRMGameEngine::onInGameMessage(const Fields& fields) {
  // A refused vote is over: the next game over is the game's own result again.
  constexpr int kVoteRefusals[] = {14, 15, 16};
  const int kind = numberAt(fields, 1);
  if (std::find(std::begin(kVoteRefusals), std::end(kVoteRefusals), kind) != std::end(kVoteRefusals))
    voteKind_ = kNoVote;
  if (KRMDovrinGameLayer* table = scene()) table->displayGenericMessage(fields);
}

void KRMGameEngine::onTurnTime(const Fields& fields) {
  if (KRMDovrinFacade* facade = getFacade()) facade->setGameTimer(numberAt(fields, 1));
}

void KRMGameEngine::onBackground(const Fields& fields) {
  const int background = numberAt(fields, 1);
  if (background < kFirstBackgroundPicture) return;
  if (KRMDovrinGameLayer* table = scene()) table->setBackground(background - 1);
}

void KRMGameEngine::onChat(const Fields& fields) {
  const std::string name = cleanReceived(fields[1]);
  const std::string text = cleanReceived(decode(fields[2]));
  if (KRMDovrinGameLayer* table = scene()) table->addChatMessage(name, text);
  playSound(kChatSound);
}

void KRMGameEngine::onQuitWarning(const Fields& fields) {
  KRMDovrinGameLayer* table = scene();
  if (table == nullptr) return;
  if (numberAt(fields, 1) == userId_) {
    const std::string question = localizedText(TextId::QuitLosesPointsLead) + " " +
                                 std::to_string(std::abs(static_cast<long long>(numberAt(fields, 2)))) + " " +
                                 localizedText(TextId::QuitLosesPointsTail);
    table->requestQuitGame(question, false);
  }
  if (KRMDovrinGameLayer* still = scene()) still->displayGenericMessage(fields);
}

void KRMGameEngine::onGameOver(const Fields& fields) {
  readySent_ = true;
  const bool redWon = !(redTally_ < blueTally_);
  const std::string title = localizedText(redWon ? TextId::RedWonGame : TextId::BlueWonGame);
  if (KRMDovrinGameLayer* table = scene()) {
    switch (voteKind_) {
      case kNoVote:
        table->drawGameOver(title, targetScore_, numberAt(fields, 2), numberAt(fields, 3),
                            numberAt(fields, 4), numberAt(fields, 5), numberAt(fields, 4),
                            numberAt(fields, 5));
        break;
      case kDrawVote:
        table->drawVoteDrawSuccess();
        break;
      case kRestartDealVote:
        table->drawVoteRestartFatteyeh();
        break;
      case kRestartGameVote:
        table->drawVoteRestartGame();
        break;
    }
  }
  voteKind_ = kNoVote;
  countGameOver();
  initNewFattiyeh();
  if (!isWifi()) {
    if (KRMTabView* tabs = tabView()) tabs->showWinningsTab();
  }
  playMatchSound(redWon);
}

void KRMGameEngine::countGameOver() {
  if (++gameOverCount_ < kGamesPerRatingRequest) return;
  gameOverCount_ = 0;
  if (engine::Settings::getInstance().getBoolForKey(setting::kShowedRating)) return;
  if (KRMDovrinGameLayer* table = scene()) table->showAppRatingMessage();
}

void KRMGameEngine::playMatchSound(bool redWon) {
  if (ownSeat_ < 0) return;
  const bool ownSideWon = redWon ? isRedSeat(ownSeat_) : isBlueSeat(ownSeat_);
  playSound(ownSideWon ? kWinMatchSound : kLoseMatchSound);
}

void KRMGameEngine::onAllPassed(const Fields& /*fields*/) {
  initNewFattiyeh();
  // A redeal settles only a vote to deal again; a vote about the game stays open across it.
  if (voteKind_ != kRestartDealVote) return;
  if (KRMDovrinGameLayer* table = scene()) table->drawVoteRestartFatteyeh();
  voteKind_ = kNoVote;
}

void KRMGameEngine::onHandOver(const Fields& /*fields*/) {
  restartGameAvailable_ = restartDealAvailable_ = true;
  // Wide enough for any bid a message can carry.
  const long long blueLimit = kTricksInHand - static_cast<long long>(blueBid_);
  const bool redWon = (redBid_ > 0 && lastRowRed_ >= redBid_) || lastRowRed_ > blueLimit;
  const std::string title = localizedText(redWon ? TextId::RedWonRound : TextId::BlueWonRound);
  if (KRMTabView* tabs = tabView()) tabs->showWinningsTabButton(false);
  if (KRMDovrinGameLayer* table = scene()) table->showScoreSheet("", title);
  initNewFattiyeh();
}

void KRMGameEngine::onNewGame(const Fields& /*fields*/) {
  if (isOnline()) {
    initNewFattiyeh();
    return;
  }
  if (KRMDovrinGameLayer* table = scene()) {
    table->showBurst(false);
    table->drawNewFattiyeh();
  }
}

void KRMGameEngine::onStopTimers(const Fields& /*fields*/) {
  if (KRMDovrinGameLayer* table = scene()) table->stopAllTimers();
}

void KRMGameEngine::onFastPlayQuery(const Fields& /*fields*/) {
  sendMessage({field(TableCode::FastPlayCount), field(ownSeat_), field(fastCardCount_)});
  fastCardCount_ = 0;
}

KRMScoreSheet* KRMGameEngine::scoreSheet() const {
  KRMDovrinGameLayer* table = scene();
  KRMScoreSheetHolder* holder = table != nullptr ? table->getScoreSheetHolder() : nullptr;
  return holder != nullptr ? holder->getScoreSheet() : nullptr;
}

KRMTabView* KRMGameEngine::tabView() const {
  KRMScoreSheet* sheet = scoreSheet();
  return sheet != nullptr ? sheet->getTabView() : nullptr;
}

void KRMGameEngine::onWinnings(const Fields& fields) {
  KRMScoreSheet* sheet = scoreSheet();
  if (sheet == nullptr) return;
  if (KRMTabView* tabs = sheet->getTabView()) tabs->showWinningsTabButton(true);
  if (KRMWinningsTab* tab = sheet->getWinningsTab()) {
    tab->updateWinningsTab(fields[1], fields[3], fields[2], fields[4], fields[5], fields[6], fields[7]);
  }
}

void KRMGameEngine::onWinningsAgain(const Fields& fields) {
  KRMScoreSheet* sheet = scoreSheet();
  if (sheet == nullptr) return;
  if (KRMTabView* tabs = sheet->getTabView()) tabs->showWinningsTabButton(true);
  if (KRMWinningsTab* tab = sheet->getWinningsTab()) {
    tab->updateWinningsTab2(fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7]);
  }
}

void KRMGameEngine::onFastPlayNotice(const Fields& fields) {
  feeSettled_ = true;
  if (numberAt(fields, 3) != kFeeTaken || entryFee_ < 1) return;
  char text[16];
  std::snprintf(text, sizeof text, "-%d", entryFee_);
  if (KRMDovrinGameLayer* table = scene()) table->showGLFastPlay(text, kFeeFloatKind, 0);
}

}  // namespace dovrin
