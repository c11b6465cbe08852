#pragma once

#include "content/obstacles/base/obstacle_kit.h"

namespace tilenook {

// Draws all of a board's copies of a content as one shape: the template "<name>Surface", whose skins
// (ObstacleKit::AddSkin) are its back and its front.
template <typename Base>
class Tiled : public Base, public virtual INeedToBeSetup {
 public:
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override {
    if constexpr (std::derived_from<Base, INeedToBeSetup>) Base::OnSetupByContentInfo(cell, info);
    const std::vector<int2> cells = SessionInfo::current->design.PositionsOf(this->Name());
    if (cell.position == cells.front()) ObstacleKit::ShowSurface(this->Name() + "Surface", cells);
  }
  void OnSetup(Slot& /*slot*/) override { Rebuild(); }

 protected:
  // Those of the copies that are not being destroyed.
  std::vector<int2> CoveredCells() const {
    std::vector<int2> cells;
    for (const auto& copy : ILiveContent::GetAll<ISlotContent>({}, this->original.Get())) {
      if (copy->slot && !copy->destroying) cells.push_back(copy->slot->position);
    }
    return cells;
  }
  // Call it as a copy is destroyed.
  void Rebuild() const { ObstacleKit::ShowSurface(this->Name() + "Surface", CoveredCells()); }
};

}  // namespace tilenook
