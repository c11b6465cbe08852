/*
 * Plays the star box through the hub: it is filled by single steps or a grant, opened, paid out
 * and reopened after a restart. Expected values come from the window's texts, the progression
 * singleton and the saved record, so display and bookkeeping are held to each other.
 */
#include "frame/debug/debug_grants.h"
#include "progression/star_box/level_star.h"
#include "progression/star_box/w_open_star_box.h"
#include "support/game/hub_test.h"
#include "ui/kit/parts.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

class StarBoxTest : public HubTest {
 protected:
  void OpenBox() {
    Do("tap star_box");
    Wait(5.5);
  }
};

TEST_F(StarBoxTest, BoxesGrowToACeilingAndAFullOneTakesNoMore) {
  StartReturning();
  LevelStar& stars = LevelStar::Instance();
  std::vector<int> targets;
  // Ten single steps overfill the box whatever its target, so the progress read back is the target
  // itself. The total still counts the surplus: 9 boxes of 10 stars make 90.
  for (int box = 0; box < 9; ++box) {
    for (int star = 0; star < 10; ++star) stars.IncreaseCounter(1);
    targets.push_back(LevelStar::BoxProgress());
    LevelStar::EmptyBox();
  }
  EXPECT_THAT(targets, ElementsAre(3, 3, 4, 5, 6, 7, 7, 7, 7));
  EXPECT_EQ(LevelStar::CurrentStar(), 90);
}

TEST_F(StarBoxTest, ABoxSaysWhatItLacksUntilStarsFlyInAndFillIt) {
  EnterHub(R"({"private": {"h": 1, "i": 2}})");
  TapAndSettle("star_box");
  EXPECT_THAT(Texts(), Contains(HasSubstr("Collect 3 more")));
  TapAndSettle("close");

  DebugGrants::Grant("Star", "5");
  // The old count stays on show while the stars fly. One grant may pass the target: 1 + 5 = 6 in a
  // box of 4.
  EXPECT_THAT(Texts(), Contains("1 / 4"));
  Wait(3);
  EXPECT_THAT(Texts(), Contains("Open"));
  EXPECT_EQ(LevelStar::BoxProgress(), 6);
  EXPECT_FALSE(IsShown("EarnStarAnim(Clone)"));
}

TEST_F(StarBoxTest, PaysWhatItShowsOnceHoweverOftenOkIsPressed) {
  EnterHub(R"({"private": {"e": 0, "f": 0, "h": 3}})");
  OpenBox();
  // Back must not dismiss the opened box; its window is looked up again below.
  Do("back");
  Wait(1);
  auto* window = Windows().GetWindowController<WOpenStarBox>();
  ASSERT_TRUE(window);
  const int money = std::stoi(window->GetNode().GetInChildren<RewardView>()->amount->GetText());
  EXPECT_THAT(money, AllOf(Ge(50), Le(100)));

  Do("tap ok");
  Do("tap ok");
  window->OnButtonClick("ok");
  Wait(1);
  const PrivateData saved = Saved().privateData;
  EXPECT_EQ(saved.totalCoins, money);
  EXPECT_EQ(saved.totalGems, 4);
  EXPECT_EQ(saved.boxTargetLevel, 1);
  EXPECT_THAT(Texts(), Contains("0 / 3"));
}

TEST_F(StarBoxTest, QuittingWithTheBoxOpenLeavesItFull) {
  EarlierRun([&] {
    EnterHub(R"({"private": {"e": 0, "h": 7, "i": 6}})");
    OpenBox();
  });
  Start();
  Do("hub");
  // The first run ended before "ok", so nothing was paid and the box can be opened again.
  EXPECT_EQ(SaveManager::privateData().totalCoins, 0);
  OpenBox();
  const auto rewards = Windows().CurrentActiveWindow()->GetAllInChildren<RewardView>();
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_NE(rewards[1]->icon->sprite, rewards[2]->icon->sprite);
  TapAndSettle("ok");
  EXPECT_THAT(Texts(), Contains("0 / 7"));
}

}  // namespace
}  // namespace tilenook
