/*
 * Builds the tab once and refills its list on each Show. A click changes the data through
 * DailyReward, then asks WBonus to update. WBonus calls Show again while this tab stays selected,
 * so the rows and the claim button follow the new state.
 */
#include "events/bonus/daily_reward_window.h"

#include "engine/audio/audio.h"
#include "engine/widgets/scroll_view.h"
#include "events/bonus/daily_reward.h"
#include "events/bonus/daily_reward_scroll_item.h"
#include "events/bonus/w_bonus.h"
#include "frame/event_bus_data.h"
#include "frame/settings.h"
#include "services/feedback/button_sound.h"

namespace tilenook {

DailyRewardWindow& DailyRewardWindow::Create(Node& container) {
  Node& node = Kit::AddLayer(container, "Daily Rewards");
  auto& tab = node.Add<DailyRewardWindow>();
  Node& well = Kit::AddSurface(node, "Well", {{0, 45}, {1030, 580}}, Surface::Inset);
  tab.content = Kit::AddGroup(well, "List", {{}, {1000, 556}}).Add<ScrollView>(Axis::Vertical).Content();
  tab.claimAllButton =
      Kit::AddButton(node, "claim_all", {{0, -330}, {420, 140}}, Tone::Green, {"claim_all", "Claim All"})
          .GetNode();
  // It charges nothing, so only developers get it.
  if (Settings::cheatActivate)
    Kit::AddButton(node, "buy", {{-380, -330}, {260, 110}}, Tone::Blue, {"buy", "Buy"});
  return tab;
}

void DailyRewardWindow::Show() {
  claimAllButton->SetActive(DailyReward::AnyRewardToClaim());
  // Rows of an earlier Show have to go first, or the new ones would be laid over them.
  content->DestroyChildren();
  std::vector<std::string> ids = DailyReward::GetAllActiveDailyReward();
  // Sorting gives the rows the same order at each refill, whatever order the ids arrive in.
  std::ranges::sort(ids);
  float top = 0;
  for (const std::string& id : ids) {
    DailyRewardScrollItem::Create(*content, top, id);
    top += DailyRewardScrollItem::kHeight;
  }
  // The list is as tall as its rows together, three rows making 816, so the scroll view can reach
  // the last one.
  content->GetRect().SetSizeDelta({0, top});
}

void DailyRewardWindow::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "buy") DailyReward::AddDailyReward({.itemId = "monthly_pass", .max = 3, .reward = "20 gem"});
  if (button == "claim_all") {
    Audio::PlaySound("Sounds/SFX/win_prize");
    DailyReward::ClaimAllDailyReward();
  }
  // This goes through the window because a claim may also change the tab badges, or leave no items
  // and so no tab to show.
  GetNode().GetInParents<WBonus>()->UpdateView();
}

}  // namespace tilenook
