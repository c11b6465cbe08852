/*
 * Driver commands that let game time pass: by running it, by jumping over it, or by running until
 * a named thing is there. A failed wait becomes an exception.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/objects.h"
#include "engine/core/frame_time.h"
#include "engine/frame_loop.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene.h"
#include "ui/windows/window_controller.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr double kDefaultPatience = 30;

// Fully open, so that the next command can tap it.
bool IsTopWindow(const std::string& path) {
  const auto* windows = Scene::FindComponent<WindowManager>();
  const WindowController* top = windows ? windows->activeController.Get() : nullptr;
  return top && top->path == path && !top->IsTweening();
}

// Everything that `until` can wait for.
bool Holds(const std::string& name) {
  // One name is tried as a scene, a playing mode, the top window's path and an object, and the
  // first match is enough.
  return Scene::CurrentName() == name || PlayingModeName() == name || IsTopWindow(name) ||
         !FindObjects(name).empty();
}

}  // namespace

void WaitCommand(Driver& driver, Arguments& arguments, Json& /*answer*/) { driver.Wait(arguments.Seconds()); }

void SkipCommand(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const double seconds = arguments.Seconds();
  // Both clocks jump by the same amount while the loop is paused, and the step after it gives the
  // game a frame to react.
  FrameLoop::Pause(true);
  WallClock::Advance(seconds);
  Time::Skip(seconds);
  FrameLoop::Pause(false);
  driver.Step();
}

void UntilCommand(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  // Taken off before the name is read: "play 5" waits up to 5 seconds for "play", and "play" alone
  // up to 30.
  const double patience = arguments.TakeTrailingNumber().value_or(kDefaultPatience);
  const std::string name = arguments.Text();
  if (!driver.RunUntil([&] { return Holds(name); }, patience)) {
    throw std::runtime_error(fmt::format("No \"{}\" after {} seconds", name, patience));
  }
}

}  // namespace tilenook
