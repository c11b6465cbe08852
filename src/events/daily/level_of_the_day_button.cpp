/*
 * Mirrors LevelOfTheDay in the hub button: UpdateView decides whether it shows, its lock and its
 * time, and OnClick opens the window or explains the lock.
 */
#include "events/daily/level_of_the_day_button.h"

#include "events/daily/level_of_the_day.h"
#include "events/daily/w_level_of_the_day.h"
#include "frame/settings.h"
#include "services/localisation/translation.h"

namespace tilenook {

void LevelOfTheDayButton::UpdateView() {
  const LevelOfTheDay& daily = LevelOfTheDay::Instance();
  if (!daily.Initialized) return;
  // Cheats show the button even on a day that is won or has no level.
  GetNode().SetActive(Settings::cheatActivate || (daily.IsPlayable() && LevelOfTheDay::CanShow()));
  if (!GetNode().IsActive()) return;
  SetLocked(!LevelOfTheDay::HasUnlocked());
  ShowTimeLeft(LevelOfTheDay::LevelOfTheDayClass::GetEventTimeLeft());
}

void LevelOfTheDayButton::OnClick() {
  if (LevelOfTheDay::HasUnlocked()) return WLevelOfTheDay::Open();
  // The saved level reaches 100 at the unlock, and the tooltip names 101.
  ShowLockedTooltip(Utilities::GetTranslationText("leveloftheday_txt", "Level Of The Day"),
                    LevelOfTheDay::LEVEL_TO_UNLOCK + 1);
}

}  // namespace tilenook
