#pragma once

#include <vector>

#include "engine/core/event.h"
#include "ui/kit/kit.h"

namespace tilenook {

struct BoosterDataRow;

// The row of head-start boosters in the pre-level and retry windows, and the player's choice among them.
// A booster with an unlimited period is always chosen, and is free.
class HeadStartPicker : public Component {
 public:
  static HeadStartPicker& Build(Node& frame, float y);

  // Chooses those of them that the player owns.
  void Preselect(const std::vector<const BoosterDataRow*>& rows);
  // Takes the chosen boosters from the inventory, and gives them for the level to place.
  std::vector<const BoosterDataRow*> Spend() const;
  void UpdateView();

  Event<> onUnlockedTap;

 private:
  struct Item {
    const BoosterDataRow* row;
    Ref<Image> face;
    Ref<Image> boosterImage;
    Ref<Image> countBG;
    Ref<Label> countText;
    Ref<Label> durationText;
    bool isInfinite = false;
  };

  void AddItem(const BoosterDataRow& row);
  void OnStart() override;
  void UpdateCooldown();
  void UpdateItem(const Item& item) const;
  void BoosterClick(const Item& item);

  std::vector<Item> items;
  std::vector<const BoosterDataRow*> selectedBoosters;
};

// Puts the name of the level that is due into a window's ribbon.
void ShowLevelTitle(Node& frame);

}  // namespace tilenook
