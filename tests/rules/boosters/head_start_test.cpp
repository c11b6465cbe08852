/*
 * Covers the power-ups that a level can start with: those chosen in the hub, those summoned by
 * name, those earned in quests and those offered for an ad. All are judged by counting named chips
 * on the board, since the places they land on are left open. The routines run on the game's
 * frames, so the tests step the driver until a routine or callback has finished. Quest result
 * views are played on the same canvas.
 */
#include "rules/boosters/head_start.h"

#include "board/level/level_data.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "events/quests/zuvaru_vuvoda.h"
#include "progression/amulets_manager.h"
#include "rules/hud/quest_results.h"
#include "support/game/level_test.h"

namespace tilenook {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Pair;

constexpr const char* kGrid = R"(grid
                                 g b y p c g
                                 b y p c g b
                                 r r CR CR y p)";

class HeadStartTest : public LevelTest {
 protected:
  static int OnBoard(std::string_view name) {
    return ILiveContent::Count<IChip>([&](IChip& chip) { return chip.Name() == name; });
  }
  // A drill may lie either way, so both rocket names are added up.
  static int Drills() { return OnBoard("HorizontalRocket") + OnBoard("VerticalRocket"); }
  static int PowerUps() { return Drills() + OnBoard("Bomb") + OnBoard("BatteryBomb"); }

  void PlayWith(const std::vector<AmuletID>& headStarts, const std::string& source) {
    // The chosen boosters have to be listed before the match scene loads, hence the detour through
    // the hub instead of starting the level directly.
    LevelData::Instance().levelOverride = options.level = Compile(source);
    StartReturning();
    Do("hub");
    for (const AmuletID id : headStarts) LevelData::Instance().usedBoosterID.push_back(&BoosterRow(id));
    Core::Instance().LoadScene(SceneID::Match3Scene);
    Do("until Wait");
  }

  // Steps the game until the routine ends, and fails after the limit of 10 if it hangs.
  void Finish(const RoutineHandle& routine) {
    ASSERT_TRUE(driver->RunUntil([&] { return !routine.IsRunning(); }, 10));
  }
};

TEST_F(HeadStartTest, EachPutsTwoOfItsKindOnPlainChips) {
  PlayWith({AmuletID::DoubleDrill, AmuletID::DoubleBomb, AmuletID::DoubleBattery}, kGrid);
  // Both drills of a pair lie the same way: two of one kind and none of the other.
  EXPECT_THAT(std::pair(OnBoard("HorizontalRocket"), OnBoard("VerticalRocket")),
              AnyOf(Pair(2, 0), Pair(0, 2)));
  EXPECT_EQ(OnBoard("Bomb"), 2);
  EXPECT_EQ(OnBoard("BatteryBomb"), 2);
  EXPECT_EQ(OnBoard("Crate"), 2);
  EXPECT_EQ(LevelData::GetLevelSpendingData(LevelSpendingType::HeadStartBomb), 2);
  // The choice is used up by the start, so it can't be applied again to the next level.
  EXPECT_TRUE(LevelData::Instance().usedBoosterID.empty());
}

TEST_F(HeadStartTest, WhatFindsNoPlainChipIsLeftOut) {
  // The r is the one plain chip here. It takes the first bomb, and the second is dropped rather
  // than replacing the rocket or the crate.
  PlayWith({AmuletID::DoubleBomb}, "grid\nHR CR r");
  EXPECT_EQ(Board(), "HorizontalRocket Crate:1 Bomb");
}

TEST_F(HeadStartTest, SummonedPowerUpsLandWhileTheBoardTakesNoTaps) {
  Play(kGrid);
  bool done = false;
  // An entry is a count and a name, in upper or lower case. "x bomb" has no number and adds
  // nothing, so 1 + 2 = 3 power-ups arrive. The tap made meanwhile must not cost a move.
  HeadStart::main->SummonBooster({"1 drill", "2 Battery", "x bomb"}, [&] { done = true; });
  Do("cell 0 0");
  ASSERT_TRUE(driver->RunUntil([&] { return done; }, 5));
  EXPECT_EQ(Moves(), 20);
  EXPECT_EQ(Drills(), 1);
  EXPECT_EQ(OnBoard("BatteryBomb"), 2);
  EXPECT_EQ(PowerUps(), 3);
}

TEST_F(HeadStartTest, TheJarsGiveTheirStepsRewardsOnlyAtTheStart) {
  Play(kGrid);
  Finish(HeadStart::main->AddHeadStartBooster({.monday = 10}));
  EXPECT_EQ(PowerUps(), 0);

  // The level has already started, so the flag is set again to let the rewards through. Together
  // the two jars then give three bombs, a drill, a battery and 6 moves on top of 20.
  HeadStart::main->firstInit = true;
  Finish(HeadStart::main->AddHeadStartBooster({.monday = 10, .wednesday = 3}));
  EXPECT_EQ(OnBoard("Bomb"), 3);
  EXPECT_EQ(Drills(), 1);
  EXPECT_EQ(OnBoard("BatteryBomb"), 1);
  EXPECT_EQ(Moves(), 26);
  Wait(1);
  EXPECT_FALSE(Scene::Find("Booster Pillow") || Scene::Find("cookie jar"));
}

TEST_F(HeadStartTest, AResultMovesTheQuestsViewsByOneStep) {
  Play(kGrid);
  const Ref<Node> canvas = HeadStart::main->canvas;
  struct Case {
    int step;
    bool won;
    int uncovered;
  };
  // A win uncovers one shelf more and a loss covers one: 0 to 1 and 4 to 3. The ends hold, so a
  // loss at 0 stays at 0 and a win at 10 stays at 10.
  for (const auto [step, won, uncovered] : {Case{0, true, 1}, {4, false, 3}, {0, false, 0}, {10, true, 10}}) {
    Finish(HeadStart::main->StartRoutine(QuestResults::AnimateZuvaruVuvoda(canvas, step, won)));
    auto& bar = *canvas->GetInChildren<ZuvaruVuvoda>();
    const auto isUncovered = [](const Ref<Node>& shelf) {
      // A shelf counts as uncovered when its glass is switched off or has faded out completely.
      const Node& glass = shelf->Child("Glass Front");
      return !glass.IsActive() || glass.Require<Image>().color.a == 0;
    };
    EXPECT_EQ(std::ranges::count_if(bar.boostersContainers, isUncovered), uncovered);
    // Removed at once, so that the lookup in the next round finds the new bar and not this one.
    bar.GetNode().DestroyNow();
  }
  Finish(HeadStart::main->StartRoutine(QuestResults::AnimateDaruvezIdadidero(canvas, 1)));
  EXPECT_THAT(Texts(), Contains("2 / 3"));
}

class AdOfferTest : public HeadStartTest {
 protected:
  bool IsOfferedAtFiveMoves(bool ads, int levelsWon) {
    options.ads = ads;
    record = fmt::format(R"({{"public": {{"b": {}}}}})", levelsWon);
    // Six moves, so the single tap below brings the count to five, where the offer is due. It must
    // not be there before that.
    Play("moves 6\ngrid\ng g b y p\nr r p c b");
    // Newcomers count as spenders, who get no offer.
    Core::Instance().organicPlayer = false;
    SaveManager::publicData().roomUnlocked.at(1) = true;
    EXPECT_FALSE(Scene::Find("booster_ad"));
    Tap(0, 0);
    return Scene::Find("booster_ad") != nullptr;
  }
};

TEST_F(AdOfferTest, PaysTwoPowerUpsOnce) {
  ASSERT_TRUE(IsOfferedAtFiveMoves(true, 27));
  Do("tap booster_ad");
  Wait(4);
  EXPECT_EQ(PowerUps(), 2);
  // The board must be back to waiting for a move, and the offer gone so that it can't pay twice.
  EXPECT_EQ(SessionInfo::Mode(), PlayingMode::Wait);
  EXPECT_FALSE(Scene::Find("booster_ad"));
}

TEST_F(AdOfferTest, NeedsAnAdService) { EXPECT_FALSE(IsOfferedAtFiveMoves(false, 27)); }
// One level fewer than in the paying case, with the ad service present: the limit lies between 26
// and 27 levels won.
TEST_F(AdOfferTest, IsNotMadeToBeginners) { EXPECT_FALSE(IsOfferedAtFiveMoves(true, 26)); }

}  // namespace
}  // namespace tilenook
