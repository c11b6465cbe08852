/*
 * Plays the opening of one chest and pays what came out. Build leaves most parts hidden or
 * squashed flat, OnWindowOpen picks the chest and its rewards, and the routine Open then brings
 * the parts in one after another, with the button last.
 */
#include "events/weekend/w_open_event_box.h"

#include "engine/audio/audio.h"
#include "events/weekend/weekly_event.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/widgets/animated_chest.h"

namespace tilenook {

void WOpenEventBox::Build(Node& root) {
  // Leaving by the back key would skip the payment in OnButtonClick.
  Controller().closableByPressingBack = false;
  chest = AnimatedChest::Add(root, "Chest", {{0, -10}, {500, 500}}, WeeklyEvent::Event::kChestSkins[0]);
  chest->GetNode().SetActive(false);
  banner = Kit::AddRibbon(root, "Title", {{0, 478}, {820, 140}}, {"weeklyevent_title", "Weekend Rally"})
               .GetNode()
               .Parent();
  banner->SetLocalScale({1, 0});
  wellDoneText =
      Kit::AddLabel(root, "Well Done", {{}, {900, 110}}, Style::kOutlined.Sized(84).Colored(Palette::kGold),
                    {"well_done", "Well done!"})
          .GetNode();
  wellDoneText->SetLocalScale({0, 1});
  rewardContainer = Kit::AddGroup(root, "Rewards", {{0, 295}});
  okButton = Kit::AddButton(root, "ok", {{0, -445}, Kit::kButtonSize}, Tone::Green, {"ok", "OK"}).GetNode();
  okButton->SetLocalScale(0);
}

void WOpenEventBox::OnWindowOpen() {
  // value() throws when no chest is left, so the window may open only while one is due.
  const int boxIdx = WeeklyEvent::Current().GetNextReward().value();
  chest->SetSkin(WeeklyEvent::Event::kChestSkins.at(boxIdx));
  // Rolled once and kept, because another call could give other rewards than those on show when
  // "ok" pays.
  rewardList = WeeklyEvent::Current().GetRewardsData(boxIdx);
  StartRoutine(Open());
}

Routine WOpenEventBox::Open() {
  TweenScaleY(*banner, 1, 0.15f);
  co_await WaitSeconds(0.1f);
  chest->GetNode().SetActive(true);
  // Nothing waits between here and PlayOpen, so both count from the same moment and the sound
  // meets the lid.
  CallLater(AnimatedChest::kLidOpensAt, [] { Audio::PlaySound("Sounds/SFX/starbox_open"); });
  TweenAnchoredMoveY(*wellDoneText, -295, 0.5f).SetDelay(0.3f);
  TweenScaleX(*wellDoneText, 1, 0.4f).SetEase(Ease::OutExpo).SetDelay(0.35f);
  // PlayOpen starts the animation and returns how long to wait before the rewards may pop out.
  co_await WaitSeconds(chest->PlayOpen());
  co_await chest->PopRewards(rewardContainer, rewardList);
  TweenScale(*okButton, 1, 0.8f).SetEase(Ease::OutBack);
}

void WOpenEventBox::OnButtonClick(std::string_view button) {
  PlayClickSound();
  // A second press must not pay again, nor claim the next chest.
  if (button != "ok" || Controller().IsClosing()) return;
  CloseWindow();
  Core::Instance().tooltipManager->HideTooltipImmediately();
  // Marked first, because paying saves.
  WeeklyEvent::Current().ClaimReward(std::ranges::any_of(
      rewardList, [](const RegularData& reward) { return reward.type == RegularType::SeasonalCurrency; }));
  Utilities::AddRegular(rewardList, true);
  SaveManager::SaveGame();
}

}  // namespace tilenook
