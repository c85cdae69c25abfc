// Cards, hands and the text helpers, as tables of known answers.
#include <gtest/gtest.h>

#include "rules/cards/EHand.h"
#include "rules/cards/EUtilities.h"

namespace dovrin {
namespace {

/// A hand from card codes; the remaining slots stay empty.
EHand MakeHand(std::initializer_list<const char*> codes) {
  EHand hand;
  int slot = 0;
  // Cards go into slots in the order written, so a test that looks a card up by its slot has to
  // sort the hand first or count along its own list.
  for (const char* code : codes) hand.SetCard(slot++, ECard(code));
  return hand;
}

// The last character gives the suit and what stands before it the rank, and the two are judged
// apart. "1H" keeps its hearts but gets value 0 and prints as "0H"; "ZZ" fails on both counts and
// prints as "00". Suit letters and the ranks j, q and k are read in either case.
TEST(Card, ParsesAndPrintsCodes) {
  struct Case {
    const char* code;
    int suit, value;
    const char* printed;
  } cases[] = {
      {"10H", kHearts, 10, "10H"},    {"AS", kSpades, kAce, "AS"},   {"2C", kClubs, 2, "2C"},
      {"jd", kDiamonds, kJack, "JD"}, {"qH", kHearts, kQueen, "QH"}, {"ks", kSpades, kKing, "KS"},
      {"aH", kHearts, 0, "0H"},  // a lower-case ace is no rank
      {"1H", kHearts, 0, "0H"},       {"ZZ", kNoSuit, 0, "00"},      {"H", kHearts, 0, "0H"},
      {"", kNoSuit, 0, "00"},         {"11S", kSpades, 0, "0S"},
  };
  for (const Case& c : cases) {
    const ECard card(c.code);
    EXPECT_EQ(card.suit, c.suit) << c.code;
    EXPECT_EQ(card.value, c.value) << c.code;
    EXPECT_EQ(card.ToStringCard(), c.printed) << c.code;
  }
  EXPECT_TRUE(ECard("ZZ").IsEmpty());
  EXPECT_EQ(ECard().ToStringCard(), "00");
}

// A number is the card's value plus 15 for each suit below its own, with the ace counted as 14.
// The ace of clubs is 14 + 15 = 29 and the two of hearts 2 + 30 = 32, so plain integer order sorts
// by suit first and then by rank.
TEST(Card, NumberFormSortsDiamondsClubsHeartsSpades) {
  struct Case {
    const char* code;
    int number;
  } cases[] = {{"2D", 2}, {"AD", 14}, {"2C", 17}, {"AC", 29}, {"2H", 32}, {"AH", 44}, {"2S", 47}, {"AS", 59}};
  for (const Case& c : cases) {
    EXPECT_EQ(ECard(c.code).ToNumber(), c.number) << c.code;
    EXPECT_EQ(ECard::ToCard(c.number), ECard(c.code)) << c.number;
  }
  // No real card has a negative number, since they run from 2 to 59, so -1 marks the empty card
  // without a clash.
  EXPECT_EQ(ECard().ToNumber(), -1);
}

TEST(Hand, SortsAndFindsCards) {
  EHand hand = MakeHand({"AS", "2C", "10H", "KD", "3S", "2D", "QC", "JH", "4D", "5S", "9C", "8H", "7D"});
  hand.Sort();
  std::string text;
  hand.ToStringHand(text);
  EXPECT_EQ(text, "2D,4D,7D,KD,2C,9C,QC,8H,10H,JH,3S,5S,AS");
  EXPECT_EQ(hand.getCardIndex(ECard("AS")), 12);
  // The argument is a slot, not a card. After the sort the ace of spades is the highest of
  // thirteen cards and so sits in slot 12.
  hand.RemoveCardFromHand(12);
  EXPECT_FALSE(hand.IsCardInHand(ECard("AS")));
  EXPECT_EQ(hand.getSuitCount(kNoSuit), 1) << "the played slot is empty and keeps its place";
  // The sum adds the card values of one suit, with the king as 13: 2 + 4 + 7 + 13 = 26. Taking the
  // spade out leaves it unchanged.
  EXPECT_EQ(hand.getSum(kDiamonds), 2 + 4 + 7 + 13);
}

TEST(Hand, AnswersTheComputerPlayersQueries) {
  const EHand hand =
      MakeHand({"2S", "5S", "9S", "JS", "KS", "3H", "6H", "8H", "QH", "AH", "4C", "7C", "10C"});
  EXPECT_EQ(hand.getWeakestCard(kSpades), ECard("2S"));
  EXPECT_EQ(hand.getStrongestCard(kHearts), ECard("AH"));
  // A suit the hand does not hold is answered with the empty card, so a caller has to test IsEmpty
  // before it plays the result.
  EXPECT_TRUE(hand.getStrongestCard(kDiamonds).IsEmpty());
  EXPECT_TRUE(hand.getWeakestCard(kNoSuit).IsEmpty());
  // Spades 2 5 9 J K: mean 8, not held, so the lowest above it.
  EXPECT_EQ(hand.getAverageCard(kSpades), ECard("9S"));
  // Clubs 4 7 10: mean 7, held.
  EXPECT_EQ(hand.getAverageCard(kClubs), ECard("7C"));
  // With no diamonds there is no mean to take, and the answer is the empty card again.
  EXPECT_TRUE(hand.getAverageCard(kDiamonds).IsEmpty());
  // Hearts 2, 3 and A: mean 6, not held, so the lowest above it.
  EXPECT_EQ(MakeHand({"2H", "3H", "AH"}).getAverageCard(kHearts), ECard("AH"));
  // Five spades, five hearts, three clubs: the longest, lowest suit first.
  EXPECT_EQ(hand.GetSuitWithLeastCount(kNoSuit, kNoSuit, kNoSuit), kHearts);
  // The arguments are suits to leave out. Without hearts the five spades are the longest suit
  // left; with hearts, spades and clubs all left out only diamonds remain, and as none are held
  // the answer is kNoSuit.
  EXPECT_EQ(hand.GetSuitWithLeastCount(kHearts, kNoSuit, kNoSuit), kSpades);
  EXPECT_EQ(hand.GetSuitWithLeastCount(kHearts, kSpades, kClubs), kNoSuit);
}

TEST(Hand, RandomSuitIsHeldAndNeverTheExcludedOne) {
  EUtilities::Seed(3);
  const EHand trumps = MakeHand({"2S", "5S", "AS"});
  EXPECT_EQ(trumps.GetRandomSuitInHand(kSpades), kNoSuit);
  EXPECT_EQ(trumps.GetRandomSuitInHand(kNoSuit), kSpades);
  EXPECT_EQ(EHand().GetRandomSuitInHand(kNoSuit), kNoSuit);
  const EHand mixed = MakeHand({"2S", "5H", "AD"});
  // Each suit is held once, so a draw that ignored the exclusion would be expected to give hearts
  // within fifty tries.
  for (int draw = 0; draw < 50; ++draw) {
    const int suit = mixed.GetRandomSuitInHand(kHearts);
    EXPECT_TRUE(suit == kSpades || suit == kDiamonds) << suit;
  }
  // Three spades leave the other slots empty, and those do not count as a second suit.
  EXPECT_TRUE(trumps.IsThisOnlySuitInHand(kSpades));
  EXPECT_FALSE(mixed.IsThisOnlySuitInHand(kSpades));
}

// Fields are trimmed and blank ones dropped, so later fields move up: "43,,1, 8 ," gives three
// fields, with 1 in second place. Splitting at "*" leaves the commas alone, which lets a batch be
// cut into messages first and each message into fields afterwards.
TEST(Utilities, SplitsLikeTheProtocolTokenizer) {
  struct Case {
    const char* text;
    const char* separators;
    std::vector<std::string> fields;
  } cases[] = {
      {"43,1,8", ",", {"43", "1", "8"}},
      {"43,,1, 8 ,", ",", {"43", "1", "8"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {"43,0,8*41,0,AS*", "*", {"43,0,8", "41,0,AS"}},
      {" a ;\tb\n", ";", {"a", "b"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> fields;
    EUtilities::Split(c.text, fields, c.separators);
    EXPECT_EQ(fields, c.fields) << c.text;
  }
}

// Reading skips leading blanks, stops at the first character that is no digit and gives 0 if no
// number was found. Values beyond an int are held at its limits. The lowest int is written as a
// subtraction because 2147483648 itself does not fit an int.
TEST(Utilities, ReadsNumbersAndSuits) {
  struct Case {
    const char* text;
    int value;
  } numbers[] = {{"8", 8},
                 {"-1", -1},
                 {" 12x", 12},
                 {"x12", 0},
                 {"", 0},
                 {"99999999999", 2147483647},
                 {"-99999999999", -2147483647 - 1}};
  for (const Case& c : numbers) EXPECT_EQ(EUtilities::GetIntVal(c.text), c.value) << c.text;
  EXPECT_EQ(EUtilities::ToCardSuit("s"), kSpades);
  EXPECT_EQ(EUtilities::ToCardSuit("D"), kDiamonds);
  EXPECT_EQ(EUtilities::ToCardSuit("h"), kHearts);
  // An unknown letter reads as clubs here, whereas a card code with an unknown suit letter gets
  // kNoSuit.
  EXPECT_EQ(EUtilities::ToCardSuit("x"), kClubs);
  EXPECT_EQ(EUtilities::ToStringSuit(kNoSuit), "0");
  EXPECT_EQ(EUtilities::trim("  ab \t"), "ab");
  EXPECT_EQ(EUtilities::trimLeft("xxab", "x"), "ab");
  EXPECT_EQ(EUtilities::trimRight("abyy", "y"), "ab");
}

TEST(Utilities, RandomIntTakesItsBoundsInEitherOrder) {
  EUtilities::Seed(9);
  // Both bounds can be drawn, so there are five possible values, and two hundred draws should hit
  // each of them at least once.
  bool seen[5] = {};
  for (int draw = 0; draw < 200; ++draw) {
    const int value = EUtilities::RandomInt(4, 0);
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 4);
    seen[value] = true;
  }
  for (const bool hit : seen) EXPECT_TRUE(hit);
  EUtilities::Seed(42);
  const int first = EUtilities::RandomInt(0, 51);
  EUtilities::Seed(42);
  EXPECT_EQ(EUtilities::RandomInt(0, 51), first) << "a seed replays the draws";
}

}  // namespace
}  // namespace dovrin
