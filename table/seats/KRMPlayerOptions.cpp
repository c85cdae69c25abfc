/*
 * Builds a seat's name plate and switches it between two faces: the content layer with the name,
 * or the sit-down arrow. `setOptionType()` and the ready updates choose the face through
 * `showSeated()`, and the later call wins. Positions derive from the name background, so a new
 * background picture runs `arrange()` over all the pieces. Names, settings and game state are read
 * through the facade; without one the name is blank and no game counts as started. `init()` must
 * run first, and `setFacade()` before the data is wanted.
 */
#include "table/seats/KRMPlayerOptions.h"

#include "foundation/kit/AppFont.h"
#include "foundation/kit/KRMImageLocator.h"
#include "foundation/kit/Layout.h"
#include "foundation/text/LocalizedText.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/sprites/Animation.h"
#include "platform/engine/sprites/SpriteFrameCache.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/client/KRMDataLocator.h"
#include "table/client/KRMDovrinFacade.h"
#include "table/client/KRMGameEngine.h"
#include "table/seats/KRMPlayerOptionsPopup.h"
#include "table/seats/KRMSeatOptionsPopup.h"

namespace dovrin {
namespace {

constexpr const char* kInvisible = "alpha.png";
constexpr engine::Size kOptionButtonSize{130, 70};
constexpr engine::Vec2 kOptionButtonPosition{25, 20};
constexpr float kNameSize = 15;
constexpr float kArabicNameSize = 13;
/// The waiting box's text; the Arabic face is larger for its size.
constexpr float kWaitingSize = 12;
constexpr float kArabicWaitingSize = 10;
constexpr float kNameDrop = 3;
constexpr const char* kWaitingBack = "WaitingBack.png";
constexpr const char* kPlusSign = "PlusSign.png";
constexpr const char* kGlowSheet = "GlowAnimation.plist";
// Frames are numbered from 1; at 0.04 seconds each, 25 of them make a loop of one second.
constexpr int kGlowFrames = 25;
constexpr float kGlowFrameSeconds = 0.04f;
constexpr const char* kSitBlue = "sitDownBlue.png";
constexpr const char* kSitRed = "sitDownRed.png";
constexpr float kSitBob = 5;
constexpr float kSitBobSeconds = 0.35f;
constexpr const char* kGrapeLeaves = "GrapeLeaves.png";
constexpr const char* kFirstStar = "starAnim/1.png";
constexpr float kMarkSize = 18;
constexpr float kMarkShadowSize = 20;
constexpr engine::Color3B kMarkColor{0, 255, 0};
constexpr engine::Color3B kMarkShadowColor{0, 0, 0};
/// The bar is the name background less this much on each axis.
constexpr float kBarInset = 8;
constexpr float kSuitMarkY = 10;

/// Where the sit-down arrow stands for each seat, from the mark's x and the name background's top.
constexpr engine::Vec2 kSitOffsets[] = {{100, 5}, {-50, 25}, {-50, -5}, {100, 5}};

// Pads to four digits for frames 1 to 99: 7 gives "GlowAnimation0007.png" and 12 gives
// "GlowAnimation0012.png".
std::string glowFrame(int frame) {
  return (frame < 10 ? "GlowAnimation000" : "GlowAnimation00") + std::to_string(frame) + ".png";
}

/// The sit-down arrow bobs for ever: down, then back up.
void bob(engine::Sprite& arrow) {
  // The moves are relative and cancel out, so each 0.7 second round ends where it began. The arrow
  // therefore bobs around whatever position it had at the start.
  arrow.runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::MoveBy::create(kSitBobSeconds, {0, -kSitBob}),
                                engine::MoveBy::create(kSitBobSeconds, {0, kSitBob})})));
}

}  // namespace

// The scheduler must not call into a plate that is gone. The option button is null when `init()`
// failed before building it.
KRMPlayerOptions::~KRMPlayerOptions() {
  engine::Director::getInstance().getScheduler().unscheduleAll(this);
  if (optionButton_) optionButton_->removeFromParent();
  seatPopup_ = nullptr;
  playerPopup_ = nullptr;
}

bool KRMPlayerOptions::init() {
  if (!KRMAbstractView::init(engine::Color4B{255, 255, 255, 0}, kSize.width, kSize.height)) return false;
  // Made before the builders run, because most of them add their pieces to it.
  content_ = engine::LayerColor::create(engine::Color4B{255, 255, 255, 0}, 0, 0);
  content_->setPosition(kContentPosition);
  addChild(content_);
  buildName();
  buildWaitingBox();
  buildGlow();
  buildMark();
  buildSitArrow();
  setTouchEnabled(true);
  optionType_ = kNone;
  return true;
}

void KRMPlayerOptions::buildName() {
  nameBack_ = createImageView("");
  // The stacking within `content_` is background 0, timer bar 1, name 2, suit mark 3, so the bar
  // colours the plate without covering the name.
  content_->addChild(nameBack_, 0);
  timerBar_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 255}, 0, 0);
  content_->addChild(timerBar_, 1);
  nameLabel_ = engine::Label::create(" ", kAppFont, byLanguage(kNameSize, kArabicNameSize), {},
                                     engine::TextHAlignment::Center);
  nameLabel_->setVerticalAlignment(engine::TextVAlignment::Center);
  nameLabel_->setColor(kLabelColor);
  content_->addChild(nameLabel_, 2);
  plusSign_ = createImageView(kPlusSign);
  // A child of the background, so it is placed in the background's own coordinates while the other
  // pieces use those of `content_`.
  nameBack_->addChild(plusSign_);
  suitMark_ = createImageView("");
  content_->addChild(suitMark_, 3);
  optionButton_ = KRMButton::buttonWithNormalImage(kInvisible, kInvisible,
                                                   [this](engine::MenuItem*) { optionHandler(); });
  optionButton_->setContentSize(kOptionButtonSize);
  optionButton_->setPosition(kOptionButtonPosition);
  // Added to the plate and not to `content_`, so hiding the content does not switch it off;
  // `showSeated()` does that separately.
  addChild(optionButton_);
}

void KRMPlayerOptions::buildWaitingBox() {
  waitingBox_ = engine::Node::create();
  waitingBack_ = createImageView(kWaitingBack);
  const engine::Size box = waitingBack_->getContentSize();
  waitingBox_->setContentSize(box);
  // Centred, so `arrangeWaitingBox()` can place the box by its middle.
  waitingBox_->setAnchorPoint({0.5f, 0.5f});
  waitingBack_->setPosition({box.width / 2, box.height / 2});
  waitingBox_->addChild(waitingBack_);
  waitingLabel_ = KRMScrollingLabel::create();
  waitingBox_->addChild(waitingLabel_);
  content_->addChild(waitingBox_, 1);
}

void KRMPlayerOptions::buildGlow() {
  engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kGlowSheet);
  KRMImageLocator* locator = KRMImageLocator::sharedInstance();
  engine::Ref<engine::Animation> animation = engine::Animation::create();
  for (int frame = 1; frame <= kGlowFrames; ++frame) {
    // Frames that cannot be found are left out rather than ending the loop.
    if (engine::Ref<engine::SpriteFrame> image = locator->localImageWith(glowFrame(frame)))
      animation->addSpriteFrame(image);
  }
  animation->setDelayPerUnit(kGlowFrameSeconds);
  glow_ = createImageView(glowFrame(1));
  glow_->setPosition(kContentPosition);
  glow_->setVisible(false);
  // Stands behind the content. Its animation runs even while hidden, so `showGlow()` and
  // `hideGlow()` only change visibility.
  addChild(glow_, -1);
  if (!animation->getFrames().empty())
    glow_->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void KRMPlayerOptions::buildMark() {
  markLeaves_ = createImageView(kGrapeLeaves);
  markLeaves_->setScale(kLeavesScale);
  markStar_ = createImageView(kFirstStar);
  // The shadow is the same mark in a slightly larger size, placed at the same point and one layer
  // below the green text.
  markShadow_ = engine::Label::create("", kAppFont, kMarkShadowSize);
  markShadow_->setColor(kMarkShadowColor);
  markLabel_ = engine::Label::create("", kAppFont, kMarkSize);
  markLabel_->setColor(kMarkColor);
  for (engine::Node* piece : {markLeaves_.get(), markStar_.get()}) content_->addChild(engine::Ref(piece), 4);
  content_->addChild(markShadow_, 5);
  content_->addChild(markLabel_, 6);
}

void KRMPlayerOptions::buildSitArrow() {
  sitArrow_ = createImageView(kSitBlue);
  sitArrow_->setVisible(false);
  // The arrow and its button belong to the plate itself, so they can show while `content_` is
  // hidden.
  addChild(sitArrow_, 1);
  sitButton_ =
      KRMButton::buttonWithNormalImage(kInvisible, kInvisible, [this](engine::MenuItem*) { sitHandler(); });
  sitButton_->setEnabled(false);
  addChild(sitButton_, 2);
  bob(*sitArrow_);
}

void KRMPlayerOptions::setFacade(KRMDovrinFacade* facade) {
  // Must come first: `isOffline()` reads the settings through the facade stored here.
  KRMAbstractView::setFacade(facade);
  if (isOffline()) {
    optionButton_->setVisible(false);
    plusSign_->setVisible(false);
  }
  waitingBox_->setVisible(false);
}

// A new picture can change the background's size, on which the whole layout rests. The new layout
// also empties the timer bar and hides the fast-play mark and the sit-down arrow.
void KRMPlayerOptions::setUsernameBack(const std::string& picture) {
  setImageFor(*nameBack_, picture);
  arrange();
}

void KRMPlayerOptions::setUsername() {
  KRMDataLocator* locator = getFacade() ? getFacade()->getDataLocator() : nullptr;
  KRMUserValueObject* user = locator ? locator->userAt(seat_) : nullptr;
  // No facade, no locator and no user all end in the same blank name.
  if (!user) {
    nameLabel_->setString(" ");
    return;
  }
  // Writes the seat into the user's record, so this call does more than fill the label.
  user->setSeatNumber(seat_);
  nameLabel_->setString(user->getDisplayName());
  imagePath_ = user->getImagePath();
}

// The order matters: the waiting box is placed from the name label, and the sit-down arrow from
// the mark's label, so each must be set before it is read.
void KRMPlayerOptions::arrange() {
  const engine::Size back = nameBack_->getContentSize();
  const engine::Vec2 at = nameBack_->getPosition();
  nameLabel_->setPosition({at.x, at.y - kNameDrop});
  nameLabel_->setDimensions(back);
  const engine::Size plus = plusSign_->getContentSize();
  // A background 110 wide and a sign of 20 by 20 put the sign at {95, 10}.
  plusSign_->setPosition({back.width - 0.75f * plus.width, plus.height / 2});
  // The inset is split between both sides. A background of 110 by 40 centred on {0, 0} gives an
  // origin of {-51, -16} and a size of 102 by 32.
  fullBar_ = {{at.x - (back.width - kBarInset) / 2, at.y - (back.height - kBarInset) / 2},
              {back.width - kBarInset, back.height - kBarInset}};
  timerBar_->setPosition(fullBar_.origin);
  currentBar_ = fullBar_;
  // The full bar is kept as the measure, while the bar on show starts empty.
  currentBar_.size.width = 0;
  setBarWidth(0);
  arrangeWaitingBox();
  arrangeMark();
  arrangeSitArrow();
}

void KRMPlayerOptions::arrangeWaitingBox() {
  const engine::Size back = nameBack_->getContentSize();
  const engine::Size box = waitingBox_->getContentSize();
  const engine::Vec2 label = nameLabel_->getPosition();
  // The terms add up to label.y - 1.5 * back.height + 3 + box.height / 2, so the box's lower edge
  // keeps its distance from the name whatever the box's height. Heights of 40 and 30 put its
  // centre 42 below the label.
  waitingBox_->setPosition({label.x, label.y - 2 * back.height + 3 + box.height / 2 + back.height / 2});
  waitingLabel_->setPosition({1, 0});
  setSizeFor(*waitingLabel_, static_cast<int>(box.width - 4), static_cast<int>(box.height));
  waitingLabel_->getLabel()->setFontSize(byLanguage(kWaitingSize, kArabicWaitingSize));
}

// With a background 40 high at {0, 0}, the text stands at {0, 48}, the leaves at {20, 50} and the
// star at {0, 20}.
void KRMPlayerOptions::arrangeMark() {
  const engine::Size back = nameBack_->getContentSize();
  const engine::Vec2 at = nameBack_->getPosition();
  const engine::Vec2 label{at.x, at.y + back.height + 8};
  markLabel_->setPosition(label);
  markShadow_->setPosition(label);
  markLeaves_->setPosition({label.x + 20, at.y + back.height + 10});
  markStar_->setPosition({label.x, at.y + back.height - 20});
  for (engine::Node* piece : std::initializer_list<engine::Node*>{markLabel_.get(), markShadow_.get(),
                                                                  markLeaves_.get(), markStar_.get()}) {
    // Also replaces the scale that `buildMark()` gave the leaves, so all four pieces rest small
    // and hidden.
    piece->setScale(kMarkRestScale);
    piece->setVisible(false);
  }
}

void KRMPlayerOptions::arrangeSitArrow() {
  const engine::Size back = nameBack_->getContentSize();
  const engine::Vec2 at = nameBack_->getPosition();
  // The other positions are measured inside `content_`, but the arrow is a child of the plate, so
  // the content's offset has to be added.
  sitArrow_->setPosition(kContentPosition + engine::Vec2{markLabel_->getPositionX(), at.y + back.height + 5});
  sitArrow_->setVisible(false);
  sitButton_->setContentSize(sitArrow_->getContentSize());
  sitButton_->setPosition(sitArrow_->getPosition());
}

void KRMPlayerOptions::placeSitArrowForSeat() {
  // For a seat outside the table the arrow keeps the place from `arrangeSitArrow()`.
  if (seat_ < 0 || seat_ >= static_cast<int>(std::size(kSitOffsets))) return;
  const float top = nameBack_->getPositionY() + nameBack_->getContentSize().height / 2;
  // Seat 1 with a background 40 high at {0, 0}: {20, 21} + {0, 20} + {-50, 25} gives {-30, 66}.
  const engine::Vec2 at =
      kContentPosition + engine::Vec2{markLabel_->getPositionX(), top} + kSitOffsets[seat_];
  // The bobbing is stopped before the move and started afresh, otherwise a half-finished step
  // would shift the new position.
  sitArrow_->stopAllActions();
  sitArrow_->setPosition(at);
  bob(*sitArrow_);
  // Even seats are the red side; the arrow was built with the blue picture, so odd seats need no
  // change.
  if (seat_ % 2 == 0) setImageFor(*sitArrow_, kSitRed);
  // The button does not bob, so the area that takes the tap stays still under the moving arrow.
  sitButton_->setPosition(at);
}

void KRMPlayerOptions::setOptionType(int type) {
  optionType_ = type;
  // The other types are only stored for the next tap and leave the current face as it is.
  if (type != kSitDown) return;
  placeSitArrowForSeat();
  KRMGameEngine* client = engine();
  // Without an engine the game counts as not started, so the arrow is offered. Once the game runs,
  // the plate stays even on a seat marked for sitting down.
  const bool started = client && client->isGameStarted();
  showSeated(started);
  if (!started) glow_->setVisible(false);
}

// The four switches must change together, since the button and the arrow lie outside `content_`
// and would otherwise answer taps for the wrong face.
void KRMPlayerOptions::showSeated(bool seated) {
  content_->setVisible(seated);
  optionButton_->setEnabled(seated);
  sitArrow_->setVisible(!seated);
  sitButton_->setEnabled(!seated);
}

void KRMPlayerOptions::updateReadyState(int state, int readyCount) {
  updateReady(state, readyCount, static_cast<int>(TextId::WaitingForPlayers));
}

void KRMPlayerOptions::updateNonHostReadyState(int state, int readyCount) {
  updateReady(state, readyCount, static_cast<int>(TextId::Waiting));
}

void KRMPlayerOptions::updateReady(int state, int readyCount, int waitingText) {
  constexpr int kAllReady = 4;
  // Nobody is left to wait for, so only the box goes; the face of the plate is not touched.
  if (isOffline() || readyCount == kAllReady) {
    waitingBox_->setVisible(false);
    return;
  }
  waitingBox_->setVisible(true);
  // Only state 1 reads as ready; any other value shows the waiting text the caller chose.
  waitingLabel_->setLabelText(localizedText(state == 1 ? static_cast<int>(TextId::Ready) : waitingText));
  KRMGameEngine* client = engine();
  // The seat's range is tested before it is used as an index. An id of zero or less means that
  // nobody plays there, and only then does the label animate.
  const bool empty =
      !client || seat_ < 0 || seat_ >= KRMDataLocator::kSeats || client->getPlayingIDs()[seat_] <= 0;
  waitingLabel_->setAnimEnabled(empty);
  // The box lies inside `content_`, so the content must be visible for it to show; this also takes
  // away the sit-down arrow.
  showSeated(true);
}

void KRMPlayerOptions::setDovrinIndicator(const std::string& suit) {
  static constexpr std::pair<const char*, const char*> kMarks[] = {
      {"H", "LabelHeart.png"}, {"D", "LabelDiamond.png"}, {"S", "LabelSpade.png"}, {"C", "LabelClub.png"}};
  if (suit.empty()) {
    setImageFor(*suitMark_, "");
    return;
  }
  for (const auto& [letter, picture] : kMarks) {
    // Compares the text itself, so an unknown suit matches no entry and the old mark stays.
    if (suit != letter) continue;
    setImageFor(*suitMark_, picture);
    suitMark_->setPosition({waitingBox_->getContentSize().width / 2, kSuitMarkY});
  }
}

void KRMPlayerOptions::showGlow() { glow_->setVisible(true); }

void KRMPlayerOptions::hideGlow() { glow_->setVisible(false); }

// Without a facade the plate counts as online.
bool KRMPlayerOptions::isOffline() const { return getFacade() && getFacade()->getGameSettings().isOffline; }

bool KRMPlayerOptions::isWifi() const { return getFacade() && getFacade()->getGameSettings().isWifi; }

// May be null, so callers test it before asking about the game.
KRMGameEngine* KRMPlayerOptions::engine() const {
  return getFacade() ? getFacade()->getGameEngine() : nullptr;
}

}  // namespace dovrin
