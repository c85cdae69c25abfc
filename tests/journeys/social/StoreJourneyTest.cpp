// Crystals spent by touches at one service, checked against what the service keeps: a purchase that the
// service never answers leaves the balance and the stock as they were.
#include <signal.h>

#include <string>

#include "tests/journeys/social/SocialJourney.h"

namespace dovrin::test {
namespace {

constexpr int kFaceSlap = 171;
constexpr const char* kPleaseWait = "Please Wait...";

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
