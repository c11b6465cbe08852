#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/singleton.h"

namespace tilenook {

class FortuneWheelController;

// The hub's free spin: its slots, their chances, the wait between spins, and the box that spins fill.
class FortuneWheel : public Singleton<FortuneWheel> {
 public:
  static constexpr int SPIN_COOLDOWN = 10;  // minutes of the device's local clock
  static constexpr int BOX_TARGET = 5;
  static constexpr std::array BOX_REWARD_LIST = {"6 gem", "10 gem", "15 gem"};
  // The wheel's rotation that brings each slot under the pointer.
  static constexpr std::array<float, 8> rewardDegree = {0, 45, 90, 135, 180, 225, 270, 315};

  // Draws the slots from the table. Money slots grow with every finished room. Saves.
  void GenerateNewRewards();

  // In seconds; 0 or less when a spin is free.
  static double GetNextSpinTime();
  static bool WheelCooldownIsOver() { return GetNextSpinTime() <= 0; }
  static int CurrentClaimCount();
  static bool BoxCanClaim() { return CurrentClaimCount() >= BOX_TARGET; }

  // Indices into the slots and into BOX_REWARD_LIST.
  static int RandomSpinReward();
  static int RandomBoxReward();
  // Both save.
  static void OnSpinComplete();
  static void ClaimWheelBox();

  void ShowSpinWheel();
  // The window still slides out afterwards. Does nothing when it is not showing.
  void HideSpinWheel();
  bool IsShowingWindow() const { return static_cast<bool>(wheelController); }

  std::vector<std::string> currentRewards;  // such as "6 gem"
  Ref<FortuneWheelController> wheelController;
  bool hasWatchedAds = false;  // a spin has been granted and has yet to pay

 private:
  void OnCreate() override;
};

}  // namespace tilenook
