#pragma once

#include <string>

namespace tilenook {

// The level-testing build: a tester picks any level in the pre-level window, never sees the rooms, and every
// finished attempt goes into "leveltesting.dat" in the private folder.
class TestingManager {
 public:
  struct LevelTestingData {
    int moveLeft = 0;  // before the end bonus
    std::string goalLeft;
    int boosterCreated = 0;
    bool complete = false;
  };

  // True with cheats on and the access name as the player's name.
  static bool TESTING_BUILD();
  static bool IsTestingScene();

  // Adds an attempt and writes the file.
  static void UpdateTestingData(int level, const LevelTestingData& attempt);
  // Reads the file, once. A damaged one is set aside.
  static void LoadTestingData();
  // The results as CSV, in Base64.
  static std::string DataToCSVString();

  static inline bool pausing = false;  // the pre-level window was opened over a running level
};

}  // namespace tilenook
