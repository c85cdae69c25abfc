// Shows a share of a sprite's picture, from 0 to 100 percent: as a bar, or as a sweep round a centre.
// A bar grows from its midpoint along the axes whose change rate is 1 (an axis with rate 0 always shows
// whole; between, in proportion): midpoint (0, 0) with rate (1, 0) grows from the left edge. A radial timer
// sweeps clockwise from twelve o'clock round its midpoint, or anticlockwise when reversed. Colour and
// opacity are the sprite's.
#pragma once

#include <vector>

#include "platform/engine/actions/Action.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/sprites/Sprite.h"

namespace engine {

enum class ProgressTimerType { Radial, Bar };

class ProgressTimer : public Node {
 public:
  static constexpr float kFull = 100;

  static Ref<ProgressTimer> create(Ref<Sprite> sprite) {
    return engine::create<ProgressTimer>(std::move(sprite));
  }
  using Node::init;
  /// Refuses a missing sprite.
  virtual bool init(Ref<Sprite> sprite);

  void setType(ProgressTimerType type) { type_ = type; }
  ProgressTimerType getType() const { return type_; }
  /// Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  /// In the picture's unit square, (0, 0) bottom left.
  void setMidpoint(Vec2 midpoint);
  Vec2 getMidpoint() const { return midpoint_; }
  void setBarChangeRate(Vec2 rate);
  Vec2 getBarChangeRate() const { return rate_; }
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }
  void setSprite(Ref<Sprite> sprite);
  Sprite* getSprite() const { return sprite_.get(); }

  void setColor(Color3B color) override;
  void setOpacity(uint8_t opacity) override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  /// The shown part as triangles, corners in the unit square.
  std::vector<Vec2> radialTriangles() const;
  /// The shown part of a bar, in the unit square.
  Rect barArea() const;

  Ref<Sprite> sprite_;
  ProgressTimerType type_ = ProgressTimerType::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 rate_{1, 1};
  bool reverse_ = false;
};

/// Moves a progress timer's percentage from one value to another over a time.
class ProgressFromTo : public ActionInterval {
 public:
  static Ref<ProgressFromTo> create(float duration, float from, float to) {
    return engine::create<ProgressFromTo>(duration, from, to);
  }
  bool init(float duration, float from, float to);
  void update(float t) override;

 protected:
  float from_ = 0, to_ = 0;
};

/// From whatever the timer shows when the action starts.
class ProgressTo : public ProgressFromTo {
 public:
  static Ref<ProgressTo> create(float duration, float to) { return engine::create<ProgressTo>(duration, to); }
  bool init(float duration, float to) { return ProgressFromTo::init(duration, 0, to); }
  void startWithTarget(Node* target) override;
};

}  // namespace engine
