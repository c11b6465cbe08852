// Granting the rewards of regular_items.h.

#include "engine/core/strings.h"
#include "events/weekend/event_bypass.h"
#include "events/weekend/weekly_event.h"
#include "frame/clock/game_time.h"
#include "frame/core.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "progression/amulets_manager.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/kit/style.h"
#include "ui/lives/life_manager.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook::Utilities {
namespace {

constexpr float kFloatingSeconds = 4;

// Adds minutes to a timed power-up. One that still runs is lengthened from its end, and one that
// has run out starts from now: at 10:00, 60 minutes turn an end of 10:30 into 11:30, and an end of
// 9:00 into 11:00.
void Extend(DateTime& end, int minutes) { end = std::max(end, GameTime::Now()).AddMinutes(minutes); }

void AddWeekendTokens(int amount) {
  // While the event's window is due the tokens go straight to EventBypass. Otherwise they wait in
  // pendingBypass, which is saved at once.
  if (WeeklyEvent::Instance().ShouldShowWindow()) return EventBypass::Instance().RechargeBypass(amount);
  SaveManager::privateData().pendingBypass += amount;
  SaveManager::SaveGame();
}

// True when the player is to be told.
bool Grant(const RegularData& reward) {
  const Core& core = Core::Instance();
  PrivateData& data = SaveManager::privateData();
  switch (reward.type) {
    case RegularType::Money: core.coinsManager->Add(reward.amount); return true;
    case RegularType::Gem: core.gemsManager->Add(reward.amount); return true;
    case RegularType::Amulet:
      core.amuletsManager->IncreaseCurrentAmuletOwned(static_cast<AmuletID>(reward.idx), reward.amount);
      return true;
    case RegularType::Lives: LifeManager::Instance().AddLives(reward.amount); return true;
    case RegularType::InfiniteLife: LifeManager::Instance().AddInfiniteLife(reward.amount); return true;
    case RegularType::InfiniteDrill: Extend(data.infiniteDrillEndDate, reward.amount); return true;
    case RegularType::InfiniteBomb: Extend(data.infiniteBombEndDate, reward.amount); return true;
    case RegularType::InfiniteBattery: Extend(data.infiniteBatteryEndDate, reward.amount); return true;
    case RegularType::EventBypass: AddWeekendTokens(reward.amount); return true;
    case RegularType::NoAds:
      // Counted from now and written over the stored date, where the power-ups above extend
      // theirs. The false here means granted without a floating line, not that nothing was
      // granted.
      data.temporaryNoAdsEndDate = GameTime::Now().AddDays(reward.amount);
      return false;
    case RegularType::DailyReward:
      Log::Warning(
          "[Add Regular] Shouldn't add DailyReward from here. See MonthlyPassOffer BoughtOffer() as "
          "example!");
      return false;
    // Types without a case change nothing and add no line to the floating text.
    default: return false;
  }
}

}  // namespace

void AddRegular(const std::vector<RegularData>& rewards, bool useAnim, Vec2 position) {
  std::vector<std::string> lines;
  for (const RegularData& reward : rewards) {
    if (Grant(reward)) lines.push_back("+" + GetIcon(reward.texture) + reward.AmountString());
  }
  // By now everything is granted, so this return skips only the text. A list holding nothing but
  // no-ads leaves no lines, and then no tooltip is opened.
  if (!useAnim || lines.empty()) return;
  Core::Instance().tooltipManager->ShowGotSomethingText({.text = Join(lines, "\n"),
                                                         .position = position,
                                                         .color = Palette::kGain,
                                                         .duration = kFloatingSeconds});
}

void AddRegular(const RegularData& reward, bool useAnim) { AddRegular(std::vector{reward}, useAnim); }

void SubtractRegular(const std::vector<RegularData>& items) {
  const Core& core = Core::Instance();
  for (const RegularData& item : items) {
    if (item.type == RegularType::Money) core.coinsManager->Subtract(item.amount, true);
    if (item.type == RegularType::Gem) core.gemsManager->Subtract(item.amount, true);
    // The amount is not used for boosters: "3 hammer" takes one hammer. A kind the player has none
    // of is passed over, so the manager is never asked to go below zero. Types other than these
    // three are ignored.
    if (item.type == RegularType::Amulet && GetRegularOwned(item) > 0) {
      core.amuletsManager->DecreaseCurrentAmuletOwned(static_cast<AmuletID>(item.idx));
    }
  }
}

double GetRegularOwned(const RegularData& data) {
  const PrivateData& owned = SaveManager::privateData();
  switch (data.type) {
    case RegularType::Money: return owned.totalCoins;
    case RegularType::Gem: return owned.totalGems;
    // The booster's id is its position in the list, and at() throws for an id beyond it.
    case RegularType::Amulet: return owned.currentAmulet.at(data.idx);
    case RegularType::Lives: return owned.lives;
    case RegularType::InfiniteLife:
      // Whole minutes left, rounded down: 90 seconds give 1. An end date in the past would give a
      // negative number, so it is raised to 0.
      return std::max(0.0, std::floor((owned.infiniteLife - GameTime::Now()).TotalMinutes()));
    default: return -1;
  }
}

}  // namespace tilenook::Utilities
