// The stage machine step by step, in a WiFi room where every seat is a person the test plays.
#include <gtest/gtest.h>

#include <set>

#include "tests/rules/support/Room.h"

namespace dovrin {
namespace {

using testing::Codes;
using testing::Holds;
using testing::Move;
using testing::Room;

// Drives one hand at a time through its stages, from deal to bidding, trump and play, by sending
// each seat's move as text and comparing the reply. The room helper follows those replies, so the
// awaited seat and the hands stay up to date between moves. Seats are worked out relative to the
// first bidder, wrapping after seat 3, because the seed decides who that is. Moves have to be sent
// in the order the game asks for them, since one that comes at the wrong stage or from the wrong
// seat changes nothing.
int After(int seat, int steps) { return (seat + steps) % 4; }

/// The first bidder bids 7 and everybody else passes: it declares, names spades and is to lead. Returns it.
int DeclareAndLead(Room& room) {
  // Keeps a copy, because the awaited seat changes with each move sent below.
  const int first = room.awaited;
  room.Send(Move(43, first, "7"));
  for (int step = 1; step < 4; ++step) room.Send(Move(43, After(first, step), "-1"));
  room.Send(Move(42, first, "S"));
  return first;
}

TEST(StageMachine, TheDealShowsEveryHandThenAsksTheFirstBidder) {
  Room room(1);
  const std::vector<std::string> codes = Codes(room.dealt);
  // The texts before these nine come from people joining and sitting down, so the deal is read
  // from the end.
  const std::vector<std::string> deal(codes.end() - 9, codes.end());
  EXPECT_EQ(deal, (std::vector<std::string>{"99", "7", "7", "7", "7", "98", "96", "95", "21"}));
  std::set<std::string> cards;
  for (const auto& hand : room.hands) {
    EXPECT_EQ(hand.size(), 13u);
    cards.insert(hand.begin(), hand.end());
  }
  // Four hands of 13 with 52 different cards between them leave no room for a duplicate.
  EXPECT_EQ(cards.size(), 52u) << "every card dealt once";
  EXPECT_TRUE(Holds(room.dealt, "98,1"));
  const auto fields = testing::ParseBatch(room.dealt);
  // Counting back from the closing 21, the message before it (95) names the first bidder and the
  // one before that (96) the dealer.
  const int dealer = std::stoi(fields[fields.size() - 3][1]), first = std::stoi(fields[fields.size() - 2][1]);
  EXPECT_EQ(first, After(dealer, 1));
  EXPECT_EQ(room.awaited, first);
}

// Seat f bids 7, the next passes, the third bids 8 and the fourth passes. Seat f is asked once
// more because it has bid but not passed; the second seat has passed and is not asked again. The
// number in each request is the lowest bid still allowed, one above the highest so far.
TEST(StageMachine, BiddingEndsOnceThreeSeatsHavePassedAfterABid) {
  Room room(2);
  const int f = room.awaited;
  EXPECT_EQ(room.Send(Move(43, f, "7")),
            "43," + std::to_string(f) + ",7;21," + std::to_string(After(f, 1)) + ",8");
  EXPECT_TRUE(Holds(room.Send(Move(43, After(f, 1), "-1")), "21," + std::to_string(After(f, 2)) + ",8"));
  EXPECT_TRUE(Holds(room.Send(Move(43, After(f, 2), "8")), "21," + std::to_string(After(f, 3)) + ",9"));
  const std::string back = room.Send(Move(43, After(f, 3), "-1"));
  EXPECT_TRUE(Holds(back, "21," + std::to_string(f) + ",9")) << "the seat that bid 7 may raise: " << back;
  const std::string declared = room.Send(Move(43, f, "-1"));
  EXPECT_EQ(declared, "43," + std::to_string(f) + ",-1;23," + std::to_string(After(f, 2)));

  const int d = After(f, 2);
  // A lower-case letter is accepted, and the suit goes out to everybody in upper case.
  const std::string trump = room.Send(Move(42, d, "h"));
  const std::string s = std::to_string(d);
  EXPECT_EQ(Codes(trump), (std::vector<std::string>{"42", "5", "22", "7"}));
  EXPECT_TRUE(Holds(trump, "42," + s + ",H"));
  EXPECT_TRUE(Holds(trump, "5," + s + ",8,H"));
  EXPECT_TRUE(Holds(trump, "22," + s + ",A")) << "the declarer leads";
}

TEST(StageMachine, ABidOfThirteenEndsTheBiddingAtOnce) {
  Room room(3);
  const int f = room.awaited;
  // The trump request comes straight back with no passes in between, as no higher bid exists.
  EXPECT_EQ(room.Send(Move(43, f, "13")), "43," + std::to_string(f) + ",13;23," + std::to_string(f));
}

TEST(StageMachine, FourPassesVoidTheHandAndTheOwnerDealsAgain) {
  Room room(4);
  const int f = room.awaited;
  for (int step = 0; step < 3; ++step) room.Send(Move(43, After(f, step), "-1"));
  // Three passes end the bidding only after a bid, so here the fourth seat is still asked. The
  // void hand gets a score row of zeros, and the game then waits until 40 starts the next deal.
  EXPECT_EQ(room.Send(Move(43, After(f, 3), "-1")),
            "43," + std::to_string(After(f, 3)) + ",-1;12,1,0,0,0,0;93");
  EXPECT_EQ(room.Send(Move(43, f, "7")), "") << "no bidding between hands";
  const std::string next = room.Send("40,0*");
  EXPECT_TRUE(Holds(next, "98,2"));
  EXPECT_EQ(room.awaited, After(f, 1)) << "the deal moves round";
}

// Uses one room for each stage: bidding, naming trump and play. The reply depends on the reason: a
// bad bid from the awaited seat gets 94, a wrong number of fields gets an error text, and a move
// out of turn or out of stage gets nothing.
TEST(StageMachine, RefusesMovesThatTheRulesDoNotAllow) {
  Room bidding(5);
  const int f = bidding.awaited;
  struct Case {
    std::string input, reply;
  } biddingCases[] = {
      {Move(43, f, "6"), "94"},
      {Move(43, f, "14"), "94"},
      {Move(43, f, "999999999999"), "94"},
      {Move(43, f, "abc"), "94"},
      {Move(43, After(f, 1), "8"), ""},
      {Move(41, f, "AS"), ""},
      {Move(42, f, "S"), ""},
      {Move(45, f), ""},
      {"40,0*", ""},
      {Move(43, f), "Error in Argument Count"},
      {Move(43, f, "8,1"), "Error in Argument Count"},
      {Move(46, f, "9"), "Error in Argument Count"},
      {Move(46, After(f, 1), "9"), ""},
  };
  for (const Case& c : biddingCases) EXPECT_EQ(bidding.Send(c.input), c.reply) << c.input;
  // All the cases ran in this one room, so this also shows that no refused move used up the turn.
  EXPECT_EQ(bidding.awaited, f) << "nothing moved on";

  Room trump(6);
  const int t = trump.awaited;
  trump.Send(Move(43, t, "13"));
  EXPECT_EQ(trump.Send(Move(42, t, "X")), "23," + std::to_string(t)) << "asked again";
  EXPECT_EQ(trump.Send(Move(42, t, "Spades")), "23," + std::to_string(t))
      << "the WiFi long form is LocalSpades";
  EXPECT_TRUE(Holds(trump.Send(Move(42, t, "LocalDiamonds")), "42," + std::to_string(t) + ",D"));

  Room play(7);
  const int d = DeclareAndLead(play);
  const std::string lead = play.hands[d].front();
  std::string missing;
  for (const auto& hand : play.hands) {
    // Picks a card from another seat's hand, which the declarer cannot hold because each card is
    // dealt once. Hands are told apart by address, not by content.
    if (&hand != &play.hands[d]) missing = hand.front();
  }
  // The last field gives the reason: 0 for a card that is not in the hand or is no card at all, 1
  // for failing to follow suit.
  EXPECT_EQ(play.Send(Move(41, d, missing)), "92," + std::to_string(d) + ",0");
  EXPECT_EQ(play.Send(Move(41, d, "ZZ")), "92," + std::to_string(d) + ",0");
  EXPECT_EQ(play.Send(Move(45, d)), "") << "no claim without an offer";
  EXPECT_EQ(play.Send(Move(41, After(d, 1), play.hands[After(d, 1)].front())), "") << "not on turn";
  EXPECT_TRUE(Holds(play.Send(Move(41, d, lead)), "41," + std::to_string(d) + "," + lead));

  const int next = After(d, 1);
  // The suit is the last character, because a ten has two digits before it.
  const char led = lead.back();
  const auto& hand = play.hands[next];
  const bool canFollow =
      std::any_of(hand.begin(), hand.end(), [led](const std::string& c) { return c.back() == led; });
  const auto offSuit =
      std::find_if(hand.begin(), hand.end(), [led](const std::string& c) { return c.back() != led; });
  // The rule can be tested only if this seat holds both a card of the led suit and one of another.
  // Without the led suit any card is allowed, so the check is skipped for such a deal.
  if (canFollow && offSuit != hand.end()) {
    EXPECT_EQ(play.Send(Move(41, next, *offSuit)), "92," + std::to_string(next) + ",1") << "must follow suit";
  }
}

}  // namespace
}  // namespace dovrin
