#pragma once

#include "decor/decor_manager.h"
#include "decor/decor_scene_controller.h"
#include "support/game/game_test.h"

namespace tilenook {

// Plays the hub, with every dialogue already seen.
class HubTest : public GameTest {
 protected:
  // `changes` are as for StartReturning. `prepare` runs on the title, with the tables loaded.
  void EnterHub(std::string_view changes = "{}", const Action& prepare = {});
  // Taps, and lets the slides and flights that follow come to an end.
  void TapAndSettle(const std::string& name);
  void Buy(const std::string& category, int variant);
  // Taps through conversations and the transformation until the condition holds.
  void TapThroughUntil(const std::function<bool()>& condition);

  // Gives the player variant 1 of all but that many of a room's last categories.
  static void Furnish(int room, int categoriesLeft = 0);
  static DecorSceneController& Hub() { return *Ref(DecorSceneController::Find()); }
  // Whether an active node has that name, or that path: "Parent/Child".
  static bool IsShown(std::string_view path);
  // The sprite that a piece such as "sofa_0" shows; empty when it is hidden.
  static std::string SpriteOf(std::string_view piece);
};

}  // namespace tilenook
