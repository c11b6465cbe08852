/*
 * Exercises saving and loading against real files and real processes: killed writers, size limits,
 * missing permissions, damaged files and oversized ones. EarlierRun plays a previous session of
 * the game, whose files the later Start in the same test then finds. Saved reads the record from
 * disk, while SaveManager's accessors give the one in memory, and several tests depend on the
 * difference. Writes can still be pending when a call returns, so Files::FinishWriting comes
 * before a check of what landed on disk.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>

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
  // Without a shown dialogue a start would put the balances back to their starting values.
  record.privateData.dialogueShowed = {true};
  return record;
}

// Root writes anywhere until it gives up that right.
void GiveUpWritingAnywhere() {
  // Version 3 of the capability interface spreads its 64 bits over two data structs, hence the
  // array of two. A pid of 0 means the calling thread.
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  std::array<__user_cap_data_struct, 2> rights{};
  ASSERT_EQ(syscall(SYS_capget, &header, rights.data()), 0);
  // Clears the right only in the effective set, which is the one the kernel checks. The bit number
  // is below 32, so it lies in the first struct. For a user without the right this changes
  // nothing.
  rights[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
  ASSERT_EQ(syscall(SYS_capset, &header, rights.data()), 0);
}

void LimitFileSize(rlim_t bytes) {
  // Lowers only the soft limit. The hard limit stays open, so that a test can raise the soft one
  // again afterwards.
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(SaveTest, ANewPlayerIsSavedWithTheStartingValuesAndNoOldPreferences) {
  // Stands for preferences left by an earlier installation; the start of a new player must erase
  // them.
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
    // The points are changed in the first run and must still be 0 in the last, so the reset that
    // takes the coins back to 55 does not touch them.
    SaveManager::privateData().totalPoints = 0;
    Core::Instance().coinsManager->Add(100);
  });
  EarlierRun(
      [&] {
        Start();
        EXPECT_EQ(SaveManager::privateData().totalCoins, 55);
        // From here on balances last: 55 plus 100 must be found as 155 by the next start, although
        // this run is killed and gets no chance to save at its end.
        SaveManager::privateData().dialogueShowed = {true};
        Core::Instance().coinsManager->Add(100);
      },
      Ending::Killed);
  Start();
  EXPECT_EQ(SaveManager::privateData().totalCoins, 155);
  EXPECT_EQ(SaveManager::privateData().totalPoints, 0);
  // Each of the three starts counts as one session, the killed one included.
  EXPECT_EQ(SaveManager::playerData().todayTotalSession, 3);
}

TEST_F(SaveTest, AKillAtAnyMomentLeavesOneWholeRecord) {
  // A whole record has to exist before the first writer starts, because the writer may die before
  // finishing any of its own.
  ASSERT_TRUE(SaveManager::WriteSaveGameToDisk(RecordWithGems(1)));
  for (int round = 0; round < 60; ++round) {
    const pid_t writer = fork();
    if (writer == 0) {
      // Every other writer dies after an exact number of bytes.
      std::signal(SIGXFSZ, [](int) { _exit(0); });
      // Even rounds allow 25 bytes per round number: none in round 0, 50 in round 2, up to 1450 in
      // round 58. The cut so moves through the file in steps of 50.
      if (round % 2 == 0) LimitFileSize(rlim_t{25} * round);
      // Alternates between 2 and 1 without end, so the child leaves only through a signal and
      // never runs on into the rest of the test.
      for (int gems = 2;; gems = 3 - gems) SaveManager::WriteSaveGameToDisk(RecordWithGems(gems));
    }
    // The delay grows from 1000 to 9083 microseconds over the rounds, which spreads the kill over
    // different moments of a write.
    usleep(1000 + 137 * round);
    kill(writer, SIGKILL);
    // Waits until the writer is gone, so that nothing changes the files while they are read.
    waitpid(writer, nullptr, 0);
    ASSERT_THAT(Saved().privateData.totalGems, testing::AnyOf(1, 2)) << round;
  }
}

TEST_F(SaveTest, ACutSaveIsKeptAsideAndThePlayerIsTold) {
  EarlierRun([&] {
    StartReturning();
    Preferences::SetInt("kept", 1);
  });
  const std::string path = SaveManager::GetSavePath();
  const std::string cut = Files::Read(path)->substr(0, 20);
  Files::WriteAtomically(path, cut);
  // The previous copy is cut as well; otherwise the game would go on from it and not begin a new
  // record.
  Files::WriteAtomically(Files::PreviousOf(path), cut);
  Start();
  EXPECT_EQ(Files::Read(path + ".damaged"), cut);
  EXPECT_EQ(Files::Read(Files::PreviousOf(path) + ".damaged"), cut);
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("a new one has begun")));
  // A returning player is called Robin here, so the empty name shows that the record is new.
  EXPECT_EQ(Saved().publicData.playerName, "");
  EXPECT_TRUE(Preferences::HasKey("kept")) << "the player is not new";
}

// Each damage in turn: the game goes on from the save before the damaged one.
TEST_F(SaveTest, OneDamagedFileLosesAtMostTheLastWrite) {
  const std::string path = SaveManager::GetSavePath();
  EarlierRun([&] {
    StartReturning();
    // Two levels are completed so that the save before the last one already holds progress. Losing
    // one write may cost one level, which is why the check below asks for at least 1.
    for (const char* command : {"level", "autoplay", "level", "autoplay"}) Do(command);
    EXPECT_EQ(SaveManager::publicData().currentLevelPlayed, 2);
  });
  using Damage = void (*)(std::string&);
  // The flipped bit leaves the length as it was, so it has to be noticed by the content; the cut
  // halves the file.
  for (const auto& [name, damage] :
       {std::pair<const char*, Damage>{"a flipped bit",
                                       [](std::string& bytes) { bytes[bytes.size() / 2] ^= 4; }},
        {"a cut", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }}}) {
    std::string bytes = Files::Read(path).value();
    damage(bytes);
    Files::WriteAtomically(path, bytes);
    EarlierRun([&] {
      Start();
      EXPECT_GE(SaveManager::publicData().currentLevelPlayed, 1) << name;
      EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("the one before it"))) << name;
      EXPECT_EQ(Files::Read(path + ".damaged"), bytes) << name;
      // Frees the name for the next round, whose damaged file would otherwise be set aside under
      // another one.
      Files::Delete(path + ".damaged");
    });
  }
}

TEST_F(SaveTest, ADamagedSaveThatCannotBeSetAsideIsNeverWrittenOver) {
  const std::string path = SaveManager::GetSavePath();
  EarlierRun([&] { StartReturning(); });
  const std::string cut = Files::Read(path)->substr(0, 30);
  Files::WriteAtomically(path, cut);
  // A folder already holds the first name, so the damaged file has to move to ".damaged2".
  std::filesystem::create_directory(path + ".damaged");
  EarlierRun([&] { Start(); });
  EXPECT_EQ(Files::Read(path + ".damaged2"), cut) << "the next free name is taken";

  Files::WriteAtomically(path, cut);
  // Renaming a file needs write permission on its folder, so taking that away stops the save from
  // being set aside.
  std::filesystem::permissions(options.home, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  // Must follow the change of permissions, which a root process would otherwise simply ignore.
  GiveUpWritingAnywhere();
  Start();
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("will not be saved")));
  EXPECT_EQ(SaveManager::publicData().playerName, "Robin") << "the save before it stands in";
  // Once the disk would take a write again, only the game's own refusal keeps the file.
  std::filesystem::permissions(options.home, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  Core::Instance().gemsManager->Add(7);
  // Lets a write that was wrongly queued reach the disk, so that the comparison below would notice
  // it.
  Files::FinishWriting();
  EXPECT_EQ(Files::Read(path), cut);
}

TEST_F(SaveTest, ASaveThatIsAFolderIsSetAsideAndNothingIsLost) {
  const std::string path = SaveManager::GetSavePath();
  EarlierRun([&] {
    StartReturning(R"({"private": {"f": 3}})");
    Preferences::SetInt("kept", 1);
  });
  Files::Delete(path);
  // The inner folder keeps the one at the save's path from being empty, and shows that it is moved
  // with its contents.
  std::filesystem::create_directories(path + "/inside");
  Start();
  EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("damaged")));
  EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged/inside"));
  EXPECT_TRUE(Preferences::HasKey("kept"));
  Core::Instance().gemsManager->Add(7);
  Files::FinishWriting();
  // The 3 gems from the earlier run plus 7. This also shows that saving works again at the path
  // the folder had taken.
  EXPECT_EQ(Saved().privateData.totalGems, 10);
}

TEST_F(SaveTest, AHugeSaveIsSetAsideWithoutBeingRead) {
  const std::string path = SaveManager::GetSavePath();
  EarlierRun([&] { StartReturning(); });
  // Base64 text, as a save not in its encrypted form is.
  std::ofstream huge(path, std::ios::binary | std::ios::trunc);
  // Written in pieces of one megabyte, because the peak measured below covers the whole process,
  // this test's own buffers included.
  const std::string megabyte(size_t{1} << 20, 'A');
  for (int count = 0; count < 300; ++count) huge << megabyte;
  huge.close();
  Start();
  EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), size_t{300} << 20);
  EXPECT_EQ(SaveManager::publicData().playerName, "Robin") << "the save before it stands in";
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports the peak in kilobytes, so the bound is 400 megabytes. A peak does not fall when
  // memory is freed, so even a short-lived large buffer counts.
  EXPECT_LT(usage.ru_maxrss, 400 << 10) << "kilobytes at the peak";
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldFileAndTheCallerGoesOn) {
  StartReturning();
  {
    const ExpectErrors failedWrite;
    // With the signal ignored, a write beyond the limit fails with an error; by default the signal
    // would end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(100);
    Core::Instance().gemsManager->Add(7);
    // The write has to be over before the limit is lifted, or it could still succeed.
    Files::FinishWriting();
    LimitFileSize(RLIM_INFINITY);
  }
  // The 7 gems stay in memory although the disk keeps the old record with 0.
  EXPECT_EQ(SaveManager::privateData().totalGems, 7);
  EXPECT_EQ(Saved().privateData.totalGems, 0);
}

TEST_F(SaveTest, ReadingTheRecordTooEarlyDoesNotReplaceThePlayer) {
  // The game is registered but not started, so the accessor below meets a record that no start has
  // loaded. It must give the 9 gems on disk and not a fresh player's.
  RegisterGame();
  SaveManager::WriteSaveGameToDisk(RecordWithGems(9));
  EXPECT_EQ(SaveManager::privateData().totalGems, 9);
}

TEST_F(SaveTest, RequestsCollapseSurviveASceneChangeAndAreDroppedInADialogue) {
  StartReturning();
  Files::FinishWriting();  // Start-up's own saves are not counted.
  int writes = 0;
  SaveManager::SavePerformed.Subscribe(Forever(), [&](const PlayerData&) { ++writes; });
  // With a dialogue marked as current the request is dropped for good, not postponed, so it adds
  // nothing to the count.
  DialogueChannels::currentDialogueId = 0;
  SaveManager::SaveGame();
  DialogueChannels::currentDialogueId = DialogueChannels::kNoDialogue;

  // Two requests for a write soon, 0.3 apart and with a scene change right after the second, must
  // end as a single write. None has happened 0.3 after the second request; one has after 2 more.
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
  // Deliberately misfitting: a negative room, nine unlock flags, and lists shorter than the
  // tables. The room becomes 0, the nine flags stay, and the lists are lengthened around the
  // values already there.
  StartReturning(R"({"public": {"e": -3, "c": [true, true, false, false, false, false, false, false, true]},
                     "private": {"y": [1], "t": [[6]], "s": [[2]]}})");
  const PlayerData& record = SaveManager::playerData();
  const PrivateData& data = record.privateData;
  EXPECT_EQ(record.publicData.currentRoom, 0);
  EXPECT_EQ(record.publicData.roomUnlocked.size(), 9);
  // Missing places are filled with 0, not with the 4 and 3 that a new player receives.
  EXPECT_THAT(data.currentAmulet, ElementsAre(1, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(data.decorItemBought[0][0], 6);
  EXPECT_EQ(data.decorItemLevel[0][0], 2);

  ASSERT_GE(SaveManager::AvailableRoomCount(), 3);
  EXPECT_THAT(data.decorBoughtOrder.at(2), ElementsAre(-1));
  ASSERT_EQ(data.decorItemLevel.at(2).size(), DecorData::Instance().CategoryCount(2));
  for (int category = 0; category < DecorData::Instance().CategoryCount(2); ++category) {
    // A category with a default variant starts with bit 0 set, so bought is 1 and level is 0.
    // Without one, bought is 0 and level is -1.
    const int hasDefault = DecorData::Instance().FindDefault(2, category) ? 1 : 0;
    EXPECT_EQ(data.decorItemBought[2].at(category), hasDefault);
    EXPECT_EQ(data.decorItemLevel[2][category], hasDefault - 1);
  }
  for (const auto& tier : PrestigeRewardData::Instance().Rows) {
    // Tiers are counted by their number, so the list of a room must be at least as long as its
    // highest one.
    EXPECT_GE(data.prestigeRewardClaimed.at(tier->room).size(), tier->no);
  }
  // A second pass over the migrated record finds nothing left to change.
  EXPECT_FALSE(SaveManager::ModifyLoadedVariables());
}

TEST_F(SaveTest, PopulatingReportsAnyPartThatFailed) {
  StartReturning();
  EXPECT_TRUE(SaveManager::PopulateSaveData(R"({"f": 12})", "", ""));
  const ExpectErrors badPart(1);
  // The wrong type of "y" spoils the whole private part, so the gems stay at 12 and do not become
  // 99. The public part is still applied, and the level becomes 4.
  EXPECT_FALSE(SaveManager::PopulateSaveData(R"({"f": 99, "y": "none"})", R"({"b": 4})", ""));
  EXPECT_EQ(SaveManager::privateData().totalGems, 12);
  EXPECT_EQ(SaveManager::publicData().currentLevelPlayed, 4);
}

TEST_F(SaveTest, BalancesCanBeSetOutrightAndTheRecordRevertedToItsInstalledState) {
  StartReturning(R"({"private": {"f": 5}})");
  // One second of slack keeps the comparison true even if the stored time is rounded down.
  const DateTime before = WallClock::LocalNow().AddSeconds(-1);
  SaveManager::SetCurrencyValue(GlobalPanelType::Gem, 40);
  SaveManager::SetCurrencyValue(GlobalPanelType::Money, 700);
  SaveManager::SetCurrencyValue(GlobalPanelType::Prestige, 9);
  EXPECT_EQ(Saved().privateData.totalGems, 40);
  EXPECT_EQ(Saved().privateData.totalCoins, 700);
  EXPECT_TRUE(SaveManager::DoesSaveGameExist());
  EXPECT_FALSE(SaveManager::DoesSaveGameExist("otherPlayer"));
  Files::FinishWriting();  // The save time is kept once the write has landed.
  EXPECT_GE(SaveManager::GetLocalSaveTime(), before);

  SaveManager::RevertSaveGame();
  // Back to the 5 gems the game was started with, not the 40 that were saved last.
  EXPECT_EQ(SaveManager::privateData().totalGems, 5);
  Preferences::DeleteAll();
  // The save time lives in the preferences, so once these are deleted the epoch stands for no
  // save.
  EXPECT_EQ(SaveManager::GetLocalSaveTime(), DateTime::Epoch());
}

}  // namespace
}  // namespace tilenook
