#pragma once

#include <array>

#include "board/session/session_info.h"
#include "engine/render/sprite.h"

// Pictures of the stars that a score has earned. Each looks once, when it is enabled.
namespace tilenook {

// Judges the running level's score, or the profile's best for the selected level.
class StarJudge : public Component {
 public:
  bool GetStar(StarType star) const;

  bool fromCurrentScore = true;
};

// Shows the image on its node when its star is reached.
class StarImageActivator final : public StarJudge {
 public:
  explicit StarImageActivator(StarType starType) : starType(starType) {}

  StarType starType;

 private:
  void OnEnable() override;
};

// Shows a node for each star that is reached.
class ScoreStar final : public StarJudge {
 public:
  std::array<Ref<Node>, 3> stars;

 private:
  void OnEnable() override;
};

// Gives the image or sprite on its node the picture for the profile's best result in a level.
class ScoreStarFromMemory final : public Component {
 public:
  // The thresholds that the best score is above; meeting one is not enough here.
  static int HowManyStars(int level);

  std::array<SpriteRef, 3> pictures;  // for one, two and three stars
  int level = 0;

 private:
  void OnEnable() override;
};

}  // namespace tilenook
