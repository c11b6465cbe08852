/*
 * Gives the hub's event buttons their shared behaviour: the tap, the padlock, the refresh and the
 * tooltip of a locked event. Create calls Connect for the tap and the padlock, while OnCreate
 * starts the refresh, which calls the derived class's UpdateView. That method decides whether the
 * node shows, and fills it through ShowTimeLeft and SetLocked.
 */
#include "events/common/event_button.h"

#include "decor/decor_scene_controller.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

constexpr float kRefreshSeconds = 1;

}  // namespace

void EventButton::Connect() {
  padlock = Kit::AddIcon(GetNode(), "Lock", {{52, 50}, {68, 68}}, "lock").GetNode();
  padlock->SetActive(false);
  GetNode().Require<Button>().onClick.Subscribe(*this, [this] {
    const DecorSceneController* hub = DecorSceneController::Find();
    // A refused tap makes no sound either.
    if (!hub || !hub->TakesButtons()) return;
    PlayClickSound();
    OnClick();
  });
}

void EventButton::OnCreate() {
  GetNode().SetActive(false);
  // Leaving before the calls are set up is what keeps the button hidden for good in this room.
  if (SaveManager::privateData().isFreeDecorRoom) return;
  // Not inline: the hub has yet to start the events.
  DelayedCall(*this, 0, [this] { UpdateView(); }).Unscaled();
  // Unscaled, so the time left stays current even when the game's time is stopped.
  DelayedCall(*this, kRefreshSeconds, [this] { UpdateView(); }).SetLoops(kEndless).Unscaled();
  PhraseTable::OnLanguageChanged().Subscribe(*this, [this] { UpdateView(); });
}

void EventButton::ShowTimeLeft(double seconds) {
  ShowTag(CooldownManager::GetCooldownTextFromTimeLeft(seconds), false);
}

void EventButton::SetLocked(bool locked) { ShowPadlock(GetNode(), *padlock, locked); }

void EventButton::ShowLockedTooltip(std::string title, int level) const {
  // The arrow's side follows from the sign of x, so one method serves both columns. The level is
  // shown as given, without adding 1.
  const bool isOnTheRight = GetNode().Position().x > 0;
  Core::Instance().tooltipManager->ShowTooltip({
      .title = std::move(title),
      .description = FillPhrase(Utilities::GetTranslationText("unlock_at_level"), level),
      .position = GetNode().Position(),
      .arrow = isOnTheRight ? TooltipArrow::LEFT : TooltipArrow::RIGHT,
      .width = 420,
      .offset = -1.1f,  // sideways, a positive one moves the bubble over the point
      .theme = TooltipTheme::Black,
  });
}

}  // namespace tilenook
