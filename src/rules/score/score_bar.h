#pragma once

#include "board/session/session_info.h"

// The running level's score, as a round bar with a star at each threshold.
namespace tilenook {

class Label;

// The score that earns a star; 0 for None.
int StarScore(const LevelDesign& design, StarType star);

// Fills the image on its node on the way to the third star.
class ScoreBar final : public Component {
 public:
  // The whole dial: bar, stars and number.
  static void Build(Node& dial);

  static inline Event<StarType> onStarGet;  // of two stars in one frame, only the higher

 private:
  void OnEnable() override;
  void OnUpdate() override;

  int current = 0;  // the stars announced so far
};

// Stands on the rim of its parent where the bar will be at its star's score.
class ScoreBarNotch final : public Component {
 public:
  explicit ScoreBarNotch(StarType star) : star(star) {}

 private:
  void OnEnable() override;

  StarType star;
};

// Pops up the image on its node when its star is reached.
class ScoreBarStar final : public Component {
 public:
  explicit ScoreBarStar(StarType starType) : starType(starType) {}

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStarGet(StarType star);

  StarType starType;
};

// Rolls the label on its node up to the score.
class ScoreCounter final : public Component {
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Show(float score);

  float current = 0;
};

}  // namespace tilenook
