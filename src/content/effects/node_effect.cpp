/*
 * Flies a curve by the clock: `time` falls from 1 to 0 and blends the start into the target, while
 * a sideways offset shrinks along with it.
 */
#include "content/effects/node_effect.h"

#include "engine/animation/trail.h"
#include "engine/core/frame_time.h"
#include "engine/core/random.h"

namespace tilenook {
namespace {

constexpr float kExtraSpeed = 0.5f;
constexpr float kExtraBow = 3.5f;

}  // namespace

void NodeEffect::Initialize() {
  // The speed decides the order of arrivals, and so belongs to the game.
  flightSpeed = Random::Game().Range(speed.min, speed.max + kExtraSpeed);
  Random& looks = Random::Cosmetic();
  const Vec2 direction = DirectionOf(looks.Range(offsetAngle.min, offsetAngle.max));
  offset = direction * looks.Range(offsetDistace.min, offsetDistace.max + kExtraBow);
  StrikeEffect::Initialize();
}

Vec2 NodeEffect::GetNewPosition(Vec2 destination) {
  time = std::max(0.0f, time - Time::Delta() * flightSpeed);
  // At 0.5 this is halfway between the start and the target plus half the offset, a bow of a
  // quarter of the offset. At 0 it is the destination itself, which ends the flight.
  return Lerp(destination + offset * time, startPosition, time);
}

Routine NodeEffect::Death() {
  if (const auto* trail = GetNode().Get<Trail>()) co_await WaitSeconds(trail->time);
}

}  // namespace tilenook
