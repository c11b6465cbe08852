/*
 * Steers by aiming at the target plus an offset that shrinks to nothing as the flight covers its
 * initial distance.
 */
#include "content/effects/rocket_effect.h"

#include "engine/core/frame_time.h"
#include "engine/core/random.h"

namespace tilenook {
namespace {

// Keeps the offset shrinking on a flight that starts on its target.
constexpr float kLeastDistance = 0.01f;

}  // namespace

void RocketEffect::Initialize() {
  Random& random = Random::Game();
  flightSpeed = random.Range(speed.min, speed.max);
  const Vec2 direction = DirectionOf(random.Range(offsetAngle.min, offsetAngle.max));
  offset = direction * random.Range(offsetDistace.min, offsetDistace.max);
  StrikeEffect::Initialize();
}

Vec2 RocketEffect::GetNewPosition(Vec2 destination) {
  const Vec2 position = GetNode().Position();
  const float step = flightSpeed * Time::Delta();
  if (offset != Vec2{}) {
    // Fixed on the first step. With 6 units to go and an offset of 2 it is 3, so the offset loses
    // 1 for each 3 units flown and is gone after 6.
    if (!distance)
      distance = std::max(glm::distance(position, destination) / glm::length(offset), kLeastDistance);
    offset = MoveTowards(offset, {}, step / *distance);
  }
  return MoveTowards(position, destination + offset, step);
}

}  // namespace tilenook
