/*
 * Emits, ages and draws particles. update() turns elapsed time into whole emissions through
 * emitCredit_, then advances the particles and drops the dead. emit() makes the random draws once
 * and turns end values into rates per second, so advance() only has to add rate times dt. draw()
 * builds one quad for each visible particle, with its colour multiplied by alpha. The smoke preset
 * only fills in settings and a generated texture.
 */
#include "platform/engine/widgets/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/backend/gl/TextureCache.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// The change per second from one colour to another. The time must be above 0, which emit() ensures
// by dropping lifeless particles first.
Color4F difference(Color4F to, Color4F from, float seconds) {
  return {(to.r - from.r) / seconds, (to.g - from.g) / seconds, (to.b - from.b) / seconds,
          (to.a - from.a) / seconds};
}

}  // namespace

bool ParticleSystem::init(unsigned maxParticles) {
  if (!Node::init()) return false;
  setTotalParticles(maxParticles);
  scheduleUpdate();
  return true;
}

void ParticleSystem::setTotalParticles(unsigned count) {
  total_ = count;
  // Lowering the limit removes the surplus particles at once. Reserving the full count lets emit()
  // append without reallocating.
  if (particles_.size() > total_) particles_.resize(total_);
  particles_.reserve(total_);
}

float ParticleSystem::pick(const Ranged& range) {
  std::uniform_real_distribution<float> spread(-1, 1);
  // A value of 10 with variance 2 yields draws between 8 and 12.
  return range.value + range.variance * spread(random_);
}

Color4F ParticleSystem::pick(const ColorRange& range) {
  const Color4F& c = range.value;
  const Color4F& v = range.variance;
  // The channels are drawn separately, so a variance can shift the hue as well as the brightness.
  return {clamp01(pick({c.r, v.r})), clamp01(pick({c.g, v.g})), clamp01(pick({c.b, v.b})),
          clamp01(pick({c.a, v.a}))};
}

void ParticleSystem::emit() {
  Particle p;
  p.timeToLive = std::max(0.f, pick(life_));
  // A life of zero is dropped before the divisions by it below.
  if (p.timeToLive <= 0) return;
  p.position = {pick({0, positionVariance_.x}), pick({0, positionVariance_.y})};
  const float angle = pick(angle_) * kRadiansPerDegree;
  const float speed = pick(speed_);
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.radialAccel = pick(radialAccel_);
  p.tangentialAccel = pick(tangentialAccel_);
  p.color = pick(startColor_);
  p.colorDelta = difference(pick(endColor_), p.color, p.timeToLive);
  p.size = std::max(0.f, pick(startSize_));
  // Only the value is compared with the marker, so the end variance has no effect then. Otherwise
  // a particle going from 28 to 80 points over 4 seconds grows by 13 a second.
  const float endSize = endSize_.value == kSameAsStart ? p.size : std::max(0.f, pick(endSize_));
  p.sizeDelta = (endSize - p.size) / p.timeToLive;
  p.spin = pick(startSpin_);
  p.spinDelta = (pick(endSpin_) - p.spin) / p.timeToLive;
  particles_.push_back(p);
}

bool ParticleSystem::advance(Particle& p, float dt) const {
  p.timeToLive -= dt;
  if (p.timeToLive <= 0) return false;
  const float distance = p.position.length();
  // At the origin itself there is no outward direction, so both directions are zero and gravity
  // alone acts.
  const Vec2 outward = distance > 0 ? p.position * (1 / distance) : Vec2{};
  // Outward turned a quarter anticlockwise: (1, 0) becomes (0, 1).
  const Vec2 across{-outward.y, outward.x};
  const Vec2 accel = outward * p.radialAccel + across * p.tangentialAccel + gravity_;
  p.velocity += accel * dt;
  p.position += p.velocity * dt;
  p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
             p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
  p.size = std::max(0.f, p.size + p.sizeDelta * dt);
  p.spin += p.spinDelta * dt;
  return true;
}

void ParticleSystem::update(float dt) {
  if (dt <= 0) return;
  if (active_ && emissionRate_ > 0) {
    emitCredit_ += dt;
    const float every = 1 / emissionRate_;
    // At 20 particles a second one is due every 0.05 s, so a step of 0.12 s emits two and carries
    // 0.02 s over. Emission thus keeps its rate at uneven frame times.
    while (emitCredit_ >= every) {
      emitCredit_ -= every;
      // Credit is spent even when the system is full, so no burst follows once room appears.
      if (particles_.size() < total_) emit();
    }
    elapsed_ += dt;
    if (duration_ != kForever && elapsed_ > duration_) stopSystem();
  }
  // Runs after emission has stopped too, which lets the remaining particles finish. Those emitted
  // just above are aged by this same step.
  std::erase_if(particles_, [this, dt](Particle& p) { return !advance(p, dt); });
}

void ParticleSystem::stopSystem() {
  active_ = false;
  emitCredit_ = 0;
}

void ParticleSystem::resetSystem() {
  particles_.clear();
  active_ = true;
  elapsed_ = 0;
  emitCredit_ = 0;
}

Quad ParticleSystem::quadFor(const Particle& p, const AffineTransform& nodeToWorld) const {
  const float half = p.size / 2;
  const float turn = -p.spin * kRadiansPerDegree;  // spin is clockwise
  const float c = std::cos(turn), s = std::sin(turn);
  // The particle's own alpha times the node's opacity, from 0 to 1. The colour channels are
  // multiplied by it as well: full white at alpha 0.5 gives 128 in each.
  const float alpha = clamp01(p.color.a) * static_cast<float>(getOpacity()) / 255;
  const Color3B tint = getColor();
  const auto channel = [alpha](float value, uint8_t node) {
    return static_cast<uint8_t>(std::lround(clamp01(value) * alpha * static_cast<float>(node)));
  };
  const uint8_t r = channel(p.color.r, tint.r), g = channel(p.color.g, tint.g),
                b = channel(p.color.b, tint.b);
  const auto a = static_cast<uint8_t>(std::lround(alpha * 255));
  const auto corner = [&](float x, float y, float u, float v) {
    // Spin turns the corner about the particle's centre in the emitter's space; only then does the
    // node's transform apply.
    const Vec2 local{p.position.x + x * c - y * s, p.position.y + x * s + y * c};
    const Vec2 world = nodeToWorld.apply(local);
    return Vertex{world.x, world.y, u, v, r, g, b, a};
  };
  // Corners run bottom left, bottom right, top left, top right. v is 1 at the bottom, so the
  // texture's first row lies at the top.
  return {corner(-half, -half, 0, 1), corner(half, -half, 1, 1), corner(-half, half, 0, 0),
          corner(half, half, 1, 0)};
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
  if (!texture_ || getOpacity() == 0) return;
  const BlendMode blend = additive_ ? BlendMode::Additive : BlendMode::Premultiplied;
  for (const Particle& p : particles_) {
    if (p.size > 0 && p.color.a > 0) renderer.drawQuad(texture_.get(), quadFor(p, nodeToWorld), blend);
  }
}

bool ParticleSmoke::init() {
  constexpr unsigned kParticles = 120;
  constexpr float kLife = 3.5f;
  if (!ParticleSystem::init(kParticles)) return false;
  // About 34 a second, which at the mean life of 3.5 seconds keeps roughly 120 particles in the
  // air, the full limit.
  setEmissionRate(kParticles / kLife);
  setLife(kLife);
  setLifeVar(1);
  setAngle(90);
  setAngleVar(10);
  setSpeed(35);
  setSpeedVar(10);
  setTangentialAccelVar(6);  // a slow curl either way
  setPositionVariance({8, 0});
  setStartSize(28);
  setStartSizeVar(8);
  setEndSize(80);
  setEndSizeVar(20);
  setStartSpinVar(180);
  setEndSpinVar(180);
  setStartColor({0.78f, 0.78f, 0.78f, 0.35f});
  setStartColorVar({0.04f, 0.04f, 0.04f, 0.1f});
  // The end alpha is 0 with no variance, so each puff has faded out by the time it dies.
  setEndColor({0.9f, 0.9f, 0.9f, 0});
  setTexture(defaultPuff());
  return true;
}

Ref<Texture2D> ParticleSmoke::defaultPuff() {
  constexpr const char* kKey = "engine:smoke-puff";
  constexpr int kSide = 64;
  if (Ref<Texture2D> made = TextureCache::getInstance().textureForKey(kKey)) return made;
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Maps pixel centres to the range -1 to 1: column 0 gives about -0.98 and column 63 about
      // 0.98, so the puff is symmetrical.
      const float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
      // 1 at the centre, falling to 0 at the rim; the corners beyond the circle are clamped to 0.
      const float edge = clamp01(1 - std::sqrt(dx * dx + dy * dy));
      // Smooth towards the rim, so that puffs melt into each other.
      const auto alpha = static_cast<uint32_t>(std::lround(edge * edge * (3 - 2 * edge) * 255));
      // The same number in all four channels is white already multiplied by its alpha, matching
      // the premultiplied blend that draw() uses by default.
      image.setPixel(x, y, alpha << 24 | alpha << 16 | alpha << 8 | alpha);
    }
  }
  return TextureCache::getInstance().addImage(kKey, std::move(image));
}

}  // namespace engine
