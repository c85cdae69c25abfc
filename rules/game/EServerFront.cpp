/*
 * Checks incoming moves against a rule table and keeps what they carry for the stage machine.
 * AcceptMove finds the rule, compares the field count, asks IsAwaited about stage and seat, and
 * then fills the bid, card or suit slot or raises the manager's claim flag. It does not advance
 * the game: stored input takes effect when the manager's ModerateGame runs. Outgoing messages
 * gather in one batch until TakeBatch hands it over.
 */
#include "rules/game/EServerFront.h"

#include "rules/cards/EUtilities.h"
#include "rules/game/ESingleGameManager.h"
#include "rules/protocol/TableMessage.h"

namespace dovrin {

namespace {

struct MoveRule {
  TableCode code;
  size_t fields;  // the code included
  int stage;      // kNoStage: the step deals, so no move may be awaited
};

constexpr int kNoStage = -1;
constexpr int kAnyMoveStage = -2;  // a turn timer runs in bidding, trump choice and play alike

constexpr MoveRule kMoveRules[] = {
    {TableCode::NextHand, 2, kNoStage},       {TableCode::CardPlayed, 3, kTrickPlay},
    {TableCode::TrumpNamed, 3, kTrumpChoice}, {TableCode::BidMade, 3, kBidding},
    {TableCode::Claim, 2, kTrickPlay},        {TableCode::TurnExpired, 3, kAnyMoveStage},
};

const MoveRule* FindRule(int code) {
  for (const MoveRule& rule : kMoveRules) {
    if (static_cast<int>(rule.code) == code) return &rule;
  }
  return nullptr;
}

bool IsMoveKind(int kind) {
  return kind == static_cast<int>(MoveKind::Bid) || kind == static_cast<int>(MoveKind::Trump) ||
         kind == static_cast<int>(MoveKind::Card);
}

}  // namespace

void EServerFront::SendMsg(std::string_view message) {
  if (!batch_.empty()) batch_ += ';';
  batch_ += message;
}

std::string EServerFront::TakeBatch() {
  std::string batch;
  TakeBatch(batch);
  return batch;
}

void EServerFront::TakeBatch(std::string& into) {
  // Copying instead of moving lets both strings keep their storage for the next batch.
  into.assign(batch_);
  batch_.clear();
}

void EServerFront::setBetSuit(std::string_view text) {
  static constexpr char kLetters[kSuitCount] = {'c', 'd', 'h', 's'};
  // Text that matches no suit leaves kNoSuit behind, not the previous choice; TakeTrump answers
  // that by asking again.
  suitInput_ = kNoSuit;
  for (int suit = kClubs; suit <= kSpades; ++suit) {
    // The arithmetic gives the capital of a letter: 'h' - 'a' + 'A' is 'H', so h and H pick the
    // same suit. Long names have to match exactly.
    const bool letter =
        text.size() == 1 && (text[0] == kLetters[suit] || text[0] == kLetters[suit] - 'a' + 'A');
    if (letter || text == longSuitNames_[suit]) suitInput_ = suit;
  }
}

void EServerFront::generatePlayersStateMessage(std::string& text) const {
  text += "6";
  for (const EClient& seat : seats_) {
    text += ',';
    text += std::to_string(seat.isEmpty() ? 0 : seat.isHuman() ? seat.memberId : kMachineMemberId);
  }
}

void EServerFront::generatePlayersReadyStateMessage(std::string& text) const {
  text += "16";
  for (const EClient& seat : seats_) text += seat.ready ? ",1" : ",0";
}

bool EServerFront::IsAwaited(int code, int seat) const {
  // AcceptMove has already turned away codes without a rule, so the pointer is not null here.
  const MoveRule& rule = *FindRule(code);
  const int stage = manager().getStage();
  // The seat plays no part in a request to deal, so this returns before the seat is examined.
  if (rule.stage == kNoStage) return stage == kNewGameDue || stage == kNewHandDue;
  // Comparing with the current seat first also keeps a number such as 7 away from isHuman, whose
  // at() would throw.
  const bool inStage = rule.stage == kAnyMoveStage ? stage >= kBidding : stage == rule.stage;
  // Only the person in the seat on turn moves; a computer player moves by itself.
  if (!inStage || seat != manager().getCurrentSeat() || !isHuman(seat)) return false;
  return rule.code != TableCode::Claim || manager().HasClaimOffer(seat);
}

EServerFront::Verdict EServerFront::AcceptMove(const std::vector<std::string>& fields) {
  const int code = EUtilities::GetIntVal(fields.at(0));
  const MoveRule* rule = FindRule(code);
  if (!rule || fields.size() != rule->fields) return Verdict::BadArguments;
  const int seat = EUtilities::GetIntVal(fields[1]);
  if (!IsAwaited(code, seat)) return Verdict::Ignored;
  switch (rule->code) {
    case TableCode::BidMade:
      betInput_ = EUtilities::GetIntVal(fields[2]);
      break;
    case TableCode::CardPlayed:
      cardInput_ = ECard(fields[2]);
      break;
    case TableCode::TrumpNamed:
      setBetSuit(fields[2]);
      break;
    case TableCode::Claim:
      // With the flag up, the next TakeCard runs the claim and does not read the card slot.
      manager().setClaimFlag(true);
      break;
    case TableCode::TurnExpired: {
      const int kind = EUtilities::GetIntVal(fields[2]);
      // The kind is tested after stage and seat, so an expiry for the wrong seat is Ignored even
      // when its kind is bad.
      if (!IsMoveKind(kind)) return Verdict::BadArguments;
      const std::string value = kind == static_cast<int>(MoveKind::Bid) ? "1"
                                : kind == static_cast<int>(MoveKind::Trump)
                                    ? std::string(EUtilities::ToStringSuit(suitInput_))
                                    : cardInput_.ToStringCard();
      SendMsg(TableMessage(TableCode::TimedOutMove, seat, kind, value));
      break;
    }
    default:
      break;
  }
  return Verdict::Accepted;
}

}  // namespace dovrin
