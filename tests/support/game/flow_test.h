#pragma once

#include "engine/scene/scene.h"
#include "support/game/level_test.h"
#include "ui/windows/window_manager.h"

namespace tilenook {

// For the windows around a level.
class FlowTest : public LevelTest {
 protected:
  using Paths = std::vector<std::string>;

  // One move, and a goal that it does not meet.
  static constexpr std::string_view kLostLevel = R"(moves 1
      spawn 0 1 2 3 4 5 6 7
      grid
      b b g y p c g y - CR
      b b y p c g y p - -
      g y p c g y p c - -
      r r c g y p c g - -)";

  // Won by a tap on the bottom left cell.
  static constexpr std::string_view kWonLevel = "goal Crate all\ngrid\nb b g\nr r CR";

  // Taps, and gives windows and pages the time to come and go.
  void Press(const std::string& name) {
    ASSERT_TRUE(Do("tap " + name)["tappable"].get<bool>()) << name;
    Wait(0.6);
  }

  // As an impatient finger does: the second tap lands on whatever is there by then.
  void PressTwice(const std::string& name) {
    Vec2 pixel;
    Scene::Top().Visit([&](Node& node) {
      if (node.Path().ends_with("/" + name)) pixel = Driver::PixelOf(node.Position());
    });
    ASSERT_NE(pixel, Vec2{}) << name;
    driver->Tap(pixel);
    driver->Tap(pixel);
    Wait(0.6);
  }

  void Back() {
    Do("back");
    Wait(0.6);
  }

  // Makes the last move, whatever is left of them, and waits for the page "Lose".
  void RunOutOfMoves() {
    Level().design.movesCount = 1;
    ASSERT_FALSE(Do("autoplay")["won"].get<bool>());
    Do("until Lose");
    Wait(1);
  }

  void AwaitScene(const std::string& name) {
    Do("until " + name);
    ASSERT_TRUE(driver->RunUntil([] { return !Core::Instance().isLoadingScene; }, 30));
    if (name != "DecorScene") Do("until Wait");
    Wait(1);
  }

  // Gets past whatever the hub has to say first.
  void DismissPopUps() {
    for (int i = 0; i < 8; ++i) {
      Windows().CloseAllWindow();
      Wait(0.5);
    }
  }

  static Paths OpenWindows() { return Windows().OpenWindowPaths(); }
  static PrivateData& Own() { return SaveManager::privateData(); }
};

}  // namespace tilenook
