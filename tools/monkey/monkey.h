#pragma once

#include <map>

#include "monkey/finger.h"

namespace tilenook {

// Gives the game random input. Most of it is aimed at what reacts, so that it gets deep into the game.
class Monkey {
 public:
  Monkey(Driver& driver, Random& random);

  // One input, and a wait that is mostly too short for the game to come to rest.
  void Act();

 private:
  bool PressOn();
  void FollowHabit();
  Target Aim();
  int PickJump();
  bool MayTap(const Node& node);
  void Linger();

  void Tap();
  void DoubleTap();
  void TapAnywhere();
  void Play();
  void Drag();
  void Hold();
  void Scroll();
  void Back();
  void Type();
  void Resize();
  void Pause();
  void SetClock();

  Driver& driver;
  Random& random;
  Finger finger;
  std::map<std::string, int> timesAimedAt;
  int farthestJump;           // of the clock, in seconds
  bool isKeen = false;        // on getting ahead in the game
  bool foundNothing = false;  // to aim at, as while a scene loads
};

}  // namespace tilenook
