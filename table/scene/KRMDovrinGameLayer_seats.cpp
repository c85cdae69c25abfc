// The seats of the table scene: the background and the depth layers, the four figures with their name
// plates and the table between them, and what the table client shows at the seats.

#include <algorithm>
#include <numeric>

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/scene/Director.h"
#include "services/roster/KRMUserValueObject.h"
#include "table/client/KRMDataLocator.h"
#include "table/scene/KRMDovrinGameLayer.h"
#include "table/scene/SceneWidgets.h"

namespace dovrin {
namespace {

constexpr engine::Vec2 kBackgroundPosition{240, 160};
/// The background's scale when the frame keeps the design space's proportions.
constexpr float kEvenBackgroundScale = 1.15f;
constexpr engine::Vec2 kTablePosition{250, 130};
constexpr int kTableZInLayer = 220;
constexpr int kSeatOptionsZ = 222;

/// One seat's figure, its depth layer and where its name plate goes from the plate's own place.
struct SeatPlace {
  engine::Vec2 position;
  float coefX;
  const char* floating;  // how far the tilt moves the layer
  engine::Vec2 plateShift;
};

// The plates of seat 1 and seat 2 stand out of reach of the callout that pulses beside the bidding ladder,
// wherever the marker rests, and of the bid's confirm button: seat 1's over the left of its figure, seat 2's
// above and left of its head, between the score at the top and its bid, and beside its speech bubble.
constexpr SeatPlace kSeatPlaces[KRMDovrinGameLayer::kSeats] = {
    {{150, 135}, 0.15f, "6", {-120, -278}},
    {{340, 130}, 0.2f, "6", {-191.8f, -186.8f}},
    {{320, 205}, 0.15f, "10", {-225.6f, -164.3f}},
    {{160, 205}, 0.2f, "10", {-65, -182}},
};
// Seats 0 and 1 stand in front of the table. The z of seats 2 and 3 is worked out in
// buildSeatsAndTable.
constexpr int kNearSeatZ[] = {210, 211};

std::string backgroundPicture(int index) { return "Background" + std::to_string(index) + ".jpg"; }

}  // namespace

// Must run before buildSeatsAndTable, which registers its layers with this container. The
// background is a plain child of the container and not a registered layer, so the tilt does not
// move it.
void KRMDovrinGameLayer::buildBackground() {
  layersContainer_ = KRMUILayersContainer::create();
  layersContainer_->setFacade(getFacade());
  addChild(layersContainer_);
  background_ = engine::Sprite::create();
  background_->setBlendMode(engine::BlendMode::Opaque);
  background_->setPosition(kBackgroundPosition);
  const engine::Director& director = engine::Director::getInstance();
  const engine::Size frame = director.getFrameSize();
  const engine::Size design = director.getWinSize();
  const float scaleX = frame.width / design.width;
  const float scaleY = frame.height / design.height;
  // The larger ratio is divided by the smaller, so the scale never falls below 1. With a 480 by
  // 320 design, a 960 by 640 frame gives 2 and 2 and so the fixed 1.15, while 1136 by 640 gives
  // about 2.37 and 2, a scale of about 1.18.
  background_->setScale(scaleX == scaleY ? kEvenBackgroundScale
                                         : std::max(scaleX, scaleY) / std::min(scaleX, scaleY));
  layersContainer_->addChild(background_, 0);
  // Comes last because setBackground does nothing until the sprite exists.
  setBackground(getFacade() ? getFacade()->getGameSettings().backgroundId : 0);
}

void KRMDovrinGameLayer::setBackground(int index) {
  if (!background_) return;
  // Falls back to the first location just as KRMTable::pictureFor does, so background and table
  // still match: index 20 gives picture 0 for both.
  if (index < 0 || index >= KRMTable::kLocations) index = 0;
  setImageFor(*background_, backgroundPicture(index));
}

void KRMDovrinGameLayer::buildSeatsAndTable() {
  // Read before the loop adds children, so that the value stays fixed. With 3 children present the
  // table gets z 2 and seats 2 and 3 get z 1, behind it. The cast comes before the subtraction so
  // that an empty scene gives -1 and does not wrap around.
  const int tableZ = static_cast<int>(getChildrenCount()) - 1;
  const int index = getFacade() ? getFacade()->getGameSettings().backgroundId : 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    // The table is made between the two pairs, so the container's layers run seat 0, seat 1,
    // table, seat 2, seat 3.
    if (seat == 2) {
      tableLayer_ = KRMUILayer::createShifting(kTableCoefX, kCoefY, kTableShift);
      table_ = KRMTable::newInstance(index);
      table_->setFacade(getFacade());
      table_->setPosition(kTablePosition);
      tableLayer_->addChild(table_, kTableZInLayer);
      addChild(tableLayer_, tableZ);
      layersContainer_->addLayer(tableLayer_.get());
    }
    const SeatPlace& place = kSeatPlaces[seat];
    // The layers of seats 0 and 1 shift by 6 points on each axis and those of seats 2 and 3 by 10.
    seatLayers_[seat] = KRMUILayer::createShifting(place.coefX, kCoefY, place.floating);
    characters_[seat] = KRMCharacter::newInstance();
    characters_[seat]->setFacade(getFacade());
    characters_[seat]->setAnchorPoint({0.5f, 0.5f});
    characters_[seat]->setPosition(place.position);
    characters_[seat]->setPlayerSeat(seat);
    seatLayers_[seat]->addChild(characters_[seat]);
    addChild(seatLayers_[seat], seat < 2 ? kNearSeatZ[seat] : tableZ - 1);
    layersContainer_->addLayer(seatLayers_[seat].get());
  }
  // A second pass, because placing a plate converts through its figure's parents, which must
  // already be on the scene.
  for (int seat = 0; seat < kSeats; ++seat) placeSeatOptions(seat);
}

// Puts the plate on the scene itself and not in the figure's layer, so it stays still when the
// tilt moves the figure. Call it once for each plate: a second call would read the scene position
// as one in the figure's space.
void KRMDovrinGameLayer::placeSeatOptions(int seat) {
  KRMPlayerOptions* plate = characters_[seat]->getPlayerOptions();
  seatOptions_[seat] = engine::Ref(plate);
  plate->setFacade(getFacade());
  const engine::Vec2 world = characters_[seat]->convertToWorldSpace(plate->getPosition());
  // The shift is added after the conversion, in scene points. A plate of seat 0 that lands at
  // (200, 300) ends at (80, 22).
  plate->setPosition(convertToNodeSpace(world) + kSeatPlaces[seat].plateShift);
  addChild(seatOptions_[seat], kSeatOptionsZ);
}

void KRMDovrinGameLayer::drawGameRoomUsers() {
  KRMDataLocator* locator = getFacade() ? getFacade()->getDataLocator() : nullptr;
  if (!locator) return;
  const int own = locator->getSeatNumber();
  std::vector<std::string> names;
  for (int seat = 0; seat < kSeats; ++seat) {
    // An empty seat gives null, which is still passed to the figure so that a seat someone has
    // left is redrawn.
    KRMUserValueObject* user = locator->userAt(seat);
    KRMCharacter& character = *characters_[seat];
    character.drawWithData(user);
    // The order of the tests decides. The player's own seat comes first, so it never offers a
    // kick, and the computer test must precede the general one for a taken seat. A room owner sees
    // showAddOrvek at an empty seat even without a seat of their own; showSitDown is left for a
    // spectator who does not own the room.
    if (seat == own)
      character.showStandUp();
    else if (user && locator->isRoomOwner() && user->getGender() == KRMCharacter::kComputer)
      character.showRemoveOrvek();
    else if (user)
      character.showKickPlayer();
    else if (locator->isRoomOwner())
      character.showAddOrvek();
    else if (own == -1)
      character.showSitDown();
    else
      character.showOptionNone();
    const std::string name = user ? locator->getPlayingUserNameAt(seat) : "";
    // Each seat adds exactly one entry, blank if need be, so the four indexes used below exist.
    names.push_back(name.empty() ? " " : name);
  }
  if (scoreInfo_) scoreInfo_->updateNamesInfo(names[0], names[1], names[2], names[3]);
}

void KRMDovrinGameLayer::updateReadyStates(int r0, int r1, int r2, int r3) {
  const int states[] = {r0, r1, r2, r3};
  // The states are added as numbers, so 1, 0, 1, 1 gives 3. Each plate gets its own state and this
  // sum.
  const int ready = std::accumulate(std::begin(states), std::end(states), 0);
  for (int seat = 0; seat < kSeats; ++seat) seatOptions_[seat]->updateReadyState(states[seat], ready);
}

void KRMDovrinGameLayer::updateNonHostReadyStates(int r0, int r1, int r2, int r3) {
  const int states[] = {r0, r1, r2, r3};
  const int ready = std::accumulate(std::begin(states), std::end(states), 0);
  for (int seat = 0; seat < kSeats; ++seat) seatOptions_[seat]->updateNonHostReadyState(states[seat], ready);
  // Only this variant also redraws the seats, once the plates have their new states.
  drawGameRoomUsers();
}

void KRMDovrinGameLayer::showAvatarLoadingAt(int seat) {
  KRMCharacter* character = getCharacter(seat);
  if (!character) return;
  character->setOrvekType(KRMCharacter::kBasicOrvek);
  character->showLoadingAnimation();
}

// Unlike the overload without a level, this one does nothing in offline and Wi-Fi games.
void KRMDovrinGameLayer::showAvatarLoadingAt(int seat, int levelId) {
  KRMCharacter* character = getCharacter(seat);
  if (!character || isOffline() || isWifi()) return;
  character->setOrvekType(levelId);
  character->showLoadingAnimation();
}

void KRMDovrinGameLayer::putGlowOn(int seat) {
  if (isOffline() || isWifi()) return;
  // Every glow is hidden first, so at most one plate glows. When no plate is found for the seat,
  // the call just puts the glow out.
  for (const engine::Ref<KRMPlayerOptions>& plate : seatOptions_) plate->hideGlow();
  if (KRMPlayerOptions* plate = getSeatOptions(seat)) plate->showGlow();
}

void KRMDovrinGameLayer::playerSays(int seat, const std::string& text) {
  if (KRMCharacter* character = getCharacter(seat)) character->says(text);
}

// Reaches every figure without a check, so the seats must be built first.
void KRMDovrinGameLayer::hideBubbles() {
  for (const engine::Ref<KRMCharacter>& character : characters_) character->hideBubble();
}

void KRMDovrinGameLayer::setGameDovrinLabel(const std::string& text, int seat) {
  if (KRMPlayerOptions* plate = getSeatOptions(seat)) plate->setDovrinIndicator(text);
}

void KRMDovrinGameLayer::showGLFastPlay(const std::string& text, int kind, int seat) {
  if (KRMPlayerOptions* plate = getSeatOptions(seat)) plate->startGlAnim(text, kind);
}

void KRMDovrinGameLayer::stopAllTimers() {
  for (const engine::Ref<KRMPlayerOptions>& plate : seatOptions_) plate->stopTimer();
}

// Leaves timers on other plates running; call stopAllTimers first if only one should count.
void KRMDovrinGameLayer::startTimer(int seat, float seconds, KRMGameEngine* target) {
  if (KRMPlayerOptions* plate = getSeatOptions(seat)) plate->startTimer(seconds, target);
}

}  // namespace dovrin
