// A small particle system: particles leave the emitter's origin at a steady rate, each with its own life,
// direction, speed, accelerations, size, spin and colour drawn at random within the ranges set, and change
// over their lives towards their end size, spin and colour. Particles live in the emitter's own space, so
// they follow it when it moves. All of them draw with one texture, in one batch.
#pragma once

#include <random>
#include <vector>

#include "platform/engine/backend/gl/Renderer.h"
#include "platform/engine/backend/gl/Texture2D.h"
#include "platform/engine/scene/Node.h"

namespace engine {

/// A value and how far either side of it a particle's draw may fall.
struct Ranged {
  float value = 0;
  float variance = 0;
};

struct ColorRange {
  Color4F value{1, 1, 1, 1};
  Color4F variance{0, 0, 0, 0};
};

class ParticleSystem : public Node {
 public:
  static constexpr float kForever = -1;
  /// As an end size: keep the start size.
  static constexpr float kSameAsStart = -1;

  static Ref<ParticleSystem> create(unsigned maxParticles) {
    return engine::create<ParticleSystem>(maxParticles);
  }
  using Node::init;
  virtual bool init(unsigned maxParticles);

  // The emitter.
  void setTotalParticles(unsigned count);
  unsigned getTotalParticles() const { return total_; }
  void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }
  float getEmissionRate() const { return emissionRate_; }
  /// Seconds of emitting, or kForever.
  void setDuration(float seconds) { duration_ = seconds; }
  float getDuration() const { return duration_; }
  void setPositionVariance(Vec2 variance) { positionVariance_ = variance; }
  Vec2 getPositionVariance() const { return positionVariance_; }
  void setTexture(Ref<Texture2D> texture) { texture_ = std::move(texture); }
  Texture2D* getTexture() const { return texture_.get(); }
  void setBlendAdditive(bool additive) { additive_ = additive; }
  bool isBlendAdditive() const { return additive_; }
  /// Makes the draws repeatable.
  void setRandomSeed(unsigned seed) { random_.seed(seed); }

  // Each particle. Angles in degrees, anticlockwise from the x axis (90 is straight up).
  void setLife(float seconds) { life_.value = seconds; }
  void setLifeVar(float seconds) { life_.variance = seconds; }
  float getLife() const { return life_.value; }
  void setAngle(float degrees) { angle_.value = degrees; }
  void setAngleVar(float degrees) { angle_.variance = degrees; }
  void setSpeed(float pointsPerSecond) { speed_.value = pointsPerSecond; }
  void setSpeedVar(float pointsPerSecond) { speed_.variance = pointsPerSecond; }
  float getSpeed() const { return speed_.value; }
  void setGravity(Vec2 gravity) { gravity_ = gravity; }
  Vec2 getGravity() const { return gravity_; }
  /// Away from the emitter's origin (negative: towards it).
  void setRadialAccel(float accel) { radialAccel_.value = accel; }
  void setRadialAccelVar(float accel) { radialAccel_.variance = accel; }
  float getRadialAccel() const { return radialAccel_.value; }
  /// Across the line to the emitter's origin, anticlockwise.
  void setTangentialAccel(float accel) { tangentialAccel_.value = accel; }
  void setTangentialAccelVar(float accel) { tangentialAccel_.variance = accel; }
  void setStartSize(float points) { startSize_.value = points; }
  void setStartSizeVar(float points) { startSize_.variance = points; }
  void setEndSize(float points) { endSize_.value = points; }
  void setEndSizeVar(float points) { endSize_.variance = points; }
  void setStartSpin(float degrees) { startSpin_.value = degrees; }
  void setStartSpinVar(float degrees) { startSpin_.variance = degrees; }
  void setEndSpin(float degrees) { endSpin_.value = degrees; }
  void setEndSpinVar(float degrees) { endSpin_.variance = degrees; }
  void setStartColor(Color4F color) { startColor_.value = color; }
  void setStartColorVar(Color4F color) { startColor_.variance = color; }
  Color4F getStartColor() const { return startColor_.value; }
  void setEndColor(Color4F color) { endColor_.value = color; }
  void setEndColorVar(Color4F color) { endColor_.variance = color; }
  Color4F getEndColor() const { return endColor_.value; }

  /// Stops emitting; the particles in the air live out their lives.
  void stopSystem();
  /// Clears the air and starts emitting afresh.
  void resetSystem();
  bool isActive() const { return active_; }
  unsigned getParticleCount() const { return static_cast<unsigned>(particles_.size()); }

  void update(float dt) override;
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    Color4F color, colorDelta;
    float size = 0, sizeDelta = 0;
    float spin = 0, spinDelta = 0;
    float timeToLive = 0;
  };

  float pick(const Ranged& range);
  Color4F pick(const ColorRange& range);
  void emit();
  /// Moves one particle on; false when it has died.
  bool advance(Particle& particle, float dt) const;
  Quad quadFor(const Particle& particle, const AffineTransform& nodeToWorld) const;

  unsigned total_ = 0;
  float emissionRate_ = 0;
  float duration_ = kForever;
  Vec2 positionVariance_;
  Ref<Texture2D> texture_;
  bool additive_ = false;
  Ranged life_{1, 0}, angle_{90, 0}, speed_{0, 0}, radialAccel_, tangentialAccel_;
  Ranged startSize_{10, 0}, endSize_{kSameAsStart, 0}, startSpin_, endSpin_;
  Vec2 gravity_;
  ColorRange startColor_, endColor_;
  std::vector<Particle> particles_;
  bool active_ = true;
  float elapsed_ = 0;
  float emitCredit_ = 0;
  std::minstd_rand random_{1};
};

/// Soft grey smoke that rises slowly, spreads and fades: a preset of the particle system, with a soft round
/// puff for its texture until it is given another.
class ParticleSmoke : public ParticleSystem {
 public:
  static Ref<ParticleSmoke> create() { return engine::create<ParticleSmoke>(); }
  using ParticleSystem::init;
  bool init() override;

  /// A round white puff that fades to transparent at its rim, made once and shared.
  static Ref<Texture2D> defaultPuff();
};

}  // namespace engine
