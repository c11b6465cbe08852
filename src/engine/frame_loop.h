#pragma once

#include "engine/core/action.h"

// The order of a frame. The window, the driver and tests all run frames through here.
namespace tilenook::FrameLoop {

// Runs one frame that lies the given real time after the last. Without `draw` nothing is drawn.
void Tick(double seconds, const Action& draw = {});

// Pausing waits for the files being written.
void Pause(bool paused);
// Runs the quit hooks, then destroys every node, and waits for the files being written.
void Quit();

}  // namespace tilenook::FrameLoop
