#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "services/profile/user.h"

namespace tilenook {

// Shows in the label on its node how many of an item the profile holds.
class ItemCounter final : public Component {
 public:
  // For whoever changes an amount. Booster buttons listen too.
  static void RefreshAll() { refresh.Raise(); }
  static inline Event<> refresh;

  explicit ItemCounter(ItemID itemID) : itemID(itemID) {}

  void Refresh() const;

  ItemID itemID;

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
};

}  // namespace tilenook
