/*
 * Checks how many particles live at a given time and, from captured frames, where they and trails
 * are drawn. Where a position matters, the specs fix direction and speed and set the spread to 0,
 * so the place of a particle can be worked out beforehand. ShowsGreenAt then looks at the pixel
 * for that world point.
 */
#include "engine/animation/particle_system.h"

#include <gtest/gtest.h>

#include "engine/animation/trail.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "support/frames.h"

namespace tilenook {
namespace {

constexpr Color kGreen{0, 1, 0, 1};

bool ShowsGreenAt(Vec2 world) {
  const Vec2 screen = Camera::Main().WorldToScreen(world);
  // Screen coordinates count y from the bottom and the capture's rows from the top, hence the
  // flip.
  const Pixel pixel = Renderer::Capture().At(RoundToInt(screen.x), Screen::Height() - RoundToInt(screen.y));
  return pixel.g > 150 && pixel.r < 100;
}

TEST(ParticleSystem, EmitsItsBurstAndRateThenDiesOutWithoutTouchingTheGamesRandomness) {
  // A copy of the generator. If the particles had drawn from the game's own, the two next values
  // compared at the end would differ.
  Random untouched = Random::Game();
  auto& system = Node::Create("Puff").Add<ParticleSystem>(ParticleSpec{
      .burst = 10, .rate = 21, .duration = 0.5f, .delay = 0.25f, .lifetime = {1, 2}, .speed = {1, 2}});
  RunSeconds(0.2);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_TRUE(system.IsAlive());
  RunSeconds(0.8);
  // The burst gives 10, and a rate of 21 over half a second gives 10.5, of which 10 are whole.
  // None has died, as the oldest is 0.75 seconds old and the shortest life is 1.
  EXPECT_EQ(system.ParticleCount(), 20);
  // One second has passed already, so this ends 0.05 seconds after the total duration.
  RunSeconds(system.TotalDuration() - 0.95f);
  EXPECT_FALSE(system.IsAlive());
  EXPECT_EQ(Random::Game().Value(), untouched.Value());
}

TEST(ParticleSystem, LoopsUntilStoppedAndStartsAfreshWhenShownAgain) {
  Node& node = Node::Create("Sparkle");
  auto& system =
      node.Add<ParticleSystem>(ParticleSpec{.burst = 2, .duration = 1, .looping = true, .lifetime = 5});
  RunSeconds(2.5);
  system.Stop();
  RunSeconds(1);
  // Bursts of 2 came at 0, 1 and 2 seconds. Stopping prevents the one at 3 but lets the living
  // particles go on.
  EXPECT_EQ(system.ParticleCount(), 6);
  node.SetActive(false);
  node.SetActive(true);
  RunFrames();
  // Hiding the node dropped the old six, and showing it began with a new burst.
  EXPECT_EQ(system.ParticleCount(), 2);
}

TEST(ParticleSystem, DrawsInWorldUnitsAndFollowsItsNodeOnlyInLocalSpace) {
  for (const bool worldSpace : {false, true}) {
    Node& node = Node::Create("Jet");
    node.Add<ParticleSystem>(ParticleSpec{.colors = {kGreen},
                                          .burst = 1,
                                          .direction = 0,
                                          .spread = 0,
                                          .lifetime = 9,
                                          .speed = 2,
                                          .size = 1,
                                          .worldSpace = worldSpace});
    node.SetLocalScale(0.01f);
    node.SetLocalRotation(90);
    RunSeconds(1);
    node.SetLocalPosition({3, 0});
    // Turned by 90 degrees, the particle flies up at speed 2 and is at (0, 2) after a second, in
    // spite of the node's scale of 0.01. Moving the node then takes it to (3, 2) only in local
    // space.
    EXPECT_EQ(ShowsGreenAt({0, 2}), worldSpace);
    EXPECT_EQ(ShowsGreenAt({3, 2}), !worldSpace);
    // Otherwise the first pass's particle at (3, 2) would still be seen in the second.
    node.DestroyNow();
  }
}

// A red particle that soon dies, a green one that lives on, then one of a new colour each frame: far more
// colours than the system keeps apart at once.
TEST(ParticleSystem, ParticlesKeepTheirLookWhileTheSettingsChange) {
  Node& node = Node::Create("Fountain");
  node.SetLocalPosition({-5, 0});
  auto& system = node.Add<ParticleSystem>(
      ParticleSpec{.colors = {{1, 0, 0, 1}}, .burst = 1, .lifetime = 1, .size = 1, .worldSpace = true});
  RunFrames();
  node.SetLocalPosition({0, 0});
  system.spec.colors = {kGreen};
  system.spec.lifetime = 99;
  // Playing again adds a burst with the new settings and leaves the earlier particle alive.
  system.Play();
  RunFrames();
  node.SetLocalPosition({5, 0});
  // So short a life keeps these particles from piling up over the 2500 frames.
  system.spec.lifetime = 0.01f;
  constexpr int kColours = 2500;
  for (int i = 0; i < kColours; ++i) {
    system.spec.colors = {Color(0, 0, static_cast<float>(i) / kColours, 1)};
    system.Play();
    RunFrames();
  }
  // The green particle and the latest of the short-lived ones; the red one has died.
  EXPECT_EQ(system.ParticleCount(), 2);
  EXPECT_TRUE(ShowsGreenAt({0, 0}));
}

// A green particle that shoots that way along x from the node, and lives on.
ParticleSpec GreenJet(float direction) {
  return {.colors = {kGreen},
          .burst = 1,
          .direction = direction,
          .spread = 0,
          .lifetime = 9,
          .speed = 2,
          .size = 1};
}

// The first of three has no particles of its own, yet draws those of the two joined to it, until the one
// before a joined system is disabled.
TEST(ParticleSystem, JoinedSystemsAreDrawnByTheFirstWhileTheOneBeforeIsEnabled) {
  Node& node = Node::Create("Burst");
  auto& first = node.Add<ParticleSystem>(ParticleSpec{});
  auto& second = node.Add<ParticleSystem>(GreenJet(0));
  auto& third = node.Add<ParticleSystem>(GreenJet(180));
  second.JoinPrevious();
  third.JoinPrevious();
  RunSeconds(1);
  EXPECT_FALSE(first.IsBlank());
  EXPECT_TRUE(second.IsBlank());
  EXPECT_TRUE(third.IsBlank());
  // At speed 2 the two jets are 2 units to the right and to the left after a second.
  EXPECT_TRUE(ShowsGreenAt({2, 0}));
  EXPECT_TRUE(ShowsGreenAt({-2, 0}));

  // The second now draws for itself and for the third, which is still joined to it.
  first.SetEnabled(false);
  EXPECT_FALSE(second.IsBlank());
  EXPECT_TRUE(third.IsBlank());
  EXPECT_TRUE(ShowsGreenAt({2, 0}));
  EXPECT_TRUE(ShowsGreenAt({-2, 0}));

  second.SetEnabled(false);
  EXPECT_FALSE(third.IsBlank());
  // A disabled system's own particle is no longer drawn, while the third takes over its own
  // drawing.
  EXPECT_FALSE(ShowsGreenAt({2, 0}));
  EXPECT_TRUE(ShowsGreenAt({-2, 0}));
}

TEST(ParticleSystem, JoinsOnlyAParticleSystemJustBeforeIt) {
  Node& node = Node::Create("Burst");
  auto& first = node.Add<ParticleSystem>(ParticleSpec{});
  auto& second = node.Add<ParticleSystem>(ParticleSpec{});
  // The trail stands between the systems, so the one after it has no particle system directly
  // before it.
  node.Add<Trail>(1, 1);
  auto& afterTrail = node.Add<ParticleSystem>(ParticleSpec{});
  EXPECT_THROW(first.JoinPrevious(), std::logic_error);
  EXPECT_THROW(afterTrail.JoinPrevious(), std::logic_error);
  EXPECT_NO_THROW(second.JoinPrevious());
}

TEST(Trail, MarksTheWayAndFades) {
  Node& node = Node::Create("Spark");
  node.Add<Trail>(2.0f, 1.0f).color = kGreen;
  TweenMove(node, {4, 4}, 0.5f).SetEase(Ease::Linear);
  RunSeconds(0.5);
  EXPECT_TRUE(ShowsGreenAt({2, 2}));
  // The node moves along the diagonal, so (2, 2) is on its way and (2, 3) is about 0.7 units
  // beside it.
  EXPECT_FALSE(ShowsGreenAt({2, 3}));
  RunSeconds(2);
  EXPECT_FALSE(ShowsGreenAt({2, 2}));
}

}  // namespace
}  // namespace tilenook
