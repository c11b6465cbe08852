/*
 * Checks how the records of friends and level statistics are read, and how the lives, hearts and
 * device id of the current user behave. The tests of lives share CurrentUser::main, which their
 * fixture fills with two lives and five slots and clears again. Progress is worked out from the
 * time of the next life against a cooldown of 60 minutes.
 */
#include "services/profile/user.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"
#include "engine/widgets/image.h"
#include "services/profile/personal_information.h"
#include "support/expect_errors.h"
#include "support/game/game_test.h"
#include "ui/lives/heart.h"

namespace tilenook {
namespace {

TEST(FriendUser, StandsAtTheLevelAfterTheLastOneScored) {
  const auto user = FriendUser::DeserializeJSON(R"({"name": "Ada", "score": {"7": 0, "3": 120}})");
  ASSERT_TRUE(user);
  // Level 7 has a score of 0 and does not count, so the last one scored is 3 and the user stands
  // at 4.
  EXPECT_EQ(user->Level(), 4);
  EXPECT_EQ(user->GetScore(3), 120);
  EXPECT_EQ(user->GetScore(5), 0);

  const ExpectErrors badLevel(1);
  // A single key that is not a number refuses the whole record.
  EXPECT_FALSE(FriendUser::DeserializeJSON(R"({"score": {"x": 1}})"));
}

TEST(LevelStatistic, IsWrittenToAndReadFromXmlAttributes) {
  const User::LevelStatistic statistic{
      .bestScore = 900, .totalCount = 5, .successedCount = 2, .failedCount = 2, .escapedCount = 1};
  pugi::xml_document document;
  pugi::xml_node element = document.append_child("level");
  statistic.Serialize(element);
  // The name of the attribute is part of the stored format; renaming it would lose the counts in
  // records already written.
  EXPECT_STREQ(element.attribute("successed").value(), "2");

  const User::LevelStatistic read = User::LevelStatistic::Deserialize(element);
  EXPECT_EQ(
      std::tie(read.bestScore, read.totalCount, read.successedCount, read.failedCount, read.escapedCount),
      std::tie(statistic.bestScore, statistic.totalCount, statistic.successedCount, statistic.failedCount,
               statistic.escapedCount));
  EXPECT_EQ(User::LevelStatistic::Deserialize(document.append_child("empty")).bestScore, 0);
}

class KitProfile : public GameTest {
 protected:
  KitProfile() {
    CurrentUser::main = std::make_unique<CurrentUser>();
    CurrentUser::main->inventory = {{ItemID::life, 2}, {ItemID::lifeslot, 5}};
    CurrentUser::main->lifeSystem.cooldownTime = TimeSpan::FromMinutes(60);
  }
  // Runs before GameTest is torn down, and leaves no user behind for the next test.
  ~KitProfile() override { CurrentUser::main = nullptr; }

  static void RegainIn(double minutes) {
    CurrentUser::main->lifeSystem.nextLifeTime = WallClock::UtcNow().AddSeconds(minutes * 60);
  }
};

TEST_F(KitProfile, TheNextLifeIsRegainedOverItsCooldown) {
  StartReturning();
  CurrentUser& user = *CurrentUser::main;
  // Two lives in five slots still count as full while no next life is due.
  EXPECT_TRUE(user.lifeSystem.IsFull());
  EXPECT_EQ(user.GetLifeProgression(), 1);

  RegainIn(15);
  EXPECT_FALSE(user.lifeSystem.IsFull());
  // 15 of the 60 minutes are left, so 1 - 15 / 60 = 0.75.
  EXPECT_NEAR(user.GetLifeProgression(), 0.75, 0.01);
  RegainIn(-1);
  // Held at 1, though 61 minutes of the 60 have passed.
  EXPECT_EQ(user.GetLifeProgression(), 1);
  RegainIn(15);
  // All five slots are filled, so the time still running no longer matters.
  user[ItemID::life] = 5;
  EXPECT_EQ(user.GetLifeProgression(), 1);
}

TEST_F(KitProfile, HeartsShowTheLivesHeldAndFadeInTheOneBeingRegained) {
  StartReturning();
  RegainIn(30);
  std::vector<Image*> hearts;
  Node& row = Node::Create("Hearts");
  for (int number = 0; number < 4; ++number) {
    Node& heart = row.AddChild("Heart");
    hearts.push_back(&heart.Add<Image>());
    heart.Add<Heart>(number);
  }
  Wait(0.1);
  // Hearts 0 and 1 are held. Heart 2 is being regained with half its hour gone, 1 - 30 / 60 = 0.5,
  // and heart 3 has to wait for it.
  const std::vector<float> alphas{1, 1, 0.5f, 0};
  for (int number = 0; number < 4; ++number) EXPECT_NEAR(hearts[number]->color.a, alphas[number], 0.01);

  CurrentUser::main->lifeSystem.nextLifeTime.reset();
  Wait(0.1);
  // With no next life due the lives count as full, so all four hearts show although two lives are
  // held.
  for (const Image* heart : hearts) EXPECT_EQ(heart->color.a, 1);
}

TEST_F(KitProfile, TheDeviceIdIsKeptInTheRecordAndSavedOnlyWhenItChanges) {
  StartReturning(R"({"private": {"zz": "another device"}})");
  const std::string id = PersonalInformation::DeviceUID();
  EXPECT_EQ(id, Device::Id());
  EXPECT_EQ(id.size(), 32);
  // The first read has put this device in place of the stored one; the wait lets the save reach
  // the disk.
  Wait(0.5);
  PlayerData onDisk = Saved();
  EXPECT_EQ(onDisk.privateData.deviceId, id);

  // A second read would write the record over this file.
  onDisk.privateData.deviceId = "left alone";
  ASSERT_TRUE(SaveManager::WriteSaveGameToDisk(onDisk));
  EXPECT_EQ(PersonalInformation::DeviceUID(), id);
  Wait(0.5);
  EXPECT_EQ(Saved().privateData.deviceId, "left alone");
}

}  // namespace
}  // namespace tilenook
