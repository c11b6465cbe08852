#include "board/field/anti_gravitation.h"

#include "board/field/slot.h"

namespace tilenook {

void AntiGravitation::Setup(const LevelExtensionInfo& settings) {
  // A level file cannot describe cells; taken literally, that would switch gravity off everywhere.
  if (settings.slotParameters.empty()) return;

  const OrderedMap<Side, const char*> names{
      {Side::Right, "Right"}, {Side::Top, "Top"}, {Side::Left, "Left"}, {Side::Bottom, "Bottom"}};
  for (const Ref<Slot>& slot : Slot::all) {
    slot->falling.clear();
    const SlotExtension* entry = settings.GetSlot(slot->position);
    for (const auto& [side, name] : names) {
      if (entry && (*entry)[name].Bool()) slot->falling[side] = nullptr;
    }
    slot->CulculateFallingSlot();
  }
}

}  // namespace tilenook
