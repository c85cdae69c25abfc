/*
 * Drives a KRMUsersList against a stubbed HTTP service and checks which members it asks for, in
 * which order, and what it announces to a recording table. A test calls start() with its answers,
 * adds members, then alternates between waiting for the answer in flight and stepping the tick by
 * hand. The stub's request log is the evidence for order and count, and the recorder's heard lines
 * are the evidence for announcements. The roster is handed a raw pointer to the table, so SetUp
 * makes the table before start() makes a roster.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/text/LocalizedText.h"
#include "platform/engine/scene/Director.h"
#include "services/bridges/KRMAndHttpClient.h"
#include "services/roster/KRMUsersList.h"
#include "tests/services/rest/RestFixture.h"
#include "tests/services/rest/WritableFolder.h"
#include "tests/services/roster/RosterSupport.h"

namespace dovrin {
namespace {

using engine::Ref;
using test::HttpStub;
using test::tick;
using Lines = std::vector<std::string>;

// Gives the key under which start() files an answer, query included. asked() cuts the id back out,
// relying on the same prefix and on the '?' after the id.
std::string profilePath(const std::string& ident) {
  return "/v0.1/members/" + ident + "?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Public";
}

// The id in the body is independent of the path the answer is filed under, which lets a test serve
// a reply about the wrong member. Level is sent as text although getLevel() is compared with the
// number 4. The name goes in unescaped, so it must hold no quotes or backslashes.
HttpStub::Answer named(const std::string& ident, const std::string& name) {
  return {200, R"({"Id":")" + ident + R"(","ScreenName":")" + name + R"(","Level":"4"})"};
}

class Roster : public test::RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    test::writableFolder();
    table_ = engine::create<test::TableRecorder>();
  }

  /// Serves the profiles and makes the roster.
  void start(const std::map<std::string, HttpStub::Answer>& profiles) {
    std::map<std::string, HttpStub::Answer> answers;
    for (const auto& [ident, answer] : profiles) answers[profilePath(ident)] = answer;
    // A second start() in one test has to begin with an empty request log: the loop over failures
    // compares asked() with the first id alone on each pass.
    serve(std::move(answers));
    roster_ = KRMUsersList::create(table_.get());
  }

  /// Waits until the request in flight has been answered.
  static bool answered() {
    // The loading flag belongs to the client as a whole, not to one roster, so this needs no
    // fixture state.
    return test::dispatchUntil([] { return !KRMAndHttpClient::isLoading(); });
  }

  /// Steps the tick until the roster sends a request and waits for its answer; the ticks it took.
  int ticksUntilNextRequest() const {
    // Call this only with no request in flight, otherwise the loop ends at once with 0 ticks. The
    // count is taken first so that exactly one new request can be checked below.
    const std::size_t before = stub_->requests().size();
    int ticks = 0;
    // At most kAnswerTicks + 1 ticks pass, the largest wait a test allows. A roster that never
    // asks therefore fails the count check instead of hanging the test.
    while (ticks <= KRMUsersList::kAnswerTicks && !KRMAndHttpClient::isLoading()) {
      tick();
      ++ticks;
    }
    // These are EXPECTs because a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(answered());
    EXPECT_EQ(stub_->requests().size(), before + 1);
    return ticks;
  }

  /// The members asked for, in order.
  Lines asked() const {
    const std::string members = "/v0.1/members/";
    Lines idents;
    for (const HttpStub::Request& request : stub_->requests()) {
      // For "/v0.1/members/7781?..." the prefix is 14 characters and the '?' stands at 18, so 4
      // characters are taken: "7781".
      idents.push_back(request.path.substr(members.size(), request.path.find('?') - members.size()));
    }
    return idents;
  }

  // Members are destroyed in reverse order, so the roster's reference is released before that of
  // the table it points to.
  Ref<test::TableRecorder> table_;
  Ref<KRMUsersList> roster_;
};

TEST_F(Roster, AFreshRosterHoldsTheComputerPlayerAndTheLocalPlayerAndAsksForNobody) {
  start({});
  struct Seeded {
    const char* ident;
    std::string name;
    int gender;
    const char* picture;
  };
  const Seeded seeded[] = {
      {"404", localizedText(TextId::Orvek), 2, "OrvekAvatar.png"},
      {"505", "G-ORVEK 1", 2, "OrvekAvatar.png"},
      {"606", "G-ORVEK 2", 2, "OrvekAvatar.png"},
      {"707", "G-ORVEK 3", 2, "OrvekAvatar.png"},
      {"808", "G-ORVEK 4", 2, "OrvekAvatar.png"},
      {"1", "You", 1, ""},
  };
  // With the exact count checked here and each ident looked up below, an extra or missing seeded
  // record fails the test.
  ASSERT_EQ(roster_->getUsers()->size(), std::size(seeded));
  for (const Seeded& s : seeded) {
    const Ref<KRMUserValueObject> user = roster_->userByIdent(s.ident);
    ASSERT_TRUE(user) << s.ident;
    EXPECT_EQ(user->getUsername(), s.name) << s.ident;
    EXPECT_EQ(user->getGender(), s.gender) << s.ident;
    EXPECT_EQ(user->getImageURL(), s.picture) << s.ident;
    EXPECT_TRUE(user->getIsSpectator()) << s.ident;
  }
  // Renaming the local player, even to nothing, never asks the service about member 1.
  roster_->setOfflineName("", 0);
  tick();
  tick();
  EXPECT_FALSE(roster_->isBusy());
  EXPECT_TRUE(stub_->requests().empty());
  EXPECT_TRUE(table_->heard.empty());
}

TEST_F(Roster, MembersAreAskedForOneAtATimeAndAnnouncedByName) {
  start({{"7781", named("7781", "Ali")}, {"7782", named("7782", "Sara")}});
  const Ref<KRMUserValueObject> ali = roster_->addUser("7781");
  ASSERT_TRUE(ali);
  EXPECT_TRUE(roster_->isBusy());  // asked at once
  const Ref<KRMUserValueObject> sara = roster_->addUser("7782");
  // The status is changed while Sara's profile is still pending, so her arriving name must produce
  // "left:Sara" and no join line.
  sara->setAnnounceStatus(KRMUserValueObject::kAnnounceLeave);  // left before the name was known
  // Adding a known member returns the existing record and must not queue a second request.
  EXPECT_EQ(roster_->addUser("7781"), ali);
  ASSERT_TRUE(answered());
  EXPECT_EQ(ali->getUsername(), "Ali");
  EXPECT_EQ(ali->getLevel(), 4);
  EXPECT_EQ(table_->heard, (Lines{"join:Ali", "view"}));
  EXPECT_EQ(asked(), Lines{"7781"});  // Sara waits for the tick

  EXPECT_EQ(ticksUntilNextRequest(), 1);
  EXPECT_EQ(sara->getUsername(), "Sara");
  EXPECT_EQ(table_->heard, (Lines{"join:Ali", "view", "left:Sara", "view"}));
  const auto requests = stub_->requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].body, R"({"UserID":"7782"})");
  tick();
  EXPECT_EQ(stub_->requests().size(), 2U);  // everyone has a name
}

TEST_F(Roster, AProfileThatFailsIsTriedOnTheNextTickWithoutKeepingOthersWaiting) {
  struct Failure {
    const char* what;
    HttpStub::Answer answer;
    int ticks;  // at most, before the next member is asked for
  };
  // All six replies arrive for 7781, but none may give it a name. "Omar" is a well-formed profile
  // whose Id is 9, so it must not land on 7781. For the empty reply the client is already idle,
  // yet the roster may let up to kAnswerTicks + 1 ticks pass before moving on.
  const Failure failures[] = {
      {"a service error", {500, ""}, 1},
      {"a profile without a name", {200, R"({"Id":"7781","Level":"3"})"}, 1},
      {"a bare text", {200, "null"}, 1},
      {"a cut-off reply", {200, R"({"Id":"7781","ScreenName":"Al)"}, 1},
      {"a reply about another member", named("9", "Omar"), 1},
      {"an empty reply", {200, ""}, KRMUsersList::kAnswerTicks + 1},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    start({{"7781", failure.answer}, {"7782", named("7782", "Sara")}});
    const Ref<KRMUserValueObject> failing = roster_->addUser("7781");
    roster_->addUser("7782");
    ASSERT_TRUE(answered());
    EXPECT_EQ(asked(), Lines{"7781"});  // not asked again at once
    // The failed member goes behind the waiting one: first 7782 is asked for, then 7781 again,
    // which gives the order 7781, 7782, 7781.
    EXPECT_LE(ticksUntilNextRequest(), failure.ticks);
    EXPECT_EQ(ticksUntilNextRequest(), 1);
    EXPECT_EQ(asked(), (Lines{"7781", "7782", "7781"}));
    EXPECT_EQ(failing->getUsername(), "");
    EXPECT_EQ(roster_->userByIdent("7782")->getUsername(), "Sara");
    // A member whose profile failed is not announced, not even with an empty name.
    EXPECT_EQ(table_->heard, (Lines{"join:Sara", "view"}));
    table_->heard.clear();
    roster_.reset();
  }
}

TEST_F(Roster, WithoutANetworkTheNextTickTriesAgain) {
  start({{"7781", named("7781", "Ali")}});
  test::JavaTestVm::setProperty("dovrin.network", "off");
  roster_->addUser("7781");
  // Being non-fatal, this check lets the next line restore the network property even when it
  // fails. The exact list at the end shows that the attempt made offline never reached the
  // service.
  EXPECT_FALSE(roster_->isBusy());
  test::JavaTestVm::clearProperty("dovrin.network");
  EXPECT_EQ(ticksUntilNextRequest(), 1);
  EXPECT_EQ(roster_->userByIdent("7781")->getUsername(), "Ali");
  EXPECT_EQ(asked(), Lines{"7781"});
}

TEST_F(Roster, TextsThatAreNotMemberIdsGetNoRecord) {
  start({});
  // The last text exceeds the range of a 64-bit integer, so overflow must be refused rather than
  // wrapped or clamped. The others cover empty, zero, signs, a trailing letter and a leading
  // space.
  for (const char* ident : {"", "0", "-5", "12a", " 7", "+7", "99999999999999999999"}) {
    EXPECT_FALSE(roster_->addUser(ident)) << ident;
  }
  EXPECT_EQ(roster_->getUsers()->size(), 6U);
  EXPECT_TRUE(stub_->requests().empty());
}

TEST_F(Roster, PlayersOfTheWifiRoomAreAnnouncedOnceAndNeverAskedFor) {
  start({});
  roster_->addOfflineUser("5001", "Sara", 0);
  // The repeated ident must change neither name nor gender and must not announce again. An empty
  // name, as for 5002, is no reason to wait: it is announced at once as "join:".
  roster_->addOfflineUser("5001", "Sara again", 1);
  roster_->addOfflineUser("5002", "", 1);
  const Ref<KRMUserValueObject> sara = roster_->userByIdent("5001");
  ASSERT_TRUE(sara);
  EXPECT_EQ(sara->getUsername(), "Sara");
  EXPECT_EQ(sara->getGender(), 0);
  EXPECT_EQ(sara->getImageURL(), "blankprofile.jpg");
  EXPECT_EQ(sara->getDescription(), localizedText(TextId::NoDescription));
  EXPECT_EQ(sara->getAnnounceStatus(), KRMUserValueObject::kAnnounceJoin);
  EXPECT_EQ(table_->heard, (Lines{"join:Sara", "join:"}));
  // 5002 has no name, but looking it up through addUser must still not make it a member to ask the
  // service about.
  EXPECT_EQ(roster_->addUser("5002"), roster_->userByIdent("5002"));
  tick();
  EXPECT_TRUE(stub_->requests().empty());

  roster_->setOfflineName("Omar", 1);
  EXPECT_EQ(roster_->userByIdent("1")->getUsername(), "Omar");
}

TEST_F(Roster, AMemberPictureIsSavedWhenTheProfileArrives) {
  // Pictures come from a second stub, apart from the profiles. PhotoId 77, PhotoCode ab and
  // PhotoExtension png form the path "/77_ab_profile.png", while the saved file is named
  // 77_profile.jpg whatever the extension was.
  HttpStub images({{"/77_ab_profile.png", {200, test::pngBytes()}}});
  test::JavaTestVm::setProperty(test::kImagesSetting, images.url(""));
  start({{"7781",
          {200,
           R"({"Id":"7781","ScreenName":"Ali","PhotoId":"77","PhotoCode":"ab","PhotoExtension":"png"})"}}});
  const Ref<KRMUserValueObject> ali = roster_->addUser("7781");
  ASSERT_TRUE(answered());
  EXPECT_EQ(ali->getImagePath(), test::writableFolder() + "77_profile.jpg");
  // The path is known as soon as the profile is read, but the file exists only once loading has
  // ended, hence the second wait.
  ASSERT_TRUE(test::dispatchUntil([&] { return !ali->isPictureLoading(); }));
  EXPECT_TRUE(std::filesystem::exists(ali->getImagePath()));
}

TEST_F(Roster, ARosterGoneWithARequestInFlightStopsItsTickAndHearsNothing) {
  start({{"7781", named("7781", "Ali")}});
  const engine::WeakRef<KRMUsersList> watched = roster_;
  roster_->addUser("7781");
  roster_.reset();
  // An empty weak reference here proves that neither the request in flight nor the tick keeps the
  // roster alive. The answer and the tick that follow then have to cope with a roster that is
  // gone.
  EXPECT_FALSE(watched);
  ASSERT_TRUE(test::dispatchUntil([] { return !KRMAndHttpClient::isLoading(); }));
  tick();
  EXPECT_TRUE(table_->heard.empty());
}

}  // namespace
}  // namespace dovrin
