/*
 * Turns a seat number and a user record into one seat's picture, bubble, worn item and tap area.
 * The seat picks a row of `kSeats` and the record picks the player type; both lead to
 * `updatePlayerTexture()`, which sets the picture and the occupancy, and `arrange()` then places
 * the pieces around the figure. Gesture notifications set `gestureId_`, which together with the
 * occupancy decides whether the figure takes a tap. A tap posts a notification that this class
 * also observes, and so ends the gesture. `init()` builds the pieces that the other methods use,
 * so it has to come first.
 */
#include "table/seats/KRMCharacter.h"

#include <cstdlib>

#include "foundation/kit/TouchPriority.h"
#include "foundation/navigation/Actions.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "platform/engine/sprites/Animation.h"
#include "platform/engine/sprites/SpriteFrameCache.h"
#include "platform/engine/widgets/Menu.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/seats/KRMPlayerOptions.h"
#include "table/seats/KRMSheeshaObject.h"

namespace dovrin {
namespace {

/// The tap item does not visibly grow while pressed.
constexpr float kTapPressScale = 0.00001f;
/// While a gesture waits for its target, the figure comes before the name plates and buttons over it.
constexpr int kTargetPriority = TouchPriority::Button - 1;
constexpr engine::Size kFirstBubbleText{300, 200};
constexpr engine::Size kLoadingSize{55, 130};
constexpr float kLoadingX = 10;
constexpr float kLoadingDrop = 1.75f;
// A share of the figure's picture height, unlike the fixed distances in `kSeats`.
constexpr float kBubbleRise = 0.55f;

struct SeatLayout {
  const char* back;      // the side's colour behind the name
  float mirror;          // the figure's horizontal scale
  bool front;            // the far seats face the viewer
  engine::Vec2 options;  // the name plate, from the figure
  float bubbleShift;     // the bubble stands this far left of the figure
  engine::Vec2 sheesha;  // the worn item, from the figure
};

// Indexed by seat number, 0 to 3. Even seats are red and odd ones blue; a mirror of -1 flips the
// picture left to right, so two views serve all four seats.
constexpr SeatLayout kSeats[] = {
    {"RedLabel.png", -1, false, {35, 272}, 40, {50, -15}},
    {"BlueLabel.png", 1, false, {129.8f, 140.8f}, -35, {-50, -5}},
    {"RedLabel.png", 1, true, {138.6f, 214.4f}, -30, {-50, 5}},
    {"BlueLabel.png", -1, true, {-25, 176}, 40, {50, 5}},
};

// Null for a seat outside the table, including `kNoSeat`; callers then leave their piece as it is.
const SeatLayout* layoutOf(int seat) {
  return seat >= 0 && seat < static_cast<int>(std::size(kSeats)) ? &kSeats[seat] : nullptr;
}

}  // namespace

// The observers capture `this`, so they must go before the object does. The plate is reference
// counted and may outlive the figure, hence its timer is stopped here; `options_` is still null
// when `init()` failed early.
KRMCharacter::~KRMCharacter() {
  if (options_) options_->stopTimer();
  engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
  for (std::string_view name :
       {notification::kGestureSelection, notification::kGestureSelectedPlayer, notification::kGestureCancel})
    center.removeObserver(this, name);
}

bool KRMCharacter::init() {
  if (!KRMAbstractView::init(engine::Color4B{255, 255, 255, 0}, kSize.width, kSize.height)) return false;
  observeGestures();
  avatar_ = engine::Sprite::create();
  addChild(avatar_);
  options_ = KRMPlayerOptions::newInstance();
  buildBubble();
  sheesha_ = KRMSheeshaObject::newInstance();
  addChild(sheesha_);
  buildTapItem();
  options_->setOptionType(KRMPlayerOptions::kNone);
  return true;
}

void KRMCharacter::observeGestures() {
  engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
  center.addObserver(this, std::string(notification::kGestureSelection),
                     [this](engine::Object* info) { gestureSelection(info); });
  center.addObserver(this, std::string(notification::kGestureSelectedPlayer),
                     [this](engine::Object* info) { gestureSelectedPlayer(info); });
  center.addObserver(this, std::string(notification::kGestureCancel),
                     [this](engine::Object* info) { gestureCancel(info); });
}

// The picture is made before the label because the label takes its final size and position from
// it; `kFirstBubbleText` only holds until then.
void KRMCharacter::buildBubble() {
  bubble_ = engine::LayerColor::create(engine::Color4B{255, 255, 255, 0}, 0, 0);
  bubble_->setVisible(false);
  addChild(bubble_, kBubbleZ);
  bubblePicture_ = createImageView(kBubblePicture);
  bubble_->addChild(bubblePicture_);
  bubbleText_ = engine::Label::create("", engine::Label::kDefaultFontName, kBubbleTextSize, kFirstBubbleText,
                                      engine::TextHAlignment::Center);
  bubbleText_->setVerticalAlignment(engine::TextVAlignment::Center);
  bubbleText_->setColor({0, 0, 0});
  bubbleText_->setDimensions(bubblePicture_->getContentSize());
  bubbleText_->setPosition(bubblePicture_->getPosition());
  bubble_->addChild(bubbleText_);
}

// The item starts with an empty area and disabled. `updatePlayerTexture()` gives it the figure's
// size, and `updateTapItem()` decides when it takes taps.
void KRMCharacter::buildTapItem() {
  engine::Ref<engine::LayerColor> area = engine::LayerColor::create(engine::Color4B{255, 255, 255, 0}, 0, 0);
  tapItem_ = engine::MenuItemSprite::create(area, nullptr, nullptr,
                                            [this](engine::MenuItem*) { characterClicked(); });
  tapItem_->setPressEnlargement(kTapPressScale);
  tapItem_->setEnabled(false);
  tapMenu_ = engine::Menu::create({tapItem_});
  tapMenu_->setTouchPriority(kTargetPriority);
  tapMenu_->setPosition({0, 0});
  addChild(tapMenu_);
}

// The plate learns its seat first, since it looks up its own data by that number. `updateLabel()`
// makes the plate lay itself out again, which empties its timer bar and hides its sit-down arrow,
// so choose the plate's option after this call.
void KRMCharacter::setPlayerSeat(int seat) {
  seat_ = seat;
  options_->setSeat(seat);
  updatePlayerTexture();
  updateLabel();
  arrangePlayeOptions();
  arrange();
}

void KRMCharacter::setPlayerType(int type) {
  if (type == playerType_) return;
  playerType_ = type;
  updatePlayerTexture();
  arrange();
}

// Seat 2 with `kFemale` gives "Final-Female-Front.png"; seat 0 with `kComputer` and type 404 gives
// "404OrvekBack.png".
std::string KRMCharacter::pictureFor(int seat, int type, int orvekType) {
  const SeatLayout* layout = layoutOf(seat);
  if (!layout) return "";
  const char* view = layout->front ? "Front.png" : "Back.png";
  switch (type) {
    case kFemale:
      return std::string("Final-Female-") + view;
    case kMale:
      return std::string("Final-Male-") + view;
    case kComputer:
      return std::to_string(orvekType) + "Orvek" + view;
    default:
      return "";
  }
}

// Clears the figure and its occupancy first, so an unknown seat or type ends with no picture and
// no tap area.
void KRMCharacter::updatePlayerTexture() {
  setImageFor(*avatar_, "");
  setOccupied(false);
  const std::string picture = pictureFor(seat_, playerType_, orvekType_);
  if (picture.empty()) return;
  avatar_->setScale(1);
  setImageFor(*avatar_, picture);
  // A picture name is only non-empty when `layoutOf()` found the seat, so the pointer is not null
  // here.
  const float mirror = layoutOf(seat_)->mirror;
  avatar_->setScale(mirror, 1);
  // Only the bubble's picture is mirrored. The text is its sibling under `bubble_`, not its child,
  // and so stays readable.
  bubblePicture_->setScale(mirror, 1);
  const engine::Size size = avatar_->getContentSize();
  // The tap area covers the whole figure, centred on it.
  tapItem_->getNormalImage()->setContentSize(size);
  tapItem_->setContentSize(size);
  tapItem_->setPosition(avatar_->getPosition());
  setOccupied(true);
}

void KRMCharacter::setOccupied(bool occupied) {
  occupied_ = occupied;
  updateTapItem();
}

// The figure takes a touch only while a gesture waits for its target, so that it never keeps a tap from
// the cards or the plates over it.
void KRMCharacter::updateTapItem() { tapItem_->setEnabled(occupied_ && gestureId_ != kNoGesture); }

void KRMCharacter::updateLabel() {
  if (const SeatLayout* layout = layoutOf(seat_)) options_->setUsernameBack(layout->back);
}

void KRMCharacter::arrangePlayeOptions() {
  if (const SeatLayout* layout = layoutOf(seat_)) options_->setPosition(layout->options);
}

// The bubble's shift is subtracted, so a negative one moves it right. On seat 1, with a picture
// 200 high, it stands 35 to the right of the figure and 110 above it.
void KRMCharacter::arrange() {
  const SeatLayout* layout = layoutOf(seat_);
  if (!layout) return;
  const engine::Vec2 figure = avatar_->getPosition();
  bubble_->setPosition(
      {figure.x - layout->bubbleShift, figure.y + kBubbleRise * avatar_->getContentSize().height});
  sheesha_->setPosition(layout->sheesha);
}

// A null record clears the type, and with it the picture and the occupancy, then refreshes the
// plate's name.
void KRMCharacter::drawWithData(KRMUserValueObject* user) {
  if (!user) {
    setPlayerType(kNoPlayer);
    options_->setUsername();
    return;
  }
  // An id that is not a booster is shown as no item at all.
  showSheesha(KRMSheeshaObject::isBooster(user->getSheeshaID()) ? user->getSheeshaID()
                                                                : KRMSheeshaObject::kNone);
  takePlayerType(*user);
  options_->setUsername();
  userName_ = user->getUsername();
  // Occupancy follows the record and not the picture: a gender outside the three known types
  // leaves the type alone, yet the seat still counts as taken.
  setOccupied(true);
  // A record without a name is a seat still being filled, so the loading figure stays until a
  // later record brings the name.
  if (user->getUsername().empty())
    showLoadingAnimation();
  else
    hideLoadingAnimation();
  arrange();
}

/// The computer player's level picks its picture, so another level in the same seat redraws it too.
void KRMCharacter::takePlayerType(const KRMUserValueObject& user) {
  const int gender = user.getGender();
  if (gender == kComputer) {
    // An ident that does not start with a number gives level 0.
    const int level = std::atoi(user.getIdent().c_str());
    // `setPlayerType()` ignores an unchanged type, so going from level 404 to 405 needs a redraw
    // of its own. Coming from `kMale` it does not: the new level is stored first and
    // `setPlayerType()` then draws with it.
    const bool redraw = level != orvekType_ && playerType_ == kComputer;
    orvekType_ = level;
    if (redraw) updatePlayerTexture();
  }
  if (gender == kFemale || gender == kMale || gender == kComputer) setPlayerType(gender);
}

void KRMCharacter::showOptionNone() { options_->setOptionType(KRMPlayerOptions::kNone); }
void KRMCharacter::showSitDown() { options_->setOptionType(KRMPlayerOptions::kSitDown); }
void KRMCharacter::showStandUp() { options_->setOptionType(KRMPlayerOptions::kStandUp); }
void KRMCharacter::showAddOrvek() { options_->setOptionType(KRMPlayerOptions::kAddOrvek); }
void KRMCharacter::showRemoveOrvek() { options_->setOptionType(KRMPlayerOptions::kRemoveOrvek); }
void KRMCharacter::showKickPlayer() { options_->setOptionType(KRMPlayerOptions::kKickPlayer); }

// Undoes both ways the bubble can be hidden: the visible flag from `buildBubble()` and the small
// scale from `hideBubble()`. A running action could change the scale again, so it is stopped
// first.
void KRMCharacter::says(const std::string& text) {
  bubbleText_->setString(text);
  bubble_->stopAllActions();
  bubble_->setScale(1);
  bubble_->setVisible(true);
}

// The visible flag stays set, so after the first `says()` only the scale tells a hidden bubble
// from a shown one.
void KRMCharacter::hideBubble() {
  bubble_->stopAllActions();
  bubble_->setScale(kHiddenBubbleScale);
}

void KRMCharacter::showLoadingAnimation() {
  // `loading_` doubles as the running flag, so repeated calls do not stack a second figure.
  if (loading_) return;
  engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kLoadingSheet);
  engine::Ref<engine::Animation> animation = engine::Animation::create();
  for (int frame = 0; frame < kLoadingFrames; ++frame) {
    const std::string name = "animation_" + std::to_string(frame) + ".png";
    // A frame that is not in the cache is skipped, which shortens the loop. All 29 frames at 0.05
    // seconds take 1.45 seconds.
    if (engine::Ref<engine::SpriteFrame> image =
            engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name))
      animation->addSpriteFrame(image);
  }
  animation->setDelayPerUnit(kLoadingFrameSeconds);
  loading_ = createImageView("animation_0.png");
  loading_->setContentSize(kLoadingSize);
  // With a view height of 220 this is 220 - 1.75 * 130 = -7.5, slightly below the view's lower
  // edge.
  loading_->setPosition({kLoadingX, getContentSize().height - kLoadingDrop * kLoadingSize.height});
  addChild(loading_);
  loadingAction_ = engine::Ref<engine::Action>(
      loading_->runAction(engine::RepeatForever::create(engine::Animate::create(animation))));
}

// Clearing `loading_` is what lets `showLoadingAnimation()` start again.
void KRMCharacter::hideLoadingAnimation() {
  if (!loading_) return;
  if (loadingAction_) loading_->stopAction(loadingAction_.get());
  loading_->removeFromParent();
  loading_ = nullptr;
  loadingAction_ = nullptr;
}

void KRMCharacter::showSheesha(int itemId) {
  // Only needed after `removeSheesha()`; the parent check keeps an attached item from being added
  // twice.
  if (!sheesha_->getParent()) addChild(sheesha_);
  sheesha_->setSheeshaType(itemId);
}

void KRMCharacter::removeSheesha() {
  sheesha_->setSheeshaType(KRMSheeshaObject::kNone);
  // `sheesha_` still holds a reference, so the item survives without a parent and can be added
  // again.
  sheesha_->removeFromParent();
}

void KRMCharacter::characterClicked() {
  // Checked again here because the method is public and can be called without going through the
  // tap item.
  if (gestureId_ == kNoGesture || !occupied_) return;
  // The seat travels as text, so seat 2 is sent as "2".
  engine::Ref<engine::Dictionary> info =
      engine::Dictionary::create({{"rName", userName_}, {"rSeat", std::to_string(seat_)}});
  engine::NotificationCenter::getInstance().post(notification::kGestureSelectedPlayer, info.get());
}

void KRMCharacter::gestureSelection(engine::Object* info) {
  // With a payload that is not a dictionary the gesture id keeps its value.
  if (const auto* request = dynamic_cast<engine::Dictionary*>(info))
    gestureId_ = request->getInt("gestureID");
  updateTapItem();
}

// Ends the gesture whichever seat was named, so each figure that hears the notification stops
// taking taps after the first target.
void KRMCharacter::gestureSelectedPlayer(engine::Object* /*info*/) {
  gestureId_ = kNoGesture;
  updateTapItem();
}

void KRMCharacter::gestureCancel(engine::Object* /*info*/) {
  gestureId_ = kNoGesture;
  updateTapItem();
}

}  // namespace dovrin
