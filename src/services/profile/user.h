#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"

namespace pugi {
class xml_node;
}

// The board's own profile of a player, with a statistic per level. It is not part of the save.
namespace tilenook {

enum class ItemID {
  coin,
  life,
  lifeslot,
  extramoves = 10,
  paint,
  surprise,
  pearl,
  spin,
  hammer = 100,
  firework,
  shuffle,
  saw,
  paintroller,
};

// One entry of the inventory that a profile starts with.
struct InitialItem {
  ItemID type = ItemID::coin;
  int initialCount = 0;
};

struct User {
  struct LevelStatistic {
    bool IsComplete() const { return bestScore > 0; }
    void Serialize(pugi::xml_node element) const;
    static LevelStatistic Deserialize(pugi::xml_node element);

    int bestScore = 0;
    int totalCount = 0;
    int successedCount = 0;
    int failedCount = 0;
    int escapedCount = 0;
  };

  // The level after the highest one completed.
  int Level() const;
  // 0 for a level without a statistic.
  int GetScore(int levelNumber) const;

  std::map<int, LevelStatistic> sessions;  // By level number.
  std::string facebookID;
  std::string name;
};

struct FriendUser : User {
  // None, with the failure logged, when the text is malformed.
  static std::optional<FriendUser> DeserializeJSON(std::string_view json);

  std::string userID;
  bool fake = false;
};

struct CurrentUser : User {
  // The timer that refills the profile's `life` items.
  struct LifeSystemTask {
    bool IsFull() const { return !nextLifeTime; }

    TimeSpan cooldownTime;
    std::optional<DateTime> nextLifeTime;
    std::optional<DateTime> unlimitedLivesEnd;
  };

  // The count of an item, which starts from firstStartInventory, or else from 0.
  int& operator[](ItemID item);
  // How much of the next life has been regained, from 0 to 1.
  float GetLifeProgression();

  static inline std::unique_ptr<CurrentUser> main;  // None until a profile is made.

  std::vector<InitialItem> firstStartInventory;
  std::map<ItemID, int> inventory;
  LifeSystemTask lifeSystem;
  std::string userID;
  std::string hardwareID;
  int sessionCount = 0;
  std::optional<DateTime> lastSave;
};

}  // namespace tilenook
