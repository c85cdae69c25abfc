/*
 * Plays seats of a card game against a server by text messages while keeping its own account of
 * the game and checking it with gtest. A batch passed to Read is split into messages, and each one
 * updates the account, is checked against it, and may queue a request for a seat in people_.
 * PlayUntilGameOver takes the queue, answers one request through send_, and feeds the reply back
 * to Read, which fills the queue again. The opening batch must therefore be read first, or the
 * loop finds no request and fails. A fatal check leaves only the method it stands in, so the loop
 * asks gtest for such failures itself.
 */
#include "tests/rules/support/TablePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace dovrin::testing {

namespace {

// The place of a letter is the suit's number: C is 0, D is 1, H is 2 and S is 3, which also
// indexes shownOut_.
constexpr const char* kSuitLetters = "CDHS";

// Partners sit opposite: seats 0 and 2 are side 0, seats 1 and 3 are side 1, the index used for
// tricks_, totals_ and scores.
int Side(int seat) { return seat % 2; }
// The rank is all but the last character, so "10H" gives 10 and "QS" gives 12.
int Value(const std::string& card) {
  const std::string rank = card.substr(0, card.size() - 1);
  if (rank == "J") return 11;
  if (rank == "Q") return 12;
  if (rank == "K") return 13;
  if (rank == "A") return 14;
  return std::atoi(rank.c_str());
}
int CardSuit(const std::string& card) { return SuitOf(card.substr(card.size() - 1)); }

}  // namespace

int SuitOf(const std::string& letter) {
  if (letter.size() != 1) return -1;
  const char* found = std::strchr(kSuitLetters, letter[0]);
  // strchr also finds the terminating zero of the string, so a lone zero character is ruled out by
  // testing *found.
  return found && *found ? static_cast<int>(found - kSuitLetters) : -1;
}

std::vector<Fields> ParseBatch(const std::string& batch) {
  std::vector<Fields> messages;
  std::stringstream stream(batch);
  std::string message;
  while (std::getline(stream, message, ';')) {
    // Because empty messages are skipped, every entry of the result has at least one field and
    // callers may read [0] freely. An empty last field is lost: "43,1," gives two fields, not
    // three.
    if (message.empty()) continue;
    Fields fields;
    std::stringstream parts(message);
    std::string field;
    while (std::getline(parts, field, ',')) fields.push_back(field);
    messages.push_back(fields);
  }
  return messages;
}

TablePlayer::TablePlayer(std::function<std::string(const std::string&)> send, std::set<int> people,
                         unsigned seed, bool wifi)
    : send_(std::move(send)), people_(std::move(people)), random_(seed), wifi_(wifi) {}

std::string TablePlayer::Send(const std::string& message) { return send_(wifi_ ? message + "*" : message); }

void TablePlayer::Read(const std::string& batch) {
  for (const Fields& message : ParseBatch(batch)) OnMessage(message);
}

void TablePlayer::OnMessage(const Fields& m) {
  const int code = std::atoi(m[0].c_str());
  // A missing field reads as -999, which no valid seat, bid or score equals, and text that is no
  // number reads as 0.
  const auto field = [&m](size_t index) { return index < m.size() ? std::atoi(m[index].c_str()) : -999; };
  switch (code) {
    case 3:
      totals_ = {field(1), field(2)};
      target_ = field(3);
      break;
    case 5:
      // The commas keep all three assignments under the condition, so a negative seat leaves the
      // contract untouched.
      if (field(1) >= 0) declarer_ = field(1), bid_ = field(2), trump_ = SuitOf(m[3]);
      break;
    case 7:
      // Fifteen fields are the code, the seat and the thirteen slots; a slot of "00" holds no
      // card.
      ASSERT_EQ(m.size(), 15u) << "a hand has thirteen slots";
      hands_of_[field(1)].clear();
      for (size_t slot = 2; slot < m.size(); ++slot) {
        if (m[slot] != "00") hands_of_[field(1)].push_back(m[slot]);
      }
      break;
    case 99:
      totals_ = {};
      history_.clear();
      break;
    case 98:
      ++hands_;
      played_.clear();
      shownOut_ = {};
      trick_.clear();
      tricks_ = {};
      // The totals before the hand are kept here, since a later message 3 overwrites totals_ and
      // OnHandScored needs the difference.
      handStart_ = totals_;
      claimed_ = false;
      minimumBid_ = 7;
      declarer_ = trump_ = -1;
      passes_ = 0;
      break;
    case 21:
      // After a bid of 9 the next request must carry 10; a request carrying 13 passes at any
      // point.
      EXPECT_TRUE(field(2) == minimumBid_ || field(2) == 13) << "bid request " << field(2);
      if (people_.count(field(1))) pending_.push_back({code, field(1), m[2]});
      break;
    case 43:
      // A bid of -1 is a pass and leaves the minimum alone, while a bid of 7 raises it to 8.
      EXPECT_TRUE(field(2) == -1 || (field(2) >= minimumBid_ && field(2) <= 13)) << "bid " << field(2);
      if (field(2) == -1)
        ++passes_;
      else
        minimumBid_ = field(2) + 1;
      break;
    case 23:
      // The seat asked for trump also leads the first trick, which OnCard checks against leader_.
      leader_ = field(1);
      if (people_.count(field(1))) pending_.push_back({code, field(1), ""});
      break;
    case 42:
      EXPECT_EQ(field(1), leader_) << "only the declarer names trump";
      break;
    case 22:
      if (people_.count(field(1))) {
        const auto& hand = hands_of_[field(1)];
        const std::string led =
            trick_.empty() ? "" : trick_.front().second.substr(trick_.front().second.size() - 1);
        // With hearts led, a hand holding 5H must be asked for "H"; a hand without hearts, or a
        // seat that leads, must be asked for "A", meaning any suit.
        const bool follows =
            !led.empty() && std::any_of(hand.begin(), hand.end(),
                                        [&led](const std::string& card) { return card.back() == led[0]; });
        EXPECT_EQ(m[2], follows ? led : "A") << "the suit to follow";
      }
      [[fallthrough]];
    case 24:
      if (people_.count(field(1))) pending_.push_back({code, field(1), m.size() > 2 ? m[2] : ""});
      break;
    case 41:
      OnCard(field(1), m[2]);
      break;
    case 17:
      // The fourth card must come before this message and message 8 after it, because
      // OnTrickWinner empties the trick. From 3 and 4 tricks the new counts must add up to 8.
      if (!claimed_) {
        EXPECT_EQ(trick_.size(), 4u) << "tricks are counted when complete";
        EXPECT_EQ(field(1) + field(2), tricks_[0] + tricks_[1] + 1);
      }
      tricks_ = {field(1), field(2)};
      break;
    case 8:
      OnTrickWinner(field(1));
      break;
    case 27:
      // From here to the next hand, trick counts and winners are taken as sent, and the hand may
      // end with fewer than 52 cards played.
      claimed_ = true;
      ++claims_;
      break;
    case 12:
      history_.clear();
      // Each row takes four fields starting at field 2, so row 1 is read from fields 6 to 9: score
      // and total of side 0, then of side 1.
      for (int row = 0; row < field(1); ++row) {
        history_.push_back({field(2 + 4 * row), field(3 + 4 * row), field(4 + 4 * row), field(5 + 4 * row)});
      }
      break;
    case 93:
      // A hand passed out by all four seats still adds a history row, with scores of 0 and
      // unchanged totals.
      EXPECT_EQ(passes_, 4);
      ASSERT_FALSE(history_.empty());
      EXPECT_EQ(history_.back(), (std::array<int, 4>{0, totals_[0], 0, totals_[1]}));
      handOver_ = true;
      break;
    case 97:
    case 91:
      // Messages 3 and 12 must have been read by now, as the check compares the new totals and the
      // last history row.
      OnHandScored();
      handOver_ = code == 97;
      if (code == 91) {
        gameOver_ = true;
        EXPECT_GE(std::max(totals_[0], totals_[1]), target_);
        EXPECT_EQ(field(2), totals_[0]);
        EXPECT_EQ(field(3), totals_[1]);
        EXPECT_EQ(field(4), claimed_ ? 50 : 0);
      } else {
        EXPECT_LT(std::max(totals_[0], totals_[1]), target_);
      }
      break;
    default:
      break;
  }
}

void TablePlayer::OnCard(int seat, const std::string& card) {
  EXPECT_FALSE(played_.count(card)) << card << " played twice";
  played_.insert(card);
  ++cardsTotal_;
  const int suit = CardSuit(card);
  ASSERT_GE(suit, 0) << card;
  if (trick_.empty()) {
    EXPECT_EQ(seat, leader_) << "the leader leads";
  } else {
    EXPECT_EQ(seat, (trick_.back().first + 1) % 4) << "play goes round";
    const int led = CardSuit(trick_.front().second);
    // A discard proves the seat has no card of the led suit. If seat 2 plays 4C on a heart, a
    // heart from seat 2 later in the hand fails the check below.
    if (suit != led) shownOut_[seat][led] = true;
  }
  EXPECT_FALSE(shownOut_[seat][suit]) << "seat " << seat << " revoked with " << card;
  auto& hand = hands_of_[seat];
  if (people_.count(seat)) {
    const auto held = std::find(hand.begin(), hand.end(), card);
    EXPECT_NE(held, hand.end()) << card << " is not in the hand of seat " << seat;
    // EXPECT_NE does not return, so the end iterator must be kept away from erase.
    if (held != hand.end()) hand.erase(held);
  }
  trick_.emplace_back(seat, card);
}

void TablePlayer::OnTrickWinner(int seat) {
  if (claimed_) {
    leader_ = seat;
    return;
  }
  ASSERT_EQ(trick_.size(), 4u);
  const int led = CardSuit(trick_.front().second);
  auto best = trick_.front();
  for (const auto& played : trick_) {
    const int suit = CardSuit(played.second), bestSuit = CardSuit(best.second);
    // A higher card of the same suit wins, and a trump beats another suit. With spades as trump,
    // KH, 2S, AH, 3D goes to 2S: it beats KH, and neither AH nor 3D is a spade.
    const bool beats = suit == bestSuit ? Value(played.second) > Value(best.second) : suit == trump_;
    if (beats && (suit == trump_ || suit == led)) best = played;
  }
  EXPECT_EQ(seat, best.first) << "trick winner";
  leader_ = seat;
  trick_.clear();
}

/// The score of the hand by the rules, from the contract, the tricks and the totals before the hand.
void TablePlayer::OnHandScored() {
  ASSERT_GE(declarer_, 0);
  const int d = Side(declarer_), o = 1 - d, t = tricks_[d], u = tricks_[o];
  EXPECT_EQ(t + u, 13);
  if (!claimed_) {
    EXPECT_EQ(played_.size(), 52u);
  }
  std::array<int, 2> score{};
  if (bid_ < 13) {
    // A bid of 9 with 10 tricks scores 10 to 0; with 8 tricks it scores -9, and the other side
    // gets its 5 tricks. All 13 tricks on a lower bid score 16.
    score[d] = t >= bid_ ? (t == 13 ? 16 : t) : -bid_;
    score[o] = t >= bid_ ? 0 : u;
  } else if (t == 13) {
    // A made bid of 13 lifts the side to the target: from 12 with a target of 31 it scores 19. A
    // side that began the hand below zero gets 16 instead.
    score[d] = handStart_[d] >= 0 ? target_ - handStart_[d] : 16;
  } else {
    score[d] = -13;
    score[o] = target_ - handStart_[o];
  }
  EXPECT_EQ(totals_[0], handStart_[0] + score[0]);
  EXPECT_EQ(totals_[1], handStart_[1] + score[1]);
  ASSERT_FALSE(history_.empty());
  EXPECT_EQ(history_.back(), (std::array<int, 4>{score[0], totals_[0], score[1], totals_[1]}));
  EXPECT_EQ(static_cast<int>(history_.size()), hands_) << "one history row per hand";
}

std::string TablePlayer::ChooseCard(int seat, const std::string& suit) {
  std::vector<std::string> choices;
  for (const std::string& card : hands_of_[seat]) {
    if (suit == "A" || card.back() == suit[0]) choices.push_back(card);
  }
  EXPECT_FALSE(choices.empty()) << "no legal card for seat " << seat;
  // The stand-by card keeps the modulo from dividing by zero once the check has failed.
  return choices.empty() ? "2C" : choices[random_() % choices.size()];
}

void TablePlayer::Answer(const Request& request) {
  const std::string seat = std::to_string(request.seat);
  switch (request.code) {
    case 21: {
      const int minimum = std::atoi(request.value.c_str());
      // A person bids the minimum about 40 times in 100 and passes otherwise. A minimum of 14,
      // reached after a bid of 13, is always passed.
      const bool bid = minimum <= 13 && random_() % 100 < 40;
      Read(Send("43," + seat + "," + (bid ? std::to_string(minimum) : "-1")));
      break;
    }
    case 23:
      Read(Send("42," + seat + "," + kSuitLetters[random_() % 4]));
      break;
    case 24:
      Read(Send("45," + seat));
      break;
    default:
      Read(Send("41," + seat + "," + ChooseCard(request.seat, request.value)));
      break;
  }
}

void TablePlayer::PlayUntilGameOver(int maxHands, double hostileRate) {
  std::uniform_real_distribution<double> chance(0, 1);
  // hands_ counts hands begun, so with maxHands at 3 the loop runs until the fourth hand is dealt.
  while (!gameOver_ && hands_ <= maxHands && !::testing::Test::HasFatalFailure()) {
    // The queue is emptied before anything is sent, so requests arriving with the reply are not
    // mixed with old ones.
    const std::vector<Request> pending = std::exchange(pending_, {});
    if (handOver_) {
      handOver_ = false;
      Read(Send("40,0"));
      continue;
    }
    ASSERT_FALSE(pending.empty()) << "the table waits for nobody";
    Request request = pending.back();
    const bool offered =
        std::any_of(pending.begin(), pending.end(), [](const Request& r) { return r.code == 24; });
    // When a 24 request is waiting, half the draws answer it with message 45 rather than answering
    // the newest request as it came.
    if (offered && random_() % 2) request.code = 24;
    if (chance(random_) < hostileRate) SendHostile(request);
    // The real answer follows the hostile message, so a refusal must have left the request open.
    Answer(request);
  }
}

void TablePlayer::SendHostile(const Request& request) {
  const int s = request.seat;
  // Adding 1 to 3 modulo 4 never gives the seat itself: seat 2 with a draw of 1 gives seat 0.
  const std::string seat = std::to_string(s), other = std::to_string((s + 1 + random_() % 3) % 4);
  std::vector<std::string> hostile = {"43," + other + ",13",
                                      "41," + other + ",2C",
                                      "42," + other + ",S",
                                      "45," + other,
                                      "40,0",
                                      "43," + seat,
                                      "41," + seat + ",AS,1",
                                      "999,1",
                                      "abc",
                                      "46," + seat + ",9",
                                      "40",
                                      "43," + seat + ",8,1"};
  if (request.code == 21) {
    hostile.insert(hostile.end(), {"43," + seat + ",5", "43," + seat + ",14", "43," + seat + ",99999999999",
                                   "41," + seat + ",AS", "42," + seat + ",S", "45," + seat});
  } else if (request.code == 23) {
    hostile.insert(hostile.end(), {"42," + seat + ",X", "42," + seat + ",0", "43," + seat + ",13"});
  } else {
    hostile.insert(hostile.end(), {"41," + seat + ",ZZ", "43," + seat + ",13", "42," + seat + ",H"});
    if (request.code != 24) hostile.push_back("45," + seat);
    if (!played_.empty()) hostile.push_back("41," + seat + "," + *played_.begin());
    for (const std::string& card : hands_of_[s]) {
      // Cards outside the suit asked for are in the hand but may not be played; with "A" there are
      // no such cards.
      if (request.value != "A" && card.back() != request.value[0])
        hostile.push_back("41," + seat + "," + card);
    }
  }
  const std::string& message = hostile[random_() % hostile.size()];
  // The reply is not passed to Read, so a repeated request is not queued twice and the account
  // stays as it was. An empty reply also counts as a refusal, since the loop below has nothing to
  // check.
  const std::string reply = Send(message);
  for (const Fields& answer : ParseBatch(reply)) {
    const bool refusal =
        answer[0] == "92" || answer[0] == "94" || answer[0] == "23" || answer[0] == "Error in Argument Count";
    EXPECT_TRUE(refusal) << "hostile " << message << " got " << reply;
  }
}

}  // namespace dovrin::testing
