#pragma once

#include "engine/scene/node.h"

namespace tilenook {

// The stars won in levels, and the box that they fill. Each box needs more than the last, up to a ceiling.
class LevelStar {
 public:
  static LevelStar& Instance();

  // A full box takes no more, but the total still grows. The caller saves.
  void IncreaseCounter(int value);
  // Moves on to the next box. The caller saves.
  static void EmptyBox();

  static int CurrentStar();
  static int BoxLevel();
  static int BoxProgress();
  static int BoxTarget();
  static bool HasReachedBoxTarget() { return BoxProgress() >= BoxTarget(); }

  // A star has gone into the box, and the player has not seen it fly there.
  bool ShouldShowStarAnim() const { return showEarnedStar; }
  // `effect` is a copy of "Effects/EarnStarAnim"; the positions are in the world.
  void ShowStarAnim(Node& effect, Vec2 sourcePos, Vec2 targetPos, Action onComplete);
  // Opens the box. The action runs once its window has closed.
  static void ShowWindow(Action onComplete = {});

  int previousAmount = 0;  // what the box shows until the star has landed

 private:
  bool showEarnedStar = false;
  bool showBonusStar = false;
};

}  // namespace tilenook
