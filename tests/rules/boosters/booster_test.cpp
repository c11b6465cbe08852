/*
 * Plays boosters on a small fixed board and compares the board's text, the stock, the gems and the
 * moves before and after. A booster is picked with its button and then aimed at a cell; pressing
 * the button again puts it back. With an empty stock the same button leads to the store, and from
 * there possibly to an ad offer. Many cases end by making an ordinary move, which shows that the
 * level was not left stuck in booster mode or paused.
 */
#include "board/kit/content.h"
#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "progression/amulets_manager.h"
#include "rules/boosters/booster_assistant.h"
#include "rules/boosters/booster_panel.h"
#include "rules/boosters/extra_moves_booster.h"
#include "rules/boosters/start_controls.h"
#include "rules/boosters/tool_boosters.h"
#include "rules/boosters/w_buy_boosters.h"
#include "services/localisation/localization_assistant.h"
#include "support/game/level_test.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Rows are written from the top, so y = 0 is the last one: the crate stands at (2, 1) and the pair
// of r at (4, 0) and (5, 0). A dash is a place without a cell.
constexpr const char* kGrid = R"(grid
                                 g b y   - c c
                                 b y CR2 - p p
                                 y - b   - r r)";
// The same board as Board() prints it, with rows parted by slashes and CR2 written as Crate:2.
constexpr const char* kUntouched = "g b y - c c / b y Crate:2 - p p / y - b - r r";

class BoosterTest : public LevelTest {
 protected:
  void Begin(int levelsWon = 30, int stock = 4, int gems = 0, const char* grid = kGrid) {
    // Doubled braces are fmt's escape for literal ones. The stock goes to the first four items of
    // the list, and the other three start at 0.
    record =
        fmt::format(R"({{"public": {{"b": {0}}}, "private": {{"f": {1}, "y": [{2},{2},{2},{2},0,0,0]}}}})",
                    levelsWon, gems, stock);
    Play(grid);
  }

  // The pause lets the panel or window finish reacting before the next command.
  void Press(const std::string& button) {
    Do("tap " + button);
    Wait(0.6);
  }

  void Use(const std::string& booster, int x, int y) {
    Press(booster);
    Tap(x, y);
  }

  static int Owned(AmuletID id) { return Saved().privateData.currentAmulet.at(static_cast<size_t>(id)); }
  static int Gems() { return SaveManager::privateData().totalGems; }

  // Spends a move on the pair of r in the bottom right corner, so whatever a test does before this
  // must leave that pair in place.
  void ExpectPlayable() {
    Settle();
    const int moves = Moves();
    Tap(4, 0);
    EXPECT_EQ(Moves(), moves - 1);
  }
};

struct Job {
  const char* booster;
  AmuletID item;
  int2 cell;
  const char* board;
};

// Gives the parameterized tests their names, such as Hammer, through PrintToStringParamName.
void PrintTo(const Job& job, std::ostream* out) { *out << job.booster; }

class ToolTest : public BoosterTest, public testing::WithParamInterface<Job> {};

TEST_P(ToolTest, HitsItsCellsForOneOfTheStockAndNoMove) {
  Begin();
  Use(GetParam().booster, GetParam().cell.x, GetParam().cell.y);
  EXPECT_EQ(Board(), GetParam().board);
  EXPECT_EQ(Owned(GetParam().item), 3);
  EXPECT_THAT(Texts(), Contains("3"));
  EXPECT_EQ(Moves(), 20);
  ExpectPlayable();
}

// The hammer takes one layer off the crate, 2 to 1. The saw at (1, 2) clears the top row right
// across the gap. The scraper at (2, 0) works up column 2, removing two chips and one layer of the
// crate between them.
INSTANTIATE_TEST_SUITE_P(
    , ToolTest,
    testing::Values(
        Job{"Hammer", AmuletID::Hammer, {2, 1}, "g b y - c c / b y Crate:1 - p p / y - b - r r"},
        Job{"Saw", AmuletID::Saw, {1, 2}, "_ _ _ - _ _ / b y Crate:2 - p p / y - b - r r"},
        Job{"Scraper", AmuletID::Scraper, {2, 0}, "g b _ - c c / b y Crate:1 - p p / y - _ - r r"}),
    testing::PrintToStringParamName());

TEST_F(BoosterTest, TheShuffleMovesTheChipsAndLosesNone) {
  Begin();
  Use("Shuffle", 0, 0);
  EXPECT_NE(Board(), kUntouched);
  // Compares the two texts as bags of characters, so places don't matter but a lost or added chip
  // does. The crate is checked apart, as it must not move.
  EXPECT_TRUE(std::ranges::is_permutation(Board(), std::string(kUntouched)));
  EXPECT_EQ(At(2, 1).chip->Name(), "Crate");
  // Each chip must have come to rest on its cell, not merely belong to it.
  for (const Ref<Slot>& cell : Slot::all)
    EXPECT_LT(glm::length(cell->chip->GetNode().LocalPosition()), 0.01f);
  EXPECT_EQ(Owned(AmuletID::Shuffle), 3);
}

TEST_F(BoosterTest, ABoosterCanWinTheLevel) {
  // Breaking the one crate meets the goal, so the hit itself must trigger the win without a move
  // being made.
  Begin(30, 4, 0, "goal Crate all\ngrid\nr r CR");
  Use("Hammer", 2, 0);
  EXPECT_EQ(SaveManager::publicData().currentLevelPlayed, 31);
}

TEST_F(BoosterTest, TheHammerIsLockedOnLevelSeven) {
  // Six levels won means that level seven is being played, one short of the unlock. The stock is
  // there, so the lock alone holds the hammer back.
  Begin(6);
  Press("Hammer");
  EXPECT_THAT(Texts(), Contains("Unlocks at level 8"));
  ExpectPlayable();
  EXPECT_EQ(Owned(AmuletID::Hammer), 4);
}

TEST_F(BoosterTest, CancellingSpendsNothingButComesTooLateOnceACellIsTapped) {
  Begin(7);
  Press("Hammer");
  EXPECT_THAT(Texts(), Contains("Tap a tile to destroy it"));
  Press("Hammer");
  Settle();
  EXPECT_EQ(Board(), kUntouched);
  EXPECT_EQ(Owned(AmuletID::Hammer), 4);

  Press("Hammer");
  // After the cell is tapped, the second press comes 0.3 seconds into the strike and can no longer
  // cancel it: the chip goes and one hammer is spent.
  Do("cell 0 2");
  Wait(0.3);
  Press("Hammer");
  Settle();
  EXPECT_FALSE(At(0, 2).chip);
  EXPECT_EQ(Owned(AmuletID::Hammer), 3);
  ExpectPlayable();
}

TEST_F(BoosterTest, HastyTapsAndTheBackKeyLeaveALevelThatGoesOn) {
  Begin();
  for (const char* command : {"tap Saw", "tap Saw", "back", "tap Hammer", "tap Scraper", "back", "tap Saw"}) {
    driver->Run(command);
  }
  Wait(1);
  // Where the taps leave the game depends on which of them were accepted. Any booster still in
  // hand is put back and a pause is ended, so the board can be judged from ordinary play.
  if (BoosterAssistant::main->currentLogic) Press(BoosterAssistant::main->currentLogic->ItemName());
  if (SessionAssistant::main->paused) Do("back");
  Wait(1);
  EXPECT_EQ(Board(), kUntouched);
  ExpectPlayable();
}

// As when a window and the back key both resume play, and the second has to wait for a page to fade.
TEST_F(BoosterTest, ALateResumeLeavesTheBoardToTheBoosterInHand) {
  Begin();
  Press("Hammer");
  // Resuming while the hammer is in hand must not end its turn: the next press still has to put it
  // back and remove the booster object.
  SessionAssistant::main->Continue();
  Wait(2);
  Press("Hammer");
  EXPECT_EQ(Scene::FindComponent<IBooster>(), nullptr);
  ExpectPlayable();
}

TEST_F(BoosterTest, TheStoreSellsOnePackForItsPriceAndResumesPlay) {
  Begin(30, 0, 50);
  Press("Saw");
  // A pack of three saws costs 25 of the 50 gems. The second tap follows at once, while the window
  // may still be closing, and must not buy another pack.
  Do("tap buy");
  driver->Run("tap buy");
  Wait(1);
  EXPECT_EQ(Gems(), 25);
  EXPECT_EQ(Owned(AmuletID::Saw), 3);

  Press("Shuffle");
  Press("buy");
  EXPECT_EQ(Gems(), 25) << "30 gems are more than is left";
  Do("back");
  Wait(1);

  Press("Hammer");
  Press("close");
  EXPECT_THAT(Windows().OpenWindowPaths(), IsEmpty()) << "no ad service, no offer";
  Use("Saw", 0, 2);
  EXPECT_EQ(Owned(AmuletID::Saw), 2);
  ExpectPlayable();
}

TEST_F(BoosterTest, DecliningTheHammerBringsOneForAnAd) {
  options.ads = true;
  // With no stock and no gems, declining the store is the way to the ad offer, which gives a
  // single hammer.
  Begin(30, 0);
  Press("Hammer");
  Do("back");
  Do("until Decor/WBuyBoosters");
  Press("WBuyBoosters/Frame/buy");
  Wait(1);
  EXPECT_EQ(Owned(AmuletID::Hammer), 1);
  EXPECT_THAT(Windows().OpenWindowPaths(), IsEmpty());
  ExpectPlayable();
}

// A language, as the device names it, and how the ad offer for a hammer reads in it.
class HammerAdOffer : public BoosterTest,
                      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(HammerAdOffer, ReadsAsItsLanguageWritesIt) {
  options.ads = true;
  options.language = GetParam().first;
  Begin(30, 0);
  Press("Hammer");
  Do("back");
  Do("until Decor/WBuyBoosters");
  EXPECT_THAT(Texts(), testing::Contains(GetParam().second));
}

// The tests are named after the language code alone, because GoogleTest allows no spaces or
// punctuation in a test name.
INSTANTIATE_TEST_SUITE_P(Languages, HammerAdOffer,
                         testing::Values(std::pair{"en", "Watch a short ad for a free Hammer?"},
                                         std::pair{"tr",
                                                   "Kısa bir reklam karşılığında bedava Çekiç ister misin?"},
                                         std::pair{"de", "Kurzes Video ansehen und gratis Hammer bekommen?"}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(BoosterTest, TheWindowClosesItselfInTheHub) {
  StartReturning(R"({"private": {"f": 20}})");
  Do("hub");
  int closed = 0;
  // The first round closes the window without paying; the second spends the 20 gems on a pack. The
  // close action must run in both, which makes 2.
  for (const char* button : {"close", "buy"}) {
    Windows().ShowWindow(WBuyBoosters::kPath, BuyBoosterData{.dataRow = &BoosterRow(AmuletID::DoubleBomb),
                                                             .closeAction = [&] { ++closed; }});
    Do("until Decor/WBuyBoosters");
    Press(button);
    EXPECT_THAT(Windows().OpenWindowPaths(), IsEmpty());
  }
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(Owned(AmuletID::DoubleBomb), 6);
}

TEST_F(BoosterTest, TheKeyTableHasEveryBoostersTexts) {
  Begin();
  for (const std::string& key : BoosterAssistant::RequriedLocalizationKeys()) {
    // A key without a text is returned as it is, so getting the key back means that its text is
    // missing.
    EXPECT_NE((*LocalizationAssistant::main)[key], key);
  }
  EXPECT_EQ(Content::GetPrefab<IBooster>("GloveBooster")->FirstMessage(), "Tap a tile to destroy it");
}

TEST_F(BoosterTest, TheStartControlsConfirmTheBoostersAndStartAgainOnlyWhileNoPanelMoves) {
  Begin();
  const int moves = Moves();
  Tap(4, 0);
  Settle();
  BoosterMenu::StartLevel();
  EXPECT_TRUE(SessionInfo::current->boosterSelected);

  // While a panel is moving the start button is ignored, so the spent move stays spent. Once the
  // value is 0 the same click restarts the level with its full moves.
  CPanel::uiAnimation = 1;
  StartLevelButton::OnClick();
  EXPECT_EQ(Moves(), moves - 1);
  CPanel::uiAnimation = 0;
  StartLevelButton::OnClick();
  Settle();
  EXPECT_EQ(Moves(), moves);
}

TEST_F(BoosterTest, ARollerHitsThreeRowsAndExtraMovesNeedNoTarget) {
  // Registers bare prefabs under test names, so the two boosters can be fetched and put in hand
  // without a button.
  options.configure = [] {
    Content::Register(
        {{"Roller",
          [](Node& node) { node.Add<PaintRollerBooster>().anim = node.AddChild("Anim").Add<ClipPlayer>(); }},
         {"Moves", [](Node& node) { node.Add<ExtraMovesBooster>(); }}});
  };
  Begin();
  EXPECT_EQ(BoosterPanel::main->allButtons.size(), 5) << "single-use boosters belong to another panel";

  Level().mBooster = Content::GetPrefab<IBooster>("Roller");
  Wait(0.6);
  // The roller covers the tapped row and its neighbours, here rows 3, 2 and 1. Row 3 lies off the
  // board, so two rows are hit and the bottom one stays.
  Tap(0, 2);
  EXPECT_EQ(Board(), "_ _ _ - _ _ / _ _ Crate:1 - _ _ / y - b - r r");

  // No cell is tapped: the booster acts by itself and raises the moves from 20 to 25.
  Level().mBooster = Content::GetPrefab<IBooster>("Moves");
  Settle();
  EXPECT_EQ(Moves(), 25);
}

TEST_F(BoosterTest, TheTutorialHandsOverAHammerThatCannotBePutBack) {
  StartReturning(R"({"public": {"b": 7}})");
  Core::Instance().LoadScene(SceneID::Match3Scene);
  Do("until TutorialItem");
  for (int tap = 0; tap < 2; ++tap) {
    Wait(2);
    Do("tap 640 360");
  }
  Wait(2);
  EXPECT_FALSE(Scene::Find("TutorialItem"));
  EXPECT_THAT(Texts(), Contains("5"));

  Press("Hammer");
  // Outside the tutorial this second press would put the hammer back; here the mode must stay
  // Booster. The strike then takes the stock from 5 to 4 and ends the dialogue.
  driver->Run("tap Hammer");
  Wait(1);
  EXPECT_EQ(SessionInfo::Mode(), PlayingMode::Booster);
  Tap(4, 4);
  EXPECT_EQ(Do("state")["dialogue"], -1);
  EXPECT_EQ(Owned(AmuletID::Hammer), 4);
  EXPECT_TRUE(Do("tap Hammer")["tappable"]);
}

}  // namespace
}  // namespace tilenook
