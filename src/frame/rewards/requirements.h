#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The conditions in data tables: "game_level:>= 7", "currentroom:KITCHEN", "ALWAYS_LOCKED". They are judged
// for a room. An unknown key fails; a malformed requirement throws.
namespace tilenook::Utilities {

bool CheckRequirements(int roomIdx, std::string_view requirement);
// Every item must pass. An item may hold alternatives joined by "//".
bool CheckRequirements(int roomIdx, const std::vector<std::string>& requirements);
// The first item that fails, each taken as a single requirement.
std::optional<std::string> GetNotPassedRequirement(const std::vector<std::string>& requirements, int roomIdx);

// `op` is one of = > < >= <= !=.
bool CompareByStringOperator(int64_t left, int64_t right, std::string_view op);

}  // namespace tilenook::Utilities
