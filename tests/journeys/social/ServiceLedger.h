// What the web service of a journey keeps about its members, read and changed over loopback as the app's
// requests would: a member's crystals and closet, friends and friend requests. The journeys check the
// apps against it, and set up what a journey needs before the apps see it. The one thing no request does,
// letting a member be away for the minutes after which the service lists it offline, is written into the
// service's store directly.
#pragma once

#include <httplib.h>

#include <string>
#include <vector>

namespace dovrin::test {

class ServiceLedger {
 public:
  /// The web service on that loopback port, keeping its members in that data folder.
  ServiceLedger(int port, std::string dataDir);

  /// The member's crystals, as its private profile says; empty when the service does not answer.
  std::string crystals(const std::string& member);
  /// How many uses of the product the member's closet holds, 0 for none.
  int owned(const std::string& member, int product);
  /// The nicknames of the member's friends, in the service's order.
  std::vector<std::string> friendsOf(const std::string& member);
  /// The member buys the product with crystals; false when the service refuses.
  bool buy(const std::string& member, int product);
  /// A new member, registered with that nickname, who has never used the app; its id.
  std::string registerMember(const std::string& nickname);
  /// One member asks another, named by nickname, and that one accepts.
  bool befriend(const std::string& asker, const std::string& accepter, const std::string& accepterName);
  /// One member asks another, named by nickname; false when the service refuses.
  bool askFriendship(const std::string& asker, const std::string& nickname);
  /// The member was last active long ago, so that its friends see it offline.
  bool setAway(const std::string& member);

 private:
  httplib::Client client_;
  std::string dataDir_;
};

}  // namespace dovrin::test
