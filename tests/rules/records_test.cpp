// Tricks, the played-card queries and the scoring of a hand.
#include <gtest/gtest.h>

#include "rules/cards/EUtilities.h"
#include "rules/game/EHistoryManager.h"
#include "rules/game/EScoreKeeper.h"
#include "rules/game/ESingleGameManager.h"

namespace dovrin {
namespace {

// Checks the rules by building small positions by hand and comparing each result with a worked
// value. The trick, history and score tests fill their objects directly through setters, with no
// game running, so a failure points at the one class. The deck tests go through a game manager
// instead and check what holds for a whole deal. No test shares state with another. In the tricks
// made here, a card's place in the array is its seat, not its turn to play, and "00" stands for no
// card.
ERound MakeTrick(int leader, std::array<const char*, 4> cards) {
  ERound trick;
  trick.setRoundInitiator(leader);
  for (int seat = 0; seat < kSeatCount; ++seat) trick.SetPlayerCard(seat, ECard(cards[seat]));
  return trick;
}

// The led suit comes from the leader's seat and not from the first card listed. In "no trump
// named" seat 2 leads JH, so KH at seat 3 wins, while AS at seat 1 counts for nothing. In "highest
// trump among two" 10C beats 3C and also KH of the led suit.
TEST(Trick, TheHighestTrumpWinsElseTheHighestOfTheLedSuit) {
  struct Case {
    const char* title;
    int leader, trump;
    std::array<const char*, 4> cards;
    int winner;
  } cases[] = {
      {"a low trump beats the led ace", 0, kSpades, {"5H", "2S", "AH", "9H"}, 1},
      {"a higher third suit never wins", 0, kSpades, {"5H", "AD", "7H", "2C"}, 2},
      {"highest trump among two", 3, kClubs, {"3C", "KH", "10C", "2H"}, 2},
      {"trump led", 1, kDiamonds, {"5D", "9D", "QD", "KS"}, 2},
      {"no trump named", 2, kNoSuit, {"4S", "AS", "JH", "KH"}, 3},
      {"an empty trick", 0, kSpades, {"00", "00", "00", "00"}, kNoSeat},
  };
  for (const Case& c : cases) {
    EDovrin contract;
    contract.suit = c.trump;
    const ERound trick = MakeTrick(c.leader, c.cards);
    EXPECT_EQ(trick.getWinner(contract), c.winner) << c.title;
  }
  std::string text;
  // An empty place prints as 00 instead of being left out, so a reader can still tell a card's
  // seat by its position.
  MakeTrick(0, {"5H", "00", "AH", "10S"}).PrintCards(text);
  EXPECT_EQ(text, "5H,00,AH,10S");
}

// Trick 0 takes AS, KS and 2S, and trick 1 has only JS so far. The best spade left is therefore QS
// and the second is 10S, since JS between them has gone.
TEST(History, KnowsWhichCardsHaveGone) {
  EHistoryManager history;
  history.setRoundInitiator(0, 0);
  history.setPlayerCard(0, 0, ECard("AS"));
  history.setPlayerCard(0, 1, ECard("KS"));
  history.setPlayerCard(0, 2, ECard("2S"));
  history.setPlayerCard(0, 3, ECard("3H"));
  history.setRoundNumber(1);
  history.setRoundInitiator(1, 0);
  history.setPlayerCard(1, 0, ECard("JS"));

  EXPECT_EQ(history.getStrongestCardNotPlayed(kSpades, kCurrentRound), ECard("QS"));
  EXPECT_EQ(history.getSecondStrongestCardNotPlayed(kSpades, kCurrentRound), ECard("10S"));
  // With -1 as the last trick to look at, no play counts, so the ace and king are still the top
  // two.
  EXPECT_EQ(history.getStrongestCardNotPlayed(kSpades, -1), ECard("AS")) << "before any trick";
  EXPECT_EQ(history.getSecondStrongestCardNotPlayed(kSpades, -1), ECard("KS"));
  EXPECT_TRUE(history.cardWasPlayed(ECard("JS"), kCurrentRound));
  // The trick given as the limit is itself included: JS fell in trick 1, so a limit of 0 misses it
  // and the current round finds it.
  EXPECT_FALSE(history.cardWasPlayed(ECard("JS"), 0)) << "not before this trick";
  EXPECT_EQ(history.getSuitCount(kSpades), 4);
  EXPECT_EQ(history.getRoundSuit(0), kSpades);
  // Tricks are numbered from 0, so this number lies one past the last trick and must not be used
  // as an index.
  history.setRoundNumber(kTricksPerHand);
  EXPECT_EQ(history.getSuitCount(kSpades), 4) << "a finished hand still counts its tricks";
}

struct ScoreCase {
  const char* title;
  int owner, bid, declarerTricks, declarerTotal, otherTotal, target;
  int declarerScore, otherScore;
};

// A kept contract scores the declarers' tricks and the others nothing; a broken one costs the bid,
// and the others score the tricks they took, 13 - 8 = 5. A bid of 13 is settled against the
// target: made from 20 it gives 31 - 20 = 11, but from -5 it gives 16 and not the missing 36. When
// it is broken the others get 31 - 10 = 21, not their single trick.
TEST(Scores, ScoreAHandByTheContract) {
  const ScoreCase cases[] = {
      {"made exactly", 0, 9, 9, 0, 0, 31, 9, 0},
      {"made with overtricks", 1, 9, 12, 0, 0, 31, 12, 0},
      {"all thirteen count sixteen", 2, 9, 13, 0, 0, 31, 16, 0},
      {"broken", 3, 10, 8, 5, 5, 31, -10, 5},
      {"thirteen made reaches the target", 0, 13, 13, 20, 3, 31, 11, 0},
      {"thirteen made from below zero", 1, 13, 13, -5, 3, 31, 16, 0},
      {"thirteen broken", 0, 13, 12, 4, 10, 31, -13, 21},
  };
  for (const ScoreCase& c : cases) {
    EScoreKeeper scores;
    scores.setTargetScore(c.target);
    const int declarers = SideOf(c.owner), others = 1 - declarers;
    scores.setTotal(declarers, c.declarerTotal);
    scores.setTotal(others, c.otherTotal);
    scores.setTricks(declarers, c.declarerTricks);
    scores.setTricks(others, kTricksPerHand - c.declarerTricks);
    EDovrin contract;
    contract.owner = c.owner;
    contract.value = c.bid;
    scores.UpdateScores(contract, 1, false);
    EXPECT_EQ(scores.getHandScore(declarers), c.declarerScore) << c.title;
    EXPECT_EQ(scores.getHandScore(others), c.otherScore) << c.title;
    // The hand score is a change and not a new total: the broken case goes from 5 to 5 - 10 = -5,
    // so totals may fall below zero.
    EXPECT_EQ(scores.getTotal(declarers), c.declarerTotal + c.declarerScore) << c.title;
    EXPECT_EQ(scores.getTotal(others), c.otherTotal + c.otherScore) << c.title;
  }
}

TEST(Scores, HistoryHasARowPerHandWithoutLimit) {
  EScoreKeeper scores;
  std::string empty;
  scores.PrintScoreHistory(empty);
  EXPECT_EQ(empty, "0,0,0,0,0");

  scores.setTargetScore(31);
  EDovrin contract;
  contract.owner = 0;
  contract.value = 7;
  scores.setTricks(0, 8);
  scores.setTricks(1, 5);
  scores.UpdateScores(contract, 1, false);
  // The tricks from the first hand are still set, so the void flag alone keeps this hand from
  // scoring.
  scores.UpdateScores(contract, 2, /*isVoid=*/true);
  std::string text;
  scores.PrintScoreHistory(text);
  // The row count comes first, then four fields a hand: hand score and total for side 0, then the
  // same for side 1. The void hand reads 0,8,0,0 because the total carries on.
  EXPECT_EQ(text, "2,8,8,0,0,0,8,0,0");

  for (int hand = 3; hand <= 60; ++hand) scores.UpdateScores(contract, hand, true);
  EXPECT_EQ(scores.getHistory().size(), 60u) << "hand 51 and later keep their rows";
  EXPECT_EQ(scores.getTotal(0), 8) << "void hands change no total";
  // Reset drops the rows but keeps the target score, so a new game need not set it again.
  scores.Reset();
  EXPECT_EQ(scores.getTargetScore(), 31);
  EXPECT_TRUE(scores.getHistory().empty());
}

TEST(Deck, EveryDealHandsOutTheWholeDeckAgain) {
  // A deal that is found invalid is shuffled and dealt again over the old hands.
  EUtilities::Seed(11);
  ESingleGameManager manager;
  manager.InitializeCardDeck();
  // The deck is set up once, before the loop, so each deal after the first depends on the one
  // before it having left all cards in the deck.
  for (int deal = 0; deal < 20; ++deal) {
    manager.Shuffle(kShuffleExchanges);
    manager.Deal(deal % 4);
    uint64_t seen = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      const EHand& hand = manager.getPlayer(seat).getHand();
      for (int suit = kClubs; suit <= kSpades; ++suit) {
        int count = 0;
        // Counts the suit afresh from the slots, to catch a suit count left over from the previous
        // deal.
        for (int slot = 0; slot < kHandSize; ++slot) count += hand.getCard(slot).suit == suit;
        EXPECT_EQ(hand.getSuitCount(suit), count);
      }
      for (int slot = 0; slot < kHandSize; ++slot) {
        EXPECT_TRUE(hand.IsCardInHand(hand.getCard(slot)));
        seen |= hand.getCard(slot).Bit();
      }
    }
    // The hands have 52 slots for 52 bits, so a full mask means that no card is missing and none
    // was dealt twice.
    EXPECT_EQ(seen, (uint64_t{1} << kDeckSize) - 1) << "deal " << deal;
  }
}

TEST(Deck, AHandMayHoldTenCardsOfASuitButNotEleven) {
  ESingleGameManager manager;
  EHand ten, eleven;
  for (int slot = 0; slot < 10; ++slot) ten.SetCard(slot, ECard(kHearts, 2 + slot));
  // The spade brings this hand to eleven cards as well, so the two hands differ in their longest
  // suit and not in their size.
  ten.SetCard(10, ECard("2S"));
  for (int slot = 0; slot < 11; ++slot) eleven.SetCard(slot, ECard(kHearts, 2 + slot));
  EXPECT_TRUE(manager.HandIsValid(ten));
  EXPECT_FALSE(manager.HandIsValid(eleven));
}

}  // namespace
}  // namespace dovrin
