#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tilenook {

struct DecorDataRow;

// What the player owns, may buy and has put up, and what it costs. Every answer comes from the record and the
// decor table; a room or category that they do not hold is neither owned nor unlocked.
class DecorManager : public Component {
 public:
  static constexpr int kNoVariant = -1;

  bool IsDecorHasDefault(int roomIdx, int category) const;
  // Something other than the default variant is bought.
  bool IsOwned(int roomIdx, int category) const { return GetBoughtDecorCount(roomIdx, category) > 0; }
  bool IsOwned(int roomIdx, int category, int variant) const;

  // What has once been found unlocked stays so. None of these saves.
  bool IsCategoryUnlocked(int roomIdx, int category);
  bool IsUnlocked(int roomIdx, int category, int variant);
  void UnlockDecor(int roomIdx, int category, int variant);

  int GetBoughtDecorCount(int room, int category) const;
  int GetCategoryDecorBoughtCount(int room) const;
  int GetTotalCategoryInRoom(int room) const;
  bool IsAllDecorCategoryBought(int room) const;
  // The complete rooms of that kind, up to the first one that is locked.
  int GetRoomCompleteCount(std::string_view roomType) const;

  int GetDecorPrice(const DecorDataRow& row) const;

  // These concern the current room. The first three save.
  void Build(int category, int variant);
  void Use(int category, int variant);
  void RecordFirstPurchase(int category);
  int GetVariantInUse(int category) const;
};

// The game's one decor manager.
DecorManager& Decor();
// The room that the hub shows.
int CurrentRoom();

}  // namespace tilenook
