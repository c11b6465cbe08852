/*
 * Maps linear progress to eased progress. Eased settles both ends itself and picks a curve for the
 * rest; most curves are written once as an "in" form, from which Out and InOut derive the others.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace tilenook {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;  // swings a tenth past the end

float Sine(float t) { return 1 - std::cos(t * kHalfTurn / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
// Starts at 2^-10 rather than 0; the exact 0 comes from Eased.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
// Dips below 0 before it rises: about -0.088 at t = 0.5.
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

// The curve turned by half a turn, so it ends as `in` begins: Quad at 0.25 gives 1 - 0.75 * 0.75 =
// 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5, the second turned round: Quad at 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

// Swings around 1 once every 0.3 of the time while the swing shrinks: at t = 0.15 it is near 1.35.
float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kHalfTurn / kPeriod);
}

// A fall and three rebounds, each a quarter as high as the one before.
float Bounce(float t) {
  const float x = t * 2.75f;  // the fall takes one unit
  if (x < 1) return Quad(x);
  // The arcs are 1, 0.5 and 0.25 units wide after the fall. Each constant is 1 less the square of
  // half the width, here 1 - 0.25, so that every arc meets 1 at its ends.
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return Elastic(t);
    case Ease::OutBounce: return Bounce(t);
  }
  // Reached only by a value that is no enumerator.
  return t;
}

}  // namespace tilenook
