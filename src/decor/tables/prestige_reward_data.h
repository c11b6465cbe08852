#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "services/packages/row_list.h"

namespace tilenook {

// One reward tier of one room.
struct PrestigeRewardDataRow {
  int no = 0;  // counted from 1 within the room
  int room = 0;
  int prestige = 0;  // the balance needed to claim it
  std::vector<std::string> reward;
  std::vector<std::string> rewardAllDecorVariant;  // counts on a room's first row only
};

// The prestige tiers of all rooms. A data package replaces the whole table.
class PrestigeRewardData {
 public:
  static PrestigeRewardData& Instance();

  // Reads the shipped rows, and then those of the cached package if there is one.
  void Init(Action onComplete);
  // Throws, keeping the old rows, for a text that is not a sound table.
  void ReadRows(std::string_view text);

  RowList<const PrestigeRewardDataRow> Rows;
};

}  // namespace tilenook
