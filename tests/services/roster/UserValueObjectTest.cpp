/*
 * Checks the record kept for one player: its defaults, the name it shows, the fields filled from a
 * profile's JSON and the picture that setData starts to download. Most tests go through a helper
 * that sets the ident first and then applies the profile, as a profile's own Id must not replace
 * it. The picture tests serve images from a local stub, run callbacks until no record is loading,
 * and count requests to show which pictures were really fetched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/engine/backend/image/ImageCodec.h"
#include "services/rest/JsonReader.h"
#include "services/roster/KRMUserValueObject.h"
#include "tests/platform/java/support/HttpStub.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/services/rest/WritableFolder.h"
#include "tests/services/roster/RosterSupport.h"

namespace dovrin {
namespace {

using engine::Ref;
using test::HttpStub;
using test::writableFolder;

// The JSON must be a valid object, since the result is dereferenced unchecked. A profile with a
// usable picture may already have a download under way when this returns.
Ref<KRMUserValueObject> recordFrom(const std::string& json) {
  auto user = KRMUserValueObject::create();
  user->setIdent("7781");
  user->setData(*readJsonObject(json));
  return user;
}

// The ident decides whether the computer's name is shown and the seat picks the numeral: "606" is
// ORVEK-III at seat 2 but plain "ORVEK-" at seat 5, which has no numeral. The whole ident must
// match, so "4040" keeps its username.
TEST(PlayerRecords, TheComputerPlayerIsNamedBySeat) {
  struct Case {
    const char* ident;
    int seat;
    const char* shown;
  };
  const Case cases[] = {
      {"404", 0, "ORVEK-I"}, {"505", 1, "ORVEK-II"}, {"606", 2, "ORVEK-III"}, {"808", 3, "ORVEK-IV"},
      {"606", 5, "ORVEK-"},  {"707", -1, "ORVEK-"},  {"4040", 2, "Ali"},      {"1", 0, "Ali"},
  };
  for (const Case& c : cases) {
    auto user = KRMUserValueObject::create();
    user->setIdent(c.ident);
    user->setUsername("Ali");
    user->setSeatNumber(c.seat);
    EXPECT_EQ(user->getDisplayName(), c.shown) << c.ident << " at " << c.seat;
  }
}

// Seat and gender use -1 for "not set" because 0 is a real value for both; the score simply starts
// at 0.
TEST(PlayerRecords, AFreshRecordIsANamelessSpectatorWithNoSeatGenderOrItem) {
  auto user = KRMUserValueObject::create();
  EXPECT_TRUE(user->getIsSpectator());
  EXPECT_EQ(user->getUsername(), "");
  EXPECT_EQ(user->getSeatNumber(), -1);
  EXPECT_EQ(user->getGender(), -1);
  EXPECT_EQ(user->getSheeshaID(), -1);
  EXPECT_EQ(user->getScore(), 0);
}

TEST(PlayerRecords, AProfileFillsWhatItHoldsAsTexts) {
  writableFolder();
  // Numbers arrive both bare and as texts, and both must be read. GrapeLeaves is one above the
  // largest 32-bit int. In the wardrobe, the entries with ArticleTypeId 12 count, whether number
  // or text: 168 is taken first, 999 is skipped for its type 5, and 170 replaces 168 along with
  // its attributes.
  auto user = recordFrom(R"({"Id":"9","ScreenName":"Ali, the 2nd","Level":7,"Rank":"12","Score":-40,
      "Prestige":"3","Gender":"0","GrapeLeaves":"2147483648","SourceAppName":"Android","Location":"Jordan",
      "GamesWon":"3","GamesLost":"4","Description":"hi","Wardrobe":{"Items":[
        {"ArticleTypeId":12,"ProductId":168,"SpecialAttributes":"red"},
        {"ArticleTypeId":5,"ProductId":999,"SpecialAttributes":"hat"},
        {"ArticleTypeId":"12","ProductId":"170","SpecialAttributes":"blue"}]}})");
  EXPECT_EQ(user->getIdent(), "7781");  // the roster knows the member by the ident it asked for
  EXPECT_EQ(user->getUsername(), "Ali, the 2nd");
  EXPECT_EQ(user->getLevel(), 7);
  EXPECT_EQ(user->getRank(), 12);
  EXPECT_EQ(user->getScore(), -40);
  EXPECT_EQ(user->getPrestige(), 3);
  EXPECT_EQ(user->getGender(), 0);
  EXPECT_EQ(user->getGrapeLeaves(), 2147483647);  // saturated, not wrapped
  EXPECT_EQ(user->getDevice(), "Android");
  EXPECT_EQ(user->getCountryName(), "Jordan");
  EXPECT_EQ(user->getGamesWon(), "3");
  // The sum of 3 won and 4 lost, kept as text like the counts.
  EXPECT_EQ(user->getGamesPlayed(), "7");
  EXPECT_EQ(user->getDescription(), "hi");
  EXPECT_EQ(user->getSheeshaID(), 170);  // the last table item wins
  EXPECT_EQ(user->getSheeshaAttributes(), "blue");
  // Without a picture the address is a single space while the path is empty; the two are not
  // interchangeable.
  EXPECT_EQ(user->getImageURL(), " ");
  EXPECT_EQ(user->getImagePath(), "");

  // Values that are missing or not texts leave the record as it was.
  user->setData(*readJsonObject(R"({"ScreenName":{"a":"b"},"Level":true,"GamesWon":"5","Wardrobe":"x"})"));
  EXPECT_EQ(user->getUsername(), "Ali, the 2nd");
  EXPECT_EQ(user->getLevel(), 7);
  // GamesWon moves to 5 on its own. The played count stays at the earlier 7 and is not recomputed
  // as 5 + 4, because this profile brings no GamesLost.
  EXPECT_EQ(user->getGamesWon(), "5");
  EXPECT_EQ(user->getGamesPlayed(), "7");  // only both counts together make it
  EXPECT_EQ(user->getSheeshaID(), 170);
}

// Points the image address at a stub that is a member of the fixture. It is built before SetUp
// asks for its address, and anew for each test, so request counts start at zero.
class RecordPictures : public test::JavaTest {
 protected:
  void SetUp() override {
    JavaTest::SetUp();
    writableFolder();
    test::JavaTestVm::setProperty(test::kImagesSetting, images_.url(""));
  }

  HttpStub images_{{{"/77_ab_profile.png", {200, test::pngBytes()}},
                    {"/88/picture?width=200&height=200", {200, test::pngBytes()}}}};
};

TEST_F(RecordPictures, APictureIsSavedUnderASafeNameInsideTheWritablePath) {
  const std::string social = images_.url("/88/picture?type=large");
  const std::string https = "https://graph.social.test/99/picture?type=large";
  // The folder is shared by the whole test program. A file left by another test would count as
  // already fetched and make the request count at the end too low.
  for (const char* fetched : {"77_profile.jpg", "88.jpg"})
    std::filesystem::remove(writableFolder() + fetched);
  // A picture that the file already holds is not fetched again, so the https address stays unasked.
  test::writePicture(writableFolder() + "99.jpg");
  struct Case {
    std::string member;
    std::string url;
    const char* file;  // in the writable path; empty: no picture
  };
  // The first two cases need a download, the third finds its file in place, and the rest have no
  // usable picture: the ids are zero or empty, or would give an unsafe file name.
  const Case cases[] = {
      {R"({"PhotoId":"77","PhotoCode":"ab","PhotoExtension":"png"})", images_.url("/77_ab_profile.png"),
       "77_profile.jpg"},
      {R"({"FbId":"88","FBImageURL":")" + social + R"("})", images_.url("/88/picture?width=200&height=200"),
       "88.jpg"},
      {R"({"FBImageURL":")" + https + R"("})", "https://graph.social.test/99/picture?width=200&height=200",
       "99.jpg"},
      // A guest has no picture of its own.
      {R"({"ScreenName":"Guest_5012","PhotoId":"0","FbId":"0","FBImageURL":""})", " ", ""},
      {R"({"PhotoId":"31/x","PhotoCode":"ab","PhotoExtension":"png"})", " ", ""},
      {R"({"FBImageURL":"https://graph.social.test/a%2F..%2Fb/picture"})", " ", ""},
      {R"({"FBImageURL":"https://graph.social.test/a b/picture"})", " ", ""},
  };
  // Holds the records until their downloads have ended, so that each can be asked whether it is
  // still loading.
  std::vector<Ref<KRMUserValueObject>> users;
  for (const Case& c : cases) {
    users.push_back(recordFrom(c.member));
    EXPECT_EQ(users.back()->getImageURL(), c.url) << c.member;
    EXPECT_EQ(users.back()->getImagePath(), *c.file ? writableFolder() + c.file : "") << c.member;
  }
  ASSERT_TRUE(test::dispatchUntil([&] {
    return std::none_of(users.begin(), users.end(),
                        [](const auto& user) { return user->isPictureLoading(); });
  }));
  EXPECT_FALSE(engine::ImageCodec::decodeFile(writableFolder() + "77_profile.jpg").empty());
  EXPECT_FALSE(engine::ImageCodec::decodeFile(writableFolder() + "88.jpg").empty());
  // One request for 77 and one for 88; neither the picture already on disk nor the refused ones
  // reached the server.
  EXPECT_EQ(images_.requests().size(), 2U);
}

// Covers two different moments. The second setData comes while the first download is still waiting
// for its callbacks, the third when the file is already there. Neither may send another request.
TEST_F(RecordPictures, AProfileThatComesAgainDoesNotFetchTheSamePictureTwice) {
  std::filesystem::remove(writableFolder() + "77_profile.jpg");
  const char* member = R"({"PhotoId":"77","PhotoCode":"ab","PhotoExtension":"png"})";
  auto user = recordFrom(member);
  user->setData(*readJsonObject(member));
  ASSERT_TRUE(test::dispatchUntil([&] { return !user->isPictureLoading(); }));
  user->setData(*readJsonObject(member));
  // Asked without running callbacks in between, so the third setData itself must have left no
  // download open.
  EXPECT_FALSE(user->isPictureLoading());
  EXPECT_EQ(images_.requests().size(), 1U);
}

}  // namespace
}  // namespace dovrin
