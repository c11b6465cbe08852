/*
 * Counts down the ingredients still to be brought down. SetInfo loads the two amounts and
 * subscribes to destroyed contents; each match flies to liveCounter, and the count drops in the
 * flight's callback. The amounts are static, so every instance shares them.
 */
#include "rules/goals/ingredients_goal.h"

#include "board/field/slot.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "rules/goals/collection_flight.h"
#include "rules/goals/target_counter.h"

namespace tilenook {

void IngredientsGoal::SetInfo(const LevelGoalInfo& info, SessionInfo& /*session*/) {
  targetCount = info["target"].Int();
  activeCount = info["active"].Int();
  Project::onSlotContentDestroyed.Subscribe(*this, [this](const ISlotContent& content) {
    if (content.Name() != target) return;
    FlyToCounter(collectionEffect, content, liveCounter, IfAlive([this] {
                   --targetCount;
                   // This goal has no control event, so it has to refresh its counters itself.
                   Control();
                 }));
  });
}

int IngredientsGoal::GetAssess(const Slot& slot) const {
  // Starts one row above the slot: from y = 2 on a board 9 high it looks at rows 3 to 8. One
  // ingredient is enough, and more add nothing.
  for (int y = slot.position.y + 1; y < SessionInfo::current->design.Height(); ++y) {
    const Slot* above = Slot::HasSlot(slot.position.x, y);
    if (above && above->chip && above->chip->Name() == target) return kTargetWorth;
  }
  return 0;
}

ILevelGoal::Counters IngredientsGoal::GetCurrentCounters(SessionInfo& /*session*/) {
  liveCounter = MakeCounter();
  return {liveCounter};
}

ILevelGoal::Counters IngredientsGoal::GetPreviewCounters(const LevelDesign& /*design*/,
                                                         const LevelGoalInfo& info, PreviewType type) {
  return {ShowPreview(MakeCounter(), type, info["target"].Int())};
}

void IngredientsGoal::ShowValue(TargetCounter& shown) { shown.ShowLeft(targetCount); }

void IngredientsGoal::Serialize(XmlWriter::Element element) const {
  element.Set("target", targetCount);
  element.Set("active", activeCount);
}

void IngredientsGoal::Deserialize(XmlElement element, LevelGoalInfo& info) const {
  // Writes to the info and not to the goal, under the keys that SetInfo reads.
  for (const char* name : {"target", "active"}) info[name].SetInt(element.Int(name));
}

}  // namespace tilenook
