/*
 * Draws the state of the buttons at the sides of the hub: their tags, badges, padlocks and motion.
 * SetPulsing, ShowPadlock and SetRocking are the shared tools, and the button classes call the
 * first and the last to match what they are told to show. AddTag has to run before ShowTag or a
 * method that moves the icon, because it fills in the icon, tag and label they use. The Show
 * methods may be called again and again, and each call sets the whole look for its state.
 */
#include "decor/hub/side_buttons.h"

#include <algorithm>

#include "engine/storage/resources.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/utilities/interface.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"

namespace tilenook {
namespace {

constexpr float kIconRestY = 10;
constexpr float kHopHeight = 10;
constexpr float kWheelTurnSeconds = 5;
const Vec2 kTagSize{150, 48};
const Vec2 kTagPadding{24, 4};
constexpr float kWidestTag = 180;

}  // namespace

void SetPulsing(Node& node, bool pulsing) {
  // A pulse that is running goes on undisturbed, so frequent calls don't make it start over.
  if (pulsing && IsTweening(node)) return;
  KillTweens(node);
  // The tween may have been stopped at an odd size.
  node.SetLocalScale(1);
  if (pulsing) Utilities::TweenPunchScaleButton(node);
}

void ShowPadlock(Node& button, Node& padlock, bool locked) {
  // The padlock's own active state tells what was shown last, so the grey is put on or taken off
  // only on a change.
  if (locked == padlock.IsActive()) return;
  padlock.SetActive(locked);
  if (locked) {
    Utilities::AddGrayScaleToAllChild(button);
    // Must follow the line above, which turns the padlock grey with the rest.
    Utilities::RemoveGrayscaleEffect(padlock);
  } else {
    Utilities::RemoveGrayScaleToAllChild(button);
  }
}

void SetRocking(Node& node, bool rocking) {
  // Stops every tween on the node, not just the rocking. Callers that add another motion must do
  // so after this call.
  KillTweens(node);
  node.SetLocalRotation(0);
  if (rocking) TweenPunchRotation(node, 5, 0.8f, 5).SetLoops(kEndless, Loop::Yoyo);
}

Node& TaggedButton::AddButton(Node& column, std::string name, std::string_view picture, Action action) {
  return Kit::AddPictureButton(column, std::move(name), {.size = kHubButtonSize},
                               Resources::LoadSprite(picture), std::move(action))
      .GetNode();
}

void TaggedButton::AddTag() {
  icon = GetNode().Child("Icon");
  tag = Kit::AddGroup(GetNode(), "Tag", {{0, 18}, {kTagSize.x, kTagSize.y}, Anchor::kBottom})
            .Add<Image>(Kit::WindowSprite("text_bg"));
  label = Kit::AddLabel(tag->GetNode(), "Text", {{0, 1}, kTagSize - kTagPadding}, Style::kOnDark.Sized(30));
}

void TaggedButton::ShowTag(std::string text, bool callsForTap) {
  tag->sprite = Kit::WindowSprite(callsForTap ? "green_bg" : "text_bg");
  label->color = callsForTap ? Palette::kNight : Color::White();
  label->Show(std::move(text));
  // A long time left widens the tag, as far as it stays clear of the screen's edge.
  const float width = std::clamp(label->PreferredSize().x + kTagPadding.x, kTagSize.x, kWidestTag);
  // A text 140 wide gives 140 + 24 = 164. One of 100 would give 124 and gets the minimum of 150;
  // one of 170 would give 194 and is held at 180.
  tag->GetRect().SetSize({width, kTagSize.y});
  label->GetRect().SetSize(Vec2{width, kTagSize.y} - kTagPadding);
  SetPulsing(tag->GetNode(), callsForTap);
}

void StarBoxButton::StopIcon() {
  SetRocking(*icon, false);
  // A jump may have been cut off in mid-air, so the icon is put back at its resting height.
  icon->SetLocalPosition({0, kIconRestY});
}

void StarBoxButton::ShowProgress(int stars, int target) {
  StopIcon();
  ShowTag(Utilities::AddCommas(stars) + " / " + Utilities::AddCommas(target), false);
}

void StarBoxButton::ShowFull() {
  StopIcon();
  ShowTag(Utilities::GetTranslationText("open", "Open"), true);
  SetRocking(*icon, true);
  // Started after SetRocking, which would otherwise kill it.
  TweenLocalJump(*icon, {0, kIconRestY}, kHopHeight, 1, 0.4f).SetLoops(kEndless, Loop::Yoyo);
}

void StarBoxButton::Bump() {
  // Grows to 1.2 and returns to 1, 0.3 seconds in all.
  TweenSequence(*this).Append(TweenScale(GetNode(), 1.2f, 0.2f)).Append(TweenScale(GetNode(), 1, 0.1f));
}

void WheelButton::ShowCooldown(double secondsLeft) {
  if (secondsLeft > 0) {
    ShowTag(CooldownManager::GetCooldownTextFromTimeLeft(secondsLeft), false);
    // The turn is ended here, so the test below starts a new one when the wheel is ready again.
    turning.Kill();
    icon->SetLocalRotation(0);
    Utilities::AddGrayScaleToAllChild(*icon);
    return;
  }
  ShowTag(Utilities::GetTranslationText("spin", "Spin"), true);
  Utilities::RemoveGrayScaleToAllChild(*icon);
  // Repeated calls leave a running turn alone, so the wheel does not jump back to its start.
  if (!turning.IsActive()) {
    turning = TweenRotation(*icon, -360, kWheelTurnSeconds).SetEase(Ease::Linear).SetLoops(kEndless);
  }
}

void WheelButton::RestartTurning() const {
  // Does nothing during a cooldown, when no turn is active.
  if (turning.IsActive()) turning.Rewind().Play();
}

TaskButton& TaskButton::Create(Node& column) {
  Node& node = Kit::AddPictureButton(column, "task", {.size = kHubButtonSize},
                                     Resources::LoadSprite("DecorScene/hub/tasks"))
                   .GetNode();
  auto& button = node.Add<TaskButton>();
  button.taskIconRT = node.Child("Icon");
  button.taskNotifRT =
      Kit::AddPicture(node, "Task Notif", {{54, 54}, {60, 60}}, "DecorScene/hub/can_buy").GetNode();
  button.taskRewardNotifRT = Kit::AddIcon(node, "Reward Notif", {{54, -42}, {70, 70}}, "gift").GetNode();
  return button;
}

void TaskButton::Show(const TaskBadges& badges) {
  GetNode().SetActive(badges.available);
  taskNotifRT->SetActive(badges.anyTaskCompleted);
  taskRewardNotifRT->SetActive(badges.anyRewardCanClaim);
  // Only the reward badge pulses. The icon rocks for a completed task as well, but not while tasks
  // are unavailable.
  SetPulsing(*taskRewardNotifRT, badges.anyRewardCanClaim);
  SetRocking(*taskIconRT, badges.available && (badges.anyTaskCompleted || badges.anyRewardCanClaim));
}

}  // namespace tilenook
