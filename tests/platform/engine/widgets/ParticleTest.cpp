// The particle system: a steady emission up to its limit, lives that end, and the smoke preset rising and
// fading.
#include <gtest/gtest.h>

#include "platform/engine/widgets/ParticleSystem.h"
#include "tests/platform/engine/widgets/WidgetTest.h"

namespace engine {
namespace {

using ParticleTest = testing::WidgetTest;

// Sixty frames make a second. At 20 births a second, half a second gives about 10 particles, and a
// life of 1 second holds the number near 20. With a life of 10 seconds it would grow towards 200,
// so the limit of 30 takes over.
TEST_F(ParticleTest, EmitsAtItsRateUpToItsLimitAndParticlesDieAtTheEndOfTheirLives) {
  Ref<ParticleSystem> system = ParticleSystem::create(30);
  system->setEmissionRate(20);
  system->setLife(1);
  scene_->addChild(system);
  run(30);  // half a second
  EXPECT_NEAR(system->getParticleCount(), 10, 1);
  run(60);
  EXPECT_NEAR(system->getParticleCount(), 20, 1) << "as many are born as die";
  system->setLife(10);
  run(180);
  EXPECT_EQ(system->getParticleCount(), 30u) << "the limit";
  system->stopSystem();
  // Eleven seconds outlast the 10 second life of the youngest particle, so none may be left.
  run(11 * 60);
  EXPECT_EQ(system->getParticleCount(), 0u);

  system->resetSystem();
  system->setDuration(0.5f);
  // Two seconds, well past the half second of emission.
  run(120);
  EXPECT_FALSE(system->isActive()) << "a duration ends the emission";
}

TEST_F(ParticleTest, SmokeRisesSpreadsAndFades) {
  Ref<ParticleSmoke> smoke = ParticleSmoke::create();
  // A fixed seed makes the random spread the same in each run, so the counts below cannot vary.
  smoke->setRandomSeed(7);
  scene_->addChild(smoke);
  ASSERT_NE(smoke->getTexture(), nullptr) << "a puff of its own until given a picture";
  EXPECT_EQ(smoke->getTexture(), ParticleSmoke::defaultPuff().get()) << "made once";
  EXPECT_GT(smoke->getStartColor().a, 0);
  EXPECT_EQ(smoke->getEndColor().a, 0) << "fades out";
  EXPECT_GT(smoke->getSpeed(), 0);
  run(3 * 60);
  EXPECT_GT(smoke->getParticleCount(), 50u);
  smoke->stopSystem();
  run(6 * 60);
  EXPECT_EQ(smoke->getParticleCount(), 0u);
}

}  // namespace
}  // namespace engine
