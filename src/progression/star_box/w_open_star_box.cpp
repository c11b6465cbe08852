/*
 * Rolls the rewards for the current box, plays the opening and pays on "ok". One stored list
 * serves both the display and the payment, so the player gets what was shown. OnStart rolls and
 * starts Open; OnButtonClick then closes the window, empties the box, pays and saves.
 */
#include "progression/star_box/w_open_star_box.h"

#include "engine/audio/audio.h"
#include "engine/core/lists.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "progression/reward_chance.h"
#include "progression/star_box/level_star.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/widgets/animated_chest.h"

namespace tilenook {
namespace {

using RewardChance::PairList;

constexpr float kOkGrowSeconds = 0.8f;

PairList Always(std::string reward) { return {{std::move(reward)}, {1}}; }

// The last row serves every later box too.
std::vector<RegularData> RollRewards(int boxLevel) {
  const std::vector<std::vector<PairList>> boxes{
      {Always("50-100 money"), Always("4 gem")},
      {Always("50-100 money"), Always("6 gem")},
      {Always("50-100 money"), Always("3 hammer")},
      {Always("75-125 money"), Always("3 saw"), Always("6 gem")},
      {Always("75-125 money"), Always("3 scraper"), Always("6 gem")},
      {PairList{{"50-150 money", "4-6 gem"}, {8, 2}}, Always("1 booster"), Always("1 booster")},
  };
  // Box level 6 is past the six rows and so uses row 5, the one with a weighted choice between
  // money and gems.
  return RewardChance::GenerateRewards(boxes[std::min(boxLevel, Count(boxes) - 1)]);
}

}  // namespace

void WOpenStarBox::Build(Node& root) {
  // Leaves the back key out as a way to close, so the player goes through "ok".
  Controller().closableByPressingBack = false;
  chest = AnimatedChest::Add(root, "Chest", {{0, -60}, {540, 540}}, "starbox");
  chest->GetNode().SetActive(false);
  Kit::AddRibbon(root, "Title", {{0, 472}, {760, 140}}, {"starbox_title", "Star Box"});
  rewardContainer = Kit::AddGroup(root, "Rewards", {{0, 285}});
  okButton = Kit::AddButton(root, "ok", {{0, -440}, Kit::kButtonSize}, Tone::Green, {"ok", "OK"}).GetNode();
  okButton->SetLocalScale(0);
}

void WOpenStarBox::OnStart() {
  // The level must be read before EmptyBox advances it.
  rewardList = RollRewards(LevelStar::BoxLevel());
  StartRoutine(Open());
}

Routine WOpenStarBox::Open() {
  chest->GetNode().SetActive(true);
  // Scheduled before the wait below, so that the sound falls within the opening and not after it.
  CallLater(AnimatedChest::kLidOpensAt, [] { Audio::PlaySound("Sounds/SFX/starbox_open"); });
  co_await WaitSeconds(chest->PlayOpen());
  co_await chest->PopRewards(rewardContainer, rewardList);
  // The button starts at scale zero and grows only once the rewards have popped out.
  TweenScale(*okButton, 1, kOkGrowSeconds).SetEase(Ease::OutBack);
}

void WOpenStarBox::OnButtonClick(std::string_view button) {
  PlayClickSound();
  // A second press must not pay again, nor skip the next box.
  if (button != "ok" || Controller().IsClosing()) return;
  CloseWindow();
  Core::Instance().tooltipManager->HideTooltipImmediately();
  // The box is emptied and the rewards are added before the single save, so both reach the save
  // together.
  LevelStar::EmptyBox();
  Utilities::AddRegular(rewardList, true);
  SaveManager::SaveGame();
}

}  // namespace tilenook
