/*
 * Builds a playable session from a level description: a colour mask, a rule, baked colours, live
 * goals and, for deep levels, the starting window. The order matters, since baking reads the mask
 * and the rule, while the window and the colour help depend on the goals. Restoring a record
 * enters at Bake and skips the mask and the help.
 */
#include <fmt/format.h>

#include "board/field/deep_level_edges.h"
#include "board/field/field_assistant.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/level/level_data.h"
#include "board/session/color_baking.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "progression/tasks/task_manager.h"
#include "rules/goals/i_level_goal.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

constexpr int kHelpedColorsWithoutGoal = 3;
constexpr float kHelpStep = 0.2f;
constexpr float kMinWeight = 0.5f;
constexpr float kMaxWeight = 2;

// The colours that today's tasks ask for.
std::vector<ItemColor> TaskColors() {
  const Ref<TaskManager> tasks = Core::Instance().taskManager;
  if (!tasks || !tasks->Available()) return {};
  std::vector<ItemColor> colors;
  for (const Status status : tasks->Data().randomColorsTask)
    colors.push_back(Utilities::GetItemColorFromStatus(status));
  return colors;
}

}  // namespace

SessionInfo::SessionInfo(const LevelDesign& levelDesign) : design(levelDesign.Clone()) {
  SetMask();
  Bake(true);
  HelpColor();
}

std::vector<ItemColor> SessionInfo::ColorOrder(const LevelDesign& level) {
  // Multiplied in 64 bits because overflow of a signed int is undefined. A level keeps its seed
  // until randomSeed is drawn again.
  URandom random(static_cast<int>(int64_t{level.number} * Project::randomSeed));
  std::vector<ItemColor> order;
  // Task colours go in first and so land on the first description colours; the check for
  // duplicates keeps the second pass from adding them again.
  const auto append = [&order](ItemColor color) {
    if (ItemColorUtils::IsPhysicalColor(color) && !Contains(order, color)) order.push_back(color);
  };
  std::ranges::for_each(TaskColors(), append);
  std::ranges::for_each(Utils::Unsort(ItemColorUtils::physiscalColors, &random), append);
  return order;
}

void SessionInfo::SetMask() {
  const std::vector<ItemColor> order = ColorOrder(design);
  // order.at() throws if colorCount exceeds the number of colours collected.
  for (int i = 0; i < design.colorCount; ++i) {
    colorMask[ItemColorUtils::physiscalColors.at(i)] = order.at(i);
    colorWeight[ItemColorUtils::physiscalColors.at(i)] = 1;
  }
}

void SessionInfo::Bake(bool colorGeneration) {
  rule = Content::Emit(design.type);
  activeArea = design.Area();
  // Skipped for a restored session, whose contents already carry colours in play.
  if (colorGeneration) BakeColors(design, colorMask, *rule);
  EmitGoals();
  if (design.deep) PlaceDeepWindow();
}

void SessionInfo::EmitGoals() {
  for (const LevelGoalInfo& info : design.goals) {
    ILevelGoal& goal = Content::Emit(info.prefab);
    FieldAssistant::Adopt(goal.GetNode());
    goal.SetInfo(info, *this);
    // Read only after SetInfo has run. Goals that share a colour add up: 10 and 5 make 15.
    if (const auto* colors = goal.As<IColorGoal>()) {
      for (const auto& [color, count] : colors->colorTarget) colorTarget[color] += count;
    }
    goals.emplace_back(goal);
  }
  // A second time, now that each goal can see the others.
  for (const Ref<ILevelGoal>& goal : goals) goal->Initialize();
}

void SessionInfo::PlaceDeepWindow() {
  const ILevelGoal* goal = FindGoal(&IsOfKind<IDeepLevelGoal>);
  const bool climbs = goal && goal->As<IDeepLevelGoal>()->GetDirection() == DeepLevelDirection::Up;
  // With a deepHeight of 20 and a height of 9, the window starts at row 0 when climbing and at row
  // 11 otherwise.
  deepIndex = climbs ? 0 : design.deepHeight - design.Height();
  activeArea.position.y = deepIndex;
  Content::Emit<DeepLevelEdges>("DeepLevelEdges");
}

// After repeated failures, new chips favour the goal colours, or else the first few.
void SessionInfo::HelpColor() {
  if (Count(colorTarget) == design.colorCount) return;

  std::vector<ItemColor> helped;
  for (const auto& [color, inPlay] : colorMask) {
    // Targets are keyed by colour in play but weights by description colour, so the test uses one
    // and the list takes the other.
    if (colorTarget.empty() ? Count(helped) < kHelpedColorsWithoutGoal : colorTarget.contains(inPlay)) {
      helped.push_back(color);
    }
  }
  Log::Info(fmt::format("Color:{}", colorTarget.empty() ? kHelpedColorsWithoutGoal : Count(colorTarget)));

  const int helperLevel = LevelData::Instance().GetHelperLevel();
  for (int step = 0; step < helperLevel && !helped.empty(); ++step) {
    // Steps go round the helped colours: level 4 over three colours raises the first to 1.4 and
    // the others to 1.2.
    float& weight = colorWeight[helped[step % helped.size()]];
    weight = std::clamp(weight + kHelpStep, kMinWeight, kMaxWeight);
  }

  std::string weights;
  for (const auto& [color, weight] : colorWeight) {
    weights += fmt::format("{} = {:g}, ", ItemColorUtils::NameOf(colorMask.at(color)), weight);
  }
  Log::Info(fmt::format("Helper level:{};weight:{}", helperLevel, weights));
}

}  // namespace tilenook
