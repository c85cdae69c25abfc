/*
 * Checks how a member's JSON becomes a picture address and a local file, and how that picture is
 * downloaded. Names and addresses are tested first without any transfer; the download tests then
 * pass such pairs to the fetch functions and run the HTTP client's callbacks by hand until the
 * result arrives. Files land in one writable folder shared by the whole program, so the download
 * tests use distinct file names: a file left by one test would make another fetch answer Present.
 * A failed download must leave no file behind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/engine/backend/http/HttpClient.h"
#include "platform/engine/backend/image/ImageCodec.h"
#include "services/rest/JsonReader.h"
#include "services/rest/MemberPicture.h"
#include "tests/platform/java/support/HttpStub.h"
#include "tests/platform/java/support/JavaTestVm.h"
#include "tests/services/rest/WritableFolder.h"

namespace dovrin {
namespace {

using test::HttpStub;
using test::writableFolder;

constexpr char kImagesSetting[] = "dovrin.images.address";
constexpr char kSocialSetting[] = "dovrin.social.pictures.address";

// A refused name gives an empty path instead of a corrected one. The percent sign is refused as
// well, so an encoded slash such as %2F does not get through. The last name is built with an
// explicit length of 6, because a plain literal would end at the zero byte and test just "7".
TEST(MemberPictures, FileNamesAreMadeOfSafeCharactersOnly) {
  const std::pair<std::string, bool> names[] = {
      {"77.jpg", true},
      {"77_profile.jpg", true},
      {"a-b.C9.jpg", true},
      {"../x.jpg", false},
      {"a/b.jpg", false},
      {"", false},
      {".", false},
      {"..", false},
      {"x y.jpg", false},
      {"علي.jpg", false},
      {"a%2F.jpg", false},
      {"a\\b.jpg", false},
      {std::string("7\0.jpg", 6), false},
  };
  for (const auto& [name, safe] : names) {
    EXPECT_EQ(pictureFile(name), safe ? writableFolder() + name : "") << name;
  }
}

TEST(MemberPictures, TheSocialIdIsTheThirdPieceThatIsNotEmpty) {
  const std::pair<const char*, const char*> addresses[] = {
      {"a/b/77/picture?type=large", "77"},
      {"https://graph.social.test/77/picture?type=large", "77"},
      {"http://graph.social.test//78//picture", "78"},
      {"https://graph.social.test", ""},
      {"77", ""},
  };
  for (const auto& [address, id] : addresses) EXPECT_EQ(socialPictureId(address), id) << address;
}

TEST(MemberPictures, AMemberObjectNamesItsPictureAndFile) {
  writableFolder();
  test::JavaTestVm::start();
  test::JavaTestVm::setProperty(kImagesSetting, "http://images.test/");
  struct Case {
    const char* member;
    const char* url;
    const char* file;  // in the writable path; empty: no picture
  };
  // A usable social address wins over PhotoId, and its query is replaced by a fixed size. An empty
  // address or the text "null" falls back to the photo: PhotoId 31 with PhotoCode "x/9" asks for
  // 31_x%2F9_profile.jpg, but the local name is the id plus the given suffix, without the code.
  // The suffix also sets the local extension, so a png is stored under a .jpg name. An id of "0",
  // or one that makes a refused file name, means no picture.
  const Case cases[] = {
      {R"({"FbId":"77","FBImageURL":"https://graph.social.test/77/picture?type=large","PhotoId":"31"})",
       "https://graph.social.test/77/picture?width=200&height=200", "77.jpg"},
      {R"({"FbId":0,"FBImageURL":"","PhotoId":"77","PhotoCode":"ab","PhotoExtension":"png"})",
       "http://images.test/77_ab_profile.png", "77_profile.jpg"},
      {R"({"FBImageURL":"null","PhotoId":31,"PhotoCode":"x/9","PhotoExtension":"jpg"})",
       "http://images.test/31_x%2F9_profile.jpg", "31_profile.jpg"},
      {R"({"FBImageURL":"https://graph.social.test/a%2Fb/picture"})", "", ""},
      {R"({"FBImageURL":"https://graph.social.test/a b/picture"})", "", ""},
      {R"({"PhotoId":"31/x"})", "", ""},
      {R"({"PhotoId":"0","FbId":"5"})", "", ""},
      {R"({"PhotoId":true})", "", ""},
      {"{}", "", ""},
  };
  for (const Case& c : cases) {
    const MemberPicture picture = memberPicture(*readJsonObject(c.member), "_profile.jpg");
    EXPECT_EQ(picture.url, c.url) << c.member;
    EXPECT_EQ(picture.path, *c.file ? writableFolder() + c.file : "") << c.member;
  }
  // The setting outlives this test unless it is cleared.
  test::JavaTestVm::clearProperty(kImagesSetting);
}

class PictureDownloads : public ::testing::Test {
 protected:
  void SetUp() override { writableFolder(); }

  // The encoder writes to a path, so the bytes take a detour through a file, which is removed
  // before any test looks at the folder.
  static std::string pngBytes() {
    engine::Image image(4, 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) image.setPixel(x, y, 0x3366CCFF);
    }
    const std::string path = writableFolder() + "source.png";
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns a string.
    EXPECT_TRUE(engine::ImageCodec::writePng(image, path));
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    std::filesystem::remove(path);
    return bytes.str();
  }

  /// Runs the HTTP client's callbacks until `done` holds.
  static bool dispatchUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the deadline, so a result delivered by the last round still
    // counts.
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::HttpClient::getInstance().waitForReplies(std::chrono::milliseconds(50));
      engine::HttpClient::getInstance().dispatchPending();
    }
    return true;
  }
};

TEST_F(PictureDownloads, ASavedPictureIsNotFetchedAgain) {
  HttpStub stub({{"/p.png", {200, pngBytes()}}});
  const MemberPicture picture{stub.url("/p.png"), pictureFile("5001.jpg")};
  // Empty until the callback runs, which tells "no answer yet" apart from an answer of false.
  std::optional<bool> saved;
  EXPECT_EQ(fetchMemberPicture(picture, [&saved](bool ok) { saved = ok; }), PictureFetch::Requested);
  ASSERT_TRUE(dispatchUntil([&] { return saved.has_value(); }));
  EXPECT_TRUE(*saved);
  // The file is named .jpg but holds what the server sent; the 4 by 3 size shows that it decodes
  // to the served picture.
  const engine::Image kept = engine::ImageCodec::decodeFile(picture.path);
  EXPECT_EQ(kept.width(), 4);
  EXPECT_EQ(kept.height(), 3);
  EXPECT_FALSE(std::filesystem::exists(picture.path + ".part"));
  // Present is the whole answer: the request count below stays at one.
  EXPECT_EQ(fetchMemberPicture(picture), PictureFetch::Present);
  EXPECT_EQ(stub.requests().size(), 1U);
}

// A 200 reply is not enough, because the body must also decode as a picture. Both rounds use the
// same file name, so a file left by the first would turn the second Requested into Present.
TEST_F(PictureDownloads, AFailedOrDamagedPictureWritesNoFile) {
  HttpStub stub({{"/damaged", {200, "not a picture"}}, {"/missing", {404, ""}}});
  for (const char* path : {"/damaged", "/missing"}) {
    const MemberPicture picture{stub.url(path), pictureFile("5002.jpg")};
    std::optional<bool> saved;
    EXPECT_EQ(fetchMemberPicture(picture, [&saved](bool ok) { saved = ok; }), PictureFetch::Requested);
    ASSERT_TRUE(dispatchUntil([&] { return saved.has_value(); }));
    EXPECT_FALSE(*saved) << path;
    EXPECT_FALSE(std::filesystem::exists(picture.path)) << path;
  }
}

// Takes two steps: the service answers with JSON that holds an address, and the picture is then
// fetched from that address, here on a second stub. Id 78 stops after the first step because its
// address ends in .gif, 79 because no address is given and 80 because of the 404. All three report
// false through the callback and leave no file.
TEST_F(PictureDownloads, ASocialPictureIsFetchedWhereItsServiceSaysItIs) {
  HttpStub pictures({{"/real.png", {200, pngBytes()}}});
  const std::string where = "/picture?width=200&height=200&redirect=false";
  HttpStub service({{"/77" + where, {200, R"({"data":{"url":")" + pictures.url("/real.png") + R"("}})"}},
                    {"/78" + where, {200, R"({"data":{"url":")" + pictures.url("/a.gif") + R"("}})"}},
                    {"/79" + where, {200, "{}"}},
                    {"/80" + where, {404, ""}}});
  test::JavaTestVm::start();
  test::JavaTestVm::setProperty(kSocialSetting, service.url(""));
  for (const std::pair<const char*, bool>& c :
       {std::pair{"77", true}, {"78", false}, {"79", false}, {"80", false}}) {
    std::optional<bool> saved;
    const std::string path = pictureFile(std::string(c.first) + ".jpg");
    ASSERT_EQ(fetchSocialPicture(c.first, path, [&saved](bool ok) { saved = ok; }), PictureFetch::Requested);
    ASSERT_TRUE(dispatchUntil([&] { return saved.has_value(); }));
    EXPECT_EQ(*saved, c.second) << c.first;
    EXPECT_EQ(std::filesystem::exists(path), c.second) << c.first;
  }
  EXPECT_EQ(pictures.requests().size(), 1U);  // the animated picture was not fetched
  EXPECT_EQ(fetchSocialPicture("77", pictureFile("77.jpg")), PictureFetch::Present);
  test::JavaTestVm::clearProperty(kSocialSetting);
}

TEST_F(PictureDownloads, OnlyFilesInsideTheWritablePathWithAnAddressAreFetched) {
  HttpStub stub({{"/p.png", {200, pngBytes()}}});
  // The second path begins with the writable folder and still leads out of it through "..", so
  // comparing the beginning of the path would not be enough. An address of a single space counts
  // as no address.
  const MemberPicture refused[] = {
      {stub.url("/p.png"), ""},
      {stub.url("/p.png"), writableFolder() + "../escaped.jpg"},
      {stub.url("/p.png"), "/tmp/elsewhere.jpg"},
      {" ", pictureFile("5003.jpg")},
  };
  for (const MemberPicture& picture : refused) EXPECT_EQ(fetchMemberPicture(picture), PictureFetch::None);
  EXPECT_TRUE(stub.requests().empty());
}

}  // namespace
}  // namespace dovrin
