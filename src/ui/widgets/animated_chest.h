#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "frame/rewards/regular_data.h"
#include "ui/kit/kit.h"

namespace tilenook {

// A treasure chest that breathes while it is shut, bursts open and tosses out rewards. Its skins are
// "starbox", "chestsmall", "chestmedium" and "chestbig"; its clips "idle", "open" and "jump".
class AnimatedChest : public Skeleton {
 public:
  static inline const Vec2 kSize{480, 480};
  // Into the clip "open".
  static constexpr float kLidOpensAt = 1;

  // Shut and idle. The place's width sets its scale.
  static AnimatedChest& Add(Node& parent, std::string name, const Place& place, const std::string& skin);

  // Drops in, rattles and opens. Gives the seconds that this takes.
  float PlayOpen();
  // After a second, the rewards jump out one by one and line up across `row`. Ends when the last has landed.
  Routine PopRewards(Ref<Node> row, std::vector<RegularData> rewards);
};

}  // namespace tilenook
