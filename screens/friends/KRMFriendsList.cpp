/*
 * Shows a friends reply as a row of tiles in a horizontal scroll view and keeps that row in step
 * with the data behind it. updateFriendListView clears the old row, sorts the reply's items, then
 * lays out and fills a tile for each, with pictures read from disk or requested for later. The
 * tiles, their member ids and the listing counter belong together: a late picture is accepted only
 * if all of them still match. Taps are worked out by the strip itself from where a touch begins
 * and ends. Opening, closing and reloading are requested through navigate, not done here.
 */
#include "screens/friends/KRMFriendsList.h"

#include <algorithm>
#include <cmath>

#include "foundation/kit/AppFont.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/base/Value.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/scene/Touch.h"
#include "services/bridges/KRMGoogleAnalyticsBridge.h"
#include "services/rest/MemberPicture.h"

namespace dovrin {
namespace {

constexpr float kWindowWidth = 480;
constexpr char kActionLog[] = "action_log";
constexpr char kAddFriendEvent[] = "Add Friend (Add friend button clicked)";
// The status is compared as text, so it must match exactly.
constexpr char kOnlineStatus[] = "1";
constexpr char kSocialMark[] = "facebook";
constexpr char kPictureKind[] = "profile";
constexpr char kPictureEnding[] = ".jpg";

constexpr engine::Vec2 kLoadingAt{240, 42};
constexpr float kLoadingSize = 36;
constexpr float kArabicLoadingSize = 32;
/// The English note stands clear of the arrow on its left.
constexpr engine::Vec2 kEmptyAt{232.3077f, 42};
// 40 points to the right of the English note, at the same height.
constexpr engine::Vec2 kArabicEmptyAt{272.3077f, 42};
constexpr float kEmptySize = 18;
constexpr float kArabicEmptySize = 14;
constexpr engine::Vec2 kArrowAt{103, 42};
/// The close button stands wholly on the screen, at the strip's top right.
constexpr float kCloseX = 460;
/// The title and the explanation stand high enough that three lines of the Arabic explanation clear the
/// tiles.
constexpr float kTitleRise = 110;
constexpr float kTitleSize = 23;
constexpr float kArabicTitleSize = 18;
constexpr float kExplanationRise = 10;
constexpr engine::Size kExplanationBox{384, 160};
constexpr float kExplanationSize = 18;
constexpr float kArabicExplanationSize = 14;
/// The container is wider than the view until the tiles size it.
constexpr engine::Size kInitialContent{960, 127};

// An entry without a "Member" counts as offline, which also keeps fillTile from reading a missing
// member for a friend at a table.
bool isOnline(const engine::Dictionary& entry) {
  const engine::Ref<engine::Dictionary> member = entry.getDictionary("Member");
  return member && member->getString("OnlineStatus") == kOnlineStatus;
}

int levelOf(const engine::Dictionary& entry) {
  const engine::Ref<engine::Dictionary> member = entry.getDictionary("Member");
  // Without a member the level is 0, which sorts behind positive levels of the same online state.
  return member ? member->getInt("Level") : 0;
}

/// Only a true boolean: a text that reads "true" does not put a friend at a table.
bool isAtTable(const engine::Dictionary& entry) {
  const engine::Ref<engine::Boolean> inGame = entry.getAs<engine::Boolean>("InGame");
  return inGame && inGame->value();
}

/// The member-image address of a friend: the template's markers give the kind of picture.
std::string pictureAddress(std::string address) {
  // Each search restarts from the front and still ends, because the inserted word contains no
  // marker. For example "a/$0/$1$2" becomes "a/profile/profile" here, and the "$2" is cut out
  // below.
  for (const char* marker : {"$0", "$1"})
    for (std::size_t at = address.find(marker); at != std::string::npos; at = address.find(marker))
      address.replace(at, 2, kPictureKind);
  for (std::size_t at = address.find("$2"); at != std::string::npos; at = address.find("$2"))
    address.erase(at, 2);
  return address;
}

// Builds what a tile needs to join the friend's table: two fixed texts at the top, with the game
// and member ids one level down under "data". The "true" here is text, unlike the boolean that
// isAtTable reads.
engine::Ref<engine::Dictionary> joinData(const engine::Dictionary& entry, const std::string& memberId) {
  const engine::Ref<engine::Dictionary> data =
      engine::Dictionary::create({{"gameID", entry.getString("GameId")}, {"memberID", memberId}});
  engine::Ref<engine::Dictionary> game =
      engine::Dictionary::create({{"justJoinGame", "true"}, {"result", "join"}});
  game->set("data", data);
  return game;
}

}  // namespace

engine::Ref<KRMFriendsList> KRMFriendsList::create(int placement, engine::Color4B color, engine::Size size,
                                                   bool swallow) {
  engine::Ref<KRMFriendsList> strip(new KRMFriendsList());
  // Must come before the init: buildButtons and buildLabels read the placement to decide whether
  // the close button, title and explanation exist.
  strip->setFriendListType(placement);
  return strip->initWithColor(color, size.width, size.height, swallow, kTouchPriority) ? strip : nullptr;
}

KRMFriendsList::~KRMFriendsList() {
  // The observer added in initWithColor captures a bare this, so it has to go before the strip
  // does; otherwise a later deletion notice would call into a destroyed object.
  engine::NotificationCenter::getInstance().removeObserver(this, notification::kFriendDeleted);
}

bool KRMFriendsList::initWithColor(engine::Color4B color, float width, float height, bool swallow,
                                   int /*touchPriority*/) {
  if (!init(color, width, height)) return false;
  engine::NotificationCenter::getInstance().addObserver(this, std::string(notification::kFriendDeleted),
                                                        [this](engine::Object*) { friendDeletionHandler(); });
  background_ = engine::Sprite::create(kBackground);
  if (background_) {
    // Half the picture's height puts its lower edge at y 0: a picture 100 high is centred at 50.
    background_->setPosition({kWindowWidth / 2, background_->getContentSize().height / 2});
    addChild(background_);
  }
  // The background comes before this point because the buttons and labels take their height from
  // it.
  buildScrollView();
  buildButtons();
  buildLabels();
  swallow_ = swallow;
  setTouchPriority(kTouchPriority);
  // The owner's choice decides whether a touch on the strip also reaches what lies beneath; the
  // priority is fixed.
  setSwallowsTouches(swallow);
  setTouchEnabled(true);
  return true;
}

void KRMFriendsList::buildScrollView() {
  // Kept as a member because tiles and dividers are added to this layer, not to the scroll view,
  // and tileAt measures in its coordinates.
  container_ = engine::Layer::create();
  scrollView_ = engine::ScrollView::create(kViewSize, container_);
  scrollView_->setPosition({kScrollX, 0});
  scrollView_->setTouchPriority(kButtonPriority);
  scrollView_->setTouchEnabled(true);
  scrollView_->setDirection(engine::ScrollDirection::Horizontal);
  scrollView_->setContentSize(kInitialContent);
  scrollView_->setDelegate(this);
  addChild(scrollView_);
}

void KRMFriendsList::buildButtons() {
  // The buttons belong to the strip, so their callbacks hold it weakly to avoid a cycle and lock
  // it just while they run.
  const engine::WeakRef<KRMFriendsList> self(this);
  // Falls back to 0 when the background picture is missing, so the close button then sits at the
  // bottom edge.
  const float backgroundHeight = background_ ? background_->getContentSize().height : 0;
  if (placement_ == KRMFriendsListItem::kInGame) {
    close_ = KRMButton::buttonWithNormalImage(
        kCloseButton, kCloseButton,
        [self](engine::MenuItem*) {
          if (const engine::Ref<KRMFriendsList> strip = self.lock()) strip->closePopUp();
        },
        kButtonPriority);
    if (close_) {
      close_->setPosition({kCloseX, backgroundHeight});
      addChild(close_);
    }
  }
  const std::string picture = localizedImagePath(ImageId::MenuAddFriendsButton);
  addFriends_ = KRMButton::buttonWithNormalImage(
      picture, picture,
      [self](engine::MenuItem*) {
        if (const engine::Ref<KRMFriendsList> strip = self.lock()) strip->addFriendsCall();
      },
      kButtonPriority);
  if (!addFriends_) return;
  const engine::Size size = pictureSize(picture);
  // Half the picture's size places its lower left corner at the strip's origin: an 80 by 60
  // picture is centred at 40, 30.
  addFriends_->setPosition({size.width / 2, size.height / 2});
  addChild(addFriends_);
}

void KRMFriendsList::buildLabels() {
  loading_ = engine::Ref<engine::Label>(
      addLabel(*this, TextId::LoadingFriendsList, kLoadingAt, byLanguage(kLoadingSize, kArabicLoadingSize)));
  // The loading note above is made for every placement; the title and explanation exist just for a
  // player at a table.
  if (placement_ != KRMFriendsListItem::kInGame) return;
  const float backgroundHeight = background_ ? background_->getContentSize().height : 0;
  title_ = engine::Ref<engine::Label>(addLabel(*this, TextId::InviteFriendsToGame,
                                               {kWindowWidth / 2, backgroundHeight + kTitleRise},
                                               byLanguage(kTitleSize, kArabicTitleSize)));
  explanation_ = engine::Label::create(localizedText(TextId::InviteFriendsExplanation), kAppFont,
                                       byLanguage(kExplanationSize, kArabicExplanationSize), kExplanationBox,
                                       engine::TextHAlignment::Center);
  explanation_->setColor(kLabelColor);
  explanation_->setPosition({kWindowWidth / 2, backgroundHeight + kExplanationRise});
  addChild(explanation_);
}

void KRMFriendsList::deletePreviousListAndUpdateFriendListView() {
  // Turns away pictures still on their way: one requested in listing 4 no longer fits once the
  // counter reads 5. This holds even when no new list follows.
  ++listing_;
  if (emptyLabel_) emptyLabel_->removeFromParent();
  if (emptyArrow_) emptyArrow_->removeFromParent();
  emptyLabel_.reset();
  emptyArrow_.reset();
  for (const engine::Ref<KRMFriendsListItem>& tile : tiles_) tile->removeFromParent();
  for (const engine::Ref<engine::Sprite>& divider : dividers_) divider->removeFromParent();
  tiles_.clear();
  tileMembers_.clear();
  dividers_.clear();
  items_.reset();
  // Both go back to 0 so that the next row starts at the container's left edge.
  lastTileX_ = 0;
  lastTileWidth_ = 0;
}

void KRMFriendsList::updateFriendListView(engine::Dictionary* reply) {
  // Must run before items_ is assigned, since clearing resets items_ as well.
  deletePreviousListAndUpdateFriendListView();
  // A null reply, or one without "Items", is handled as an empty list and brings up the empty
  // note.
  items_ = reply ? reply->getArray("Items") : nullptr;
  const int count = items_ ? static_cast<int>(items_->size()) : 0;
  engine::log("UpdateFriendList Total Friends count {}", count);
  if (count == 0) showEmptyList();
  if (items_) sortFriends(*items_);
  for (int index = 0; index < count; ++index) addTile(index);
  // The view starts kScrollX (85) to the right, so its last 85 points fall outside the 480-wide
  // window. The same amount is added to the content so the last tile can be scrolled clear. With
  // ten tiles 100 wide the content is 900 + 100 + 85 = 1085; scrolled fully by 1085 - 480 = 605,
  // the row ends at 1000 - 605 + 85 = 480, the window's edge.
  scrollView_->setContentSize({lastTileX_ + lastTileWidth_ + kScrollX, kViewSize.height});
  if (loading_) loading_->setVisible(false);
  if (count > 0) navigate(action::kShowFriendHint, {{"message", "1"}});
  if (placement_ == KRMFriendsListItem::kInGame && close_) {
    // Lifts the close and add-friends buttons above the scroll view, so that passing tiles do not
    // cover them.
    reorderChild(close_.get(), scrollView_->getZOrder() + 1);
    if (addFriends_) reorderChild(addFriends_.get(), close_->getZOrder());
  }
}

void KRMFriendsList::showEmptyList() {
  emptyLabel_ = engine::Ref<engine::Label>(addLabel(*this, TextId::AddFriendsToPlay,
                                                    byLanguage(kEmptyAt, kArabicEmptyAt),
                                                    byLanguage(kEmptySize, kArabicEmptySize)));
  emptyArrow_ = engine::Sprite::create(kArrow);
  if (!emptyArrow_) return;
  emptyArrow_->setPosition(kArrowAt);
  addChild(emptyArrow_);
}

void KRMFriendsList::sortFriends(engine::Array& items) {
  // The copy holds its own references, which keep the items alive while the array is emptied and
  // refilled below.
  std::vector<engine::Ref<engine::Object>> sorted(items.begin(), items.end());
  const auto key = [](const engine::Ref<engine::Object>& item) {
    const auto* entry = dynamic_cast<const engine::Dictionary*>(item.get());
    // Pairs compare by their first part, then the second, and the minus sign puts high levels
    // first. Online level 3 is (0, -3), online level 7 is (0, -7) and offline level 50 is (1,
    // -50), giving the order 7, 3, 50. An item that is not a dictionary gets (1, 0) and goes
    // behind offline friends with a positive level.
    return entry ? std::pair(isOnline(*entry) ? 0 : 1, -levelOf(*entry)) : std::pair(1, 0);
  };
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&key](const auto& left, const auto& right) { return key(left) < key(right); });
  items.clear();
  for (engine::Ref<engine::Object>& item : sorted) items.add(std::move(item));
}

void KRMFriendsList::addTile(int index) {
  engine::Ref<KRMFriendsListItem> tile =
      KRMFriendsListItem::create(KRMFriendsListItem::kBackground, index, placement_);
  if (!tile) return;
  // Starts where the previous tile ended: tiles 100 wide stand at 0, 100 and 200. Dividers are
  // drawn over the joints and take no width of their own.
  tile->setPosition({lastTileX_ + lastTileWidth_, 0});
  container_->addChild(tile);
  lastTileX_ = tile->getPositionX();
  lastTileWidth_ = tile->getSize().width;
  if (engine::Ref<engine::Sprite> divider = engine::Sprite::create(kDivider)) {
    divider->setAnchorPoint({0, 0});
    divider->setPosition({lastTileX_ + lastTileWidth_, 0});
    container_->addChild(divider);
    dividers_.push_back(divider);
  }
  tiles_.push_back(tile);
  const engine::Ref<engine::Dictionary> entry = items_->getDictionary(index);
  const engine::Ref<engine::Dictionary> member = entry ? entry->getDictionary("Member") : nullptr;
  // Pushed even when there is no id, so that tileMembers_ and tiles_ share their indices, as
  // pictureArrived relies on.
  tileMembers_.push_back(member ? member->getString("Id") : "");
  if (entry) fillTile(*tile, *entry);
}

void KRMFriendsList::fillTile(KRMFriendsListItem& tile, const engine::Dictionary& entry) {
  const bool online = isOnline(entry);
  tile.updatePlayerStatus(online ? KRMFriendsListItem::kOnline : KRMFriendsListItem::kOffline);
  const engine::Ref<engine::Dictionary> member = entry.getDictionary("Member");
  // Being online already implies a member, so member can be read here without another check.
  if (online && isAtTable(entry)) {
    tile.setIsInGame(true);
    tile.setGameData(joinData(entry, member->getString("Id")).get());
  }
  if (member && member->has("Level")) tile.updatePlayerLevel(member->getString("Level"));
  // The name comes from the entry itself, while the level and id come from its "Member" part.
  if (entry.has("ScreenName")) {
    const std::string name = entry.getString("ScreenName");
    tile.updatePlayerImage(&name, nullptr);
  }
  fetchPicture(tile, entry);
}

/// A picture kept from before shows at once; otherwise it is downloaded, from the social network for a
/// member who signed up there.
void KRMFriendsList::fetchPicture(KRMFriendsListItem& tile, const engine::Dictionary& entry) {
  const engine::Ref<engine::Dictionary> member = entry.getDictionary("Member");
  const std::string memberId = member ? member->getString("Id") : "";
  const std::string path = pictureFile(memberId + kPictureEnding);
  // With no file path there is nowhere to look for a picture or save one, so the tile stays as it
  // is.
  if (path.empty()) return;
  if (engine::FileUtils::getInstance().isFileExist(path)) {
    // A file that exists but does not load as a texture falls through to the download, which is
    // given the same path.
    if (engine::Ref<engine::Texture2D> texture = engine::TextureCache::getInstance().addImage(path)) {
      tile.updatePlayerImageTexture(texture);
      return;
    }
  }
  const std::string image = entry.getString("MemberImage");
  if (image.empty()) return;
  const engine::WeakRef<KRMFriendsList> self(this);
  // The tile is remembered by listing, index and member id, not by reference, because it may be
  // gone when the download ends. The strip is held weakly for the same reason.
  auto arrived = [self, listing = listing_, index = tile.getIndex(), memberId, path](bool saved) {
    const engine::Ref<KRMFriendsList> strip = self.lock();
    if (strip && saved) strip->pictureArrived(listing, index, memberId, path);
  };
  // An address containing "facebook" is not used itself; the picture is asked for by the entry's
  // "FbId". Other addresses have their markers filled in first.
  const PictureFetch fetch = image.find(kSocialMark) != std::string::npos
                                 ? fetchSocialPicture(entry.getString("FbId"), path, arrived)
                                 : fetchMemberPicture({pictureAddress(image), path}, arrived);
  // Fetches with any other result are left out of the count.
  if (fetch == PictureFetch::Requested) ++pictureRequests_;
}

void KRMFriendsList::pictureArrived(std::uint64_t listing, int index, const std::string& memberId,
                                    const std::string& path) {
  // The bounds are tested before tileMembers_ is indexed, so the order of these conditions
  // matters.
  const bool fits = listing == listing_ && index >= 0 && index < static_cast<int>(tiles_.size()) &&
                    tileMembers_[index] == memberId;
  if (!fits) {
    engine::log("a picture came for a friend who is no longer listed there");
    return;
  }
  // The cache is keyed by path, so a texture loaded earlier from this path would be shown instead
  // of the file just saved.
  engine::TextureCache::getInstance().removeTextureForKey(path);
  tiles_[index]->updatePlayerImage(path);
}

void KRMFriendsList::friendDeletionHandler() {
  // Empties the strip at once, before the new list is asked for. The empty-list note does not
  // appear meanwhile, since updateFriendListView is what adds it.
  deletePreviousListAndUpdateFriendListView();
  navigate(action::kDeleteAndUpdateFriendList);
}

void KRMFriendsList::addFriendsCall() {
  KRMGoogleAnalyticsBridge::logEvents(kAddFriendEvent, kActionLog);
  navigate(action::kShowFriendsInvitationDialog);
}

void KRMFriendsList::closePopUp() { navigate(action::kRemoveFriendsList); }

void KRMFriendsList::setTouchesOn(bool on) {
  setTouchEnabled(on);
  scrollView_->setTouchEnabled(on);
  // Either button can be null: the close button exists just at a table, and creating one can fail.
  for (KRMButton* button : {addFriends_.get(), close_.get()})
    if (button) button->setTouchEnabled(on);
}

bool KRMFriendsList::onTouchBegan(engine::Touch& touch) {
  moved_ = false;
  touchBegan_ = touch.getLocation();
  // The bounding box is in the strip's coordinates, so the touch is converted first. Without a
  // background nothing counts as outside, and a touch does not close the strip.
  const bool outside = background_ && !background_->boundingBox().contains(convertTouchToNodeSpace(touch));
  if (placement_ == KRMFriendsListItem::kInGame && outside) closePopUp();
  // Accepting the touch is what brings the later onTouchEnded, where a tap is recognised.
  return true;
}

void KRMFriendsList::onTouchMoved(engine::Touch& /*touch*/) { moved_ = true; }

void KRMFriendsList::onTouchEnded(engine::Touch& touch) {
  // Just the sideways distance between start and end counts: from x 200 to 200.6 is a tap, to 201
  // is not.
  if (std::fabs(touch.getLocation().x - touchBegan_.x) >= kTapSlop) return;
  if (KRMFriendsListItem* tile = tileAt(touch.getLocation())) tile->displayDetailedInfo();
}

/// Only what the scroll view shows can be tapped.
KRMFriendsListItem* KRMFriendsList::tileAt(engine::Vec2 world) const {
  // Tiles scrolled out of view still have their place in the container, so without this check a
  // touch beside the view could open one of them.
  if (!engine::Rect({0, 0}, kViewSize).contains(scrollView_->convertToNodeSpace(world))) return nullptr;
  // The container moves as the row scrolls, so converting into its space accounts for the scroll.
  // With the container at -300 in a view at 85, a touch at x 185 is 100 in the view and 400 in the
  // container.
  const engine::Vec2 inContainer = container_->convertToNodeSpace(world);
  for (const engine::Ref<KRMFriendsListItem>& tile : tiles_)
    if (tile->boundingBox().contains(inContainer)) return tile.get();
  return nullptr;
}

}  // namespace dovrin
