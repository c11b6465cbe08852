#pragma once

namespace tilenook {

// The running program: it feeds the frame loop with real time and the window's events.
class App {
 public:
  // Throws, with a line fit for the player, when the files that ship with the game are not there.
  static void RequireDataFolder();
  // Runs and draws frames in the open window until the game quits, then runs the quit hooks.
  static void Run();

  // Ends the run after this frame.
  static void Quit();
  static bool IsQuitRequested();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace tilenook
