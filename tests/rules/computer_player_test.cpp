// The computer player's bids, trump, claim test and card choice on hands and tricks set up by hand.
#include <gtest/gtest.h>

#include "rules/cards/EUtilities.h"
#include "rules/game/EPlayer.h"

namespace dovrin {
namespace {

/// One seat at a table whose contract and tricks a test writes directly.
struct Seat {
  // The player is handed the addresses of this Seat's own history and contract, which is how
  // tricks and contracts written after construction reach its decisions. A copied Seat's player
  // would still refer to the first one's members, so the tests build each Seat in place.
  explicit Seat(int seat, std::initializer_list<const char*> cards) {
    player.Reset(seat, &history, &contract);
    int slot = 0;
    for (const char* code : cards) player.getHand().SetCard(slot++, ECard(code));
  }
  /// Puts a trick in place: the leader and the cards so far in order of play; it becomes the trick in play.
  void Trick(int index, int leader, std::initializer_list<const char*> cards) {
    // This also moves the current round, so tricks have to be set in order: the last call decides
    // which one the player is asked about.
    history.setRoundNumber(index);
    history.setRoundInitiator(index, leader);
    int seat = leader;
    // Seats wrap round after 3: a leader of 3 with two cards fills seats 3 and 0. Fewer than four
    // cards leave the trick open for the next seat.
    for (const char* code : cards) history.setPlayerCard(index, seat, ECard(code)), seat = (seat + 1) % 4;
  }
  void Contract(int owner, int suit, int value = 8) {
    contract.owner = owner;
    contract.suit = suit;
    contract.value = value;
  }

  // The history and the contract are declared ahead of the player, so they are destroyed after it
  // and its pointers stay valid for its whole life.
  EHistoryManager history;
  EDovrin contract;
  EPlayer player;
};

// A long trump suit headed by the ace counts its small cards as well: eight spades with A K Q make
// 8 tricks, and without the king one fewer. In a short trump suit such as A K 2 the small card
// adds nothing. In a side suit a king needs a second card beside it to count.
TEST(ComputerBidding, CountsTricksOfASuit) {
  struct Case {
    std::initializer_list<const char*> cards;
    bool asTrump;
    int tricks;
  } cases[] = {
      {{"AS", "KS", "QS", "6S", "5S", "4S", "3S", "2S"}, true, 8},
      {{"AS", "QS", "JS", "6S", "5S", "4S", "3S", "2S"}, true, 7},
      {{"KS", "QS", "7S", "6S", "5S", "4S", "3S", "2S"}, true, 3},  // no ace: only K, Q, 7 count
      {{"AS", "KS", "2S"}, true, 2},
      {{"AS"}, false, 1},
      {{"KS"}, false, 0},  // a bare king
      {{"KS", "2S"}, false, 1},
      {{"QS", "2S"}, false, 0},
      {{"AS", "KS", "QS"}, false, 3},
  };
  for (const Case& c : cases) {
    Seat seat(0, c.cards);
    EXPECT_EQ(seat.player.NumWinsForSuit(kSpades, c.asTrump), c.tricks) << *c.cards.begin() << c.asTrump;
  }
}

TEST(ComputerBidding, BidsFromItsEstimateAndTheOthersBids) {
  // Five tricks whichever suit is trump; clubs is the first suit that reaches them.
  const std::initializer_list<const char*> fiveTricks = {"AS", "KS", "QS", "AH", "AD", "2C", "3C",
                                                         "4C", "5C", "6C", "7C", "2H", "3H"};
  // Copying an initializer_list does not copy its elements, so both named lists have to outlive
  // the table of cases that refers to them.
  const std::initializer_list<const char*> nothing = {"2S", "3S", "4S", "2H", "3H", "4H", "5H",
                                                      "2D", "3D", "4D", "2C", "3C", "4C"};
  // The estimate is 5 + 3 = 8. It is enough to go over an opponent's 7, but topping an opponent's
  // 8 would take 9, and the seat passes. A partner's bid changes the limit: after the partner's 8
  // and an opponent's 9 the seat goes to 10, above its own estimate.
  struct Case {
    const char* title;
    std::initializer_list<const char*> cards;
    int partner, left, right;
    int bid;
  } cases[] = {
      {"estimate plus three", fiveTricks, kNotYetBid, kNotYetBid, kNotYetBid, 8},
      {"a weak hand passes", nothing, kNotYetBid, kNotYetBid, kNotYetBid, kPass},
      {"over an opponent by one", fiveTricks, kNotYetBid, 7, kNotYetBid, 8},
      {"partner 8, opponents passed", fiveTricks, 8, kPass, kPass, kPass},
      {"partner 8, left 9: overcalls to 10", fiveTricks, 8, 9, kPass, 10},
      {"partner holds the highest bid", fiveTricks, 9, kPass, 8, kPass},
      {"an opponent bid at the estimate", fiveTricks, kNotYetBid, kNotYetBid, 8, kPass},
  };
  for (const Case& c : cases) {
    Seat seat(0, c.cards);
    seat.player.otlob(c.partner, c.left, c.right);
    EXPECT_EQ(seat.player.getBets().currentBid, c.bid) << c.title;
  }
  // The same hand passes in the table above, yet a suit is still recorded, so currentBidSuit alone
  // does not tell whether the seat has bid.
  Seat weak(0, nothing);
  weak.player.otlob(kNotYetBid, kNotYetBid, kNotYetBid);
  EXPECT_EQ(weak.player.getBets().currentBidSuit, kClubs) << "clubs when no suit takes a trick";
  // Eight hearts from the ace down, A K in both spades and diamonds and the ace of clubs come to 8
  // + 2 + 2 + 1 = 13 tricks, the whole hand.
  Seat strong(0, {"AH", "KH", "QH", "JH", "10H", "9H", "8H", "7H", "AS", "KS", "AD", "KD", "AC"});
  strong.player.otlob(kNotYetBid, kNotYetBid, kNotYetBid);
  EXPECT_EQ(strong.player.getBets().currentBid, kGrandBid);
  EXPECT_EQ(strong.player.getBets().currentBidSuit, kHearts);
}

TEST(ComputerClaim, OnlyWithEveryTrumpAndTheTopCards) {
  // Seven tricks gone, among them all the spades below the nine and every other trump but this seat's.
  Seat seat(0, {"AS", "KS", "QS", "JS", "10S", "9S"});
  seat.Contract(0, kSpades);
  const char* tricks[][4] = {{"2S", "3S", "4S", "5S"}, {"6S", "7S", "8S", "2H"}, {"2C", "3C", "4C", "5C"},
                             {"2D", "3D", "4D", "5D"}, {"6D", "7D", "8D", "9D"}, {"3H", "4H", "5H", "6H"},
                             {"6C", "7C", "8C", "9C"}};
  for (int index = 0; index < 7; ++index) {
    seat.Trick(index, 0, {tricks[index][0], tricks[index][1], tricks[index][2], tricks[index][3]});
  }
  // Rounds count from 0, so this is the eighth trick, still without a card. Without this step the
  // seventh trick, already full, would remain the one in play.
  seat.history.setRoundNumber(7);
  EXPECT_TRUE(seat.player.CanWinEverything());

  // Seven spades played and five held make twelve, which leaves the 9 unaccounted for. The queen
  // of hearts is no sure winner either, as neither the king nor the ace of hearts has been played.
  Seat sideSuit(0, {"AS", "KS", "QS", "JS", "10S", "QH"});
  sideSuit.Contract(0, kSpades);
  for (int index = 0; index < 7; ++index) {
    sideSuit.Trick(index, 0, {tricks[index][0], tricks[index][1], tricks[index][2], tricks[index][3]});
  }
  sideSuit.history.setRoundNumber(7);
  EXPECT_FALSE(sideSuit.player.CanWinEverything()) << "the 9 of spades may still be out";
}

TEST(ComputerCards, DeclarerLeadsItsTopTrump) {
  Seat seat(0, {"AS", "KS", "3S", "4D", "5D", "6D", "7D", "8D", "4H", "5H", "6H", "7C", "8C"});
  seat.Contract(0, kSpades);
  // An empty trick led by the seat itself puts it on lead.
  seat.Trick(0, 0, {});
  // On the scale of the suit strength test below, spades A K 3 weigh 4 + 3 + 0.25 = 7.25, just
  // over 7 and so in the top level.
  EXPECT_EQ(seat.player.GetMyDovrinStrength(), 4);
  EXPECT_EQ(seat.player.PickCardToPlayAI(), ECard("AS"));
}

TEST(ComputerCards, SuitStrengthWeighsTheTopCardsStillOut) {
  // Nothing played and three others with trumps: the ace weighs 4, the king 3, the queen 2, the jack 1 and
  // every lower card a quarter. The strength is 1 up to 3, 2 up to 5, 3 up to 7 and 4 above.
  struct Case {
    std::initializer_list<const char*> cards;
    int strength;
  } cases[] = {
      {{"2S"}, 1},       {{"KS"}, 1},       {{"KS", "2S"}, 2},       {{"AS", "JS"}, 2},
      {{"AS", "QS"}, 3}, {{"AS", "KS"}, 3}, {{"AS", "KS", "2S"}, 4}, {{"AS", "KS", "QS"}, 4},
  };
  // Several cases sit right on a limit, which still belongs to the lower level: K weighs 3 and
  // gives 1, A J weighs 5 and gives 2, A K weighs 7 and gives 3. Adding the 2 brings K to 3.25 and
  // A K to 7.25, one level up each.
  for (const Case& c : cases) {
    Seat seat(0, c.cards);
    seat.Contract(0, kSpades);
    seat.Trick(0, 0, {});
    EXPECT_EQ(seat.player.GetSuitStrength(kSpades), c.strength) << *c.cards.begin() << " " << c.cards.size();
  }

  // The weights go to the highest cards still out, not to fixed ranks. Q J now weigh 4 + 3 = 7 and
  // give 3; with nothing played they would weigh 2 + 1 = 3 and give 1.
  Seat played(0, {"QS", "JS"});
  played.Contract(0, kSpades);
  played.Trick(0, 1, {"AS", "KS"});
  EXPECT_EQ(played.player.GetSuitStrength(kSpades), 3) << "with the ace and king gone the queen weighs 4";
}

TEST(ComputerCards, SecondHandTakesTheTopCardOrStepsJustAbove) {
  struct Case {
    const char* title;
    const char* led;
    std::initializer_list<const char*> cards;
    const char* played;
  } cases[] = {
      {"holds the top card", "5H", {"AH", "7H", "2H", "3C"}, "AH"},
      {"just above the leader", "5H", {"9H", "7H", "2H", "3C"}, "7H"},
      {"not up to the king", "QH", {"KH", "3H", "2C"}, "3H"},
      {"nothing above: low", "10H", {"9H", "3H", "2C"}, "3H"},
  };
  for (const Case& c : cases) {
    Seat seat(1, c.cards);
    // Each of these hands holds hearts and no spades, so the seat has to follow suit and trumping
    // does not enter into the choice.
    seat.Contract(2, kSpades);
    seat.Trick(0, 0, {c.led});
    EXPECT_EQ(seat.player.PickCardToPlayAI(), ECard(c.played)) << c.title;
  }
}

// Partners sit two seats apart, so the ace led by seat 0 belongs to seat 2's side. The seat keeps
// its king and gives up its lowest heart.
TEST(ComputerCards, ThirdHandPlaysLowUnderItsPartnersAce) {
  Seat seat(2, {"KH", "4H", "9H", "2C"});
  seat.Contract(1, kSpades);
  seat.Trick(0, 0, {"AH", "3H"});
  EXPECT_EQ(seat.player.PickCardToPlayAI(), ECard("4H"));
}

TEST(ComputerCards, LastHand) {
  EUtilities::Seed(5);
  // Seat 3 plays last, so the trick is settled by its card. Its partner is seat 1: the king of
  // hearts in the middle of a trick is on its side, while the 4 of spades or the 10 of hearts from
  // seat 2 has to be beaten.
  struct Case {
    const char* title;
    std::initializer_list<const char*> trick;  // led by seat 0, then seats 1 and 2
    std::initializer_list<const char*> cards;
    const char* played;
  } cases[] = {
      {"partner winning: lowest of the suit", {"5H", "KH", "7H"}, {"AH", "2H", "3C"}, "2H"},
      {"overtrumps just above", {"5H", "6H", "4S"}, {"6S", "9S", "AS", "3D"}, "6S"},
      {"only the ace above: discards", {"5H", "6H", "4S"}, {"2S", "AS", "3D"}, "3D"},
      {"partner winning, only trumps: lowest trump", {"5H", "KH", "7H"}, {"9S", "3S", "QS"}, "3S"},
      {"takes the trick just above", {"5H", "8H", "10H"}, {"AH", "JH", "2H"}, "JH"},
  };
  for (const Case& c : cases) {
    Seat seat(3, c.cards);
    seat.Contract(0, kSpades);
    // A hand without hearts may trump or discard. Against the 4 of spades the 6 is enough, but
    // when the 2 is too low and only the ace would win, the ace is kept and the diamond goes.
    seat.Trick(0, 0, c.trick);
    EXPECT_EQ(seat.player.PickCardToPlayAI(), ECard(c.played)) << c.title;
  }
}

TEST(ComputerKnowledge, ShownOutAndBarelyAbove) {
  Seat seat(0, {"2H", "9H", "KH", "AH", "3C"});
  seat.Contract(1, kSpades);
  // Play runs from seat 1 to seats 2, 3 and 0, so the 7 of spades is seat 2's, and "00" leaves
  // this seat's own place empty.
  seat.Trick(0, 1, {"5D", "7S", "6D", "00"});
  seat.Trick(1, 3, {"4C"});
  EXPECT_TRUE(seat.player.PlayerOutOfSuit(2, kDiamonds)) << "seat 2 trumped a diamond lead";
  EXPECT_FALSE(seat.player.PlayerOutOfSuit(1, kDiamonds));
  EXPECT_FALSE(seat.player.PlayerOutOfSuit(0, kClubs)) << "this seat holds a club";
  EXPECT_TRUE(seat.player.PlayerDidVelkan(2, 0));
  EXPECT_EQ(seat.player.Barely2i3la(ECard("3H")), ECard("9H"));
  // The king is a possible answer here, although second hand in the test above holds it back over
  // a queen.
  EXPECT_EQ(seat.player.Barely2i3la(ECard("QH")), ECard("KH"));
  EXPECT_TRUE(seat.player.Barely2i3la(ECard("KH")).IsEmpty()) << "never the ace";
  EXPECT_TRUE(seat.player.Barely2i3la(ECard("AH")).IsEmpty());
  EXPECT_TRUE(seat.player.PartnersCardDominatesSuit(ECard("QH"))) << "the king and ace are here";
  // The 10, jack and queen of hearts are neither held here nor played, so another seat may still
  // beat the 8.
  EXPECT_FALSE(seat.player.PartnersCardDominatesSuit(ECard("8H")));
  EXPECT_EQ(seat.player.getNumberofOtherPlayersWithSuit(kDiamonds), 3);
}

}  // namespace
}  // namespace dovrin
