#pragma once

#include <string>
#include <vector>

// How far the player has decorated, read from the record and the decor table. A room or category that the
// record does not hold gives 0 or false.
namespace tilenook::Utilities {

// A category's default variant does not count as bought.
int GetBoughtDecorCount(int roomIdx, int categoryIdx);
// Categories with something bought.
int GetDecorCategoryBought(int roomIdx);
bool CheckDecorCategoryComplete(int roomIdx);
// Variants bought in the whole room.
int GetDecorVariantBought(int roomIdx);
struct VariantCount {
  int bought = 0;
  int total = 0;
};
// Defaults and free variants count on neither side.
VariantCount CountPricedVariants(int roomIdx);
bool CheckAllDecorsComplete(int roomIdx);
bool HasClaimedAllDecorsReward(int roomIdx);

std::vector<int> GetUnlockedRoomID();
// The first downloaded seasonal room whose requirements pass, or -1.
int GetCurrentSeasonalRoomIdx();

// The free-decoration downloads still missing: all but the images, and the images of this room's placed
// items.
std::vector<std::string> FreeDecorAssetCanDownload(int roomIdx);

}  // namespace tilenook::Utilities
