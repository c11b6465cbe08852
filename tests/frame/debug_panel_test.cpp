/*
 * Drives the debug panel through the running game by sending text commands to the test driver,
 * then judges the outcome by the saved record, static settings, the log overlay and the texts on
 * screen. StartAndOpen has to mark the build as a debug one before the game starts, and Grant
 * relies on the panel being open already. Tests that need the panel again later call Open for it.
 */
#include "frame/debug/debug_panel.h"

#include <thread>

#include "engine/core/lists.h"
#include "engine/scene/scene.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "frame/debug/debug_panel_controller.h"
#include "frame/debug/log_overlay.h"
#include "frame/settings.h"
#include "progression/star_box/level_star.h"
#include "support/expect_errors.h"
#include "support/game/game_test.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::HasSubstr;

class DebugPanelTest : public GameTest {
 protected:
  void StartAndOpen() {
    Core::isDebugBuild = true;
    StartReturning(R"({"private": {"e": 0}})");
    Open();
  }
  void Open() {
    Do("tap toggle");
    Wait(0.6);
  }
  void Grant(const std::string& kind, const std::string& typed) {
    auto& kinds = Scene::Find("Kind")->Require<Dropdown>();
    // The kind is looked up by its label, so reordering the dropdown does not break the tests.
    kinds.SetValue(IndexOf(kinds.Options(), kind));
    // With no amount typed the field is left alone and the panel's own amount counts: Money
    // granted this way ends at 1000 coins.
    if (!typed.empty()) {
      Do("tap Amount");
      Do("type " + typed);
    }
    Do("tap add");
  }
};

TEST_F(DebugPanelTest, StaysHiddenInAReleaseBuildButKeepsABoundedLog) {
  StartReturning();
  EXPECT_EQ(Scene::Find("Debug Panel"), nullptr);
  // 300 lines go in and 200 must remain, so the overlay drops the surplus even though the panel
  // itself does not exist.
  for (int i = 0; i < 300; ++i) Log::Info(std::string(95, 'x'));
  driver->Step();
  EXPECT_EQ(Core::Instance().debugPanelController->overlay->Entries().size(), 200);
}

TEST_F(DebugPanelTest, GrantsAndShiftsTheClock) {
  StartAndOpen();
  Grant("Money", "");
  Grant("gem", "7");
  Grant("inf_bomb", "nonsense");
  Grant("inf_drill", "30");
  Grant("iap", "monthly_pass");
  Grant("points", "5");
  Grant("hour", "3");
  EXPECT_EQ(Saved().privateData.totalCoins, 1000);
  EXPECT_EQ(Saved().privateData.totalGems, 7);
  // The record starts with 40 points and the typed 5 counts threefold, which gives 55.
  EXPECT_EQ(Saved().privateData.totalPoints, 40 + 3 * 5);

  // One minute of slack covers the time the later taps take. The bomb was granted with an amount
  // that is no number, so its end date must still lie in the past.
  EXPECT_GT(Saved().privateData.infiniteDrillEndDate, options.clock->AddMinutes(29));
  EXPECT_LT(Saved().privateData.infiniteBombEndDate, *options.clock);

  Do("tap cheat_date");
  Wait(1.1);
  EXPECT_THAT(Texts(), Contains(HasSubstr("Diff = 3 Hour")));
  Do("tap reset_cheat_date");
  EXPECT_EQ(Saved().addedTime, 0);
}

TEST_F(DebugPanelTest, SwitchesAndAddedActionsWork) {
  StartAndOpen();
  int calls = 0;
  DebugPanel::AddDelegate("Poke", Forever(), [&] { ++calls; });
  // A frame passes before the tap, so that the added button can appear.
  driver->Step();
  Do("tap Poke");
  Do("tap Tutorials");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Settings::showTutorials);

  Wait(0.6);
  Open();
  Do("tap fps");
  Wait(0.6);
  EXPECT_THAT(Texts(), Contains("60 FPS"));
}

TEST_F(DebugPanelTest, GivesStarsInTheHubAndEndsALevelEitherWay) {
  StartAndOpen();
  Do("tap level_complete");  // there is none to complete
  Do("tap close");
  Do("hub");
  Open();
  Grant("gem", "12");
  Grant("Star", "");
  EXPECT_GE(LevelStar::CurrentStar(), 100);
  Wait(4);

  Do("level");
  Do("tap Add a bomb");
  Do("tap Fail the level");
  Do("until Lose");
  Wait(1);
  Do("tap toggle");
  Wait(0.6);
  Do("tap Frame/play");
  Do("until Wait");
  Open();
  Do("tap level_complete");
  // Polls up to a limit of 120 instead of waiting a fixed time, because the level ends some while
  // after the tap.
  EXPECT_TRUE(driver->RunUntil([] { return SaveManager::publicData().currentLevelPlayed == 1; }, 120));
}

TEST_F(DebugPanelTest, AnErrorFromAnyThreadBringsUpTheLogAndShowsLiterally) {
  StartAndOpen();
  const ExpectErrors errors(1);
  // Joining the thread first makes sure the error is logged before the next command runs.
  std::thread([] { Log::Error("<color=blue>boom"); }).join();
  // Run returns the answer for inspection; the logged error turns its "ok" to false.
  EXPECT_EQ(driver->Run("wait 0.6")["ok"], false);
  EXPECT_THAT(Texts(), Contains(HasSubstr("ERROR!: <color=blue>boom")));
}

}  // namespace
}  // namespace tilenook
