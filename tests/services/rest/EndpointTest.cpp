#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "services/rest/JsonReader.h"
#include "services/rest/KRMFriendListURLLoader.h"
#include "services/rest/KRMURLLoader.h"
#include "services/rest/RestEndpoints.h"
#include "tests/services/rest/RestFixture.h"

namespace dovrin {
namespace {

using engine::Dictionary;
using test::FriendListRecorder;
using test::HttpStub;
using test::LoaderRecorder;

class Endpoints : public test::RestTest {
 protected:
  /// Sends the request through a loader of the right kind and waits for its answer.
  void send(const RestRequest& request, bool friendList) {
    if (friendList) {
      auto owner = engine::create<FriendListRecorder>();
      auto loader = KRMFriendListURLLoader::Create(owner.get());
      loader->Load(request);
      ASSERT_TRUE(waitForAnswer(*owner)) << request.url;
    } else {
      auto owner = engine::create<LoaderRecorder>();
      auto loader = KRMURLLoader::Create(owner.get());
      loader->Load(request);
      ASSERT_TRUE(waitForAnswer(*owner)) << request.url;
    }
  }
};

std::string percentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 2 < text.size()) {
      decoded += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
      at += 2;
    } else {
      decoded += text[at];
    }
  }
  return decoded;
}

struct EndpointCase {
  RestRequest request;
  const char* method;
  const char* path;
  const char* body;
  bool friendList = false;
};

/// Every endpoint, with the REST service's address as it is set now.
std::vector<EndpointCase> endpointCases() {
  namespace e = endpoint;
  const auto fields = [](std::initializer_list<std::pair<std::string, std::string>> texts) {
    return Dictionary::create(texts);
  };
  return {
      {restRequest(e::API_LOGIN_URL, {}, fields({{"Email", "a@b.c"}, {"Password", "pw"}})), "POST",
       "/v0.1/authentication/?IsEmailAuthentication=true&IsKeepLoggedInToken=true",
       R"({"Email":"a@b.c","Password":"pw"})"},
      {restRequest(e::API_LOGIN_URL, {}, fields({{"FbId", "100012345678901"}})), "POST",
       "/v0.1/authentication/?IsEmailAuthentication=true&IsKeepLoggedInToken=true",
       R"({"FbId":"100012345678901"})"},
      {restRequest(e::API_LOGINWITHPROFILE_URL, {"42"}), "POST",
       "/v0.1/members/42?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Private", ""},
      {restRequest(e::API_IP_PORT_NUMBER_URL), "POST", "/v0.1/ip/ipaddress", ""},
      {restRequest(e::API_REGISTER_URL, {},
                   fields({{"LanguageId", "1"}, {"ScreenName", "Ali"}, {"Gender", "2"}})),
       "POST", "/v0.1/members/?Referred=false&IsAutoVerified=true",
       R"({"LanguageId":"1","ScreenName":"Ali","Gender":"2"})"},
      {restRequest(e::API_FACEBOOK_MEMBER_ASSOCIATION_URL, {"100012345678901", "42"}), "PUT",
       "/v0.1/members/facebookassociate?facebookid=100012345678901&memberid=42", "{}"},
      {restRequest(e::kDisplayNameExists, {"Ali"}), "POST", "/v0.1/members/DisplayNameExists?DisplayName=Ali",
       ""},
      {restRequest(e::API_LATEST_ACTIVITY, {"42"}), "PUT",
       "/v0.1/members/42/UpdateLastActivity?sourceAppId=7", "{}"},
      {restRequest(e::API_REGISTERGUEST_URL, {}, fields({{"gender", "1"}})), "POST",
       "/v0.1/members/createnewguest", R"({"gender":"1"})"},
      {restRequest(e::API_PROFILE_URL, {"7781"}, fields({{"UserID", "7781"}})), "POST",
       "/v0.1/members/7781?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Public", R"({"UserID":"7781"})"},
      {restRequest(e::API_LOBBYSTATS_URL), "POST", "/v0.1/scores/lobbystatsIphone", ""},
      {restRequest(e::API_FRIENDS_INFO_URL, {"42"}), "POST", "/v0.1/members/42/androidfriends", "", true},
      {restRequest(e::API_PUSH_NOTIFICATION_URL, {"42", "77", "9001"}), "POST",
       "/v0.1/pushnotifications/push?fromMemberId=42&toMemberId=77&gameId=9001&SourceAppId=7", ""},
      {restRequest(e::API_GAME_INVITE_PUSH, {"42", "77", "9001"}), "POST",
       "/v0.1/pushnotifications/push?fromMemberId=42&toMemberId=77&gameId=9001&LocaleId=1&CustomText", ""},
      {restRequest(e::API_REGISTER_MEMBER_FOR_PUSH_NOTIF, {"42", "APA91b:x/y+z"},
                   fields({{"MemberId", "42"}})),
       "POST",
       "/v0.1/members/android/"
       "AssociateRegistrationDeviceId?memberId=42&registrationDeviceId=APA91b%3Ax%2Fy%2Bz",
       R"({"MemberId":"42"})"},
      {restRequest(e::API_GET_FREIND_LIST_URL, {"42"}), "POST", "/v0.1/members/42/friendrequests", ""},
      {restRequest(e::kAcceptFriendRequest, {"42", "77"}), "PUT",
       "/v0.1/members/42/friendrequests/77?Accept=true", "{}"},
      {restRequest(e::kRefuseFriendRequest, {"42", "77"}), "PUT",
       "/v0.1/members/42/friendrequests/77?Accept=false", "{}"},
      {restRequest(e::kFriendRequestByName, {"42", "Ali"}, fields({{"displayname", "Ali"}})), "POST",
       "/v0.1/members/42/friendrequests/displayname/Ali?autoAccept=false", R"({"displayname":"Ali"})"},
      {restRequest(e::kDeleteFriend, {"42", "77"}), "DELETE", "/v0.1//members/42/friends/77", "{}"},
      {restRequest(e::API_MISSED_GAME_INVITE_NOTIF_LIST, {"42"}), "POST",
       "/v0.1/notifications/?MemberId=42&RecordCount=10&TypeId=2&IsRead=false", ""},
      {restRequest(e::API_ACCEPTED_FRIEND_REQUEST_LIST, {"42"}), "POST",
       "/v0.1/notifications/?MemberId=42&RecordCount=10&TypeId=9&IsRead=false", ""},
      {restRequest(e::API_NOTIFICATION_UPDATE, {"555"}, fields({{"IsRead", "true"}})), "PUT",
       "/v0.1/notifications/555", R"({"IsRead":"true"})"},
      {restRequest(e::API_PRODUCT_CATEGORIES, {e::kGestureCategory}), "POST", "/v0.1/products/?CategoryId=17",
       ""},
      {restRequest(e::API_PRODUCT_CATEGORIES, {e::kSheeshaCategory}), "POST", "/v0.1/products/?CategoryId=18",
       ""},
      {restRequest(e::kCloset, {"42"}), "POST", "/v0.1/members/42/closet", ""},
      {restRequest(e::kOrvekLevels), "POST", "/v0.1/members/orvekLevels", ""},
      {restRequest(e::kOrvekUpgrade, {"42"},
                   fields({{"LogDate", "/Date(1395222625516)/"},
                           {"Amount", "50"},
                           {"Unit", "Crystals"},
                           {"SourceAppId", "7"},
                           {"OrvekLevel", "2"}})),
       "POST", "/v0.1/members/42/orvekUpgrade",
       R"({"LogDate":"/Date(1395222625516)/","Amount":"50","Unit":"Crystals","SourceAppId":"7","OrvekLevel":"2"})"},
      {restRequest(e::kBuyItem, {"42"}, fields({{"ProductId", "3"}, {"Attributes", "blue"}})), "POST",
       "/v0.1/members/42/cart/1/items?InstantBuy=true&withCrystals=true",
       R"({"ProductId":"3","Attributes":"blue"})"},
      {restRequest(e::kWearItem, {"42", "1003"}), "PUT", "/v0.1/members/42/closet/1003/wearitem", "{}"},
      {restRequest(e::kWardrobe, {"42"}), "POST", "/v0.1/members/42?IncludeWardrobe=true", ""},
      {restRequest(e::kTakeOffItem, {"42", "1003"}), "PUT", "/v0.1/members/42/closet/1003/takeoff", "{}"},
      {restRequest(e::kConsumeItem, {"42", "1003", "2"}), "PUT", "/v0.1/members/42/closet/1003/2/consumeItem",
       "{}"},
  };
}

TEST_F(Endpoints, EveryEndpointGoesOutWithItsMethodPathAndBody) {
  std::map<std::string, HttpStub::Answer> answers;
  for (const EndpointCase& c : endpointCases()) answers[c.path] = {200, "{}"};
  serve(answers);
  const std::vector<EndpointCase> cases = endpointCases();
  for (const EndpointCase& c : cases) send(c.request, c.friendList);
  const std::vector<HttpStub::Request> heard = stub_->requests();
  ASSERT_EQ(heard.size(), cases.size());
  for (std::size_t i = 0; i < heard.size(); ++i) {
    EXPECT_EQ(heard[i].method, cases[i].method) << cases[i].path;
    EXPECT_EQ(heard[i].path, cases[i].path);
    EXPECT_EQ(heard[i].body, cases[i].body) << cases[i].path;
  }
}

TEST_F(Endpoints, NicknamesReachTheServiceAsTheyAre) {
  const std::string names[] = {"a/b", "who?", "x&y=1", "two words", "علي 7", "%41", "#tag"};
  const std::string prefix = "/v0.1/members/42/friendrequests/displayname/";
  const std::string suffix = "?autoAccept=false";
  std::map<std::string, HttpStub::Answer> answers;
  for (const std::string& name : names)
    answers[fmt::format("{}{}{}", prefix, percentEncoded(name), suffix)] = {200, "{}"};
  serve(answers);
  for (const std::string& name : names) {
    send(restRequest(endpoint::kFriendRequestByName, {"42", name},
                     Dictionary::create({{"displayname", name}})),
         false);
  }
  const std::vector<HttpStub::Request> heard = stub_->requests();
  ASSERT_EQ(heard.size(), std::size(names));
  for (std::size_t i = 0; i < heard.size(); ++i) {
    const std::string& path = heard[i].path;
    ASSERT_TRUE(path.starts_with(prefix) && path.ends_with(suffix)) << path;
    const std::string piece = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    EXPECT_EQ(piece.find_first_of("/?&# "), std::string::npos) << piece;
    EXPECT_EQ(percentDecoded(piece), names[i]);
    const auto body = readJsonObject(heard[i].body);
    ASSERT_TRUE(body) << heard[i].body;
    EXPECT_EQ(body->getString("displayname"), names[i]);
    EXPECT_TRUE(
        std::all_of(heard[i].body.begin(), heard[i].body.end(), [](char c) { return (c & 0x80) == 0; }))
        << "non-ASCII left unescaped: " << heard[i].body;
  }
}

TEST(EndpointUrls, FillIntegerValuesAndReachTheRightHost) {
  test::JavaTestVm::start();
  test::JavaTestVm::setProperty(test::kRestAddressSetting, "http://rest.test/");
  test::JavaTestVm::setProperty("dovrin.locations.address", "https://places.test");
  EXPECT_EQ(endpointUrl(endpoint::API_PROFILE_URL, {" 0077x"}),
            "http://rest.test/v0.1/members/77?IncludeWardrobe=true&IncludeRank=false&InfoLevel=Public");
  EXPECT_EQ(endpointUrl(endpoint::kWearItem, {"a b", "9007199254740993"}),
            "http://rest.test/v0.1/members/a%20b/closet/9007199254740993/wearitem");
  EXPECT_EQ(endpointUrl(endpoint::kFacebookFriends, {"42"}),
            "http://rest.test/v0.1/members/42/friends/facebook");
  EXPECT_EQ(endpointUrl(endpoint::kGameLocations), "https://places.test/v0.1/gameTypes/getFfoIOS");
  EXPECT_EQ(friendPictureUrl("http://images.test/77_ab_$0.$1$2.jpg"),
            "http://images.test/77_ab_profile.profile.jpg");
  EXPECT_EQ(sizedSocialPictureUrl("https://graph.social.test/77/picture?type=large"),
            "https://graph.social.test/77/picture?width=200&height=200");
  test::JavaTestVm::clearProperty(test::kRestAddressSetting);
  test::JavaTestVm::clearProperty("dovrin.locations.address");
}

}  // namespace
}  // namespace dovrin
