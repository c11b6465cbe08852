#pragma once

#include <functional>

#include "engine/frame_loop.h"

namespace tilenook {

// How the driver runs each frame. A benchmark puts its own here, to draw and time the frames.
inline std::function<void(double seconds)> frameRunner = [](double seconds) { FrameLoop::Tick(seconds); };

}  // namespace tilenook
