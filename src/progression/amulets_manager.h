#pragma once

#include <string>

#include "engine/scene/component.h"
#include "progression/amulet_id.h"

namespace tilenook {

struct BoosterDataRow;

const BoosterDataRow& BoosterRow(AmuletID id);

// The booster inventory. The counts live in the player record.
class AmuletsManager : public Component {
 public:
  int GetCurrentAmuletOwned(AmuletID id) const;
  // Both save at once and give the new count. Callers check that there is one to spend.
  int IncreaseCurrentAmuletOwned(AmuletID id, int amount);
  int DecreaseCurrentAmuletOwned(AmuletID id);

  std::string GetName(AmuletID id) const;
  std::string GetUsageInfo(AmuletID id) const;
};

}  // namespace tilenook
