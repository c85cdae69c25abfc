/*
 * Builds one tile out of sprites and labels and later changes those parts in place. `create` loads
 * the background through `initWithBackgroundImage`, which then builds the picture, the status dot
 * and the level in that order, since the level is a child of the dot. A part whose image gives no
 * sprite stays null, and the update methods pass over it. `displayDetailedInfo` gathers the index,
 * the placement and the game data stored on the tile into one request and posts it under
 * `kNavigation`.
 */
#include "screens/friends/KRMFriendsListItem.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/KRMSprite.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/sprites/SpriteFrame.h"

namespace dovrin {
namespace {

constexpr float kPictureRise = 5;
// A share of the plate's own height, before `kPlateScale` is applied: a plate 20 high is placed at
// y = 16, and the name `kNameRise` above that, at 19.
constexpr float kPlateHeightShare = 0.8f;
constexpr float kPlateScale = 1.15f;
constexpr float kNameRise = 3;
constexpr float kNameSize = 20;
/// Tuned by eye: the Arabic face reads at about this size on the plate.
constexpr float kArabicNameSize = 13;
constexpr engine::Vec2 kDotShare{0.7f, 0.75f};
constexpr float kLevelRise = 1;
constexpr float kLevelSize = 16;
constexpr engine::Color3B kLevelColor{0, 0, 0};
constexpr char kPlaceholderName[] = "Orvek";
constexpr char kArabicPlaceholderName[] = "أورفك";
constexpr char kPlaceholderLevel[] = "77";

constexpr char kMenuInvitation[] = "menuViewInvitation";
constexpr char kGameInvitation[] = "gameViewInvitation";

engine::Ref<engine::Label> tileLabel(std::string_view text, float size) {
  return engine::Label::create(text, kAppFont, size);
}

}  // namespace

engine::Ref<KRMFriendsListItem> KRMFriendsListItem::create(std::string_view image, int index, int placement) {
  engine::Ref<KRMFriendsListItem> tile(new KRMFriendsListItem());
  tile->setFriendListType(placement);
  return tile->initWithBackgroundImage(image, index) ? tile : nullptr;
}

bool KRMFriendsListItem::initWithBackgroundImage(std::string_view image, int index) {
  engine::Ref<engine::Texture2D> texture = engine::TextureCache::getInstance().addImage(image);
  if (!texture) return false;
  // The size is copied out first because the next statement moves the texture into the sprite
  // frame.
  const engine::Size size = texture->getContentSize();
  if (!init(engine::SpriteFrame::create(std::move(texture), engine::Rect({0, 0}, size)))) return false;
  index_ = index;
  setAnchorPoint({0, 0});
  buildPicture();
  buildStatusDot();
  buildLevelBadge();
  return true;
}

/// The picture, its mask, and the name plate with the name on it.
void KRMFriendsListItem::buildPicture() {
  const engine::Size size = getContentSize();
  picture_ = engine::Sprite::create(kPlaceholder);
  if (picture_) {
    // `updatePlayerImageTexture` scales every later picture to this width, so it is taken while
    // the placeholder is still the one shown.
    pictureWidth_ = picture_->getContentSize().width;
    picture_->setPosition({size.width / 2, size.height / 2 + kPictureRise});
    addChild(picture_);
  }
  // Added after the picture, so that the mask lies over it and not under it.
  if (engine::Ref<engine::Sprite> mask = engine::Sprite::create(kMask)) {
    mask->setPosition({size.width / 2, size.height / 2});
    addChild(mask);
  }
  plate_ = engine::Sprite::create(kGreyPlate);
  // Without a plate no name is built either; `name_` stays null and `updatePlayerImage` skips it.
  if (!plate_) return;
  const engine::Vec2 plateAt{size.width / 2, kPlateHeightShare * plate_->getContentSize().height};
  plate_->setPosition(plateAt);
  plate_->setScale(kPlateScale);
  addChild(plate_);
  name_ = tileLabel(byLanguage<std::string>(kPlaceholderName, kArabicPlaceholderName),
                    byLanguage(kNameSize, kArabicNameSize));
  name_->setPosition(plateAt + engine::Vec2{0, kNameRise});
  addChild(name_);
}

void KRMFriendsListItem::buildStatusDot() {
  const engine::Size size = getContentSize();
  dot_ = engine::Sprite::create(kGreyDot);
  if (!dot_) return;
  // Shares of the tile's size: on a tile of 100 by 80 the dot stands at (70, 60).
  dot_->setPosition({kDotShare.x * size.width, kDotShare.y * size.height});
  addChild(dot_);
}

void KRMFriendsListItem::buildLevelBadge() {
  // The level is placed in the dot's coordinates and moves with it, so the dot must exist first.
  // On a dot of 24 by 24 it stands at (12, 13).
  if (!dot_) return;
  const engine::Size dot = dot_->getContentSize();
  level_ = tileLabel(kPlaceholderLevel, kLevelSize);
  level_->setColor(kLevelColor);
  level_->setPosition({dot.width / 2, dot.height / 2 + kLevelRise});
  dot_->addChild(level_);
}

void KRMFriendsListItem::updatePlayerStatus(std::string_view status) {
  // The comparison is exact, so "online" in lower case counts as offline.
  const bool online = status == kOnline;
  if (dot_) KRMSprite::setImageFor(*dot_, online ? kGreenDot : kGreyDot);
  if (plate_) KRMSprite::setImageFor(*plate_, online ? kGreenPlate : kGreyPlate);
}

void KRMFriendsListItem::updatePlayerLevel(std::string_view level) {
  if (level_) level_->setString(level);
}

void KRMFriendsListItem::updatePlayerImage(const std::string* name, const std::string* pictureFile) {
  if (name && name_) name_->setString(*name);
  if (pictureFile) updatePlayerImage(*pictureFile);
}

void KRMFriendsListItem::updatePlayerImage(std::string_view pictureFile) {
  // A file that gives no texture leaves the old picture standing, since the null is turned away
  // there.
  updatePlayerImageTexture(engine::TextureCache::getInstance().addImage(pictureFile));
}

/// A picture of any size takes the placeholder's width, centred on the tile, so that the mask frames it.
void KRMFriendsListItem::updatePlayerImageTexture(engine::Ref<engine::Texture2D> texture) {
  if (!texture || !picture_ || texture->getContentSize().width <= 0) return;
  // Read before the texture is moved away. With a placeholder 60 wide, a picture 120 wide gets the
  // scale 0.5, on both axes alike, so its proportions stay. The check above keeps a zero width out
  // of the division.
  const float width = texture->getContentSize().width;
  KRMSprite::setImageWith(*picture_, std::move(texture));
  picture_->setScale(pictureWidth_ / width);
  picture_->setPosition({getContentSize().width / 2, getContentSize().height / 2});
}

void KRMFriendsListItem::displayDetailedInfo() {
  const engine::Ref<engine::Dictionary> request = engine::Dictionary::create();
  request->set("indexOfItem", std::to_string(index_));
  // Optional facts are told by leaving their key out: no "gameData" without data, no "isInGame"
  // when the friend is not in a game, and no "popupType" while the tile is `kUnplaced`.
  if (gameData_) request->set("gameData", gameData_);
  if (inGame_) request->set("isInGame", "true");
  if (placement_ == kMainMenu) request->set("popupType", kMenuInvitation);
  if (placement_ == kInGame) request->set("popupType", kGameInvitation);
  request->set("action", std::string(action::kShowFriendsInvitationDialog));
  engine::NotificationCenter::getInstance().post(kNavigation, request.get());
}

}  // namespace dovrin
