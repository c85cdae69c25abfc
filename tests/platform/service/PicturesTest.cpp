// What the app fetches besides the REST rows, against the real program: the game locations' list, read the
// way the app splits it, and the members' pictures by every address the app builds for them.

#include <zlib.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/service/ServiceFixture.h"

namespace dovrin::service::test {
namespace {

constexpr int kPictureSize = 200;
constexpr std::size_t kRgbRow = 1 + 3 * kPictureSize;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// The rows of an 8-bit RGB PNG of the picture's size, each chunk's checksum checked; empty when it is not.
std::string pngRows(const std::string& file) {
  if (file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {};
  std::string packed;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::uint32_t length = bigEndian(file, at);
    if (at + 12 + length > file.size()) return {};
    const std::string typed = file.substr(at + 4, 4 + length);
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    if (crc32(crc32(0, nullptr, 0), bytes, typed.size()) != bigEndian(file, at + 8 + length)) return {};
    const std::string type = typed.substr(0, 4);
    if (type == "IHDR" && (bigEndian(typed, 4) != kPictureSize || bigEndian(typed, 8) != kPictureSize ||
                           typed.substr(12, 2) != std::string("\x08\x02", 2))) {
      return {};
    }
    if (type == "IDAT") packed += typed.substr(4);
    at += 12 + length;
  }
  std::string rows(kRgbRow * kPictureSize, '\0');
  uLongf size = rows.size();
  if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                 packed.size()) != Z_OK ||
      size != rows.size()) {
    return {};
  }
  return rows;
}

/// The pixel in the middle of the figure's chest, as R, G and B.
std::string chest(const std::string& rows) {
  constexpr std::size_t kX = kPictureSize / 2;
  constexpr std::size_t kY = kPictureSize * 9 / 10;
  return rows.substr(kY * kRgbRow + 1 + 3 * kX, 3);
}

/// The path of an address on the service, which the test reaches through its own client.
std::string pathOf(const std::string& url) {
  const std::size_t host = url.find("//");
  return host == std::string::npos ? url : url.substr(url.find('/', host + 2));
}

class Pictures : public ServiceFixture {
 protected:
  std::string storePicture(const Reply& member) {
    return "/pictures/" + member.text("PhotoId") + "_" + member.text("PhotoCode") + "_profile." +
           member.text("PhotoExtension");
  }
};

/// The app splits the list at every "}" and reads each piece as one flat object.
TEST_F(Pictures, TheLocationsListReadsTheWayTheAppSplitsIt) {
  const Reply reply = get("/v0.1/gameTypes/getFfoIOS");
  ASSERT_EQ(reply.status, 200);
  ASSERT_TRUE(reply.body.starts_with("[{"));
  std::vector<JsonPtr> entries;
  std::size_t start = 1;
  for (std::size_t end = reply.body.find('}'); end != std::string::npos; end = reply.body.find('}', start)) {
    std::string piece = reply.body.substr(start, end - start);
    start = end + 1;
    if (!entries.empty()) {
      ASSERT_TRUE(piece.starts_with(",")) << piece;
      piece.erase(0, 1);
    }
    entries.emplace_back(json_loads((piece + "}").c_str(), 0, nullptr));
    ASSERT_TRUE(entries.back()) << piece;
  }
  EXPECT_EQ(reply.body.substr(start), "]");
  ASSERT_EQ(entries.size(), 10u);
  std::vector<std::string> ids;
  for (const JsonPtr& entry : entries) {
    ids.push_back(textOf(entry.get(), "DovrinGameTypeSettingsId"));
    const std::string fee = textOf(entry.get(), "EntryGL");
    const std::string wins = textOf(entry.get(), "WinGL");
    ASSERT_FALSE(fee.empty() || wins.empty() || ids.back().empty());
    EXPECT_GT(std::stoll(wins), std::stoll(fee));
  }
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(Pictures, EveryMemberHasAPictureOfTheirOwnAtTheAddressesTheAppBuilds) {
  const Reply ana = profile(registerMember("Ana"));
  const Reply bo = profile(registerMember("Bo"));
  ASSERT_GT(std::stoll(ana.text("PhotoId")), 0);

  const Reply anaPicture = get(storePicture(ana));
  ASSERT_EQ(anaPicture.status, 200);
  const std::string rows = pngRows(anaPicture.body);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(pngRows(get(storePicture(ana)).body), rows);
  const std::string boRows = pngRows(get(storePicture(bo)).body);
  ASSERT_FALSE(boRows.empty());
  EXPECT_NE(chest(boRows), chest(rows));

  // The friend list names the picture by a template whose "$0" the app makes "profile".
  ASSERT_EQ(post("/v0.1/members/" + ana.text("Id") + "/friendrequests/displayname/Bo", "{}").status, 200);
  ASSERT_EQ(
      put("/v0.1/members/" + bo.text("Id") + "/friendrequests/" + ana.text("Id") + "?Accept=true").status,
      200);
  const Reply friends = post("/v0.1/members/" + bo.text("Id") + "/androidfriends");
  std::string image = textOf(friends.item("Items", 0), "MemberImage");
  ASSERT_NE(image.find("$0"), std::string::npos);
  image.replace(image.find("$0"), 2, "profile");
  EXPECT_TRUE(image.starts_with("http://127.0.0.1:" + std::to_string(service_->port()) + "/"));
  EXPECT_EQ(pngRows(get(pathOf(image)).body), rows);

  const std::string otherCode = "/pictures/" + ana.text("Id") + "_other_profile.png";
  for (const std::string& missing : {std::string("/pictures/77_dv1_profile.png"), otherCode}) {
    EXPECT_EQ(get(missing).status, 404) << missing;
  }
}

/// The social network's picture service first answers where the picture is, then serves it there.
TEST_F(Pictures, TheSocialPictureServiceNamesThePictureThenServesIt) {
  const Reply where = get("/social/4242/picture?width=200&height=200&redirect=false");
  ASSERT_EQ(where.status, 200);
  const std::string url = textOf(where.at("data"), "url");
  ASSERT_TRUE(url.starts_with("http://127.0.0.1:" + std::to_string(service_->port()) + "/")) << url;
  const std::string rows = pngRows(get(pathOf(url)).body);
  ASSERT_FALSE(rows.empty());
  EXPECT_NE(chest(pngRows(get("/social/4343/picture").body)), chest(rows));
  EXPECT_EQ(get("/social/" + std::string(65, '4') + "/picture").status, 404);
}

}  // namespace
}  // namespace dovrin::service::test
