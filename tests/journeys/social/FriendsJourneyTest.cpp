// Friends made, listed, invited and removed by touches between two members' apps at one service: a
// friend request by an Arabic nickname, answered from the other's bell, and the new friend invited from
// a table, who accepts and sits there; the strip with online friends first; a friend removed after a
// question. The member's notification lists are asked for after login and as a table is made, and the
// menu lists the friends each time it is built, which it is behind every new table.
#include <string>
#include <vector>

#include "tests/journeys/social/SocialJourney.h"

namespace dovrin::test {
namespace {

constexpr const char* kRequestSent = "Friend request sent";
constexpr const char* kRefused = "Friend request already sent / Nickname Not Found";
constexpr const char* kInviteSent = "Game invite has been sent";
/// A free seat of the table, as the invited member's table numbers it.
constexpr int kFreeSeat = 2;

TEST_F(SocialJourney, AFriendRequestByAnArabicNicknameIsAcceptedAndTheFriendInvitedToTheTableSitsThere) {
  EXPECT_EQ(nadia_->ask("friends 0"), "");
  EXPECT_EQ(nadia_->ask("add-friend " + std::string(kArabicName)), kRequestSent);
  EXPECT_EQ(nadia_->ask("add-friend " + std::string(kArabicName)), kRefused) << "one request waits at a time";
  rami_->ask("create");
  rami_->ask("await-bell 1");
  const std::string rows = rami_->ask("notifications");
  EXPECT_NE(rows.find("Nadia"), std::string::npos) << rows;
  rami_->ask("accept-row Nadia");
  EXPECT_EQ(ledger_->friendsOf(ramiId_), std::vector<std::string>{"Nadia"});
  EXPECT_EQ(ledger_->friendsOf(nadiaId_), std::vector<std::string>{kArabicName});
  rami_->ask("await-bell 0");
  rami_->ask("close-notifications");

  rami_->ask("open-friends-list");
  EXPECT_EQ(rami_->ask("friends 1"), "Nadia:online");
  EXPECT_EQ(rami_->ask("invite Nadia"), kInviteSent);
  nadia_->ask("await-bell 1");
  nadia_->ask("accept-row game");
  nadia_->ask("await-table");
  EXPECT_EQ(nadia_->ask("seat"), "-1") << "the friend arrives watching, as every newcomer does";
  nadia_->ask("sit " + std::to_string(kFreeSeat));
  EXPECT_NE(nadia_->ask("seat"), "-1") << "the friend sits at the table";
  EXPECT_NE(rami_->ask("seat-of Nadia"), "");
}

/// Two more members ask Nadia, one of them long away; she accepts both, and the list puts the one who is
/// about first though the service lists the other first.
TEST_F(SocialJourney, TheFriendsListShowsOnlineFriendsFirst) {
  const std::string layla = ledger_->registerMember("Layla");
  const std::string karim = ledger_->registerMember("Karim");
  ASSERT_TRUE(ledger_->askFriendship(layla, "Nadia"));
  ASSERT_TRUE(ledger_->askFriendship(karim, "Nadia"));
  ASSERT_TRUE(ledger_->setAway(layla));
  nadia_->ask("create");
  nadia_->ask("await-bell 2");
  nadia_->ask("accept-row Layla");
  nadia_->ask("accept-row Karim");
  EXPECT_EQ(ledger_->friendsOf(nadiaId_), (std::vector<std::string>{"Layla", "Karim"}));
  nadia_->ask("close-notifications");
  nadia_->ask("open-friends-list");
  EXPECT_EQ(nadia_->ask("friends 2"), "Karim:online,Layla:offline");
  nadia_->ask("close-list");
}

TEST_F(SocialJourney, AFriendIsRemovedFromTheStripAfterAQuestion) {
  ASSERT_TRUE(ledger_->befriend(nadiaId_, ramiId_, kArabicName));
  rami_->ask("create");
  rami_->ask("leave");
  EXPECT_EQ(rami_->ask("friends 1"), "Nadia:online");
  const std::string question = rami_->ask("delete-friend Nadia");
  EXPECT_NE(question.find("Nadia"), std::string::npos) << question;
  EXPECT_EQ(rami_->ask("friends 0"), "");
  EXPECT_TRUE(ledger_->friendsOf(ramiId_).empty());
  EXPECT_TRUE(ledger_->friendsOf(nadiaId_).empty()) << "both lose the other";
}

}  // namespace
}  // namespace dovrin::test
