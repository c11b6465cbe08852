#pragma once

#include "engine/core/action.h"

// Hands work to the main thread. The only part of the engine, besides the log, that other threads may call.
namespace tilenook::MainThreadQueue {

// Runs the action at the start of the next frame, never inside this call.
void Post(Action action);

void RunPending();

}  // namespace tilenook::MainThreadQueue
