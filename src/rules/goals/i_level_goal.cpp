#include "rules/goals/i_level_goal.h"

#include "board/field/content_sound.h"
#include "rules/goals/target_counter.h"

namespace tilenook {

void ILevelGoal::Initialize() {
  sound = GetNode().Get<ContentSound>();
  if (Event<>* control = GetControlEvent()) control->Resubscribe(*this, [this] { Control(); });
}

void ILevelGoal::SubsribeToUpdate(TargetCounter& counter) { counters.emplace_back(counter); }

void ILevelGoal::Control() {
  std::erase(counters, nullptr);
  for (const Ref<TargetCounter>& counter : counters) {
    if (!counter->complete) ShowValue(*counter);
  }
  if (Event<>* control = GetControlEvent(); control && IsComplete()) control->Unsubscribe(*this);
}

}  // namespace tilenook
