/*
 * Keeps the clocks of the frame loop in plain globals that Advance moves together, once for each
 * frame.
 */
#include "engine/core/frame_time.h"

#include <algorithm>

namespace tilenook::Time {
namespace {

float timeScale = 1;
float delta = 0;
float unscaledDelta = 0;
double now = 0;
double unscaledNow = 0;
double sinceStartup = 0;
int64_t frameCount = 0;

}  // namespace

float Delta() { return delta; }
float UnscaledDelta() { return unscaledDelta; }
double Now() { return now; }
double UnscaledNow() { return unscaledNow; }
double SinceStartup() { return sinceStartup; }
int64_t FrameCount() { return frameCount; }
float Scale() { return timeScale; }
// A negative scale becomes 0, which stops Delta and Now while the unscaled clocks run on.
void SetScale(float scale) { timeScale = std::max(scale, 0.0f); }

void Advance(double seconds) {
  // At scale 0.5 a stall of 2 seconds gives an unscaled delta of 1/3 and a delta of 1/6, yet adds
  // 2 to sinceStartup.
  const double capped = std::min<double>(seconds, kMaxDelta);
  unscaledDelta = static_cast<float>(capped);
  delta = unscaledDelta * timeScale;
  now += capped * timeScale;
  unscaledNow += capped;
  sinceStartup += seconds;
  ++frameCount;
}

void Skip(double seconds) { sinceStartup += seconds; }

}  // namespace tilenook::Time
