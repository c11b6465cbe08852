/*
 * Checks which events survive a missing, damaged or partly wrong configuration. One test hands
 * JSON straight to the parser; the others change files in the data directory and then start the
 * game, so each change has to come before EnterHub. What is left is read from the hub's windows
 * and buttons and from the parsed configuration.
 */
#include <filesystem>

#include "events/remote_event_manager.h"
#include "events/weekend/weekly_event.h"
#include "support/expect_errors.h"
#include "support/game/event_test.h"

namespace tilenook {
namespace {

TEST(EventGate, NeedsTheSwitchAndTheVersionOfThisStore) {
  // Each version fails or passes for its own reason: "999.0" is too high for Amazon, "0.1" suits
  // GooglePlay, and "soon" is no version for Desktop. MC has good versions but no switch of its
  // own, so it stays off in each store.
  const auto data = RemoteEventData::Parse(R"({"version": 3, "unknown": [], "debug": "MC",
      "tWE": true, "mVWEA": "999.0", "mVWEG": "0.1", "mVWEH": "soon", "mVWEI": "0.1",
      "tLOTD": true, "mVLOTDH": "0.1",
      "mVMCA": "0.1", "mVMCG": "0.1", "mVMCH": "0.1"})");
  for (const std::string store : {"Amazon", "GooglePlay", "Desktop"}) {
    Settings::targetPlatform = store;
    EXPECT_EQ(data.AllowsWeeklyEvent(), store == "GooglePlay");
    EXPECT_EQ(data.AllowsLevelOfTheDay(), store == "Desktop");
    EXPECT_FALSE(data.AllowsMovesCollector());
  }
  EXPECT_FALSE(data.IsForced("MC"));
  // The debug list counts only while cheats are active, and the flag is read at the call, since
  // the data is not parsed again.
  Settings::cheatActivate = true;
  EXPECT_TRUE(data.IsForced("MC"));
  EXPECT_FALSE(data.IsForced("WW"));
}

// On a Friday, for a player who has unlocked everything.
class EventConfigurationTest : public EventTest {
 protected:
  EventConfigurationTest() { options.clock = January(25); }

  void EnterHub(int errors = 0) {
    StartReturning(R"({"public": {"b": 101}})");
    const ExpectErrors logged(errors);
    driver->Run("hub");
  }
  void ExpectAHubWithoutTheWeekend() {
    EXPECT_FALSE(PopsUp("AllScene/WWeeklyEvent"));
    EXPECT_FALSE(IsShown("weekend"));
  }
  void ExpectToPlayWithoutEvents() {
    ExpectAHubWithoutTheWeekend();
    EXPECT_EQ(EventConfiguration(), nullptr);
    Do("level");
  }
};

TEST_F(EventConfigurationTest, WithoutTheFileTheGamePlaysOn) {
  Files::Delete(DataFile("RemoteEventTesting.txt"));
  EnterHub();
  ExpectToPlayWithoutEvents();
}

TEST_F(EventConfigurationTest, WithADamagedFileTheGamePlaysOn) {
  // The text breaks off inside a key, so the valid switch before it must not be used either.
  Files::WriteAtomically(DataFile("RemoteEventTesting.txt"), R"({"tWE": true, "mVWEA": "1.0.0", "WERew)");
  EnterHub(1);
  ExpectToPlayWithoutEvents();
}

TEST_F(EventConfigurationTest, ABadVersionStageFileOrPackageLeavesOnlyTheWeekendOff) {
  const auto expectOff = [&] {
    EarlierRun([&] {
      EnterHub();
      ExpectAHubWithoutTheWeekend();
      EXPECT_TRUE(EventConfiguration()->AllowsLevelOfTheDay());
    });
  };
  Configure(R"({"mVWEA": null})");
  expectOff();
  // A good version again, so that the next cases can fail only through their own file.
  Configure(R"({"mVWEA": "1.0.0"})");

  timeSource = "none";
  for (const char* stages : {"", "<leveling/>", "<leveling><session>", "<leveling><session/></leveling>"}) {
    SCOPED_TRACE(stages);
    Files::WriteAtomically(DataFile("EventLevel.xml"), stages);
    expectOff();
  }

  timeSource = "device";
  const std::filesystem::path packages = DataFile("AssetBundles");
  const auto shipped = std::filesystem::read_symlink(packages);
  // This removes just the link. A real directory of links takes its place, so one package can be
  // absent while the shipped ones stay untouched.
  std::filesystem::remove(packages);
  std::filesystem::create_directory(packages);
  for (const auto& package : std::filesystem::directory_iterator(shipped)) {
    const std::string name = package.path().filename();
    if (!name.starts_with("weeklyevent")) std::filesystem::create_symlink(package, packages / name);
  }
  expectOff();
}

TEST_F(EventConfigurationTest, AChestThatCannotBePaidIsLeftOut) {
  // One unknown item spoils a whole chest, even beside 5 gems. The second lacks a reward and the
  // third a target, which leaves 7.
  Configure(R"({"WERewards": [{"target": 3, "rewardString": "5 gem,1 unicorn"}, {"target": 5},
                              {"rewardString": "5 gem"}, {"target": 7, "rewardString": "5 gem"}]})");
  EnterHub();
  ASSERT_TRUE(PopsUp("AllScene/WWeeklyEvent"));
  EXPECT_THAT(WeeklyEvent::Instance().currentActiveEvent->rewards,
              testing::ElementsAre(testing::Field(&WeeklyEventReward::target, 7)));
}

}  // namespace
}  // namespace tilenook
