#pragma once

#include <string>
#include <string_view>

#include "frame/save/player_data.h"

namespace tilenook {

// The record in its saved form, on one line.
std::string RecordToJson(const PlayerData& record);

// Reads a saved record, or a part of one, over what `record` holds: unknown keys are ignored, missing keys
// keep their values, lists and maps are replaced. Throws when the text is malformed.
void MergeJson(std::string_view json, PlayerData& record);
void MergeJson(std::string_view json, PrivateData& record);
void MergeJson(std::string_view json, PublicData& record);
void MergeJson(std::string_view json, SocialData& record);

}  // namespace tilenook
