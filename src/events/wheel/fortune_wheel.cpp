/*
 * Holds the rules and the saved state of the hub's wheel, and opens and hides its screen. The
 * slots, the spin count and the time of the last spin live in the save record, with currentRewards
 * as the working copy of the slots. OnSpinComplete fills the box and restarts the wait;
 * ClaimWheelBox empties it.
 */
#include "events/wheel/fortune_wheel.h"

#include <fmt/format.h>

#include <numeric>

#include "decor/decor_manager.h"
#include "decor/tables/client_room_data.h"
#include "engine/core/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/templates.h"
#include "events/wheel/fortune_wheel_controller.h"
#include "frame/event_bus.h"
#include "frame/rewards/regular_items.h"
#include "frame/save/save_manager.h"
#include "services/tables/fortune_wheel_reward_data.h"

namespace tilenook {
namespace {

constexpr int kMoneyPerRoom = 25;
constexpr int kDrawsPerWeight = 10;

FortuneWheelData& Record() { return SaveManager::privateData().fortuneWheelData; }

int FinishedRooms() {
  const auto isFinished = [](const ClientRoomRowRef& row) {
    return row->roomType == RoomType::REGULAR && Decor().IsAllDecorCategoryBought(row->roomIdx);
  };
  return static_cast<int>(std::ranges::count_if(ClientRoomData::Instance().AllRows(), isFinished));
}

// A draw on the border between two weights goes to the earlier one.
int PickByWeight(const std::vector<int>& weights) {
  // Weights 3, 3 and 1 span 30, 30 and 10. A draw of 45 passes the first, leaves 15 and stops at
  // index 1.
  int draw = Random::Game().Range(0, kDrawsPerWeight * std::reduce(weights.begin(), weights.end()));
  int index = 0;
  while (draw > kDrawsPerWeight * weights.at(index)) draw -= kDrawsPerWeight * weights[index++];
  return index;
}

bool IsReward(const std::string& slot) {
  try {
    return !Utilities::ParseRegular(slot).empty();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void FortuneWheel::OnCreate() {
  currentRewards = Record().todayRewards;
  // Saved slots are kept only if there is one for each wheel position and all of them parse;
  // otherwise the whole set is drawn again.
  if (currentRewards.size() != rewardDegree.size() || !std::ranges::all_of(currentRewards, IsReward)) {
    Log::Warning("Generate New Fortune Reward!!!");
    GenerateNewRewards();
  }
  EventBus::Subscribe<EventBusData::FortuneWheelRewardData2>(
      EventBusType::LOCALIZE_FORTUNE_WHEEL_REWARD, *this,
      [this](EventBusData::FortuneWheelRewardData2 data) { currentRewards = std::move(data.rewardsStr); });
}

void FortuneWheel::GenerateNewRewards() {
  const int moneyBonus = kMoneyPerRoom * FinishedRooms();
  currentRewards.clear();
  for (const FortuneWheelRewardDataRow& row : FortuneWheelRewardData::Instance().Rows) {
    const RegularData reward = Utilities::ParseRegular(row.item.at(0)).at(0);
    // With 3 finished rooms the bonus is 75, so a money slot of 100 is stored as 175. Other types
    // keep the table's amount.
    const int amount = reward.amount + (reward.type == RegularType::Money ? moneyBonus : 0);
    currentRewards.push_back(fmt::format("{} {}", amount, reward.texture));
  }
  Record().todayRewards = currentRewards;
  SaveManager::SaveGame();
}

double FortuneWheel::GetNextSpinTime() {
  // The wait is 600 seconds: 4 minutes after a spin 360 remain, and after 12 minutes the result is
  // -120.
  return TimeSpan::FromMinutes(SPIN_COOLDOWN).TotalSeconds() -
         (WallClock::LocalNow() - Record().lastSpin).TotalSeconds();
}

int FortuneWheel::CurrentClaimCount() { return Record().claimCount; }

int FortuneWheel::RandomSpinReward() {
  std::vector<int> weights;
  // Row order is also the slot order in GenerateNewRewards, so the index found here fits both.
  for (const auto& row : FortuneWheelRewardData::Instance().Rows) weights.push_back(row.persen);
  return PickByWeight(weights);
}

int FortuneWheel::RandomBoxReward() { return PickByWeight({3, 3, 1}); }

void FortuneWheel::OnSpinComplete() {
  // A full box stops counting, while the wait restarts in either case.
  if (!BoxCanClaim()) ++Record().claimCount;
  Record().lastSpin = WallClock::LocalNow();
  SaveManager::SaveGame();
}

void FortuneWheel::ClaimWheelBox() {
  Record().claimCount = 0;
  SaveManager::SaveGame();
}

void FortuneWheel::ShowSpinWheel() {
  if (wheelController) return;
  wheelController =
      Templates::Instantiate(FortuneWheelController::kTemplate).Require<FortuneWheelController>();
  wheelController->Show();
}

void FortuneWheel::HideSpinWheel() {
  // The reference is emptied before the slide begins, so IsShowingWindow turns false at once and a
  // second call finds nothing to hide.
  if (wheelController) std::exchange(wheelController, {})->Hide();
}

}  // namespace tilenook
