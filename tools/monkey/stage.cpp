#include "monkey/stage.h"

#include "board/level/level_data.h"
#include "decor/decor_manager.h"
#include "decor/tables/client_room_data.h"
#include "drive/driver.h"
#include "engine/core/lists.h"
#include "engine/scene/scene.h"
#include "frame/rewards/requirements.h"
#include "frame/save/save_manager.h"
#include "player/furnishing.h"
#include "player/player.h"
#include "progression/dialogue/dialogue_event_data.h"

namespace tilenook {
namespace {

constexpr int kWinsForARoom = 30;
constexpr int kRooms = 4;
constexpr int kWeeks = 10;

// Both ends of a balance open windows that the middle never shows.
int PickBalance(Random& random, int plenty) {
  const std::array amounts{0, random.Range(0, plenty / 10), plenty, plenty};
  return random.Pick(amounts);
}

void FillPurse(Random& random) {
  PrivateData& record = SaveManager::privateData();
  record.totalCoins = PickBalance(random, 5000);
  record.totalGems = PickBalance(random, 1000);
  record.lives = random.Range(0, 6);
  record.starBoxProgress = random.Range(0, 4);
  for (int& count : record.currentAmulet) count = PickBalance(random, 20);
}

// An ending that waits for later events stays due, as after a kill in the middle of it.
void MarkDueHubDialoguesShown() {
  for (const DialogueEventRowRef& event : DialogueEventData::Instance().AllRows()) {
    std::vector<std::string> requirements = event->requirement;
    if (RemoveFirst(requirements, "currentscene:DecorScene") &&
        Utilities::CheckRequirements(CurrentRoom(), requirements)) {
      SaveManager::privateData().dialogueShowed.at(event->id) = true;
    }
  }
}

// The last room is often one piece short, so that the monkey gets to finish it.
void FurnishRooms(Driver& driver, Random& random, int wins) {
  const int lastRoom = std::clamp(wins / kWinsForARoom - random.Range(0, 2), 0, kRooms - 1);
  for (int room = 0; room <= lastRoom; ++room) {
    MoveIntoRoom(driver, room);
    const int all = Decor().GetTotalCategoryInRoom(room);
    const std::array choices{random.Range(1, all), all - 1, all};
    BuyFurniture(random, room < lastRoom ? all : random.Pick(choices));
    MarkDueHubDialoguesShown();
    std::vector<bool>& claimed = SaveManager::privateData().prestigeRewardClaimed.at(room);
    claimed.assign(claimed.size(), room < lastRoom);
  }
}

// As on a new device with a save from elsewhere: the player has moved on to the next room, whose packages may
// still be on the server, so that the title offers to download them.
void MoveOnAheadOfDownloads(Random& random) {
  const int room = CurrentRoom();
  const int next = room + 1;
  SaveManager::ModifyLoadedVariables();
  std::vector<bool>& unlocked = SaveManager::publicData().roomUnlocked;
  if (next >= std::min(kRooms, Count(unlocked)) || !ClientRoomData::Instance().Find(next)) return;
  BuyFurniture(random, Decor().GetTotalCategoryInRoom(room) - Decor().GetCategoryDecorBoughtCount(room));
  SaveManager::publicData().currentRoom = next;
  unlocked.at(next) = true;
}

}  // namespace

DateTime Stage::PickStart(Random& random) const {
  const DateTime monday(2030, 1, 7);
  const int day = 7 * random.Range(0, kWeeks) + weekday.value_or(random.Range(0, 7));
  const std::array minutes{random.Range(0, 24 * 60), 24 * 60 - 2};  // midnight falls into half of the runs
  return monday.AddDays(day).AddMinutes(random.Pick(minutes));
}

void Stage::WriteSave(Driver& driver, Random& random) const {
  Player(driver).PlayUntil([] { return Scene::CurrentName() == "TitleScene"; });
  ListRooms(driver);

  const int wins = random.Range(fewestWins, mostWins + 1);
  SaveManager::publicData().playerName = "Monkey";
  SaveManager::publicData().currentLevelPlayed = std::min(wins, LevelData::Instance().CurrentLevelCount());
  FillPurse(random);
  FurnishRooms(driver, random, wins);
  if (hasServer && random.Range(0, 2) == 0) MoveOnAheadOfDownloads(random);
  SaveManager::SaveGame();
}

}  // namespace tilenook
