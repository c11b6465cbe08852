/*
 * Fills a panel with counters each time it is enabled, and fades them in or out. OnEnable discards
 * the old counters and calls the virtual EmitCounters, then adopts what it returns as children.
 * The base panel subscribes its counters to the session's goals; the preview only asks goals or
 * their prefabs for counters and leaves them unsubscribed.
 */
#include "rules/goals/target_panel.h"

#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/session/session_info.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "rules/goals/target_counter.h"

namespace tilenook {
namespace {

constexpr float kHideSeconds = 0.6f;
constexpr float kShowSeconds = 1.5f;
constexpr float kShowStagger = 0.2f;

CanvasGroup& GroupOf(const Ref<TargetCounter>& counter) { return counter->GetNode().GetOrAdd<CanvasGroup>(); }

void Append(ILevelGoal::Counters& list, const ILevelGoal::Counters& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void TargetPanel::OnEnable() {
  for (const Ref<TargetCounter>& old : counters) {
    // A counter may already be gone, which leaves a null reference here.
    if (old) old->GetNode().DestroyNow();
  }
  counters = EmitCounters();
  for (const Ref<TargetCounter>& counter : counters) {
    counter->GetNode().SetParent(GetNode());
    Utils::Reset(counter->GetNode());
  }
}

ILevelGoal::Counters TargetPanel::EmitCounters() {
  SessionInfo& session = *SessionInfo::current;
  ILevelGoal::Counters all;
  for (const Ref<ILevelGoal>& goal : session.goals) {
    for (const Ref<TargetCounter>& counter : goal->GetCurrentCounters(session)) {
      // Has to come before ForceUpdateCounters, which refreshes only subscribed counters.
      goal->SubsribeToUpdate(*counter);
      all.push_back(counter);
    }
  }
  // A second pass, because a goal may depend on the counter of a goal that comes later in the
  // list.
  for (const Ref<ILevelGoal>& goal : session.goals) {
    if (auto* dependent = goal.As<IDependable>()) dependent->FindDependency(all);
    goal->ForceUpdateCounters();
  }
  return all;
}

void TargetPanel::HideCounters(bool immediate) {
  for (const Ref<TargetCounter>& counter : counters) {
    if (immediate) {
      GroupOf(counter).alpha = 0;
    } else {
      TweenAlpha(GroupOf(counter), 0, kHideSeconds).SetEase(Ease::OutBack);
    }
  }
}

void TargetPanel::ShowCounters() {
  float delay = 0;
  for (const Ref<TargetCounter>& counter : counters) {
    TweenAlpha(GroupOf(counter), 1, kShowSeconds).SetDelay(delay).SetEase(Ease::OutBack);
    // The third counter starts after 0.4 seconds and is fully shown at 1.9.
    delay += kShowStagger;
  }
}

ILevelGoal::Counters TargetPanelPreview::EmitCounters() {
  // A level must be selected: value() throws on an empty optional, even for `Current`, which takes
  // its goals from the session.
  const LevelDesign& design = LevelDesign::selected.value();
  ILevelGoal::Counters all;
  if (type == PreviewType::Current) {
    for (const Ref<ILevelGoal>& goal : SessionInfo::current->goals) {
      if (goal) Append(all, goal->GetPreviewCounters(design, {}, type));
    }
  } else {
    // In the level's own order, which is that of the panel beside the board.
    for (const LevelGoalInfo& info : design.goals) {
      // An info without a prefab falls back on the default ILevelGoal prefab.
      Append(all, (info.prefab ? info.prefab : Content::GetPrefab<ILevelGoal>())
                      ->GetPreviewCounters(design, info, type));
    }
  }
  return all;
}

}  // namespace tilenook
