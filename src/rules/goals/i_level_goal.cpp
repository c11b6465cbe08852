/*
 * Keeps the counters of a goal up to date and builds new ones from its template. Panels hand over
 * the counters they show through SubsribeToUpdate, and Control then refreshes them, on the goal's
 * control event or when called directly. IDependable picks out of a panel's counters those that a
 * goal must wait for.
 */
#include "rules/goals/i_level_goal.h"

#include "board/field/content_sound.h"
#include "board/field/i_slot_content.h"
#include "board/kit/content.h"
#include "engine/core/lists.h"
#include "rules/goals/target_counter.h"
#include "services/text_helpers.h"

namespace tilenook {

void ILevelGoal::Initialize() {
  sound = GetNode().Get<ContentSound>();
  if (Event<>* control = GetControlEvent()) control->Resubscribe(*this, [this] { Control(); });
}

void ILevelGoal::SubsribeToUpdate(TargetCounter& shown) { counters.emplace_back(shown); }

void ILevelGoal::Control() {
  // Null references go first, because the loop dereferences each entry that is left.
  std::erase(counters, nullptr);
  for (const Ref<TargetCounter>& shown : counters) {
    if (!shown->complete) ShowValue(*shown);
  }
  // A complete goal stops listening, though ForceUpdateCounters still reaches Control.
  if (Event<>* control = GetControlEvent(); control && IsComplete()) control->Unsubscribe(*this);
}

int ILevelGoal::RewardOf(const ISlotContent* content) {
  const auto* destroyable = dynamic_cast<const IDestroyable*>(content);
  return destroyable ? destroyable->DestroyReward() : 0;
}

TargetCounter& ILevelGoal::MakeCounter() {
  TargetCounter& made = *Ref(Content::GetItem<TargetCounter>(counter));
  made.mode = this;
  return made;
}

TargetCounter& ILevelGoal::ShowPreview(TargetCounter& shown, PreviewType type, int amount) {
  shown.ShowValue(Utilities::AddCommas(amount));
  if (type == PreviewType::Complete) shown.Complete();
  if (type == PreviewType::Current) ShowValue(shown);
  return shown;
}

void IDependable::FindDependency(const ILevelGoal::Counters& all) {
  dependency = all;
  std::erase_if(dependency, [this](const Ref<TargetCounter>& other) {
    // With "Crate" in dependencyNames, "Crate (Target Counter)" stays and the others go.
    return !Contains(dependencyNames, other->Kind());
  });
}

bool IDependable::IsConditionComplete() const {
  // An empty list counts as complete, so names that the level lacks hold nothing up.
  return std::ranges::all_of(dependency,
                             [](const Ref<TargetCounter>& other) { return !other || other->complete; });
}

}  // namespace tilenook
