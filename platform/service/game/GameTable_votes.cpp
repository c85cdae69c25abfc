// The three votes of a table: to call the game a draw, to deal the hand again and to start the game again.
// A seated member asks (the last two only from seat 0), every other seated member answers, and the
// computer player always agrees; one refusal, or anyone leaving, ends the vote.
#include <algorithm>

#include "platform/service/game/GameTable.h"

namespace dovrin::service::game {
namespace {

struct VoteKinds {
  TableCode code;
  int question;  // the generic message that asks the others
  int failed;    // the generic message that reports a refusal
};
constexpr VoteKinds kVoteKinds[] = {
    {TableCode::VoteDraw, 7, 14},
    {TableCode::VoteRestartHand, 9, 15},
    {TableCode::VoteRestartGame, 11, 16},
};
/// The generic message that shows a seat's answer.
constexpr int kAnswerMessage = 13;
constexpr std::string_view kAgrees = "1", kRefuses = "0";

const VoteKinds& kindsOf(TableCode code) {
  return *std::find_if(std::begin(kVoteKinds), std::end(kVoteKinds),
                       [code](const VoteKinds& kinds) { return kinds.code == code; });
}

}  // namespace

void GameTable::onVote(const Participant& member, const Fields& fields) {
  const int seat = seatOf(member.id);
  if (numberAt(fields, 1) != member.id || seat == kNoSeat || fields.size() > 3) return;
  const auto code = static_cast<TableCode>(*numberAt(fields, 0));
  if (fields.size() == 2) {
    const bool ownersOnly = code != TableCode::VoteDraw;
    if (!vote_ && allReady() && (!ownersOnly || seat == 0)) return openVote(code, seat, member);
    // The asker's app waits on its question: a vote that cannot be held now is refused to it alone.
    return sendTo(member.id, "15," + std::to_string(kindsOf(code).failed) + ",0," + std::to_string(seat));
  }
  if (!allReady()) return;
  if (!vote_ || vote_->code != code || seat == vote_->requesterSeat || vote_->agreed.contains(seat)) return;
  if (fields[2] == kAgrees || fields[2] == kRefuses) answerVote(seat, fields[2] == kAgrees);
}

void GameTable::openVote(TableCode code, int seat, const Participant& member) {
  vote_ = Vote{code, seat, {seat}};
  std::set<int> asked;
  for (int other = 0; other < kSeatCount; ++other) {
    if (other == seat) continue;
    if (holdsMachine(other)) {
      vote_->agreed.insert(other);
    } else {
      asked.insert(other);
    }
  }
  if (asked.empty()) return closeVote(true);
  announce(kindsOf(code).question, asked, ",|," + std::to_string(member.id));
}

void GameTable::answerVote(int seat, bool agrees) {
  announce(kAnswerMessage, {seat}, std::string(",|,") + (agrees ? "1" : "0"));
  if (!agrees) return closeVote(false);
  vote_->agreed.insert(seat);
  if (static_cast<int>(vote_->agreed.size()) == kSeatCount) closeVote(true);
}

void GameTable::closeVote(bool passed) {
  const TableCode code = vote_->code;
  vote_.reset();
  if (passed) return passVote(code);
  std::set<int> seats;
  for (const auto& [id, member] : present_) {
    if (const int seat = seatOf(id); seat != kNoSeat) seats.insert(seat);
  }
  announce(kindsOf(code).failed, seats, "");
}

/// A draw ends the game with the score as it stands, a new game starts from nothing; both wait for the
/// next hand to be asked for. A new hand is dealt at once.
void GameTable::passVote(TableCode code) {
  ESingleGameManager& game = engine_.getGameManager();
  if (code == TableCode::VoteRestartHand) {
    game.InitializeFattiyyeh();
    game.ActOnModeratorMsgs();
    return distribute("93;" + engine_.getHandler().TakeBatch());
  }
  const EScoreKeeper& scores = game.getScoreKeeper();
  const bool draw = code == TableCode::VoteDraw;
  const std::string result = "91," + std::to_string(game.getHandNumber()) + "," +
                             std::to_string(draw ? scores.getTotal(0) : 0) + "," +
                             std::to_string(draw ? scores.getTotal(1) : 0) + ",0,0";
  game.InitializeGame();
  feePaid_.clear();
  for (const auto& [id, member] : present_) sendTo(id, result);
  continueWithoutOwner();
}

void GameTable::announce(int kind, const std::set<int>& seats, const std::string& after) {
  std::string message = "15," + std::to_string(kind) + ",0";
  for (const int seat : seats) message += "," + std::to_string(seat);
  message += after;
  for (const auto& [id, member] : present_) sendTo(id, message);
}

}  // namespace dovrin::service::game
