#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "engine/platform/date_time.h"

namespace tilenook {

class Driver;

// How far the player of a run has come. The rest of the save is drawn by lot.
struct Stage {
  std::string_view name;
  int fewestWins = 0;
  int mostWins = 0;            // None: there is no save.
  std::optional<int> weekday;  // From 0 for Monday. Unset: any.
  bool hasServer = false;      // The game fetches its packages from an unreliable content server.

  DateTime PickStart(Random& random) const;
  // Changes the record of a new player who is on the title, and saves it.
  void WriteSave(Driver& driver, Random& random) const;
};

inline constexpr std::array<Stage, 12> kStages{{
    {"new", 0, 0, {}},
    {"early", 1, 29, {}},
    {"mid", 30, 99, {}},
    {"monday", 100, 119, 0},
    {"tuesday", 100, 119, 1},
    {"wednesday", 100, 119, 2},
    {"thursday", 100, 119, 3},
    {"friday", 100, 119, 4},
    {"saturday", 100, 119, 5},
    {"sunday", 100, 119, 6},
    {"done", 120, 120, {}},
    {"server", 0, 89, {}, true},
}};

}  // namespace tilenook
