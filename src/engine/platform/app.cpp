/*
 * Drives the game in real time: each round takes in window events, ticks the frame loop with the
 * seconds since the last round, and waits until the next frame is due. While the window is hidden,
 * the round stops in a slow polling loop with frames and sound paused. Quit only sets a flag,
 * which both loops check.
 */
#include "engine/platform/app.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/audio/sound_device.h"
#include "engine/core/frame_time.h"
#include "engine/frame_loop.h"
#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/resources.h"

namespace tilenook {
namespace {

constexpr double kHiddenPollSeconds = 0.1;

bool quitRequested = false;
double framePeriod = 1.0 / 60;

double RealSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Returns how long the pause lasted.
double PauseWhileHidden() {
  const double start = RealSeconds();
  FrameLoop::Pause(true);
  SoundDevice::PauseStreams(true);
  while (Window::IsHidden() && !quitRequested) {
    Sleep(kHiddenPollSeconds);
    Window::PumpEvents();
  }
  const double length = RealSeconds() - start;
  Time::Skip(length);
  SoundDevice::PauseStreams(false);
  FrameLoop::Pause(false);
  return length;
}

void DrawFrame() {
  Renderer::Draw();
  Window::Present();
}

}  // namespace

void App::RequireDataFolder() {
  if (!Resources::IsAvailable())
    throw std::runtime_error("The game's data is missing from " + Device::DataFolder());
}

void App::Run() {
  SoundDevice::Open();
  double lastFrame = RealSeconds();
  double due = lastFrame;
  while (!quitRequested) {
    Window::PumpEvents();
    // Moves the last frame forward by the pause, so that the hidden time does not arrive as one
    // huge step. Hidden from 10.01 for 60 seconds after a frame at 10.0, the tick gets about 0.01
    // seconds.
    if (Window::IsHidden()) lastFrame += PauseWhileHidden();
    const double now = RealSeconds();
    FrameLoop::Tick(now - lastFrame, DrawFrame);
    lastFrame = now;
    // Late frames are not made up for.
    due = std::max(due + framePeriod, RealSeconds());
    // With a period of 16.7 ms and the last due time at 1.000, a frame done at 1.010 waits 6.7 ms;
    // one done at 1.030 makes that the new due time and does not wait.
    HttpTransfer::WaitFor(due - RealSeconds());
  }
  FrameLoop::Quit();
  SoundDevice::Close();
}

void App::Quit() { quitRequested = true; }
bool App::IsQuitRequested() { return quitRequested; }
// Zero and negative rates count as one frame a second, which avoids a division by zero.
void App::SetTargetFrameRate(int framesPerSecond) { framePeriod = 1.0 / std::max(framesPerSecond, 1); }

}  // namespace tilenook
