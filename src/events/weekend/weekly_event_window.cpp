/*
 * Shows the weekend event in the hub: its path of stages, a timer, the token bar and a button that
 * plays or refills. Build makes the parts, OnStart adds the path and the first view, and
 * OnWindowOpen lifts the click block. UpdateView works out the button and the timer afresh from
 * the event and the tokens, also whenever the bypass reports a new time. Play and the close button
 * both leave through CloseWithAnimation.
 */
#include "events/weekend/weekly_event_window.h"

#include "board/level/level_data.h"
#include "decor/decor_scene_controller.h"
#include "engine/audio/audio.h"
#include "engine/storage/resources.h"
#include "engine/widgets/canvas_group.h"
#include "events/common/w_event_help.h"
#include "events/weekend/bypass_bar.h"
#include "events/weekend/event_bypass.h"
#include "events/weekend/stage_path.h"
#include "frame/core.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

// The timer drops out from behind the title.
constexpr float kTimerHiddenY = -20;
constexpr float kTimerShownY = -118;
constexpr float kTimerSeconds = 0.25f;
constexpr float kButtonsY = -345;

bool IsPlayable() {
  const WeeklyEvent::Event& event = WeeklyEvent::Current();
  return event.Status() == EventStatus::OnProgress && !event.IsComplete();
}

std::string TimerText() {
  const WeeklyEvent::Event& event = WeeklyEvent::Current();
  // Tested first, so that OnProgress in the switch below can only mean that the stages are
  // complete.
  if (IsPlayable())
    return Schedule::TimeLine(GetTranslationText("time_left", "Time left : {0}"), event.GetEventTimeLeft());
  switch (event.Status()) {
    case EventStatus::OnProgress: return GetTranslationText("event_complete_desc");
    case EventStatus::Countdown:
      return Schedule::TimeLine(GetTranslationText("start_in", "Starts in : {0}"),
                                event.GetCountdownTimeLeft());
    default: return GetTranslationText("event_expired_desc");
  }
}

}  // namespace

void WeeklyEventWindow::Open() {
  const WeeklyEvent& weekend = WeeklyEvent::Instance();
  DecorSceneController* hub = DecorSceneController::Find();
  if (hub && weekend.Initialized && WeeklyEvent::Current().leveling)
    hub->OpenWithInterfaceOut("AllScene/WWeeklyEvent");
}

void WeeklyEventWindow::Build(Node& root) {
  // OnUpdate handles the back key instead, so that it respects isBlockClick and closes with the
  // animation.
  Controller().closableByPressingBack = false;
  isBlockClick = true;  // a chest that is due must come up before the player can move past it
  Node& frame = Kit::AddWindowFrame(root, {{1420, 970}, {"weeklyevent_title", "Weekend Rally"}});
  timeLeftText = Kit::AddCounter(frame, "Timer", {{0, kTimerHiddenY}, {560, 62}, Anchor::kTop}, "clock");
  timeContainer = timeLeftText->GetNode().Parent();
  timeContainer->SetAsFirstSibling();
  timeContainer->SetActive(false);
  scenery = Kit::AddPicture(frame, "Scenery", {{0, 75}, {1300, 660}}, "Events/weekend/scenery").GetNode();
  // Moved to the front of the siblings after the timer, so the scenery lies behind the timer and
  // both lie behind the title.
  scenery->SetAsFirstSibling();

  bypassBar = BypassBar::Create(frame, {-470, kButtonsY + 24});
  playButton = Kit::AddButton(frame, "play", {{0, kButtonsY}, {480, 150}}, Tone::Green);
  lockIcon = Kit::AddIcon(playButton->GetNode(), "Lock", {{-30, -30}, {100, 100}, Anchor::kTopRight}, "lock")
                 .GetNode();
  Kit::AddRoundButton(frame, "help", {{560, kButtonsY}, Kit::kRoundButtonSize}, Tone::Blue, "help");
}

void WeeklyEventWindow::OnStart() {
  // Set as the window starts, so the type is in place before Play hands over to the booster
  // window.
  LevelData::Instance().currentLevelType = LevelType::WeeklyEvent;
  AddStagePath(*scenery, WeeklyEvent::Current());
  EventBypass::Instance().TimeUpdated.Subscribe(*this, [this] { UpdateView(); });
  UpdateView();
}

void WeeklyEventWindow::OnWindowOpen() {
  isBlockClick = false;
  WrapperClass::LogEvent("weekendevent_popup");
  timeContainer->SetActive(true);
  TweenAnchoredMoveY(*timeContainer, kTimerShownY, kTimerSeconds);
  const WeeklyEvent::Event& event = WeeklyEvent::Current();
  const std::optional<int> chest = event.GetNextReward();
  // GetNextReward also names chests that are still ahead. One with a target of 10 is returned at
  // level 8, but the box opens at level 10 and not before.
  if (chest && event.rewards[*chest].target == event.CurrentLevel()) {
    Windows().ShowWindow("Decor/WOpenEventBox");
  }
}

void WeeklyEventWindow::OnWindowClosed() {
  if (auto* hub = DecorSceneController::Find()) hub->TweenInAllUI();
}

// Fades the frame as a whole through a canvas group on the scenery's parent. The running tween is
// stopped first, or a quick change of windows would leave two tweens pulling the alpha both ways.
void WeeklyEventWindow::Fade(float alpha) const {
  auto& frame = scenery->Parent()->GetOrAdd<CanvasGroup>();
  KillTweens(frame);
  TweenAlpha(frame, alpha, kTimerSeconds);
}

void WeeklyEventWindow::UpdateView() {
  // A refill is offered only while there is something left to play; a finished or closed event
  // shows a grey button whatever the tokens are.
  const bool needsRefill = IsPlayable() && EventBypass::IsCharging();
  lockIcon->SetActive(!IsPlayable());
  playButton->SetTone(!IsPlayable() ? Tone::Grey : needsRefill ? Tone::Blue : Tone::Green);
  const std::string price = Utilities::AddCommas(EventBypass::REFILL_COST) + Utilities::GetIcon("gem");
  playButton->label->Show(needsRefill ? FillPhrase(GetTranslationText("refill_event", "Refill - {0}"), price)
                                      : GetTranslationText("play"));
  timeLeftText->Show(TimerText());
}

void WeeklyEventWindow::OnUpdate() {
  // Sent through OnButtonClick so that the key also gives the click sound and hides an open
  // tooltip.
  if (!isBlockClick && ConsumeBackKey()) OnButtonClick("close");
}

void WeeklyEventWindow::OnButtonClick(std::string_view button) {
  if (isBlockClick) return;
  PlayClickSound();
  Core::Instance().tooltipManager->HideTooltipImmediately();
  if (button == "play") Play();
  if (button == "close") CloseWithAnimation();
  if (button == "help") Windows().ShowWindow("Decor/WWeeklyEventHelp");
  if (button == "event_bypass") ExplainTokens();
}

void WeeklyEventWindow::Play() {
  // UpdateView changes the button's tone and leaves it clickable, so a click on the grey button is
  // turned away here.
  if (!IsPlayable()) return;
  if (EventBypass::IsCharging()) return Refill();
  // The booster window is handed on as a callback and opens after this one has slid its timer back
  // and closed.
  CloseWithAnimation([] { Windows().ShowWindow("Decor/WHeadStartBooster"); });
}

void WeeklyEventWindow::Refill() {
  // The gems are taken first; when that fails, the tokens stay as they were.
  if (!Core::Instance().gemsManager->TrySubtract(EventBypass::REFILL_COST, GemSpending::WeeklyEvent, true)) {
    return Audio::PlaySound("Sounds/SFX/button_denied");
  }
  EventBypass::Instance().RechargeBypass(EventBypass::MaxBypass);
  Audio::PlaySound("Sounds/SFX/purchase");
  // Turns the button from refill to play at once, without waiting for the next TimeUpdated.
  UpdateView();
  WrapperClass::LogEvent("Recharge Bypass");
}

void WeeklyEventWindow::ExplainTokens() const {
  const bool isEmpty = EventBypass::IsCharging();
  Core::Instance().tooltipManager->ShowTooltip({
      .title = GetTranslationText("token"),
      .description = isEmpty ? GetTranslationText("token_empty_desc") : GetTranslationText("token_desc"),
      .position = bypassBar->GetNode().Position(),
      .arrow = TooltipArrow::BOTTOM_LEFT,
      .width = 600,
      .theme = TooltipTheme::Black,
  });
}

void WeeklyEventWindow::CloseWithAnimation(Action onComplete) {
  // Blocks further clicks for the length of the slide, so a second close or play cannot start
  // another one.
  isBlockClick = true;
  // The opening slide may still be running and would pull the timer the other way.
  KillTweens(*timeContainer);
  TweenAnchoredMoveY(*timeContainer, kTimerHiddenY, kTimerSeconds).OnComplete([this, onComplete] {
    timeContainer->SetActive(false);
    CloseWindow(onComplete);
  });
}

void WWeeklyEventHelp::Build(Node& root) {
  WEventHelp::Create(root).Init(GetTranslationText("weeklyevent_title"),
                                GetTranslationText("weekend_event_help"), Vec2{1420, 970},
                                Resources::LoadSprite("Events/weekend/van"));
}

}  // namespace tilenook
