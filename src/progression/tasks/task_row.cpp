/*
 * Builds the card of one daily task and animates its progress. Show draws the progress that the
 * player last saw, and AnimateProgress then runs a routine from there to the saved progress, which
 * goes on to Celebrate if the goal is met. TasksLastPoint in the task manager links the two, and
 * moves on only once the bar has arrived. Whatever Celebrate creates sits under one effects node,
 * so StopAnimating can clear it at any moment.
 */
#include "progression/tasks/task_row.h"

#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "frame/save/feature_records.h"
#include "progression/tasks/task_manager.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"
#include "ui/kit/sparkles.h"

namespace tilenook {
namespace {

constexpr float kTweenSeconds = 0.5f;
constexpr int kPointsPerToken = 5;
constexpr float kTokenInterval = 0.15f;
constexpr float kTokenFadeSeconds = 0.75f;
constexpr float kPausePerToken = 0.16f;
// Shared by the fixed icon and the flying ones, so that a flight starts from the icon.
const Place kToken{{380, 5}, {80, 80}};
// Where the row ends: the check mark and the swap button.
Place Checkmark() { return Kit::InReadingDirection({{565, 5}, {92, 92}}); }

// In the order of TaskTables::kAllTasks; the phrases are "daily_task_1" and so on.
constexpr std::array<std::string_view, TaskTables::kAllTasks.size()> kIcons{
    "random_tile", "power_up",    "moves_icon",   "power_up",         "star",           "moves_icon",
    "drill",       "bomb",        "battery",      "headstart_bundle", "star_gift",      "random_tile",
    "random_tile", "random_tile", "double_drill", "double_bomb",      "double_battery", "fortune_wheel"};

// Of the colour task's colours, or nothing.
std::string TileIcon(int position) {
  const std::vector<Status>& colors = Tasks().Data().randomColorsTask;
  // Show asks for three icons whatever the task, so a position beyond the day's colours is normal
  // and gives an empty text.
  if (!InRange(colors, position)) return {};
  const std::string_view kind = ToString(colors[position]);
  // Keeps what follows the last underscore: a name ending in "_red" would give "red_tile". Without
  // an underscore, npos + 1 is 0 and the whole name is used.
  return Utilities::GetIcon(std::string(kind.substr(kind.rfind('_') + 1)) + "_tile");
}

}  // namespace

TaskRow& TaskRow::Add(Node& parent, Vec2 at, int difficulty, Action onSwap) {
  Node& node =
      Kit::AddSurface(parent, "Task " + std::to_string(difficulty), {at, {1300, 148}}, Surface::Card);
  // The window fades this group when the task is swapped, and requires it to be on the row's own
  // node.
  node.Add<CanvasGroup>();
  auto& row = node.Add<TaskRow>();
  row.difficulty = difficulty;
  row.icon = Kit::AddIcon(node, "Icon", Kit::InReadingDirection({{-565, 5}, {116, 116}}), "");
  row.description = Kit::AddLabel(node, "Description", Kit::InReadingDirection({{-215, 5}, {550, 112}}),
                                  Style::kBody.Sized(40).Left());
  row.bar = Kit::AddProgressBar(node, "Bar", Kit::InReadingDirection({{195, 4}, {240, 54}}));
  Kit::AddIcon(node, "Token", Kit::InReadingDirection(kToken), "task_token");
  row.points = Kit::AddLabel(node, "Points", Kit::InReadingDirection({{460, 5}, {76, 70}}),
                             Kit::InReadingDirection(Style::kHeading.Sized(46).Left()));
  row.points->Show(Utilities::AddCommas(TaskTables::kDailyTaskPoint.at(difficulty)));
  row.checkmark = Kit::AddPicture(node, "Checkmark", Checkmark(), "AllScene/AllScene/clear_icon").GetNode();
  row.swapButton =
      Kit::AddRoundButton(node, "swap", {Checkmark().at, {100, 100}}, Tone::Blue, "retry", std::move(onSwap))
          .GetNode();
  row.effects = Kit::AddLayer(node, "Effects");
  return row;
}

void TaskRow::StopAnimating() {
  // Routines stop before the tweens, so that none can carry on and start another tween.
  StopAllRoutines();
  KillTweens(*this);
  effects->DestroyChildren();
}

void TaskRow::Show() {
  StopAnimating();
  const DailyTask task = Tasks().TaskAt(difficulty);
  const auto* listed = std::ranges::find(TaskTables::kAllTasks, task.kind, &TaskTables::Task::kind);
  // One index picks both the icon and the phrase: use_moves is at 2, which gives "moves_icon" and
  // "daily_task_3". A kind that is not in the table would make kIcons.at throw.
  const auto index = listed - TaskTables::kAllTasks.begin();
  icon->sprite = Kit::IconSprite(kIcons.at(index));
  description->Show(FillPhrase(Utilities::GetTranslationText("daily_task_" + std::to_string(index + 1)),
                               {Utilities::AddCommas(task.goal), TileIcon(0), TileIcon(1), TileIcon(2)}));
  const int shown = Tasks().TasksLastPoint.at(difficulty);
  ShowProgress(static_cast<float>(shown));
  ShowCompleted(shown >= task.goal);
  checkmark->SetActive(shown >= task.goal);
  // This goes by the saved progress, the check mark by the shown one. With 12 shown and 15 of 15
  // saved, neither is visible, and their common place stays free for the stamp.
  swapButton->SetActive(!task.IsComplete());
}

void TaskRow::ShowProgress(float progress) {
  const int goal = Tasks().TaskAt(difficulty).goal;
  // The count is rounded down while the bar moves smoothly: 174.6 of 350 reads 174, with the bar
  // at about 0.499.
  bar->ShowCount(FloorToInt(progress), goal);
  bar->SetValue(InverseLerp(0, static_cast<float>(goal), progress));
}

void TaskRow::ShowCompleted(bool completed) {
  GetNode().Require<Image>().sprite = Kit::SurfaceSprite(completed ? Surface::GoldCard : Surface::Card);
}

void TaskRow::AnimateProgress(Vec2 pointsTarget, Action onPointsArrived) {
  // Without new progress no routine starts, and the action is not called.
  if (Tasks().TasksLastPoint.at(difficulty) != Tasks().TaskAt(difficulty).progress)
    StartRoutine(RunProgress(pointsTarget, std::move(onPointsArrived)));
}

// Parameters are taken by value because the routine outlives the call that starts it, and needs
// its own copies after each wait.
Routine TaskRow::RunProgress(Vec2 pointsTarget, Action onPointsArrived) {
  const DailyTask task = Tasks().TaskAt(difficulty);
  co_await TweenNumber(*this, static_cast<float>(Tasks().TasksLastPoint.at(difficulty)),
                       static_cast<float>(task.progress), kTweenSeconds,
                       [this](float progress) { ShowProgress(progress); });
  // Set only after the bar has arrived, so a Show in the middle of the run goes back to the old
  // number.
  Tasks().TasksLastPoint.at(difficulty) = task.progress;
  if (task.IsComplete()) co_await Celebrate(pointsTarget, onPointsArrived);
}

// The stamp lands on the bar, the tokens fly, the action runs, and the stamp then shrinks into the
// check mark's place.
Routine TaskRow::Celebrate(Vec2 pointsTarget, Action onPointsArrived) {
  Audio::PlaySound("Sounds/SFX/task_complete");
  ShowCompleted(true);
  const Ref<Node> stamp = Kit::AddPicture(*effects, "Stamp", Kit::InReadingDirection({{195, 5}, {140, 140}}),
                                          "AllScene/AllScene/clear_icon")
                              .GetNode();
  stamp->SetLocalScale(2);
  co_await TweenScale(*stamp, 1, kTweenSeconds).SetEase(Ease::InBack);
  Kit::AddSparkleBurst(*stamp, 18, 2).Play();

  // Points of 10, 15 and 25 give 2, 3 and 5 tokens.
  const int tokens = TaskTables::kDailyTaskPoint.at(difficulty) / kPointsPerToken;
  for (int i = 0; i < tokens; ++i) SendToken(pointsTarget, kTokenInterval * static_cast<float>(i));
  // Outlasts the last flight: with 5 tokens it starts at 0.6 seconds and lands at 1.1, while the
  // wait is 1.3.
  co_await WaitSeconds(kPausePerToken * static_cast<float>(tokens) + kTweenSeconds);

  Invoke(onPointsArrived);
  TweenSize(*stamp, Checkmark().size, kTweenSeconds);
  co_await TweenAnchoredMove(*stamp, Checkmark().at, kTweenSeconds);
  // The stamp now has the check mark's place and size, so removing it right after this leaves no
  // gap.
  checkmark->SetActive(true);
  effects->DestroyChildren();
}

void TaskRow::SendToken(Vec2 target, float delay) {
  Image& token = Kit::AddIcon(*effects, "Token", Kit::InReadingDirection(kToken), "task_token");
  // The midpoint, moved one unit to the right, bends the path: from (2, 0) to (0, 4) it passes
  // through (2, 2).
  const Vec2 bend = (token.GetNode().Position() + target) / 2.0f + Vec2{1, 0};
  TweenPath(token.GetNode(), {bend, target}, kTweenSeconds).SetDelay(delay).OnComplete([] {
    Audio::PlaySound("Sounds/SFX/counter_tick");
  });
  // The fade outlasts the flight of 0.5 seconds, and its ease is slow at first, so a token is
  // still about 80 percent opaque when it lands.
  TweenAlpha(token, 0, kTokenFadeSeconds).SetEase(Ease::InQuart).SetDelay(delay);
}

}  // namespace tilenook
