/*
 * Turns a collected item into an effect on the board that travels to the counter's target node and
 * reports back through a callback.
 */
#include "rules/goals/collection_flight.h"

#include "board/field/field_assistant.h"
#include "board/field/i_slot_content.h"
#include "board/kit/content.h"
#include "content/effects/collection_effect.h"
#include "rules/goals/target_counter.h"

namespace tilenook {

void FlyToCounter(const std::string& effectName, const ISlotContent& item, const Ref<TargetCounter>& counter,
                  Action onArrival) {
  // The callback then runs before this function returns, so callers must have their own state in
  // order before the call.
  if (effectName.empty() || !counter) return onArrival();

  auto& effect = Content::Emit<CollectionEffect>(effectName, FieldAssistant::ShownFolder());
  FieldAssistant::Adopt(effect.GetNode());
  effect.GetNode().SetPosition(item.GetNode().Position());
  effect.SetItem(item,
                 item.Is<IDefaultSlotContent>() ? item.GetColor() : ItemColor::Unknown);  // not its marker
  if (ItemColorUtils::IsPhysicalColor(item.GetColor())) effect.Repaint(item.GetColor());
  // Target and callback are in place before Play starts the flight.
  effect.SetTarget(*counter->nodeTarget);
  effect.onReach = std::move(onArrival);
  effect.Play();
}

}  // namespace tilenook
