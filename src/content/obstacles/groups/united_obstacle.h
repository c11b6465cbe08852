#pragma once

#include <vector>

#include "content/obstacles/base/tiled.h"

namespace tilenook {

// One of a group: the copies of a template that are joined through straight sides when the level is built.
class UnitedObstacle : public Tiled<LayeredObstacle>, public IAntiGravity, public IUnited {
 public:
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  int DestroyReward() const override { return 1; }
  // Destroys it with its group, whatever layers it has left and whatever lies over it.
  void Collapse();

 protected:
  void Shatter() override;
  // Those of its group that are not being destroyed.
  std::vector<UnitedObstacle*> Standing() const;

 private:
  void FindGroup();

  std::vector<Ref<UnitedObstacle>> group;
};

}  // namespace tilenook
