#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "bot/level_bot.h"
#include "engine/core/action.h"
#include "engine/core/maths.h"

namespace tilenook {

class DecorSceneController;
class Driver;
class WindowController;

// Plays the whole game with the driver's finger, from wherever it stands: follows the story, takes every
// reward, buys what it can afford and plays the next level. It reads the game's state, but never changes it
// except by input and by letting time pass.
class Player {
 public:
  explicit Player(Driver& driver);

  // Does the next thing, or waits a moment. Throws when the game has stopped leading anywhere.
  void Act();
  void PlayUntil(const std::function<bool()>& condition);

  // Normal and challenge levels together.
  static int LevelsWon();
  // Over all rooms.
  static int CategoriesOwned();
  // The first room that lacks something; -1 when all are finished.
  static int RoomToFurnish();
  static bool IsHubIdle();
  static bool IsMoveDue();

  bool givesUp = false;  // leaves every level by its pause page
  Action beforeTap;      // not for moves on the board

 private:
  bool TakeTurn();
  void RequireProgress();
  // Taps the first of these objects that a finger can reach, and says whether there was one.
  bool Tap(std::initializer_list<std::string_view> names);
  bool TapAt(Vec2 world);
  // The same, once between two wins.
  bool TapOnce(const std::string& name);

  bool FollowDialogue();
  bool PlayLevel();

  // --- player_hub.cpp
  bool UseHub(const DecorSceneController& hub);
  bool ChooseVariant();
  bool AnswerWindow(const WindowController& window);
  bool EnterName();
  bool WaitForLives();
  bool ChooseRoom();

  Driver& driver;
  LevelBot bot;
  std::set<std::string> triedSinceWin;
  std::set<std::string> eventsPlayed;
  int progress = -1;
  int idleTurns = 0;
  int turnsSinceProgress = 0;
  int roomSearchDrags = 0;  // along the room list, since the player last opened it
};

}  // namespace tilenook
