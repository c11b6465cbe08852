#pragma once

#include <string>

namespace tilenook {

class Node;

// One row of the daily rewards' list: what the item pays, how far it has come, and its claim button.
namespace DailyRewardScrollItem {

inline constexpr float kHeight = 272;

// `top` is measured down from the top of the list.
void Create(Node& list, float top, const std::string& id);

}  // namespace DailyRewardScrollItem
}  // namespace tilenook
