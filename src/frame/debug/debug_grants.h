#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the debug panel does to the player's record.
namespace tilenook::DebugGrants {

std::vector<std::string> Kinds();
// What the input shows when a kind is chosen.
std::string_view PresetFor(std::string_view kind);
// An input that is no number, where one is needed, grants nothing.
void Grant(std::string_view kind, const std::string& input);

// Takes the offset off the clock and starts every timed event's period again.
void ResetCheatDate();

}  // namespace tilenook::DebugGrants
