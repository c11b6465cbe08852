#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/platform/date_time.h"

// Records in the shapes that online services use. They are written like the player record, but not into it.
namespace tilenook {

struct PlayerTeamStatus {
  std::string teamId;
  OrderedMap<std::string, int64_t> pendingTeams;
  int leaveCounter = 0;
  int activePoint = 0;
  DateTime lastAskedLives;
  DateTime lastLeave;
};

struct RoomFeedData {
  std::string facebookId;
  std::string firebaseId;  // Not written.
  std::string playerName;
};

// What the attribution service tells about an install, under its own names.
struct AFConversionData {
  std::string campaign;
  std::string media_source;
  std::string cost_cents_USD;
  std::string install_time;
  std::string orig_cost;
  std::string af_click_lookback;
  std::string click_time;
  std::string af_status;
  bool is_first_launch = false;
};

// As in record_json.h, for the three records above.
template <typename Record>
std::string OnlineRecordToJson(Record record);
template <typename Record>
Record OnlineRecordFromJson(std::string_view json);

}  // namespace tilenook
