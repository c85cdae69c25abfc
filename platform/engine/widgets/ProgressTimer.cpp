/*
 * Turns a percentage into textured quads built from the sprite's texture, colour and opacity; the
 * sprite itself is not drawn here. The setters clamp their input, so the geometry can rely on a
 * midpoint inside the unit square. On each draw the shown part is worked out in that square, as
 * one rectangle or as a fan of triangles, and every corner is then mapped both to the node and to
 * the texture, which keeps the picture in place while it is revealed. The actions at the end only
 * feed setPercentage over time.
 */
#include "platform/engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/widgets/TextureArea.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Where the ray from `from` in direction `d` leaves the unit square.
Vec2 exitPoint(Vec2 from, Vec2 d) {
  // Takes the nearest of the sides that `d` heads for. A zero component skips its axis and so
  // avoids a division by zero; from (0.5, 0.5) straight up, t is 0.5 and the result (0.5, 1).
  // `from` must lie in the square and `d` must not be zero.
  float t = std::numeric_limits<float>::max();
  if (d.x > 0) t = std::min(t, (1 - from.x) / d.x);
  if (d.x < 0) t = std::min(t, -from.x / d.x);
  if (d.y > 0) t = std::min(t, (1 - from.y) / d.y);
  if (d.y < 0) t = std::min(t, -from.y / d.y);
  return from + d * t;
}

/// The angle of `d` from straight up, clockwise (anticlockwise when reversed), in [0, 2 pi).
float sweepAngle(Vec2 d, bool reverse) {
  // Passing x before y measures from the y axis: (1, 0) gives pi/2, while (-1, 0) gives -pi/2 and
  // is lifted to 3 pi/2 below.
  float angle = std::atan2(reverse ? -d.x : d.x, d.y);
  if (angle < 0) angle += kTurn;
  return angle;
}

// The inverse of sweepAngle: pi/2 gives (1, 0), or (-1, 0) when reversed. Both must mirror x in
// the same way, or corners and end points would disagree.
Vec2 direction(float angle, bool reverse) {
  return {reverse ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
}

}  // namespace

bool ProgressTimer::init(Ref<Sprite> sprite) {
  if (!sprite || !Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  setSprite(std::move(sprite));
  return true;
}

void ProgressTimer::setSprite(Ref<Sprite> sprite) {
  // A null leaves the old sprite in place, so after a successful init the other methods can use
  // sprite_ without a check.
  if (!sprite) return;
  sprite_ = std::move(sprite);
  setContentSize(sprite_->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, kFull); }

void ProgressTimer::setMidpoint(Vec2 midpoint) {
  midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
  rate_ = {std::clamp(rate.x, 0.f, 1.f), std::clamp(rate.y, 0.f, 1.f)};
}

void ProgressTimer::setColor(Color3B color) {
  Node::setColor(color);
  sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
  Node::setOpacity(opacity);
  sprite_->setOpacity(opacity);
}

Rect ProgressTimer::barArea() const {
  // The hidden part is split around the midpoint. At 25 percent with rate (1, 0) and midpoint x
  // 0.5, sx is 0.25 and the left edge 0.5 * 0.75 = 0.375, so the bar covers 0.375 to 0.625 at full
  // height.
  const float share = percentage_ / kFull;
  const float sx = 1 - rate_.x * (1 - share);
  const float sy = 1 - rate_.y * (1 - share);
  return Rect(midpoint_.x * (1 - sx), midpoint_.y * (1 - sy), sx, sy);
}

std::vector<Vec2> ProgressTimer::radialTriangles() const {
  // With a centred midpoint, 25 percent sweeps pi/2 and passes only the corner (1, 1) at pi/4. The
  // outline is then (0.5, 1), (1, 1), (1, 0.5), which makes two triangles.
  const float sweep = percentage_ / kFull * kTurn;
  // The outline of the shown part: the start, every corner of the square passed, the end.
  std::vector<std::pair<float, Vec2>> outline;
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const float angle = sweepAngle(corner - midpoint_, reverse_);
    // A corner lying on the midpoint has no direction, and one exactly at the start or end is
    // already given by exitPoint.
    if (corner != midpoint_ && angle > 0 && angle < sweep) outline.push_back({angle, corner});
  }
  // The corners are not listed in sweep order, and unsorted ones would make overlapping triangles.
  // The start and end are added afterwards so that they stay first and last.
  std::sort(outline.begin(), outline.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  outline.insert(outline.begin(), {0.f, exitPoint(midpoint_, direction(0, reverse_))});
  outline.push_back({sweep, exitPoint(midpoint_, direction(sweep, reverse_))});
  std::vector<Vec2> triangles;
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    triangles.insert(triangles.end(), {midpoint_, outline[i].second, outline[i + 1].second});
  }
  return triangles;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  Texture2D* texture = sprite_->getTexture();
  if (!texture || percentage_ <= 0 || sprite_->getOpacity() == 0) return;
  const TextureArea area(texture, sprite_->getTextureRect(), sprite_->isTextureRectRotated());
  const Size size = getContentSize();
  const auto vertex = [&](Vec2 unit) {
    const Vec2 at = nodeToWorld.apply(Vec2{unit.x * size.width, unit.y * size.height});
    return makeVertex(at, area.at(unit.x, unit.y), sprite_->getColor(), sprite_->getOpacity());
  };
  if (type_ == ProgressTimerType::Bar) {
    const Rect bar = barArea();
    if (bar.isEmpty()) return;
    renderer.drawQuad(texture, {vertex(bar.origin), vertex({bar.maxX(), bar.minY()}),
                                vertex({bar.minX(), bar.maxY()}), vertex({bar.maxX(), bar.maxY()})});
    return;
  }
  const std::vector<Vec2> triangles = radialTriangles();
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // A triangle is a quad whose last two corners meet.
    const Vertex tip = vertex(triangles[i + 2]);
    renderer.drawQuad(texture, {vertex(triangles[i]), vertex(triangles[i + 1]), tip, tip});
  }
}

bool ProgressFromTo::init(float duration, float from, float to) {
  from_ = from;
  to_ = to;
  return ActionInterval::init(duration);
}

void ProgressFromTo::update(float t) {
  // From 20 to 80 at t 0.25 sets 35. Targets of another type are left alone.
  if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget()))
    timer->setPercentage(from_ + (to_ - from_) * t);
}

void ProgressTo::startWithTarget(Node* target) {
  ProgressFromTo::startWithTarget(target);
  // Replaces the 0 that init stored, so each start runs from the percentage of that moment.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->getPercentage();
}

}  // namespace engine
