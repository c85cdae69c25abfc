/*
 * Builds the card in two layers, a panel that carries the picture and a mask above it that carries
 * the texts, icons and buttons. `initWithColor` creates both layers first, then fills them, and
 * settles the kind and the game state before `buildButtons`, which chooses the buttons by them.
 * Several labels start with placeholder values that the setters replace later. The button handlers
 * turn the stored index, member id and game data into navigation requests; all but the close
 * button then remove the card through `leave`.
 */
#include "screens/friends/KRMFriendsListItemPopUp.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/KRMSprite.h"
#include "foundation/kit/Layout.h"
#include "foundation/navigation/Actions.h"
#include "foundation/navigation/Navigation.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Log.h"
#include "platform/engine/scene/Director.h"

namespace dovrin {
namespace {

constexpr engine::Size kWindow{480, 320};
constexpr engine::Vec2 kPanelAt{240, 160};
// Used in two ways by `buildPicture`: as a share of the panel's height for a player's picture, and
// as a share of the picture's own height for the placeholder.
constexpr float kPictureRise = 0.75f;
constexpr float kPictureDrop = 10;
constexpr float kPictureScale = 0.35f;
constexpr float kPlaceholderShift = 3;
// A fixed point in the mask's coordinates, unlike the title and the buttons at the bottom, which
// follow the mask's size.
constexpr engine::Vec2 kCloseAt{228, 228};
constexpr float kTitleDrop = 22;
constexpr float kTitleSize = 24;
constexpr float kArabicTitleSize = 10;
constexpr float kNamePlateRise = 0.75f;
constexpr float kNameSize = 24;
constexpr float kArabicNameSize = 16;
constexpr float kColumnShare = 0.65f;
constexpr float kRowShare = 0.85f;
constexpr float kIconShare = 0.35f;
constexpr float kArabicIconShare = 0.32f;
constexpr float kCaptionShare = 0.15f;
constexpr float kValueX = 95;
/// The status stands 5 points left of the figures below it, so that "Offline" at its size ends inside its
/// panel's rim rather than on it.
constexpr float kStatusX = 90;
constexpr float kArabicStatusX = 85;
constexpr float kLevelCaptionInset = 15;
constexpr float kArabicLevelCaptionInset = 5;
constexpr float kStatusSize = 22;
constexpr float kArabicStatusSize = 14;
constexpr float kCaptionSize = 20;
constexpr float kArabicCaptionSize = 12;
constexpr float kValueSize = 20;
/// The right column's figures end near the panels' right edge, clear of their captions.
constexpr float kRightValueInset = 20;
constexpr float kCountryShift = 8;
constexpr float kCountryInset = 10;
constexpr engine::Color3B kValueColor{0, 255, 0};
constexpr float kButtonRowShare = 0.1f;
// The card is told its status as "1", while `KRMFriendsListItem` expects the word "ONLINE"; the
// two values are not interchangeable.
constexpr char kOnline[] = "1";

constexpr char kPlaceholderLevel[] = "35";
constexpr char kPlaceholderScore[] = "3 375";
constexpr char kPlaceholderPlayed[] = "37";
constexpr char kPlaceholderWon[] = "753";

// True only when the file can really be shown. The cheap tests come first, and loading the texture
// last also turns away a file that exists but yields no picture.
bool canLoad(const std::string& file) {
  return !file.empty() && engine::FileUtils::getInstance().isFileExist(file) &&
         engine::TextureCache::getInstance().addImage(file) != nullptr;
}

}  // namespace

engine::Ref<KRMFriendsListItemPopUp> KRMFriendsListItemPopUp::create(int index, int kind,
                                                                     const std::string& pictureFile,
                                                                     bool inGame,
                                                                     engine::Dictionary* gameInfo) {
  engine::Ref<KRMFriendsListItemPopUp> popup(new KRMFriendsListItemPopUp());
  const bool built = popup->initWithColor(engine::Color4B(0, 0, 0, 200), kWindow.width, kWindow.height, index,
                                          kind, pictureFile, inGame, gameInfo);
  return built ? popup : nullptr;
}

bool KRMFriendsListItemPopUp::initWithColor(engine::Color4B color, float width, float height, int index,
                                            int kind, const std::string& pictureFile, bool inGame,
                                            engine::Dictionary* gameInfo) {
  if (!init(color, width, height)) return false;
  engine::log("The profile image URL is : {}", pictureFile);
  index_ = index;
  kind_ = kind;
  // Both layers are checked before anything is added, because every build step below places its
  // parts on one of them without testing it.
  panel_ = engine::Sprite::create(kPanel);
  mask_ = engine::Sprite::create(kMask);
  if (!panel_ || !mask_) return false;
  panel_->setPosition(kPanelAt);
  addChild(panel_);
  buildPicture(pictureFile);
  // The mask goes in after the panel, so that it frames the picture that the panel carries.
  mask_->setPosition(kPanelAt);
  addChild(mask_);
  buildHeader();
  buildStats();
  // Only a friend seen from the table keeps the game state. For the other kinds `inGame_` stays
  // false and `gameInfo_` null, whatever the caller passed. This must come before `buildButtons`,
  // which reads `inGame_`.
  if (kind_ == kFriendAtTable && inGame) {
    setIsInGame(true);
    setGameInfo(gameInfo);
  }
  buildButtons();
  setTouchPriority(kTouchPriority);
  // Together with `onTouchBegan`, which accepts every touch, this keeps touches on the card from
  // reaching what lies beneath it.
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

/// A picture of the player when one is kept, else the placeholder, which is never the file's stand-in.
void KRMFriendsListItemPopUp::buildPicture(const std::string& pictureFile) {
  const engine::Size panel = panel_->getContentSize();
  if (canLoad(pictureFile)) {
    // `canLoad` has already loaded a texture from this file, so the sprite is used without a null
    // check.
    picture_ = engine::Sprite::create(pictureFile);
    picture_->setPosition({panel.width / 2, kPictureRise * panel.height - kPictureDrop});
    // The picture is shrunk only at a content scale factor of 1; at any other factor it keeps its
    // size.
    if (engine::Director::getInstance().getContentScaleFactor() == 1) picture_->setScale(kPictureScale);
  } else {
    picture_ = engine::Sprite::create(kPlaceholder);
    if (!picture_) return;
    // On a panel 200 high, a placeholder 60 high stands at 100 + 0.75 * 60 = 145, and 3 right of
    // the middle. A player's picture would stand at 0.75 * 200 - 10 = 140, exactly in the middle.
    picture_->setPosition({panel.width / 2 + kPlaceholderShift,
                           panel.height / 2 + kPictureRise * picture_->getContentSize().height});
  }
  panel_->addChild(picture_);
}

// Everything written through here becomes part of the mask and uses its coordinates, so `mask_`
// must be set before the first call.
engine::Label* KRMFriendsListItemPopUp::addText(std::string_view text, engine::Vec2 at, float size) {
  return addLabel(*mask_, text, at, size);
}

/// A figure in green, its right edge at `at`.
engine::Label* KRMFriendsListItemPopUp::addValue(std::string_view text, engine::Vec2 at) {
  engine::Label* value = addText(text, at, kValueSize);
  value->setColor(kValueColor);
  // Anchoring the right edge lets a longer figure grow to the left, so replacing a placeholder
  // never pushes the text over the panel's right rim.
  value->setAnchorPoint({1, 0.5f});
  return value;
}

void KRMFriendsListItemPopUp::buildHeader() {
  const engine::Size size = mask_->getContentSize();
  close_ = engine::Ref<KRMButton>(
      addButton(*mask_, kCloseButton, kCloseAt, call(&KRMFriendsListItemPopUp::closePopUp), kButtonPriority));
  // Empty until `setTitle` is called.
  title_ = engine::Ref<engine::Label>(
      addText("", {size.width / 2, size.height - kTitleDrop}, byLanguage(kTitleSize, kArabicTitleSize)));
  engine::Ref<engine::Sprite> plate = engine::Sprite::create("Profile/Profile_name.png");
  // A missing plate counts as height 0, which puts the name at the middle of the mask instead of
  // dropping it. With a mask 280 high and a plate 40 high, both stand at 140 + 30 = 170.
  const float plateHeight = plate ? plate->getContentSize().height : 0;
  if (plate) {
    plate->setPosition({size.width / 2, size.height / 2 + kNamePlateRise * plateHeight});
    mask_->addChild(plate);
  }
  // The name stands on the middle of its plate, clear of the first row of figures.
  name_ = engine::Ref<engine::Label>(addText(localizedText(TextId::Orvek),
                                             {size.width / 2, size.height / 2 + kNamePlateRise * plateHeight},
                                             byLanguage(kNameSize, kArabicNameSize)));
}

// Lays out two columns of three rows, all measured from one stat panel. With a mask of 300 by 240
// and a panel of 120 by 40, the columns stand at x = 78 and 222 and the rows at y = 120, 86 and
// 52. The left column holds status, level and score, the right one games played, games won and
// country.
void KRMFriendsListItemPopUp::buildStats() {
  const engine::Size size = mask_->getContentSize();
  const engine::Size stat = pictureSize(kStatPanel);
  const float left = kColumnShare * stat.width, right = size.width - kColumnShare * stat.width;
  const float rows[] = {size.height / 2, size.height / 2 - kRowShare * stat.height,
                        size.height / 2 - 2 * kRowShare * stat.height};
  // All six panels go in before any icon or text, so that these lie on top of them.
  for (const float x : {left, right})
    for (const float y : rows)
      if (engine::Ref<engine::Sprite> panel = engine::Sprite::create(kStatPanel)) {
        panel->setPosition({x, y});
        mask_->addChild(panel);
      }
  const float iconX = left - byLanguage(kIconShare, kArabicIconShare) * stat.width;
  statusIcon_ = engine::Sprite::create(kOfflineIcon);
  if (statusIcon_) {
    statusIcon_->setPosition({iconX, rows[0]});
    mask_->addChild(statusIcon_);
  }
  status_ = engine::Ref<engine::Label>(addText(localizedText(TextId::Offline),
                                               {byLanguage(kStatusX, kArabicStatusX), rows[0]},
                                               byLanguage(kStatusSize, kArabicStatusSize)));
  const float captionSize = byLanguage(kCaptionSize, kArabicCaptionSize);
  // With the left column at 78 and a panel 120 wide, the caption stands at 78 - 15 - 18 = 45, left
  // of the figure that ends at `kValueX`.
  const float levelX =
      left - byLanguage(kLevelCaptionInset, kArabicLevelCaptionInset) - kCaptionShare * stat.width;
  addText(localizedText(TextId::Level), {levelX, rows[1]}, captionSize);
  level_ = engine::Ref<engine::Label>(addValue(kPlaceholderLevel, {kValueX, rows[1]}));
  if (engine::Ref<engine::Sprite> scoreIcon = engine::Sprite::create("Profile/score_icon.png")) {
    // This icon uses the same share in every language, because no caption stands beside it in its
    // row.
    scoreIcon->setPosition({left - kIconShare * stat.width, rows[2]});
    mask_->addChild(scoreIcon);
  }
  score_ = engine::Ref<engine::Label>(addValue(kPlaceholderScore, {kValueX, rows[2]}));
  const float captionX = right - kCaptionShare * stat.width, valueX = size.width - kRightValueInset;
  addText(localizedText(TextId::GamesPlayed), {captionX, rows[0]}, captionSize);
  gamesPlayed_ = engine::Ref<engine::Label>(addValue(kPlaceholderPlayed, {valueX, rows[0]}));
  addText(localizedText(TextId::GamesWon), {captionX, rows[1]}, captionSize);
  gamesWon_ = engine::Ref<engine::Label>(addValue(kPlaceholderWon, {valueX, rows[1]}));
  // The country is the one text with a box of its own, 10 narrower than the panel and half as
  // high, so that it is aligned left inside the panel. It stays empty until `setPlayerCountry`.
  country_ = engine::Label::create("", kAppFont, kValueSize, {stat.width - kCountryInset, stat.height / 2},
                                   engine::TextHAlignment::Left);
  country_->setColor(kLabelColor);
  country_->setPosition({right + kCountryShift, rows[2]});
  mask_->addChild(country_);
}

// Runs once, during `initWithColor`; a later `setIsInGame` neither adds the join button nor moves
// the message button.
void KRMFriendsListItemPopUp::buildButtons() {
  const engine::Size size = mask_->getContentSize();
  const float y = kButtonRowShare * size.height;
  if (kind_ == kFriendAtTable) {
    // The message button gives up the middle only when it shares the row: on a mask 300 wide it
    // stands at 75 with the join button at 225, or alone at 150.
    const float messageX = inGame_ ? 0.25f * size.width : 0.5f * size.width;
    message_ =
        engine::Ref<KRMButton>(addButton(*mask_, ImageId::MessageFriendButton, {messageX, y},
                                         call(&KRMFriendsListItemPopUp::sendMessage), kButtonPriority));
    if (inGame_)
      join_ = engine::Ref<KRMButton>(addButton(*mask_, ImageId::JoinFriendGameButton, {0.75f * size.width, y},
                                               call(&KRMFriendsListItemPopUp::joinGame), kButtonPriority));
  }
  if (kind_ == kFriendInMenu)
    delete_ =
        engine::Ref<KRMButton>(addButton(*mask_, ImageId::DeleteFriendButton, {0.5f * size.width, y},
                                         call(&KRMFriendsListItemPopUp::deleteFriend), kButtonPriority));
}

KRMButton::Callback KRMFriendsListItemPopUp::call(void (KRMFriendsListItemPopUp::*handler)()) {
  // The popup holds its buttons and they hold this callback, so a strong reference here would
  // close a ring that is never freed. Locking the weak one keeps the popup alive while the handler
  // runs, and a popup already gone is skipped.
  return [self = engine::WeakRef<KRMFriendsListItemPopUp>(this), handler](engine::MenuItem*) {
    if (const engine::Ref<KRMFriendsListItemPopUp> popup = self.lock()) ((*popup).*handler)();
  };
}

void KRMFriendsListItemPopUp::setPlayerStatus(std::string_view status) {
  const bool online = status == kOnline;
  setText(status_, localizedText(online ? TextId::Online : TextId::Offline));
  if (statusIcon_) KRMSprite::setImageFor(*statusIcon_, online ? kOnlineIcon : kOfflineIcon);
}

void KRMFriendsListItemPopUp::setPlayerImage(engine::Sprite* sprite) {
  // The sprite keeps its texture; the raw pointer is wrapped in a new reference so that both can
  // hold it.
  if (sprite && picture_ && sprite->getTexture())
    KRMSprite::setImageWith(*picture_, engine::Ref<engine::Texture2D>(sprite->getTexture()));
}

// Only asks for the removal and does not call `leave`; the card stays until that request is
// handled.
void KRMFriendsListItemPopUp::closePopUp() { navigate(action::kRemoveFriendListItemPopup); }

void KRMFriendsListItemPopUp::sendMessage() {
  navigate(action::kSendInviteOrMessage, {{"index", std::to_string(index_)}});
  leave();
}

void KRMFriendsListItemPopUp::deleteFriend() {
  // The name is read back from the label, so it is the text now on the card, and the member id is
  // empty unless `setMemberId` was called.
  navigate(action::kDeleteFriend, {{"name", name_ ? name_->getString() : ""},
                                   {"index", std::to_string(index_)},
                                   {"memberID", memberId_}});
  leave();
}

void KRMFriendsListItemPopUp::joinGame() {
  // Repeats the condition under which the join button is built, because the method is public and
  // `inGame_` can change afterwards.
  if (!inGame_ || kind_ != kFriendAtTable) return;
  const engine::Ref<engine::Dictionary> request = engine::Dictionary::create(
      {{"action", std::string(action::kGameAcceptWarning)}, {"removeFriendList", "true"}});
  // The request is built and posted by hand here because it carries a whole dictionary beside its
  // strings. Without game data the "data" key is left out.
  if (gameInfo_) request->set("data", gameInfo_);
  engine::NotificationCenter::getInstance().post(kNavigation, request.get());
  leave();
}

void KRMFriendsListItemPopUp::leave() {
  // Leaving the parent may drop the last reference to the popup; this one keeps it alive until the
  // method returns.
  const engine::Ref<KRMFriendsListItemPopUp> keep(this);
  removeFromParent();
}

}  // namespace dovrin
