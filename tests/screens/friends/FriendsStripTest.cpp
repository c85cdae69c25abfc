// The friends strip of the online menu: the order of its tiles, the empty list, what a tile stands for,
// a tap against a drag, and the friends' pictures, kept or downloaded.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/image/ImageCodec.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/platform/FileUtils.h"
#include "screens/root/KRMDovrinUILayer.h"
#include "services/model/KRMModel.h"
#include "services/rest/MemberPicture.h"
#include "tests/screens/friends/FriendsFixture.h"

namespace dovrin::test {
namespace {

/// The bytes of a small JPEG picture.
std::string pictureBytes(const std::string& scratch) {
  // Every byte is 200, so the picture is one flat colour; the tests compare file names and not
  // pixels.
  engine::Image image(8, 8, std::vector<std::uint8_t>(8 * 8 * engine::Image::kChannels, 200));
  // The file stays at `scratch` after the call. One test uses it as a kept picture, and the
  // callers remove it.
  EXPECT_TRUE(engine::ImageCodec::writeJpeg(image, scratch));
  // Binary mode keeps the JPEG bytes unchanged on platforms that translate line ends.
  std::ifstream file(scratch, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class FriendsStripTest : public FriendsTest {};

TEST_F(FriendsStripTest, ListsOnlineFriendsFirstAndHigherLevelsFirstKeepingTheReplyOrderOfEquals) {
  // Online friends come first by level: On9, then the two at level 5 in reply order, On5a before
  // On5b. The offline ones follow, Off7 before Off1, although Off7 outranks both level 5 friends.
  KRMFriendsList& shown = showStrip(friendsReply({{"11", "Off1", false, 1},
                                                  {"12", "On5a", true, 5},
                                                  {"13", "On9", true, 9},
                                                  {"14", "Off7", false, 7},
                                                  {"15", "On5b", true, 5}}));
  const std::vector<std::string> order{"On9", "On5a", "On5b", "Off7", "Off1"};
  EXPECT_EQ(tileNames(shown), order);
  // The model's own entries must be in tile order as well, because a tapped tile reports its
  // friend only by index (`indexOfItem`). If only the tiles were sorted, tile 0 would show On9
  // while entry 0 was still Off1.
  const engine::Ref<engine::Array> items = member().getFriendsInfo()->getArray("Items");
  for (std::size_t index = 0; index < order.size(); ++index)
    EXPECT_EQ(items->getDictionary(index)->getString("ScreenName"), order[index])
        << "tile " << index << " stands for entry " << index << " of the member's friends";
  const auto& tiles = shown.getFriendListItems();
  EXPECT_EQ(tiles[0]->getLevelLabel()->getString(), "9");
  EXPECT_TRUE(tiles[0]->getStatusDot()->showsPicture(KRMFriendsListItem::kGreenDot));
  EXPECT_TRUE(tiles[4]->getStatusDot()->showsPicture(KRMFriendsListItem::kGreyDot));
  // The tiles stand edge to edge: each begins one tile width to the right of the one before.
  for (std::size_t index = 1; index < tiles.size(); ++index)
    EXPECT_FLOAT_EQ(tiles[index]->getPositionX(),
                    tiles[index - 1]->getPositionX() + tiles[index]->getSize().width);
  EXPECT_TRUE(navigation_.saw(action::kShowFriendHint));
  picture("strip_full");
}

TEST_F(FriendsStripTest, AnEmptyListSaysHowToAddFriendsUntilALaterListHasSome) {
  // A reply without an "Items" key must act like one with an empty array.
  for (const char* empty : {R"({"Items":[],"Total":"0"})", R"({"Total":"0"})"}) {
    SCOPED_TRACE(empty);
    KRMFriendsList& shown = showStrip(empty);
    ASSERT_NE(shown.getEmptyListLabel(), nullptr);
    EXPECT_TRUE(app_.shows(localizedText(TextId::AddFriendsToPlay)));
    EXPECT_TRUE(app_.shows(KRMFriendsList::kArrow));
    EXPECT_TRUE(shown.getFriendListItems().empty());
    EXPECT_FALSE(navigation_.saw(action::kShowFriendHint)) << "no friend, no friend hint";
    picture("strip_empty");
    // The later list goes to the strip already on screen, so `shown` stays the same object while
    // its label and arrow give way to a tile.
    deliver(friendsReply({{"21", "Lina", true, 3}}));
    EXPECT_EQ(shown.getEmptyListLabel(), nullptr);
    EXPECT_FALSE(app_.shows(localizedText(TextId::AddFriendsToPlay)));
    EXPECT_FALSE(app_.shows(KRMFriendsList::kArrow));
    EXPECT_EQ(tileNames(shown), std::vector<std::string>{"Lina"});
    // The log outlives the round, and the second round again expects no friend hint in it.
    navigation_.clear();
  }
}

/// Only a friend online at a table, told by a true boolean, can be joined from the tile.
TEST_F(FriendsStripTest, ATileOfAFriendAtATableCarriesTheTableAndReportsItWhenTapped) {
  // Levels 8, 7 and 6, with the offline friend last, keep the sorted order equal to the reply
  // order, so tile indexes match the entries written here.
  KRMFriendsList& shown =
      showStrip(friendsReply({{"31", "AtTable", true, 8, R"("InGame":true,"GameId":"4242")"},
                              {"32", "SaysTrue", true, 7, R"("InGame":"true","GameId":"1")"},
                              {"33", "Away", false, 6, R"("InGame":true,"GameId":"2")"}}));
  const auto& tiles = shown.getFriendListItems();
  ASSERT_EQ(tiles.size(), 3u);
  ASSERT_TRUE(tiles[0]->getIsInGame());
  // The tile builds this in the shape of a join result: the table comes from the entry's "GameId"
  // and the member from its "Id".
  const engine::Dictionary& game = *tiles[0]->getGameData();
  EXPECT_EQ(game.getString("justJoinGame"), "true");
  EXPECT_EQ(game.getString("result"), "join");
  EXPECT_EQ(game.getDictionary("data")->getString("gameID"), "4242");
  EXPECT_EQ(game.getDictionary("data")->getString("memberID"), "31");
  // Tile 1 fails because its "InGame" is the string "true", tile 2 because its friend is offline.
  // Neither holds game data, even though both entries have a "GameId".
  for (std::size_t index : {1u, 2u}) {
    EXPECT_FALSE(tiles[index]->getIsInGame()) << index;
    EXPECT_EQ(tiles[index]->getGameData(), nullptr) << index;
  }
  struct Case {
    std::size_t tile;
    bool reportsTable;
  };
  // Tile 2 shows that a tap on a friend away from a table still asks for the dialog, only without
  // the two table keys.
  for (const Case c : {Case{0, true}, Case{2, false}}) {
    navigation_.clear();
    tapTile(*tiles[c.tile]);
    const auto asked = requestsOf(action::kShowFriendsInvitationDialog);
    ASSERT_EQ(asked.size(), 1u) << c.tile;
    EXPECT_EQ(asked[0]->getString("indexOfItem"), std::to_string(c.tile));
    EXPECT_EQ(asked[0]->getString("popupType"), "menuViewInvitation");
    EXPECT_EQ(asked[0]->has("isInGame"), c.reportsTable);
    EXPECT_EQ(asked[0]->has("gameData"), c.reportsTable);
    // The card has to go before the next round taps another tile.
    rootOf().removeFriendMessageDialog();
  }
}

TEST_F(FriendsStripTest, ATapOpensTheFriendsProfileAndADragOpensNothing) {
  std::vector<Buddy> many;
  many.reserve(9);
  // Even numbers are online and the level equals the number, so the tiles read 8, 6, 4, 2, 0, 7,
  // 5, 3, 1 and the first is Friend8.
  for (int i = 0; i < 9; ++i)
    many.push_back({std::to_string(40 + i), "Friend" + std::to_string(i), i % 2 == 0, i});
  KRMFriendsList& shown = showStrip(friendsReply(many));
  const KRMFriendsListItem& first = *shown.getFriendListItems()[0];
  const engine::Rect box = worldBox(first);
  const engine::Vec2 middle{box.midX(), box.midY()};
  // Even a move of a single unit between press and release counts as a drag and must not open the
  // card.
  for (const float across : {1.0f, 30.0f}) {
    navigation_.clear();
    app_.drag(middle, middle + engine::Vec2{-across, 0});
    EXPECT_FALSE(navigation_.saw(action::kShowFriendsInvitationDialog)) << across;
    EXPECT_EQ(rootOf().getFriendProfilePopup(), nullptr) << across;
  }
  // Dragging left moves the content left, which makes the offset negative.
  app_.drag({400, 40}, {100, 40}, 20);
  app_.advance(1);
  EXPECT_LT(shown.getScrollView()->getContentOffset().x, 0) << "a drag scrolls the strip";
  picture("strip_scrolled");
  // Brings the first tile back to where it started, so that the tap below lands on it inside the
  // strip's view.
  shown.getScrollView()->setContentOffset({});
  app_.step();
  tapTile(first);
  ASSERT_NE(rootOf().getFriendProfilePopup(), nullptr);
  EXPECT_EQ(rootOf().getFriendProfilePopup()->getKind(), KRMFriendsListItemPopUp::kFriendInMenu);
  EXPECT_EQ(rootOf().getFriendProfilePopup()->getNameLabel()->getString(), first.getNameLabel()->getString());
}

/// A tile scrolled under the add-friends button is out of the strip's view and takes no tap there.
TEST_F(FriendsStripTest, ATileScrolledOutOfViewTakesNoTap) {
  std::vector<Buddy> many;
  many.reserve(9);
  // All are online with levels falling from 9 to 1, so sorting leaves the order as written.
  for (int i = 0; i < 9; ++i)
    many.push_back({std::to_string(50 + i), "Friend" + std::to_string(i), true, 9 - i});
  KRMFriendsList& shown = showStrip(friendsReply(many));
  // Pushes the first tile 60 units to the left, past the edge of the strip's view. The tap below
  // then falls left of kScrollX, where the tile's box reaches but its visible part does not.
  shown.getScrollView()->setContentOffset({-60, 0});
  app_.step();
  navigation_.clear();
  app_.tapAt({KRMFriendsList::kScrollX / 2, 87.5f});  // above the add-friends button
  EXPECT_FALSE(navigation_.saw(action::kShowFriendsInvitationDialog));
}

TEST_F(FriendsStripTest, AKeptPictureShowsAtOnceAndAMissingOneIsDownloadedForItsFriend) {
  const std::string kept = pictureFile("61.jpg"), fetched = pictureFile("62.jpg");
  // Without this, a file left from an earlier run would make friend 62 a kept picture too.
  std::remove(fetched.c_str());
  // pictureBytes does two jobs here: it writes the file that makes friend 61's picture a kept one,
  // and it returns the bytes served for friend 62.
  LoopbackRestService pictures(
      std::map<std::string, std::string>{{"/pictures/62_dv1_profile.png?as=profile", pictureBytes(kept)}});
  // The template's markers: the kind of picture twice, and one that goes.
  const auto image = [&](const char* id) {
    // For "62" the app must turn "62_dv1_$0.png$2?as=$1" into "62_dv1_profile.png?as=profile": $0
    // and $1 become "profile" and $2 becomes nothing. The service has a reply for that exact path
    // only.
    return R"("MemberImage":")" + pictures.address() + "/pictures/" + id + "_dv1_$0.png$2?as=$1\"";
  };
  KRMFriendsList& shown = showStrip(
      friendsReply({{"61", "Kept", true, 5, image("61")}, {"62", "Fetched", true, 4, image("62")}}));
  EXPECT_EQ(shown.getPictureRequests(), 1) << "the kept picture is not asked for";
  EXPECT_TRUE(shown.getFriendListItems()[0]->getPicture()->showsPicture(kept));
  ASSERT_TRUE(drainUntil([&] { return shown.getFriendListItems()[1]->getPicture()->showsPicture(fetched); }));
  // Comparing the full list of paths also proves that friend 61's picture was never requested.
  EXPECT_EQ(pictures.paths(), std::vector<std::string>{"/pictures/62_dv1_profile.png?as=profile"});
  std::remove(kept.c_str());
  std::remove(fetched.c_str());
}

TEST_F(FriendsStripTest, APictureThatComesAfterTheListChangedIsNotShownOnAnotherFriend) {
  // The bytes are made in a scratch file of their own, so that `fetched` can appear only through
  // the download.
  const std::string fetched = pictureFile("71.jpg"), scratch = pictureFile("scratch-71.jpg");
  std::remove(fetched.c_str());
  const std::string path = "/pictures/71_dv1_profile.png";
  LoopbackRestService pictures(std::map<std::string, std::string>{{path, pictureBytes(scratch)}});
  // Must come before the strip is shown, or the picture could arrive before the list changes.
  pictures.hold(path);
  KRMFriendsList& shown = showStrip(friendsReply(
      {{"71", "Slow", true, 5, R"("MemberImage":")" + pictures.address() + "/pictures/71_dv1_$0.png\""}}));
  // The request has to be under way before the list is replaced; otherwise no late picture would
  // exist to test.
  ASSERT_TRUE(pictures.waitForRequests(1));
  // Friend 71 is gone, and the first tile, which was waiting for the picture, now belongs to
  // Other.
  deliver(friendsReply({{"72", "Other", true, 9}, {"73", "Third", false, 1}}));
  pictures.release(path);
  // The picture is still saved under friend 71's name, so the file tells when the download has
  // ended.
  ASSERT_TRUE(drainUntil([&] { return engine::FileUtils::getInstance().isFileExist(fetched); }));
  // Gives a picture put on the wrong tile a few frames to show up before the check.
  app_.step(5);
  for (const engine::Ref<KRMFriendsListItem>& tile : shown.getFriendListItems())
    EXPECT_TRUE(tile->getPicture()->showsPicture(KRMFriendsListItem::kPlaceholder));
  std::remove(fetched.c_str());
  std::remove(scratch.c_str());
}

}  // namespace
}  // namespace dovrin::test
