#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/level/level_design.h"
#include "frame/build_config.h"

namespace tilenook {

struct BoosterDataRow;

enum class LevelSpendingType {
  Gem,
  HeadStartBooster,
  Booster,
  AddMoveAds,
  HammerAds,
  InterstitialAds,
  HeadStartDrill,
  HeadStartBomb,
  HeadStartBattery,
  BonusDrill,
  BonusBomb,
  BonusBattery,
  GenerateDrill,
  GenerateBomb,
  GenerateBattery,
  HeadstartBoosterAds,
};

// Finds the level to play, and keeps what the game knows about it from one scene to the next.
class LevelData {
 public:
  static LevelData& Instance();

  // Both throw when the level is missing or invalid. `playerLevel` counts from 0.
  static LevelDesign ParseDesign(XmlElement session);
  LevelDesign LoadLevel(int playerLevel, bool challengingMode) const;
  // The normal level of that number, counting from 1, or none.
  std::optional<LevelDesign> GetDesign(int number) const;

  void Init(BuildConfig details) { levelDetails = std::move(details); }
  int CurrentLevelCount() const { return levelDetails.levelCount; }
  // From then on, normal levels are replayed as challenges.
  bool HasPassedNormalLeveling() const;
  bool IsNormalLevel() const { return currentLevelType == LevelType::Normal; }
  // "Level 12", "Challenge 3" and so on, in the player's language.
  std::string Title() const { return Title(currentLevelType); }
  std::string Title(LevelType type) const;

  // How much help the player gets after repeated failures.
  int GetHelperLevel() const;
  // At every third failure, the dearest head-start booster that the player owns; otherwise null.
  const BoosterDataRow* CheckUseBoosterOffer() const;

  static void ResetLevelSpendingData();
  static void AddLevelSpendingData(LevelSpendingType type, int amount);
  static int GetLevelSpendingData(LevelSpendingType type);

  LevelType currentLevelType = LevelType::Normal;
  int currentLevelFailCount = 0;
  std::vector<const BoosterDataRow*> usedBoosterID;  // waiting to be placed on the board
  std::optional<std::string> levelOverride;          // for tools: the file served for every normal level

 private:
  std::string ReadFile(int number) const;

  BuildConfig levelDetails;
};

}  // namespace tilenook
