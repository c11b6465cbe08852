/*
 * Spins the fortune wheel in a running game and checks odds, payment, cooldown and the box that
 * fills with spins. OpenWheel gives each slot its own amount of money, so the gain, the label
 * under the pointer and the chosen slot can be compared with one another. Other tests drive the
 * motor alone or ask for random slots directly. The clock is moved with skip commands, so the
 * order of skips and waits is part of each case.
 */
#include "events/wheel/fortune_wheel.h"

#include <fmt/format.h>

#include "engine/core/lists.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene.h"
#include "events/wheel/fortune_wheel_controller.h"
#include "events/wheel/spinning_wheel.h"
#include "frame/rewards/regular_items.h"
#include "frame/settings.h"
#include "progression/game_status.h"
#include "support/game/hub_test.h"
#include "support/sound_log.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;

class FortuneWheelTest : public HubTest {
 protected:
  static FortuneWheel& Wheel() { return FortuneWheel::Instance(); }
  static FortuneWheelData& Record() { return SaveManager::privateData().fortuneWheelData; }
  static double Owned(std::string_view reward) {
    return Utilities::GetRegularOwned(Utilities::ParseRegular(reward).at(0));
  }

  // With slots of 101 to 108 money, so that a payment names its slot.
  void OpenWheel(int spinsInBox) {
    EnterHub(
        fmt::format(R"({{"public": {{"b": 15}}, "private": {{"aj": {{"a": {}, "c": ["101 money", "102 money",
        "103 money", "104 money", "105 money", "106 money", "107 money", "108 money"]}}}}}})",
                    spinsInBox));
    // Pop-ups of the hub would cover the wheel's button.
    Windows().CloseAllWindow();
    TapAndSettle("spinwheel");
  }
  void AwaitSpin() {
    ASSERT_TRUE(driver->RunUntil([] { return !Wheel().wheelController->isSpinning; }, 20));
  }
  static std::string AmountUnderPointer() {
    const auto slots = Scene::Find("Disc")->Children();
    // The pointer sits above the disc, so the highest slot is the winner. Its x must match the
    // centre of the disc, or the wheel stopped between two slots.
    const Node* top = std::ranges::max(slots, {}, [](const Node* slot) { return slot->Position().y; });
    EXPECT_NEAR(top->Position().x, Scene::Find("Disc")->Position().x, 0.005);
    return top->Child("Amount").Require<Label>().GetText();
  }
};

class WheelOnEachClock : public FortuneWheelTest, public testing::WithParamInterface<std::string> {
 protected:
  WheelOnEachClock() {
    options.configure = [] { Settings::timeSource = GetParam(); };
  }
};
INSTANTIATE_TEST_SUITE_P(Source, WheelOnEachClock, testing::Values("device", "none"),
                         [](auto info) { return info.param; });

TEST_P(WheelOnEachClock, ASpinAcrossMidnightPaysTheSlotShownOnceAndThenMakesThePlayerWait) {
  options.clock = DateTime(2030, 1, 8, 23, 50);
  OpenWheel(0);
  // Stops three seconds before midnight, so that the spin starts on one day and ends on the next.
  Do(fmt::format("skip {}", (DateTime(2030, 1, 9) - WallClock::UtcNow()).TotalSeconds() - 3));
  const double money = Owned("1 money");
  // While the wheel turns, further taps, back and close must neither start a second spin nor shut
  // the window.
  for (const char* command : {"tap spin", "tap spin", "back", "tap close", "wait 1", "tap spin"}) Do(command);
  FortuneWheelController::Stop();
  EXPECT_TRUE(Wheel().hasWatchedAds);
  AwaitSpin();
  EXPECT_FALSE(Wheel().hasWatchedAds);
  Wait(20);
  EXPECT_EQ(AmountUnderPointer(), fmt::format("{}", Owned("1 money") - money));
  // The new day has replaced the stored list, yet the payment above was still that of the slot the
  // player saw.
  EXPECT_EQ(Saved().privateData.fortuneWheelData.todayRewards.at(0), "6 gem");
  EXPECT_EQ(Saved().privateData.fortuneWheelData.claimCount, 1);
  EXPECT_EQ(GameStatus::Instance().CurrentSessionStatus().at(Status::spin_fortune_wheel), 1);

  Do("tap spin");
  EXPECT_FALSE(Wheel().wheelController->isSpinning);
  Do("tap close");
  Do("tap close");
  Wait(1);
  EXPECT_FALSE(IsShown("Disc"));
  EXPECT_NEAR(FortuneWheel::GetNextSpinTime(), 578, 2);
  EXPECT_THAT(Texts(), testing::Not(Contains("Spin")));
  Do("skip 580");
  Wait(1);
  EXPECT_THAT(Texts(), Contains("Spin"));
}

TEST_F(FortuneWheelTest, TheMotorAloneBringsEverySlotUnderThePointer) {
  options.fps = 30;
  OpenWheel(0);
  auto& wheel = *Scene::FindComponent<SpinningWheel>();
  const Node& disc = *Scene::Find("Disc");
  const SoundLog sounds;
  for (int slot = 0; slot < Count(FortuneWheel::rewardDegree); ++slot) {
    const RoutineHandle spin = wheel.StartRoutine(wheel.SpinTo(slot));
    Wait(5);
    // A jump of the clock in the middle of a spin must not throw the motor off its slot.
    if (slot == 3) Do("skip 30");
    // The last turn only trims what the motor has done.
    ASSERT_TRUE(driver->RunUntil([&] { return IsTweening(disc); }, 15));
    // The remainder folds full turns away: 719 degrees against 0 gives -1, not 719.
    EXPECT_NEAR(std::remainder(disc.Rotation() - FortuneWheel::rewardDegree.at(slot), 360), 0, 20) << slot;
    ASSERT_TRUE(driver->RunUntil([&] { return !spin.IsRunning(); }, 2));
    EXPECT_EQ(AmountUnderPointer(), std::to_string(101 + slot));
  }
  EXPECT_GT(sounds.CountOf("Sounds/SFX/wheel_tick"), 8 * 20);
}

TEST_F(FortuneWheelTest, TheFifthSpinFillsTheBoxWhichPaysOnceEvenAfterARestart) {
  EarlierRun(
      [&] {
        OpenWheel(4);
        Do("tap box");
        for (int spin = 0; spin < 2; ++spin) {
          Do("tap spin");
          AwaitSpin();
          // The first spin raises the count from 4 to 5, and the second must leave it there.
          EXPECT_EQ(Record().claimCount, 5);
          Do("skip 600");
          Wait(2);
        }
        Do("tap box");
        Wait(2);
        TapAndSettle("close");
      },
      Ending::Killed);
  Start();
  Do("hub");
  Wait(1);
  Windows().CloseAllWindow();
  TapAndSettle("spinwheel");
  EXPECT_EQ(Wheel().currentRewards.at(0), "101 money");
  // The gems are counted only from after the restart, so the prize must still be due. Five presses
  // may bring it once; two prizes would add up to at least 12 and match none of the three amounts.
  const double gems = Owned("1 gem");
  for (int press = 0; press < 5; ++press) {
    Do("tap box");
    Wait(1);
  }
  EXPECT_THAT(Owned("1 gem") - gems, AnyOf(6, 10, 15));
  EXPECT_EQ(Saved().privateData.fortuneWheelData.claimCount, 0);
}

TEST_F(FortuneWheelTest, SlotsFollowTheTableAndGrowWithFinishedRooms) {
  EnterHub(R"({"public": {"b": 14}, "private": {"aj": {"c": ["1 gem", "nonsense"]}}})");
  EXPECT_FALSE(IsShown("spinwheel"));
  Furnish(0);
  Furnish(2);
  // The stored list is short and partly unreadable, so a full one of eight has to take its place.
  EXPECT_EQ(Wheel().currentRewards.size(), 8);
  Wheel().GenerateNewRewards();
  EXPECT_THAT(Record().todayRewards,
              ElementsAre("6 gem", "80 money", testing::StartsWith("2 "), "70 money", "4 gem",
                          testing::StartsWith("1 "), "100 money", "10 infinite_life"));

  std::array<int, 8> hits{};
  for (int i = 0; i < 20000; ++i) ++hits.at(FortuneWheel::RandomSpinReward());
  const std::array percent = {5, 15, 5, 20, 10, 10, 10, 25};
  // 20000 draws divided by 200 give percent, and the expected shares add up to 100.
  for (size_t slot = 0; slot < hits.size(); ++slot) EXPECT_NEAR(hits.at(slot) / 200.0, percent.at(slot), 1);
}

}  // namespace
}  // namespace tilenook
