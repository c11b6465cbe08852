#pragma once

#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace tilenook {

struct DriveRun {
  std::vector<Json> answers;
  std::string log;
  int exitStatus = -1;
  long peakMegabytes = 0;  // of resident memory
};

// Runs the built drive program in a process of its own, as a player's machine runs the game, so that its
// peak of memory is its own and not the test's.
DriveRun RunDriveProgram(const std::vector<std::string>& options, const std::vector<std::string>& commands);

}  // namespace tilenook
