/*
 * Plays short levels in the match scene and checks what surrounds the board: its fit on the
 * screen, tap handling, pages and panels, saved state, leaving a level and sound. A test usually
 * loads a small grid with Poke, acts through driver commands or the scene's assistants, and lets
 * game time pass before it looks. The assistants are reached through static main pointers, so a
 * level has to be running before they are used.
 */
#include "board/scene/match3_scene.h"

#include "board/board_test.h"
#include "board/level/level_data.h"
#include "board/scene/audio_assistant.h"
#include "board/scene/session_assistant.h"
#include "board/scene/ui_assistant.h"
#include "engine/core/frame_time.h"
#include "engine/core/strings.h"
#include "engine/platform/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/canvas.h"
#include "frame/settings.h"
#include "progression/dialogue/dialogue_channels.h"
#include "support/expect_errors.h"
#include "support/sound_log.h"

namespace tilenook::probes {
namespace {

class Match3Scene : public BoardTest {
 protected:
  static std::string Page() { return UIAssistant::main->GetCurrentPage()->name; }

  // A panel that no page of the scene switches.
  static CPanel& AddPanel() {
    return AddLevelPanel(Scene::Find("Canvas")->Child("Safe Area"), "Extra", {}).Require<CPanel>();
  }
};

TEST_F(Match3Scene, TheBoardStaysCentredAndClearOfTheSidePanelsOnEveryScreen) {
  for (const auto [width, height] : {std::pair(9, 9), {12, 4}, {3, 12}}) {
    std::string grid = "grid\n";
    // Cells count from 1, so a row ends where the number divides by the width: for 3 by 12 that is
    // after cells 3, 6 and so on up to 36.
    for (int cell = 1; cell <= width * height; ++cell) grid += cell % width == 0 ? "r\n" : "r ";
    Poke(grid);
    for (const auto [pixelsWide, pixelsHigh] : {std::pair(1024, 768), {1280, 720}, {2520, 1080}}) {
      Screen::SetSize(pixelsWide, pixelsHigh);
      Wait(0.1);
      // A node sits at the centre of its cell, so half a slot more on either side reaches the
      // outer edge of the board.
      const Vec2 halfCell(Project::main->slot_offset / 2);
      const Vec2 low = Driver::PixelOf(At(0, 0).GetNode().Position() - halfCell);
      const Vec2 high = Driver::PixelOf(At(width - 1, height - 1).GetNode().Position() + halfCell);
      // Pixels per canvas unit. The panel width and the 900 below are in canvas units and must be
      // scaled before they are compared with pixels.
      const float unit = Screen::Size().x / Scene::Find("Canvas")->GetRect().Size().x;
      // The sum of two opposite corners is twice the centre, so it equals the screen size when the
      // board is centred. A tolerance of 1 here lets the centre be off by half a pixel.
      EXPECT_LT(glm::distance(low + high, Screen::Size()), 1);
      EXPECT_GT(low.x, kSidePanelWidth * unit);
      // Pixel y grows downwards, so the top edge has the smaller value, and the height below is
      // low.y - high.y.
      EXPECT_GT(high.y, 0);
      EXPECT_GT(std::max(high.x - low.x, low.y - high.y), 900 * unit) << "It uses the room that it has";
    }
  }
}

TEST_F(Match3Scene, TapsReachTheRuleOnlyDuringRegularPlay) {
  Poke("grid\nr g b");
  // A tap while time stands still must be dropped, not kept for later. The move count at the end
  // would show it, since tapping even a lone chip is a move.
  Time::SetScale(0);
  Do("cell 0 0");
  Time::SetScale(1);
  Wait(0.1);

  const Object booster;
  std::vector<int2> clicked;
  ControlAssistant::main->currentMode = ControlAssistant::ControlMode::Click;
  ControlAssistant::main->onClick.Subscribe(booster, [&](Slot& slot) { clicked.push_back(slot.position); });
  // With a dialogue open, a tap gets through only to a cell on the "Unblockable" layer: of cells 1
  // and 2, just the second is heard.
  DialogueChannels::currentDialogueId = 1;
  At(2, 0).GetNode().layer = Layers::FromName("Unblockable");
  Do("cell 1 0");
  Do("cell 2 0");
  DialogueChannels::currentDialogueId = DialogueChannels::kNoDialogue;
  EXPECT_THAT(clicked, testing::ElementsAre(int2{2, 0}));
  EXPECT_EQ(Moves(), 20);
}

TEST_F(Match3Scene, TheBackKeyPausesAndResumesButNotInTheMiddleOfAMove) {
  Poke("grid\nr g b");
  Do("cell 0 0");
  // The move has only just begun, so the key is ignored and the page stays. After Settle the same
  // key works.
  Do("back");
  EXPECT_EQ(Page(), "Field");
  Settle();
  for (const char* page : {"Pause", "Field"}) {
    Do("back");
    Wait(1);
    EXPECT_EQ(Page(), page);
  }
  Settle();
  // Proves that taps work again after the pause: the g goes and only b is left.
  Tap(1, 0);
  EXPECT_EQ(Board(), "_ _ b");
}

TEST_F(Match3Scene, APanelCutShortDoesNotBlockPagesAndTheLossPageWaitsItsTurn) {
  Poke("grid\nr g b");
  CPanel& panel = AddPanel();
  panel.SetVisible(true);
  // The panel is still fading in, and a page change asked for during a panel animation is refused.
  UIAssistant::main->ShowPage("Store");
  EXPECT_EQ(Page(), "Field");
  // Destroying the panel in mid-animation must still give back its share of the static uiAnimation
  // count. If the count stayed above 0, later pages would remain blocked.
  panel.GetNode().Destroy();
  driver->Step();
  EXPECT_EQ(CPanel::uiAnimation, 0);

  AddPanel().SetVisible(true);
  // Unlike ShowPage above, the loss page is not dropped when a panel is moving: it appears once
  // the animation is over.
  SessionAssistant::main->Lose();
  Wait(1);
  EXPECT_EQ(Page(), "Lose");

  AddPanel().SetVisible(true);
  SessionAssistant::main->Continue();
  Wait(1);
  EXPECT_EQ(Page(), "Field");
}

TEST_F(Match3Scene, AFrozenPanelOutlastsPagesThatDoNotListIt) {
  Poke("grid\nr g b");
  UIAssistant::main->FreezPanel("Field", true);
  SessionAssistant::main->PlayNextLevel();
  EXPECT_EQ(Page(), "LevelList");
  // The frozen Field panel stays up although LevelList does not list it, so no hide animation is
  // running at this point.
  EXPECT_EQ(CPanel::uiAnimation, 0) << "Nothing fades out";
  Wait(1);
  EXPECT_EQ(Page(), "Field");

  auto& panel = Scene::Find("Canvas")->Child("Safe Area/Field").Require<CPanel>();
  panel.PlayClip(panel.show);
  // The hide clip starts before the show clip has ended, and even so the node must not end up
  // switched off.
  panel.PlayClip(panel.hide);
  Wait(1);
  EXPECT_TRUE(panel.GetNode().IsActive());
}

TEST_F(Match3Scene, OnlyWithCheatsOnCanALevelBeWonAtOnce) {
  Poke("grid\nr g b");
  // The order matters: with cheats off the call must leave the count at 0, which can only be seen
  // before the level is won.
  for (const bool cheats : {false, true}) {
    Settings::cheatActivate = cheats;
    SessionAssistant::CheatComplete();
    Wait(0.1);
    EXPECT_EQ(SaveManager::publicData().currentLevelPlayed, cheats ? 1 : 0);
  }
}

TEST_F(Match3Scene, QuittingClearsTheLevelAndReturnsToTheHub) {
  Poke("grid\nr g b");
  EXPECT_TRUE(Preferences::HasKey("lastSession"));
  SessionAssistant::main->Quit();
  // A second call while the first is still under way must do no harm.
  SessionAssistant::main->Quit();
  Do("until DecorScene");
  EXPECT_FALSE(Preferences::HasKey("lastSession"));
  EXPECT_EQ(ILiveContent::Count<ILiveContent>(), 0);
  EXPECT_FALSE(SessionInfo::IsPlaying());
}

TEST_F(Match3Scene, ALevelThatCannotBeLoadedReturnsToTheHubWithAMessage) {
  const std::string sound = Compile(WithProbes("grid\nr g b"));
  // The loop below edits this exact text. Were it absent, ReplaceAll would change nothing and a
  // good level would be loaded.
  ASSERT_TRUE(ContainsText(sound, R"(moves_count="20")"));
  options.level = "<session";
  StartReturning();
  for (const char* moves : {"", "9999", "0", "-5"}) {
    // The first pass sets no override and so loads what options.level names; the others load a
    // sound level with a bad move count.
    if (*moves) {
      LevelData::Instance().levelOverride =
          ReplaceAll(sound, R"(moves_count="20")", fmt::format(R"(moves_count="{}")", moves));
    }
    // Made anew in each pass, so that every failed load has to account for one error of its own.
    const ExpectErrors logged(1);
    EXPECT_EQ(driver->Run("level")["ok"], false) << moves;
    Do("until AllScene/WInfo");
    EXPECT_EQ(Scene::CurrentName(), "DecorScene");
    // A level that never started must not cost a life.
    EXPECT_EQ(Saved().privateData.lives, 5) << moves;
    Do("back");
  }
}

TEST_F(Match3Scene, ASoundPlaysOnceForManyChipsAndMutedMusicStaysSilent) {
  Poke("grid\nr g b");
  AudioAssistant& audio = *AudioAssistant::main;
  const SoundLog log;
  // Five requests in one frame make one sound, so ten requests in two bursts give 2. The wait puts
  // the bursts far enough apart to be heard separately.
  for (int burst = 0; burst < 2; ++burst) {
    for (int chip = 0; chip < 5; ++chip) audio.Shot("Sounds/SFX/chip_pop_");
    Wait(0.05);
  }
  EXPECT_EQ(log.played.size(), 2u);

  SaveManager::playerData().muteMusic = true;
  audio.UpdateMuteStatus();
  // The music is started after the mute, so the setting has to hold for new tracks too.
  audio.PlayMusic("Sounds/BGM_Menu");
  Wait(1);
  EXPECT_EQ(audio.MusicLevel(), 0);
}

}  // namespace
}  // namespace tilenook::probes
