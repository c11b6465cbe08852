/*
 * Runs the task window: it animates what was earned since the last visit, renews the countdowns
 * every second, and handles claims, swaps and the end of a day or period. Refresh fades a part
 * out, applies a change while it is hidden, redraws and fades it back in. While it does, the
 * refreshing flag holds off swaps, closing by the back key and further rollovers. UpdateView
 * counts each redraw, so that an answer to an outdated question can be ignored.
 */
#include "progression/tasks/w_task.h"

#include "engine/audio/audio.h"
#include "engine/widgets/canvas_group.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/core.h"
#include "progression/dialogue/dialogue_channels.h"
#include "progression/tasks/task_manager.h"
#include "progression/tasks/task_row.h"
#include "progression/tasks/task_track.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/w_confirmation.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

constexpr float kFadeSeconds = 0.5f;

std::string TimeLeftText(double seconds) {
  // The time left falls below 0 between the end of a day and its replacement, so it is held at 0.
  return CooldownManager::GetCooldownTextFromTimeLeft(std::max(seconds, 0.0));
}

}  // namespace

void WTask::Build(Node& root) {
  // OnUpdate handles the back key instead, so that it can refuse during a refresh.
  Controller().closableByPressingBack = false;
  Node& frame = Kit::AddWindowFrame(
      root, {.size = {1440, 1010}, .title = {"daily_task_title", "Daily Quests"}, .at = {0, -32}});
  content = Kit::AddLayer(frame, "Content").Add<CanvasGroup>();
  track = TaskTrack::Add(content->GetNode(), {0, 245}, [this](int position) { ClaimReward(position); });

  Node& bottom = Kit::AddLayer(content->GetNode(), "Day");
  // A group of its own lets the end of a day fade the rows and leave the track in view. The end of
  // a period fades content, which holds both.
  bottomContent = bottom.Add<CanvasGroup>();
  // Rows are 148 high and 152 apart, at 6, -146 and -298, which leaves a gap of 4.
  for (int i = 0; i < TaskTables::kTasksPerDay; ++i)
    rows.emplace_back(TaskRow::Add(bottom, {0, 6 - 152 * i}, i, [this, i] { AskToSwap(i); }));
  resetText = Kit::AddLabel(bottom, "Reset Time", {{0, -408}, {1200, 54}}, Style::kCaption.Sized(36));
  BuildTooltip(frame);
  // The layers added since would otherwise lie over the close button.
  frame.Child("close").SetAsLastSibling();
}

void WTask::BuildTooltip(Node& frame) {
  Node& bubble = Kit::AddSurface(frame, "Tooltip", {{160, 30}, {780, 130}}, Surface::Pill);
  Kit::AddLabel(bubble, "Text", {{0, 4}, {680, 100}}, Style::kOnDark.Sized(36).Wrapped(),
                {"daily_task_tooltip", "Quests earn points, and points unlock these rewards!"});
  tooltip = bubble.Add<CanvasGroup>();
  tooltip->alpha = 0;
  // The bubble stays in place at alpha 0, where it would still catch taps meant for what lies
  // beneath.
  tooltip->blocksTaps = false;
}

void WTask::OnCreate() {
  Core::Instance().tooltipManager->HideTooltipImmediately();
  // Takes the flag and clears it. Closing the window then has the badges checked again.
  shouldCheckNotif = std::exchange(Tasks().anyTaskCompleted, false);
  UpdateView();
  CallRepeating(1, 1, [this] { Tick(); });
}

void WTask::OnEnable() {
  DialogueChannels::DialogueActionEvent.Resubscribe(*this, [this](const std::string& action) {
    if (action == "show_tooltip") TweenAlpha(*tooltip, 1, kFadeSeconds);
    if (action == "hide_tooltip") TweenAlpha(*tooltip, 0, kFadeSeconds);
  });
}

void WTask::OnDisable() { DialogueChannels::DialogueActionEvent.Unsubscribe(*this); }

void WTask::OnUpdate() {
  // The key is consumed even during a refresh, so that press does not close the window afterwards.
  if (ConsumeBackKey() && !refreshing) CloseWindow();
}

void WTask::UpdateView() {
  ++viewCount;
  track->Show();
  for (const Ref<TaskRow>& row : rows) row->Show();
  // During a refresh this renews only the texts, because refreshing is still set.
  Tick();
}

void WTask::OnWindowOpen() {
  // The first Tick may already have begun a rollover, which replaces the tasks and marks their
  // progress as shown.
  if (refreshing) return;
  for (const Ref<TaskRow>& row : rows)
    row->AnimateProgress(track->BarPosition(), [this] { track->CountUp(); });
}

void WTask::OnWindowClosed() {
  // Animations cut short by closing are not repeated at the next opening.
  Tasks().MarkProgressShown();
  if (shouldCheckNotif) Tasks().OnBadgesChanged.Raise();
}

void WTask::Tick() {
  track->timeLeft->Show(TimeLeftText(Tasks().PeriodTimeLeft()));
  resetText->Show(
      FillPhrase(GetTranslationText("daily_task_reset_time", "Your 3 daily quests will reset in {0}"),
                 TimeLeftText(Tasks().DayTimeLeft())));
  if (refreshing) return;
  // Comes before the day, since starting a period draws a day too.
  if (Tasks().PeriodTimeLeft() <= 0) {
    shouldCheckNotif = true;
    StartRoutine(Refresh(content, [] { Tasks().StartOverTask(); }));
  } else if (Tasks().DayTimeLeft() <= 0) {
    StartRoutine(Refresh(bottomContent, [] { Tasks().ResetAllDailyTask(); }));
  }
}

Routine WTask::Refresh(Ref<CanvasGroup> group, Action change) {
  refreshing = true;
  group->interactable = false;
  // The fade-in at the end is not awaited, so one from an earlier refresh may still be running on
  // this group.
  KillTweens(group);
  co_await TweenAlpha(*group, 0, kFadeSeconds);
  // Swap passes an empty action, as its change is already made.
  Invoke(change);
  // Building the view ends the animations, so it must show where they would have ended.
  Tasks().MarkProgressShown();
  UpdateView();
  refreshing = false;
  group->interactable = true;
  TweenAlpha(*group, 1, kFadeSeconds);
}

void WTask::ClaimReward(int position) {
  // Refused for a reward already claimed, so a second tap plays nothing.
  if (!Tasks().ClaimReward(position)) return;
  Audio::PlaySound("Sounds/SFX/win_prize");
  track->ShowClaimed(position);
  shouldCheckNotif = true;
}

void WTask::AskToSwap(int difficulty) {
  if (refreshing) return;
  PlayClickSound();
  const WConfirmationData question{
      .title = GetTranslationText("daily_task_swap_title", "Swap Quest"),
      .description = FillPhrase(
          GetTranslationText("daily_task_swap_text", "Replace this quest with another one for {0} gems?"),
          Utilities::AddCommas(TaskTables::kRefreshCost)),
      // The day can end while the question is open, and take the task with it.
      .confirmAction = IfAlive([this, difficulty, askedIn = viewCount] {
        // If the question was asked at view 1 and a rollover has drawn view 2, this position may
        // hold another task, and confirming does nothing.
        if (!refreshing && viewCount == askedIn) Swap(difficulty);
      }),
  };
  Windows().ShowWindow("AllScene/WConfirmation", question);
}

// It is paid, drawn and saved before anything moves, so closing the window meanwhile loses nothing.
void WTask::Swap(int difficulty) {
  if (!Tasks().Refresh1Task(difficulty)) return Audio::PlaySound("Sounds/SFX/button_denied");
  // The row's routine holds a copy of the old task, and would go on to record that task's progress
  // for the new one.
  rows.at(difficulty)->StopAnimating();
  StartRoutine(Refresh(rows.at(difficulty)->GetNode().Require<CanvasGroup>(), {}));
}

}  // namespace tilenook
