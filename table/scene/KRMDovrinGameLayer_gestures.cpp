/*
 * Runs a gesture from choice to animation, driven by four notifications. Choosing one stores its
 * id, dims the table and shows the prompt; tapping a player ends that mode, sends the gesture
 * through the lobby and consumes the item. Sending does not play anything here: the animation
 * starts when a show notification arrives with the gesture and the two seats. The pending id links
 * the choice to the tap, and kNoGesture means that no gesture is being aimed.
 */
#include <optional>

#include "foundation/kit/AppFont.h"
#include "foundation/navigation/Navigation.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/base/NotificationCenter.h"
#include "services/lobby/KRMLobby.h"
#include "table/gestures/GestureRelay.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {
namespace {

constexpr const char* kPrompt = "TAP A PLAYER";
constexpr float kPromptSize = 40;
/// Between the two far seats, over the cards they play and under the name of the seat across, which the
/// prompt would hide at the top of the table.
constexpr engine::Vec2 kPromptPosition{240, 252.5f};
constexpr int kPromptZ = 205;
constexpr int kGesturesZ = 299;
constexpr float kTintSeconds = 0.25f;
constexpr engine::Color3B kDimmed{50, 50, 50};
constexpr engine::Color3B kLit{255, 255, 255};
constexpr engine::Vec2 kTableCentre{240, 160};

/// Where a gesture plays: at the target's seat moved by an offset, thrown from the sender's seat at the
/// target's, or at the middle of the table.
enum class Aim { Target, FromSender, Centre };

// The offset is added to the target's place in both seat aims; Centre ignores it. onShowGesture
// tells only Centre apart and passes the sender's place along for the other two alike.
struct Placement {
  int id;
  Aim aim;
  engine::Vec2 offset;
};

// A gesture plays only if its id has a row here and an animation in gestureAnimations; adding one
// means extending both.
constexpr Placement kPlacements[] = {
    {KrmSlapAnimation::kGestureId, Aim::Target, {35, 20}},
    {KRMPunchAnimation::kGestureId, Aim::Target, {-20, 20}},
    {KRMSandalAnimation::kGestureId, Aim::FromSender, {0, 0}},
    {KRMFlirtAnimation::kGestureId, Aim::Target, {0, 0}},
    {KrmHighFiveAnimation::kGestureId, Aim::Centre, {0, 0}},
    {KRMGoodPlayAnimation::kGestureId, Aim::Centre, {0, 0}},
    {KRMClapAnimation::kGestureId, Aim::Target, {20, 20}},
};

const Placement* placementOf(int id) {
  for (const Placement& placement : kPlacements)
    if (placement.id == id) return &placement;
  return nullptr;
}

// Null for null or for an object of another type, so the handlers can drop a notification they
// cannot read.
const engine::Dictionary* asDictionary(engine::Object* info) {
  return dynamic_cast<engine::Dictionary*>(info);
}

/// The place of a seat's character in the scene's space, or none for a seat without one.
std::optional<engine::Vec2> seatPoint(const KRMDovrinGameLayer& scene, int seat) {
  const KRMCharacter* character = scene.getCharacter(seat);
  if (!character) return std::nullopt;
  const engine::Node* parent = character->getParent();
  // A position is relative to its parent, so it goes through world space to reach the scene's.
  // With an unscaled parent at (100, 0) and the scene at the origin, a character at (20, 30) ends
  // up at (120, 30).
  return parent ? scene.convertToNodeSpace(parent->convertToWorldSpace(character->getPosition()))
                : character->getPosition();
}

}  // namespace

void KRMDovrinGameLayer::buildGestures() {
  gesturePrompt_ = engine::Label::create(kPrompt, kAppFont, kPromptSize);
  gesturePrompt_->setColor(kLabelColor);
  gesturePrompt_->setPosition(kPromptPosition);
  gesturePrompt_->setVisible(false);
  addChild(gesturePrompt_, kPromptZ);
  // An offline table gets no gestures view, but the prompt and the animations are made whatever
  // the mode.
  if (!isOffline()) {
    gesturesView_ = KRMGesturesView::create();
    gesturesView_->setPosition({0, 0});
    addChild(gesturesView_, kGesturesZ);
  }
  slap_ = KrmSlapAnimation::newInstance();
  punch_ = KRMPunchAnimation::newInstance();
  sandal_ = KRMSandalAnimation::newInstance();
  flirt_ = KRMFlirtAnimation::newInstance();
  clap_ = KRMClapAnimation::newInstance();
  goodPlay_ = KRMGoodPlayAnimation::newInstance();
  highFive_ = KrmHighFiveAnimation::newInstance();
  for (KRMGestureAnimation* animation : gestureAnimations()) {
    if (!animation) continue;
    animation->setFacade(getFacade());
    animation->hide();
    addChild(engine::Ref<engine::Node>(animation), kGesturesZ);
  }
}

auto KRMDovrinGameLayer::gestureAnimations() const -> std::array<KRMGestureAnimation*, kGestureAnimations> {
  return {slap_.get(), punch_.get(),    sandal_.get(),  flirt_.get(),
          clap_.get(), goodPlay_.get(), highFive_.get()};
}

void KRMDovrinGameLayer::observeGestures() {
  engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
  centre.addObserver(this, std::string(notification::kGestureSelection),
                     [this](engine::Object* info) { onGestureSelection(info); });
  centre.addObserver(this, std::string(notification::kGestureCancel),
                     [this](engine::Object* info) { onGestureCancel(info); });
  centre.addObserver(this, std::string(notification::kGestureSelectedPlayer),
                     [this](engine::Object* info) { onGestureSelectedPlayer(info); });
  centre.addObserver(this, std::string(notification::kShowGesture),
                     [this](engine::Object* info) { onShowGesture(info); });
}

void KRMDovrinGameLayer::onGestureSelection(engine::Object* info) {
  const engine::Dictionary* selection = asDictionary(info);
  if (!selection) return;
  pendingGesture_ = selection->getInt("gestureID");
  // Checked because the observers are registered before the background and the prompt are built.
  if (background_)
    background_->runAction(engine::TintTo::create(kTintSeconds, kDimmed.r, kDimmed.g, kDimmed.b));
  if (gesturePrompt_) gesturePrompt_->setVisible(true);
}

void KRMDovrinGameLayer::onGestureCancel(engine::Object* /*info*/) {
  pendingGesture_ = kNoGesture;
  if (background_) background_->runAction(engine::TintTo::create(kTintSeconds, kLit.r, kLit.g, kLit.b));
  if (gesturePrompt_) gesturePrompt_->setVisible(false);
}

void KRMDovrinGameLayer::onGestureSelectedPlayer(engine::Object* info) {
  const engine::Dictionary* target = asDictionary(info);
  if (pendingGesture_ == kNoGesture || !target) return;
  // Copied first, because the cancel on the next line sets the pending id back to -1. Cancelling
  // before the later checks also takes the prompt away when nothing can be sent.
  const int gesture = pendingGesture_;
  onGestureCancel(nullptr);
  KRMDovrinFacade* facade = getFacade();
  KRMGameEngine* client = facade ? facade->getGameEngine() : nullptr;
  KRMLobby* lobby = facade ? facade->getLobby() : nullptr;
  if (!client || !lobby) return;
  const GestureSend send{.senderName = lobby->getMemberName(),
                         .targetName = target->getString("rName"),
                         .gestureId = gesture,
                         .targetSeat = target->getInt("rSeat"),
                         .senderSeat = client->getOwnSeat()};
  const std::vector<std::string> fields = gestureRelayFields(send, client->getPlayingIDs());
  // No fields means nothing to send, and returning here keeps the item from being consumed.
  if (fields.empty()) return;
  lobby->sendMessage(fields);
  navigate(action::kConsumeItem,
           {{"ID", std::to_string(gesture)}, {"GID", std::to_string(facade->getGameSettings().gameId)}});
}

void KRMDovrinGameLayer::onShowGesture(engine::Object* info) {
  const engine::Dictionary* gesture = asDictionary(info);
  if (!gesture) return;
  // The text goes to the chat before the id is looked up, so it is passed on even when no
  // animation matches or the target's seat has no character.
  addChatMessage("", gesture->getString("text"));
  const int id = gesture->getInt("motionId");
  const Placement* placement = placementOf(id);
  KRMGestureAnimation* animation = nullptr;
  for (KRMGestureAnimation* each : gestureAnimations())
    if (each && each->getGestureId() == id) animation = each;
  if (!placement || !animation) return;
  if (placement->aim == Aim::Centre) {
    animation->play(kTableCentre, kTableCentre);
    return;
  }
  const std::optional<engine::Vec2> target = seatPoint(*this, gesture->getInt("target"));
  if (!target) return;
  // A missing target ends the method above, but a missing sender only moves the start to the
  // table's centre.
  const engine::Vec2 from = seatPoint(*this, gesture->getInt("sender")).value_or(kTableCentre);
  // A slap at a character standing at (100, 200) plays at (135, 220).
  animation->play(from, *target + placement->offset);
}

}  // namespace dovrin
