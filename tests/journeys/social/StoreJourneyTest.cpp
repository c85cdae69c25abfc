// Crystals spent by touches at one service, checked against what the service keeps: a sheesha bought in
// the store, worn and seen at the table by the other member; an Orvek level bought and seated; too few
// crystals buy nothing; a gesture bought at the table, sent to the other member, seen there and counted
// down; a purchase that the service never answers leaves the balance and the stock as they were.
#include <signal.h>

#include <string>

#include "tests/journeys/social/SocialJourney.h"

namespace dovrin::test {
namespace {

constexpr int kFaceSlap = 171;
constexpr int kMintBreeze = 168;
constexpr int kDoubleApple = 169;
constexpr const char* kPleaseWait = "Please Wait...";
constexpr const char* kItemBought =
    "Item purchased successfully! Your new purchased article can be found in \"My Stuff\" section";
constexpr const char* kOrvekBought = "Orvek Purchased Successfully!";
constexpr const char* kTooFew = "You don't have enough crystals to purchase this item";

TEST_F(SocialJourney, ASheeshaIsBoughtWornAndSeenAtTheTableByTheOther) {
  nadia_->ask("open-store");
  EXPECT_EQ(nadia_->ask("store-buy 0 168"), kPleaseWait);
  EXPECT_EQ(nadia_->ask("await-answer"), kItemBought);
  const int uses = ledger_->owned(nadiaId_, kMintBreeze);
  ASSERT_GT(uses, 0);
  nadia_->ask("await-stock 168 " + std::to_string(uses));
  nadia_->ask("close-message");
  nadia_->ask("close-store");
  EXPECT_EQ(nadia_->ask("create-wearing 168"), "168") << "the sheesha page wears what the member owns";
  rami_->ask("instant");
  rami_->ask("sit 2");
  EXPECT_EQ(rami_->ask("sheesha-of Nadia"), "168");
}

TEST_F(SocialJourney, AnOrvekLevelIsBoughtAndSeated) {
  nadia_->ask("open-store");
  EXPECT_EQ(nadia_->ask("store-buy 3 505"), kPleaseWait);
  EXPECT_EQ(nadia_->ask("await-answer"), kOrvekBought);
  nadia_->ask("close-message");
  nadia_->ask("close-store");
  nadia_->ask("create");
  // The table seats the basic computer player on its own, the lowest free seat first: the last is chosen.
  EXPECT_EQ(nadia_->ask("seat-orvek 2 3"), "505");
}

/// The service holds fewer crystals than the app last heard of: the first purchase still goes through and
/// brings the balance the app keeps down to what is left, which is too few for the next one.
TEST_F(SocialJourney, TooFewCrystalsBuyNothing) {
  for (const int product : {183, 182, 170, 170}) ASSERT_TRUE(ledger_->buy(nadiaId_, product));
  ASSERT_EQ(ledger_->crystals(nadiaId_), "60");
  nadia_->ask("open-store");
  EXPECT_EQ(nadia_->ask("store-buy 0 169"), kPleaseWait);
  EXPECT_EQ(nadia_->ask("await-answer"), kItemBought);
  nadia_->ask("await-balance 25");
  const int uses = ledger_->owned(nadiaId_, kDoubleApple);
  nadia_->ask("await-stock 169 " + std::to_string(uses));
  nadia_->ask("close-message");
  EXPECT_EQ(nadia_->ask("store-buy 0 169"), kTooFew);
  nadia_->ask("close-message");
  EXPECT_EQ(nadia_->ask("await-answer"), "");
  EXPECT_EQ(nadia_->ask("balance"), "25");
  EXPECT_EQ(nadia_->ask("stock 169"), std::to_string(uses));
  EXPECT_EQ(ledger_->crystals(nadiaId_), "25");
  EXPECT_EQ(ledger_->owned(nadiaId_, kDoubleApple), uses);
}

TEST_F(SocialJourney, AGestureIsBoughtSentSeenByTheOtherAndCountedDown) {
  ASSERT_NO_FATAL_FAILURE(seatBoth());
  const int crystals = std::stoi(ledger_->crystals(nadiaId_));
  EXPECT_EQ(nadia_->ask("stock 171"), "0");
  EXPECT_EQ(nadia_->ask("gesture-buy 171"), kPleaseWait);
  EXPECT_EQ(nadia_->ask("await-answer"), "") << "a gesture bought at the table says nothing more";
  const int bought = ledger_->owned(nadiaId_, kFaceSlap);
  ASSERT_GT(bought, 0);
  EXPECT_LT(std::stoi(ledger_->crystals(nadiaId_)), crystals);
  nadia_->ask("await-stock 171 " + std::to_string(bought));

  const std::string seat = nadia_->ask("seat-of " + std::string(kArabicName));
  nadia_->ask("gesture-send 171 " + seat);
  EXPECT_EQ(rami_->ask("await-gesture 171"), "171");
  nadia_->ask("await-stock 171 " + std::to_string(bought - 1));
  EXPECT_EQ(ledger_->owned(nadiaId_, kFaceSlap), bought - 1);
}

/// The service is held still once the purchase has gone out and dies before it answers: the table's
/// connection goes with it, and the member is asked to reconnect.
TEST_F(SocialJourney, APurchaseTheServiceNeverAnswersLeavesBalanceAndStockAsTheyWere) {
  nadia_->ask("create");
  const std::string crystals = nadia_->ask("balance");
  const std::string atService = ledger_->crystals(nadiaId_);
  nadia_->ask("messages");
  ASSERT_EQ(::kill(service_->pid(), SIGSTOP), 0);
  EXPECT_EQ(nadia_->ask("gesture-buy 171"), kPleaseWait);
  service_->kill();
  nadia_->ask("await-lost");
  nadia_->ask("await-answer");
  const std::string said = nadia_->ask("messages");
  EXPECT_EQ(said.find("success"), std::string::npos) << said;
  EXPECT_NE(nadia_->ask("message"), kPleaseWait);
  EXPECT_EQ(nadia_->ask("balance"), crystals);
  EXPECT_EQ(nadia_->ask("stock 171"), "0");
  ASSERT_TRUE(service_->start());
  EXPECT_EQ(ledger_->crystals(nadiaId_), atService);
  EXPECT_EQ(ledger_->owned(nadiaId_, kFaceSlap), 0);
  nadia_->ask("reconnect");
}

}  // namespace
}  // namespace dovrin::test
