/*
 * Plays a short frame animation chosen by seat, then takes itself off its parent. init() loads the
 * sheet into the shared frame cache, and setSeatNumberAndAnimate() looks up its frames by name, so
 * init() must come first. The sprite runs one sequence of frames, hold and a final call to
 * animationEnd().
 */
#include "table/indicators/KRMRoundWinner.h"

#include <fmt/format.h>

#include <array>

#include "foundation/kit/KRMImageLocator.h"
#include "platform/engine/actions/CompositeActions.h"
#include "platform/engine/actions/InstantActions.h"
#include "platform/engine/actions/IntervalActions.h"
#include "platform/engine/sprites/Animation.h"
#include "platform/engine/sprites/SpriteBatchNode.h"
#include "platform/engine/sprites/SpriteFrameCache.h"

namespace dovrin {
namespace {

constexpr const char* kSheet = "RoundWinnerAnim.plist";
constexpr const char* kSheetPicture = "RoundWinnerAnim.png";
constexpr std::size_t kSheetCapacity = 29;
constexpr engine::Vec2 kSpriteAt{240, 110};

/// Each seat's series of frames: the two near seats' flourish goes away from the viewer, the far seats'
/// towards it.
struct Series {
  const char* firstFrame;
  const char* format;
  int frames;
};

// Indexed by seat; `frames` must match the numbered pictures of that series, which count from 1.
constexpr std::array<Series, 4> kSeries = {{
    {"RW Back 01 (1).png", "RW Back 01 ({}).png", 1},
    {"RW Back 02 (1).png", "RW Back 02 ({}).png", 2},
    {"RW Front 01 (1).png", "RW Front 01 ({}).png", 2},
    {"RW Front 02 (1).png", "RW Front 02 ({}).png", 1},
}};

}  // namespace

bool KRMRoundWinner::init() {
  if (!engine::LayerColor::init(engine::Color4B{0, 0, 0, 0}, 0, 0)) return false;
  engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet);
  if (engine::Ref<engine::SpriteBatchNode> batch =
          engine::SpriteBatchNode::create(kSheetPicture, kSheetCapacity))
    addChild(batch);
  return true;
}

void KRMRoundWinner::setSeatNumberAndAnimate(int seat) {
  // A seat outside the table leaves `series` null, which skips both the named sprite and the frame
  // loop.
  const Series* series = seat >= 0 && seat < static_cast<int>(kSeries.size()) ? &kSeries[seat] : nullptr;
  if (series) sprite_ = engine::Sprite::createWithSpriteFrameName(series->firstFrame);
  // An empty sprite stands in when there is no named one, because something must still run the
  // closing sequence.
  if (!sprite_) sprite_ = engine::Sprite::create();
  frames_.clear();
  for (int frame = 1; series && frame <= series->frames; ++frame) {
    // The pattern comes from the table at run time, hence fmt::runtime. Seat 1 gives "RW Back 02
    // (1).png" and "RW Back 02 (2).png".
    const std::string name = fmt::format(fmt::runtime(series->format), frame);
    if (engine::Ref<engine::SpriteFrame> picture = KRMImageLocator::sharedInstance()->localImageWith(name))
      frames_.push_back(picture);
  }
  sprite_->setPosition(kSpriteAt);
  addChild(sprite_);
  // The callback holds the view weakly: the view owns the sprite that runs the action, so a strong
  // reference would close a cycle.
  const engine::WeakRef<KRMRoundWinner> self(this);
  std::vector<engine::Ref<engine::FiniteTimeAction>> steps;
  // With no frames there is nothing to animate, but the flourish still holds and leaves.
  if (!frames_.empty())
    steps.push_back(engine::Animate::create(engine::Animation::create(frames_, kFrameSeconds)));
  // Two frames of 0.05 s and this hold make 0.35 s in all; without frames only the 0.25 s hold
  // remains.
  steps.push_back(engine::DelayTime::create(kHoldSeconds));
  steps.push_back(engine::CallFunc::create([self] {
    if (KRMRoundWinner* winner = self.get()) winner->animationEnd();
  }));
  sprite_->runAction(engine::Sequence::create(std::move(steps)));
}

void KRMRoundWinner::animationEnd() { removeFromParent(); }

}  // namespace dovrin
