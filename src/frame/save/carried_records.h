#pragma once

#include <optional>
#include <string>

#include "engine/platform/date_time.h"

// Records that belong to the save format although no feature fills them.
namespace tilenook {

// A value of any shape, kept as its JSON text.
struct CarriedJson {
  std::string text;
};

struct SpecialOffer {
  std::optional<std::string> offerID;
  DateTime lastShown;
  int boughtCount = 0;
};

struct TreasureChestOffer {
  std::optional<std::string> offerID;
  DateTime purchaseDate;
  int itemCollected = 0;
};

struct CashbackPromoData {
  std::optional<std::string> id;
  DateTime startDate;
};

struct AnnouncementProgress {
  int lastCheckId = 0;
  bool alreadyShow = false;
  DateTime lastShow;
};

enum class SeasonalType { Christmas, Halloween, Thanksgiving, Valentine };

struct SeasonalProgress {
  DateTime zuvaruVuvodaSeasonalResetDate;
  DateTime daruvezIdadideroSeasonalResetDate;
  bool zuvaruVuvodaSeasonalClaimed = false;
  bool daruvezIdadideroSeasonalClaimed = false;
};

struct FreeDecorSaveData {
  std::optional<std::string> uniqueId;
  int categoryIdx = 0;
  int variantIdx = 0;
  std::optional<std::string> position;
  int sortingOder = 0;
  std::optional<std::string> scale;
  bool flip = false;
  int freeDecorRoom = 0;
  bool hasPlaced = false;
  DateTime dateBought;
};

// Where the install came from.
struct AppsFlyerData {
  DateTime installTime;
  std::optional<std::string> status;
  std::optional<std::string> campaignName;
  std::optional<std::string> campaignId;
  std::optional<std::string> mediaSource;
};

}  // namespace tilenook
