#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "decor/tables/decor_data.h"
#include "decor/tables/prestige_reward_data.h"
#include "engine/platform/wall_clock.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "frame/game.h"
#include "progression/dialogue/dialogue_channels.h"
#include "support/expect_errors.h"
#include "support/game/game_test.h"
#include "ui/balances/currency_managers.h"
#include "ui/balances/global_panel_type.h"

namespace tilenook {
namespace {

using testing::ElementsAre;
using SaveTest = GameTest;

PlayerData RecordWithGems(int gems) {
  PlayerData record;
  record.privateData.totalGems = gems;
  record.privateData.dialogueShowed = {true};
  return record;
}

void LimitFileSize(rlim_t bytes) {
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(SaveTest, ANewPlayerIsSavedWithTheStartingValuesAndNoOldPreferences) {
  Preferences::SetInt("left_over", 1);
  Start();
  const PlayerData saved = Saved();
  EXPECT_EQ(saved.privateData.totalCoins, 55);
  EXPECT_EQ(saved.privateData.totalGems, 0);
  EXPECT_EQ(saved.privateData.lives, 5);
  EXPECT_EQ(saved.privateData.totalPoints, 40);
  EXPECT_THAT(saved.privateData.currentAmulet, ElementsAre(4, 4, 4, 4, 3, 3, 3));
  EXPECT_TRUE(saved.publicData.roomUnlocked.at(0));
  EXPECT_EQ(saved.publicData.firstDayPlayed.Date(), options.clock->Date());
  EXPECT_FALSE(Preferences::HasKey("left_over"));
}

TEST_F(SaveTest, BalancesLastOnlyOnceTheFirstDialogueHasBeenShown) {
  EarlierRun([&] {
    Start();
    SaveManager::privateData().totalPoints = 0;
    Core::Instance().coinsManager->Add(100);
  });
  EarlierRun(
      [&] {
        Start();
        EXPECT_EQ(SaveManager::privateData().totalCoins, 55);
        SaveManager::privateData().dialogueShowed = {true};
        Core::Instance().coinsManager->Add(100);
      },
      Ending::Killed);
  Start();
  EXPECT_EQ(SaveManager::privateData().totalCoins, 155);
  EXPECT_EQ(SaveManager::privateData().totalPoints, 0);
  EXPECT_EQ(SaveManager::playerData().todayTotalSession, 3);
}

TEST_F(SaveTest, AKillAtAnyMomentLeavesOneWholeRecord) {
  ASSERT_TRUE(SaveManager::WriteSaveGameToDisk(RecordWithGems(1)));
  for (int round = 0; round < 60; ++round) {
    const pid_t writer = fork();
    if (writer == 0) {
      // Every other writer dies after an exact number of bytes.
      std::signal(SIGXFSZ, [](int) { _exit(0); });
      if (round % 2 == 0) LimitFileSize(rlim_t{25} * round);
      for (int gems = 2;; gems = 3 - gems) SaveManager::WriteSaveGameToDisk(RecordWithGems(gems));
    }
    usleep(1000 + 137 * round);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    ASSERT_THAT(Saved().privateData.totalGems, testing::AnyOf(1, 2)) << round;
  }
}

TEST_F(SaveTest, ACutSaveIsKeptAsideAndThePlayerIsTold) {
  EarlierRun([&] { StartReturning(); });
  const std::string cut = Files::Read(SaveManager::GetSavePath())->substr(0, 20);
  Files::WriteAtomically(SaveManager::GetSavePath(), cut);
  Start();
  EXPECT_EQ(Files::Read(SaveManager::GetSavePath() + ".damaged"), cut);
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("damaged")));
  EXPECT_EQ(Saved().publicData.playerName, "");
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndTheCallerGoesOn) {
  StartReturning();
  {
    const ExpectErrors failedWrite;
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(100);
    Core::Instance().gemsManager->Add(7);
    Files::FinishWriting();
    LimitFileSize(RLIM_INFINITY);
  }
  EXPECT_EQ(SaveManager::privateData().totalGems, 7);
  EXPECT_EQ(Saved().privateData.totalGems, 0);
}

TEST_F(SaveTest, ReadingTheRecordTooEarlyDoesNotReplaceThePlayer) {
  RegisterGame();
  SaveManager::WriteSaveGameToDisk(RecordWithGems(9));
  EXPECT_EQ(SaveManager::privateData().totalGems, 9);
}

TEST_F(SaveTest, RequestsCollapseSurviveASceneChangeAndAreDroppedInADialogue) {
  StartReturning();
  Files::FinishWriting();  // Start-up's own saves are not counted.
  int writes = 0;
  SaveManager::SavePerformed.Subscribe(Forever(), [&](const PlayerData&) { ++writes; });
  DialogueChannels::currentDialogueId = 0;
  SaveManager::SaveGame();
  DialogueChannels::currentDialogueId = DialogueChannels::kNoDialogue;

  SaveManager::SaveGame(SaveManager::Write::Soon);
  Wait(0.3);
  SaveManager::SaveGame(SaveManager::Write::Soon);
  Core::Instance().LoadScene(SceneID::TitleScene);
  Wait(0.3);
  EXPECT_EQ(writes, 0);
  Wait(2);
  Files::FinishWriting();
  EXPECT_EQ(writes, 1);
}

TEST_F(SaveTest, MigrationFitsTheTablesAndNeverShortensOrOverwrites) {
  StartReturning(R"({"public": {"e": -3, "c": [true, true, false, false, false, false, false, false, true]},
                     "private": {"y": [1], "t": [[6]], "s": [[2]]}})");
  const PlayerData& record = SaveManager::playerData();
  const PrivateData& data = record.privateData;
  EXPECT_EQ(record.publicData.currentRoom, 0);
  EXPECT_EQ(record.publicData.roomUnlocked.size(), 9);
  EXPECT_THAT(data.currentAmulet, ElementsAre(1, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(data.decorItemBought[0][0], 6);
  EXPECT_EQ(data.decorItemLevel[0][0], 2);

  ASSERT_GE(SaveManager::AvailableRoomCount(), 3);
  EXPECT_THAT(data.decorBoughtOrder.at(2), ElementsAre(-1));
  ASSERT_EQ(data.decorItemLevel.at(2).size(), DecorData::Instance().CategoryCount(2));
  for (int category = 0; category < DecorData::Instance().CategoryCount(2); ++category) {
    const int hasDefault = DecorData::Instance().FindDefault(2, category) ? 1 : 0;
    EXPECT_EQ(data.decorItemBought[2].at(category), hasDefault);
    EXPECT_EQ(data.decorItemLevel[2][category], hasDefault - 1);
  }
  for (const auto& tier : PrestigeRewardData::Instance().Rows) {
    EXPECT_GE(data.prestigeRewardClaimed.at(tier->room).size(), tier->no);
  }
  EXPECT_FALSE(SaveManager::ModifyLoadedVariables());
}

TEST_F(SaveTest, PopulatingReportsAnyPartThatFailed) {
  StartReturning();
  EXPECT_TRUE(SaveManager::PopulateSaveData(R"({"f": 12})", "", ""));
  const ExpectErrors badPart(1);
  EXPECT_FALSE(SaveManager::PopulateSaveData(R"({"f": 99, "y": "none"})", R"({"b": 4})", ""));
  EXPECT_EQ(SaveManager::privateData().totalGems, 12);
  EXPECT_EQ(SaveManager::publicData().currentLevelPlayed, 4);
}

TEST_F(SaveTest, BalancesCanBeSetOutrightAndTheRecordRevertedToItsInstalledState) {
  StartReturning(R"({"private": {"f": 5}})");
  const DateTime before = WallClock::LocalNow().AddSeconds(-1);
  SaveManager::SetCurrencyValue(GlobalPanelType::Gem, 40);
  SaveManager::SetCurrencyValue(GlobalPanelType::Money, 700);
  SaveManager::SetCurrencyValue(GlobalPanelType::Prestige, 9);
  EXPECT_EQ(Saved().privateData.totalGems, 40);
  EXPECT_EQ(Saved().privateData.totalCoins, 700);
  EXPECT_TRUE(SaveManager::DoesSaveGameExist());
  EXPECT_FALSE(SaveManager::DoesSaveGameExist("otherPlayer"));
  EXPECT_GE(SaveManager::GetLocalSaveTime(), before);

  SaveManager::RevertSaveGame();
  EXPECT_EQ(SaveManager::privateData().totalGems, 5);
  Preferences::DeleteAll();
  EXPECT_EQ(SaveManager::GetLocalSaveTime(), DateTime::Epoch());
}

}  // namespace
}  // namespace tilenook
