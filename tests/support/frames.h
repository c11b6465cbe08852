/*
 * Steps the frame loop at a fixed rate; seconds are rounded to whole frames, so 0.1 gives 6.
 */
#pragma once

#include "engine/core/maths.h"
#include "engine/frame_loop.h"

namespace tilenook {

inline constexpr int kTestFps = 60;

inline void RunFrames(int count = 1) {
  for (int i = 0; i < count; ++i) FrameLoop::Tick(1.0 / kTestFps);
}

inline void RunSeconds(double seconds) { RunFrames(RoundToInt(seconds * kTestFps)); }

}  // namespace tilenook
