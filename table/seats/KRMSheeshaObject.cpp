/*
 * Draws one pipe picture with up to two smoking coals on it. init() builds the picture and both
 * coal and smoke pairs once, all hidden; from then on setSheeshaType() stores the kind and
 * arrange() swaps the picture and places the pairs that the kind needs. The pairs are children of
 * the picture, so bowl points are in its coordinates.
 */
#include "table/seats/KRMSheeshaObject.h"

#include <algorithm>
#include <string>

#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/backend/gl/TextureCache.h"
#include "platform/engine/sprites/Animation.h"

namespace dovrin {
namespace {

constexpr const char* kSmokePicture = "sheeshaSelectionScreen/smoke.png";
constexpr float kSmokeRise = 5;
constexpr float kSecondCoalScale = 0.5f;

/// Where a kind's bowl is, as a share of the picture's size, and how large its coal is (0: as drawn).
struct Bowl {
  int kind;
  engine::Vec2 share;
  float coalScale;
};

constexpr Bowl kBowls[] = {
    {0, {0.5f, 0.6f}, 0},       {168, {0.52f, 0.59f}, 0.6f}, {169, {0.5f, 0.65f}, 0.45f},
    {170, {0.5f, 0.72f}, 0.6f}, {182, {0.62f, 0.84f}, 0.5f}, {183, {0.5f, 0.88f}, 0.6f},
};
constexpr engine::Vec2 kSecondBowl{0.38f, 0.84f};

std::string coalFrame(int frame) { return "sheeshaSelectionScreen/fahem/" + std::to_string(frame) + ".png"; }

engine::Ref<engine::ParticleSmoke> makeSmoke() {
  engine::Ref<engine::ParticleSmoke> smoke = engine::ParticleSmoke::create();
  if (engine::Ref<engine::Texture2D> puff = engine::TextureCache::getInstance().addImage(kSmokePicture))
    smoke->setTexture(puff);
  smoke->setLife(0.3f);
  smoke->setLifeVar(2.0f);
  smoke->setRadialAccel(20);
  smoke->setSpeed(40);
  smoke->setScale(0.1f);
  // The start alpha spreads over 0.5 plus or minus 0.5, from 0 to 1, and the end alpha is 0
  // without variance, so every puff fades out.
  smoke->setStartColor({1, 1, 1, 0.5f});
  smoke->setStartColorVar({0, 0, 0, 0.5f});
  smoke->setEndColor({1, 1, 1, 0});
  smoke->setEndColorVar({0, 0, 0, 0});
  smoke->setVisible(false);
  return smoke;
}

engine::Ref<engine::Sprite> makeCoal() {
  engine::Ref<engine::Sprite> coal = engine::Sprite::create(coalFrame(1));
  // An empty sprite stands in when the first frame gives none, so init() needs no null check.
  if (!coal) coal = engine::Sprite::create();
  engine::Ref<engine::Animation> glow = engine::Animation::create();
  for (int frame = 2; frame <= KRMSheeshaObject::kCoalFrames; ++frame)
    glow->addSpriteFrameWithFileName(coalFrame(frame));
  // The five frames share the one cycle.
  if (!glow->getFrames().empty()) {
    // Frames 2 to 6 make five, so each stays 1.5 / 5 = 0.3 seconds; the check above keeps the
    // division from zero.
    glow->setDelayPerUnit(KRMSheeshaObject::kCoalFrameSeconds / static_cast<float>(glow->getFrames().size()));
    coal->runAction(engine::RepeatForever::create(engine::Animate::create(glow)));
  }
  coal->setVisible(false);
  return coal;
}

}  // namespace

bool KRMSheeshaObject::isBooster(int itemId) {
  return std::ranges::find(kBoosters, itemId) != std::end(kBoosters);
}

bool KRMSheeshaObject::init() {
  if (!KRMAbstractView::init(engine::Color4B{255, 255, 255, 0}, 0, 0)) return false;
  picture_ = engine::Sprite::create();
  picture_->setVisible(false);
  addChild(picture_);
  for (std::size_t bowl = 0; bowl < smokes_.size(); ++bowl) {
    coals_[bowl] = makeCoal();
    smokes_[bowl] = makeSmoke();
    picture_->addChild(coals_[bowl]);
    picture_->addChild(smokes_[bowl]);
  }
  return true;
}

void KRMSheeshaObject::setSheeshaType(int kind) {
  kind_ = kind;
  arrange();
}

void KRMSheeshaObject::hideBowl(int bowl) {
  coals_[bowl]->setVisible(false);
  smokes_[bowl]->setVisible(false);
}

void KRMSheeshaObject::showBowl(int bowl, engine::Vec2 point, float coalScale) {
  coals_[bowl]->setPosition(point);
  // A scale stays on the coal from kind to kind. Only kind 0 has the scale 0, and arrange()
  // returns before it gets here, so each shown coal is scaled afresh.
  if (coalScale > 0) coals_[bowl]->setScale(coalScale);
  smokes_[bowl]->setPosition({point.x, point.y + kSmokeRise});
  coals_[bowl]->setVisible(true);
  smokes_[bowl]->setVisible(true);
  smokes_[bowl]->resetSystem();
}

void KRMSheeshaObject::arrange() {
  // Both pairs go first, or a change from 182 to a kind with one bowl would leave the second coal
  // burning.
  hideBowl(0);
  hideBowl(1);
  // Only the plain pipe and the boosters have pictures; any other kind shows nothing.
  const auto bowl = std::ranges::find(kBowls, kind_, &Bowl::kind);
  if (bowl == std::end(kBowls)) {
    picture_->setVisible(false);
    return;
  }
  // The picture has to be set before its size is read: in one of 100 x 200, the bowl of 168 lands
  // at (52, 118).
  setImageFor(*picture_, "sheeshaSelectionScreen/" + std::to_string(kind_) + ".png");
  picture_->setVisible(true);
  setContentSize(picture_->getContentSize());
  const engine::Size box = picture_->getContentSize();
  const engine::Vec2 point{bowl->share.x * box.width, bowl->share.y * box.height};
  if (kind_ == 0) return;
  showBowl(0, point, bowl->coalScale);
  if (kind_ == kDoubleBowl)
    showBowl(1, {kSecondBowl.x * box.width, kSecondBowl.y * box.height}, kSecondCoalScale);
}

}  // namespace dovrin
