/*
 * Fills a column with buttons for the boosters of one family that suit the current level, and can
 * nudge the owned ones to draw attention. The column is rebuilt from the templates each time the
 * panel is enabled, so the session must be in place by then.
 */
#include "rules/boosters/booster_panel.h"

#include "board/kit/content.h"
#include "board/session/session_info.h"
#include "engine/tween/tween.h"
#include "rules/boosters/booster_button.h"
#include "rules/boosters/i_booster.h"
#include "rules/goals/i_level_goal.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

constexpr float kPitch = 188;
constexpr float kNudgeGap = 0.5f;

}  // namespace

bool BoosterPanel::Validate(const IBooster& booster) {
  const SessionInfo& level = *SessionInfo::current;
  const auto* forRule = booster.As<ILevelRuleExclusive>();
  if (forRule && !forRule->IsCompatibleWith(level.rule.Get())) return false;
  const auto* forGoal = booster.As<IGoalExclusive>();
  // A booster tied to goals needs just one matching goal in the level; one with no ties passes
  // everywhere.
  return !forGoal || std::ranges::any_of(level.goals, [&](const auto& goal) {
    return forGoal->IsCompatibleWithGoal(goal.Get());
  });
}

void BoosterPanel::OnEnable() {
  allButtons.clear();
  // This clears every child, including an ad offer button that BoosterAds has placed on the panel.
  GetNode().DestroyChildren();
  const auto boosters = Content::GetPrefabList<IBooster>([this](IBooster& booster) {
    return booster.Is<IMultipleUseBooster>() == (type == Type::MultipleUse) && Validate(booster);
  });
  // Centres the column on the panel. Four buttons start at 282 and continue at 94, -94 and -282.
  // The count becomes a float before the subtraction, so an empty list does not wrap around.
  float y = kPitch * (static_cast<float>(boosters.size()) - 1) / 2;
  for (IBooster* booster : boosters) {
    allButtons.emplace_back(BoosterButton::Build(GetNode(), *booster, {0, y}));
    y -= kPitch;
  }
}

void BoosterPanel::TweenAllBoosters() const {
  for (size_t i = 0; i < allButtons.size(); ++i) {
    Node& icon = allButtons[i]->Icon();
    // A punch that starts during another would settle askew.
    if (allButtons[i]->Owned() <= 0 || IsTweening(icon)) continue;
    // The delay follows the place in the column, so a skipped button leaves a gap: the third waits
    // one second either way.
    const float delay = static_cast<float>(i) * kNudgeGap;
    TweenPunchScale(icon, 0.1f, 0.35f).SetDelay(delay);
    TweenPunchRotation(icon, 8, 0.8f, 5).SetLoops(3, Loop::Yoyo).SetDelay(delay);
  }
}

}  // namespace tilenook
