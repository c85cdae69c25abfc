// The requests between members against the real program: befriending through requests, the friend list
// on both sides, removing a friend, the notice of an accepted request, and the lobby's counts.

#include <string>
#include <tuple>
#include <utility>

#include "tests/platform/service/ServiceFixture.h"

namespace dovrin::service::test {
namespace {

// Plays members against the service over HTTP and reads its JSON replies. The fixture's helpers
// build their paths from member ids, so registration, which hands out those ids, has to come
// first. Inside a test the steps build on each other: a request has to be pending before it can be
// answered, and the answer decides what the friend lists and notices show next.
constexpr char kRegister[] = "/v0.1/members/?Referred=false&IsAutoVerified=true";
/// The notification kind of an accepted friend request, as the app asks for it.
constexpr char kAcceptedType[] = "9";

class Social : public ServiceFixture {
 protected:
  // autoAccept=false leaves the request pending for the other member to answer. The nickname goes
  // unescaped into the path and the JSON body, so it must be plain text without spaces or quotes.
  int askFriend(const std::string& from, const std::string& nickname) {
    return post("/v0.1/members/" + from + "/friendrequests/displayname/" + nickname + "?autoAccept=false",
                R"({"displayname":")" + nickname + R"("})")
        .status;
  }
  // `member` is the one who was asked and `requester` the one who asked; the two are not
  // interchangeable.
  int answer(const std::string& member, const std::string& requester, bool accept) {
    return put("/v0.1/members/" + member + "/friendrequests/" + requester +
               (accept ? "?Accept=true" : "?Accept=false"))
        .status;
  }
  Reply requests(const std::string& member) { return post("/v0.1/members/" + member + "/friendrequests"); }
  Reply friends(const std::string& member) { return post("/v0.1/members/" + member + "/androidfriends"); }
  Reply accepted(const std::string& member) {
    return post("/v0.1/notifications/?MemberId=" + member + "&RecordCount=10&TypeId=" + kAcceptedType +
                "&IsRead=false");
  }
};

TEST_F(Social, TwoMembersBefriendThroughARequestAndEitherCanEndIt) {
  const std::string ana = registerMember("Ana");
  const std::string bo = registerMember("Bo");
  // The nickname was registered as "Bo", so finding it has to ignore case.
  ASSERT_EQ(askFriend(ana, "BO"), 200);

  const Reply toBo = requests(bo);
  ASSERT_EQ(toBo.count("data"), 1u);
  EXPECT_EQ(textOf(toBo.item("data", 0), "MemberId"), ana);
  EXPECT_EQ(textOf(toBo.item("data", 0), "ScreenName"), "Ana");
  EXPECT_TRUE(json_is_true(json_object_get(toBo.item("data", 0), "IsIncomming")));
  const Reply fromAna = requests(ana);
  ASSERT_EQ(fromAna.count("data"), 1u);
  EXPECT_EQ(textOf(fromAna.item("data", 0), "MemberId"), bo);
  EXPECT_TRUE(json_is_false(json_object_get(fromAna.item("data", 0), "IsIncomming")));

  ASSERT_EQ(answer(bo, ana, true), 200);
  EXPECT_EQ(requests(bo).count("data"), 0u);
  // One acceptance has to put an entry on both lists, each naming the other member.
  for (const auto& [member, other, name] : {std::tuple{ana, bo, "Bo"}, std::tuple{bo, ana, "Ana"}}) {
    const Reply list = friends(member);
    ASSERT_EQ(list.count("Items"), 1u) << member;
    const json_t* entry = list.item("Items", 0);
    EXPECT_EQ(textOf(entry, "ScreenName"), name);
    EXPECT_TRUE(json_is_false(json_object_get(entry, "InGame")));
    const json_t* record = json_object_get(entry, "Member");
    EXPECT_EQ(textOf(record, "Id"), other);
    EXPECT_EQ(textOf(record, "OnlineStatus"), "1");
    EXPECT_FALSE(textOf(record, "Level").empty());
    // The friend's card shows the friend's own figures, which the app takes only as texts.
    EXPECT_EQ(textOf(record, "GamesWon"), "0");
    EXPECT_EQ(textOf(record, "GamesLost"), "0");
    EXPECT_EQ(textOf(entry, "Score"), "0");
    EXPECT_TRUE(json_is_string(json_object_get(entry, "Country")));
  }

  // The friendship has to survive a restart of the program, so it cannot live in memory alone.
  restart();
  ASSERT_EQ(friends(bo).count("Items"), 1u);
  // The app sends the removal with a doubled slash.
  ASSERT_EQ(remove("/v0.1//members/" + bo + "/friends/" + ana).status, 200);
  EXPECT_EQ(friends(ana).count("Items"), 0u);
  EXPECT_EQ(friends(bo).count("Items"), 0u);
  // Bo's removal already ended it for both, so Ana's finds nothing left to remove.
  EXPECT_EQ(remove("/v0.1//members/" + ana + "/friends/" + bo).status, 404);
}

TEST_F(Social, ARequestIsRefusedWhenItCannotLeadAnywhere) {
  const std::string cy = registerMember("Cy");
  const std::string di = registerMember("Di");
  const std::string ed = registerMember("Ed");
  // Leaves Cy's request to Di pending and makes Ed and Di friends, the two states the table below
  // starts from.
  ASSERT_EQ(askFriend(cy, "Di"), 200);
  ASSERT_EQ(askFriend(ed, "Di"), 200);
  ASSERT_EQ(answer(di, ed, true), 200);
  struct Case {
    const char* what;
    std::string from, nickname;
    int status;
  };
  // "asked back" is a conflict although it runs the other way, as one pending request covers the
  // pair. "cy" differs from Cy only in case and must be recognised as the sender, a 409 and not
  // the 404 of an unknown nickname.
  const Case kCases[] = {
      {"asked twice", cy, "Di", 409},       {"asked back", di, "Cy", 409},
      {"already friends", ed, "Di", 409},   {"to oneself", cy, "cy", 409},
      {"no such nickname", cy, "Zed", 404}, {"from no member", "77", "Di", 404},
  };
  for (const Case& each : kCases) EXPECT_EQ(askFriend(each.from, each.nickname), each.status) << each.what;

  ASSERT_EQ(answer(di, cy, false), 200);
  // A refusal uses the request up, so it cannot be accepted afterwards.
  EXPECT_EQ(answer(di, cy, true), 404);
  EXPECT_EQ(requests(cy).count("data"), 0u);
  EXPECT_EQ(friends(cy).count("Items"), 0u);
  EXPECT_EQ(accepted(cy).count("Items"), 0u);
  // The same call gave 409 while the first request was pending; after a refusal Cy may ask again.
  EXPECT_EQ(askFriend(cy, "Di"), 200);
}

TEST_F(Social, TheRequesterIsToldOfTheAcceptanceUntilItIsRead) {
  const std::string fay = registerMember("Fay");
  const std::string gus = registerMember("Gus");
  ASSERT_EQ(askFriend(fay, "Gus"), 200);
  ASSERT_EQ(answer(gus, fay, true), 200);

  const Reply notices = accepted(fay);
  EXPECT_EQ(textOf(notices.json.get(), "Total"), "1");
  ASSERT_EQ(notices.count("Items"), 1u);
  // Content is JSON written as a text inside the JSON reply, so it is parsed a second time.
  const JsonPtr content(json_loads(textOf(notices.item("Items", 0), "Content").c_str(), 0, nullptr));
  EXPECT_EQ(textOf(content.get(), "acceptorName"), "Gus");
  EXPECT_EQ(accepted(gus).count("Items"), 0u);
  // Fay has an unread notice of type 9 at this point, so an empty list shows that TypeId filters.
  const Reply missed = post("/v0.1/notifications/?MemberId=" + fay + "&RecordCount=10&TypeId=2&IsRead=false");
  EXPECT_EQ(missed.status, 200);
  EXPECT_EQ(missed.count("Items"), 0u);

  const std::string id = textOf(notices.item("Items", 0), "Id");
  ASSERT_EQ(put("/v0.1/notifications/" + id, R"({"IsRead":"true"})").status, 200);
  EXPECT_EQ(accepted(fay).count("Items"), 0u);
  // Reading a notice keeps it: it moves from the IsRead=false list to the IsRead=true one.
  const Reply read = post("/v0.1/notifications/?MemberId=" + fay + "&RecordCount=10&TypeId=9&IsRead=true");
  EXPECT_EQ(read.count("Items"), 1u);
}

TEST_F(Social, TheLobbyCountsTheMembersSeenLately) {
  const auto counts = [this] {
    const Reply reply = post("/v0.1/scores/lobbystatsIphone");
    return std::pair{textOf(reply.json.get(), "PlayerCount"), textOf(reply.json.get(), "GameCount")};
  };
  EXPECT_EQ(counts(), (std::pair<std::string, std::string>{"0", "0"}));
  registerMember("Hal");
  registerMember("Ivy");
  EXPECT_EQ(counts().first, "2");
}

/// No push network here: the push to a friend who is away becomes a missed invitation; the one to a friend
/// online, who hears of the table at once, leaves nothing behind.
TEST_F(Social, AFriendAwayFindsTheMissedInvitation) {
  const std::string jo = registerMember("Jo");
  const std::string kai = registerMember("Kai");
  const std::string push = "/v0.1/pushnotifications/push?fromMemberId=" + jo + "&toMemberId=" + kai;
  ASSERT_EQ(post(push + "&gameId=4512&LocaleId=1&CustomText").status, 200);
  const std::string missed = "/v0.1/notifications/?MemberId=" + kai + "&RecordCount=10&TypeId=2&IsRead=false";
  // Checked before the second push, so that the single notice found later can only come from that
  // one.
  EXPECT_EQ(post(missed).count("Items"), 0u);

  ASSERT_EQ(post(push + "&gameId=4512&SourceAppId=7").status, 200);
  const Reply notices = post(missed);
  ASSERT_EQ(notices.count("Items"), 1u);
  const JsonPtr content(json_loads(textOf(notices.item("Items", 0), "Content").c_str(), 0, nullptr));
  EXPECT_EQ(textOf(content.get(), "friendName"), "Jo");
  EXPECT_EQ(textOf(content.get(), "gameId"), "4512");
  EXPECT_EQ(post("/v0.1/members/android/AssociateRegistrationDeviceId?memberId=" + kai +
                     "&registrationDeviceId=device-1",
                 R"({"MemberId":")" + kai + R"("})")
                .status,
            200);
}

TEST_F(Social, FriendsOnTheSocialNetworkBecomeFriendsHere) {
  // Registers with a social network id, which the upload below is matched against. All three
  // members send an empty Email, so empty ones must not clash as duplicates.
  const auto socialMember = [this](const std::string& name, const std::string& socialId) {
    const Reply reply =
        post(kRegister, R"({"LanguageId":"1","ScreenName":")" + name +
                            R"(","Email":"","Gender":"1","Location":"India","SourceAppId":"7",)"
                            R"("Password":"plimsoul","FacebookId":")" +
                            socialId + R"("})");
    EXPECT_EQ(textOf(reply.json.get(), "RegisterStatusId"), "0") << name;
    return textOf(reply.json.get(), "MemberId");
  };
  const std::string lea = socialMember("Lea", "501");
  const std::string max = socialMember("Max", "502");
  const std::string ned = socialMember("Ned", "503");
  // A pending request between two members the upload will join; it has to be gone afterwards.
  ASSERT_EQ(askFriend(ned, "Lea"), 200);
  const std::string upload = "/v0.1/members/" + lea + "/friends/facebook";

  // 502 and 503 are Max and Ned; 501 is Lea herself and 999 belongs to nobody, so Total is 2.
  const Reply first = post(upload, R"({"FriendsList":["502","503","501","999"]})");
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(textOf(first.json.get(), "Total"), "2");
  EXPECT_EQ(friends(lea).count("Items"), 2u);
  EXPECT_EQ(friends(max).count("Items"), 1u);
  EXPECT_EQ(requests(lea).count("data"), 0u);
  // Total counts new friendships: Max is a friend already, so it is 0. An empty list is accepted
  // too and removes nobody.
  EXPECT_EQ(textOf(post(upload, R"({"FriendsList":["502"]})").json.get(), "Total"), "0");
  EXPECT_EQ(textOf(post(upload, R"({"FriendsList":[]})").json.get(), "Total"), "0");
  EXPECT_EQ(friends(lea).count("Items"), 2u);
}

}  // namespace
}  // namespace dovrin::service::test
