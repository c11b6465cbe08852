#include "engine/frame_loop.h"

#include "engine/audio/audio.h"
#include "engine/core/frame_time.h"
#include "engine/core/main_thread_queue.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/texture_memory.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer.h"

namespace tilenook::FrameLoop {
namespace {

// What has happened outside the game since the last frame.
void TakeInput() {
  Input::BeginFrame();
  MainThreadQueue::RunPending();

  Scene::UpdateLoad();
  Lifecycle::RunStartHooks();
  Pointer::Dispatch();
}

void Simulate() {
  Lifecycle::RunStartHooks();
  Physics::Update();
  Lifecycle::RunUpdateHooks();
  Scheduler::Update();
  UpdateTweens();

  // Whatever was made this frame is started before it is first drawn.
  Lifecycle::RunStartHooks();
  Lifecycle::RunLateUpdateHooks();
  ScreenCanvas::PinAll();
  Layout::UpdateAll();
  Audio::Update();
}

}  // namespace

void Tick(double seconds, const Action& draw) {
  Time::Advance(seconds);
  WallClock::Advance(seconds);
  TakeInput();
  Simulate();
  Invoke(draw);
  TextureMemory::AdvanceDecoding();
  Scheduler::UpdateEndOfFrame();
  Lifecycle::FinishFrame();
  Templates::ReplaceSpare();
}

void Pause(bool paused) {
  Lifecycle::NotifyPause(paused);
  if (!paused) return;
  Preferences::Save();
  Files::FinishWriting();  // A paused game may be ended without a word.
}

void Quit() {
  Lifecycle::NotifyQuit();
  Scene::DestroyEverything();
  Preferences::Save();
  Files::FinishWriting();
}

}  // namespace tilenook::FrameLoop
