/*
 * Counts contents whose template name equals the target, on whichever board event CountedEvent
 * returns. In the base class realCount falls at the event and count when the picture lands, so the
 * goal is judged ahead of what the player sees. With toDestroyAllTargets the tallies decide
 * nothing, and the board is searched for live targets instead. The derived goals choose the event
 * and adjust the shown value or the way of collecting.
 */
#include "rules/goals/counting_goals.h"

#include "board/field/slot.h"
#include "board/kit/content.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/core/lists.h"
#include "rules/goals/collection_flight.h"
#include "rules/goals/target_counter.h"
#include "services/text_helpers.h"

namespace tilenook {
namespace {

constexpr int kRowsBelowTarget = 2;  // kept in view when the window of a tall level moves

}  // namespace

void CountingGoal::SetInfo(const LevelGoalInfo& info, SessionInfo& /*session*/) {
  CountedEvent().Subscribe(*this, [this](ISlotContent& content) {
    if ((toDestroyAllTargets || count > 0) && content.Name() == target) Collect(content);
  });
  if (!toDestroyAllTargets) count = realCount = info["count"].Int();
}

void CountingGoal::Collect(ISlotContent& content) {
  --realCount;
  FlyToCounter(collectionEffect, content, liveCounter, IfAlive([this] {
                 --count;
                 Control();
               }));
}

std::vector<Ref<ISlotContent>> CountingGoal::LiveTargets() const {
  // Contents already being destroyed are left out, so they hold up neither completion nor the
  // shown number.
  return GetAll<ISlotContent>(
      [this](ISlotContent& content) { return !content.destroying && content.Name() == target; });
}

// realCount can pass below zero, because the event handler is gated by count, which falls later.
// With 1 left and two targets collected before the first lands, it ends at -1.
bool CountingGoal::IsComplete() const { return toDestroyAllTargets ? LiveTargets().empty() : realCount <= 0; }

int CountingGoal::ValueToShow() const { return toDestroyAllTargets ? tilenook::Count(LiveTargets()) : count; }

void CountingGoal::ShowValue(TargetCounter& shown) { shown.ShowLeft(ValueToShow()); }

int CountingGoal::GetAssess(const Slot& slot) const {
  int worth = RewardOf(slot.GetCurrentContent());
  // Each matching content in the cell adds its worth, so two stacked targets add it twice.
  for (const ISlotContent* content : slot.Contents()) worth += content->Name() == target ? kTargetWorth : 0;
  return worth;
}

ILevelGoal::Counters CountingGoal::GetCurrentCounters(SessionInfo& /*session*/) {
  liveCounter = MakeCounter();
  return {liveCounter};
}

ILevelGoal::Counters CountingGoal::GetPreviewCounters(const LevelDesign& design, const LevelGoalInfo& info,
                                                      PreviewType type) {
  return {
      ShowPreview(MakeCounter(), type,
                  PreviewsWholeBoard() ? tilenook::Count(design.PositionsOf(target)) : info["count"].Int())};
}

void CountingGoal::Serialize(XmlWriter::Element element) const {
  // When all targets must go, the board itself is the tally and there is no number to save.
  if (!toDestroyAllTargets) element.Set("count", count);
}

void CountingGoal::Deserialize(XmlElement element, LevelGoalInfo& info) const {
  if (!toDestroyAllTargets && element.Has("count")) info["count"].SetInt(element.Int("count"));
}

int DeepCountingGoal::ChangeDeepIndex() const {
  std::optional<int> highest;
  for (const Ref<ISlotContent>& content : LiveTargets()) {
    // One target in play is enough to keep the window where it is.
    if (content->IsActiveContent()) return 0;
    if (content->slot) highest = std::max(highest.value_or(0), content->slot->position.y);
  }
  // Gives the shift that leaves the highest target two rows above the new index. With deepIndex 10
  // and a target at y 8 it is 8 - 10 - 2 = -4, so the index becomes 6.
  return highest ? *highest - SessionInfo::current->deepIndex - kRowsBelowTarget : 0;
}

Event<ISlotContent&>& HitCollectionGoal::CountedEvent() const { return Project::onUndestroyableContentHit; }

Event<ISlotContent&>& CollectionGoal::CountedEvent() const { return Project::onSlotContentPrepareToDestroy; }

const ISlotContent& CollectionGoal::Target() const { return *Content::GetPrefab<ISlotContent>(target); }

void CollectionGoal::ShowValue(TargetCounter& shown) {
  // One cup that holds 6 things shows 6 and not 1. Once no target is left, the base class shows
  // the value.
  if (shownTotal && ValueToShow() > 0) return shown.ShowValue(Utilities::AddCommas(shownTotal()));
  CountingGoal::ShowValue(shown);
}

Event<ISlotContent&>& SpongeBubbleGoal::CountedEvent() const {
  return Project::onSlotContentPrepareToDestroy;
}

void SpongeBubbleGoal::ShowValue(TargetCounter& shown) {
  const auto bubbles =
      std::ranges::count_if(LiveTargets(), [](const auto& one) { return one->IsActiveContent(); });
  // No bubbles is not enough: while the condition is open the counter shows 0 instead of its
  // completed state.
  if (bubbles == 0 && IsConditionComplete()) return shown.Complete();
  shown.ShowValue(Utilities::AddCommas(static_cast<int>(bubbles)));
}

Event<ISlotContent&>& DropCollectGoal::CountedEvent() const { return Project::onDropItemCollected; }

void DropCollectGoal::Collect(ISlotContent& content) {
  // Both tallies fall at once here, so a further item is not collected after the last one. Only
  // Control waits for the flight.
  realCount = --count;
  FlyToCounter(collectionEffect, content, liveCounter, IfAlive([this] { Control(); }));
}

}  // namespace tilenook
