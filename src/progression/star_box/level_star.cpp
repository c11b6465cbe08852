/*
 * Keeps the star total and the progress of the current box in the save data, and remembers in
 * memory which star flight is still to be shown. IncreaseCounter sets the flags, and ShowStarAnim
 * uses and clears them.
 */
#include "progression/star_box/level_star.h"

#include <array>

#include "frame/save/save_manager.h"
#include "progression/star_box/earn_star_anim.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// Stars needed by box level; level 6 is the last and repeats.
constexpr std::array kBoxTarget{3, 3, 4, 5, 6, 7, 7};
constexpr int kLastBox = kBoxTarget.size() - 1;

}  // namespace

LevelStar& LevelStar::Instance() {
  static LevelStar stars;
  return stars;
}

int LevelStar::CurrentStar() { return SaveManager::privateData().totalStars; }
int LevelStar::BoxLevel() { return std::clamp(SaveManager::privateData().boxTargetLevel, 0, kLastBox); }
int LevelStar::BoxProgress() { return SaveManager::privateData().starBoxProgress; }
int LevelStar::BoxTarget() { return kBoxTarget[BoxLevel()]; }

void LevelStar::IncreaseCounter(int value) {
  PrivateData& record = SaveManager::privateData();
  previousAmount = record.starBoxProgress;
  // The check comes before the addition, so progress can pass the target: 2 of 3 plus 2 gives 4.
  if (!HasReachedBoxTarget()) {
    record.starBoxProgress += value;
    showEarnedStar = true;
  }
  if (value > 1) showBonusStar = true;
  record.totalStars += value;
}

void LevelStar::EmptyBox() {
  PrivateData& record = SaveManager::privateData();
  // Stars beyond the target are not carried over to the next box.
  record.starBoxProgress = 0;
  record.boxTargetLevel = std::min(BoxLevel() + 1, kLastBox);
}

void LevelStar::ShowStarAnim(Node& effect, Vec2 sourcePos, Vec2 targetPos, Action onComplete) {
  effect.Require<EarnStarAnim>().Play(sourcePos, targetPos, showBonusStar, std::move(onComplete));
  // Cleared when the flight starts, not when it lands, so the same star is not shown twice.
  showEarnedStar = showBonusStar = false;
}

void LevelStar::ShowWindow(Action onComplete) {
  // The window casts its data to Action, so exactly that type must be passed.
  Windows().ShowWindow("Decor/WOpenStarBox", std::move(onComplete));
}

}  // namespace tilenook
