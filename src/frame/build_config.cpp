/*
 * Parses the whole JSON text first, then copies members by key into a BuildConfig that starts from
 * its defaults, so key spelling here must match the text.
 */
#include "frame/build_config.h"

#include "engine/storage/json_io.h"

namespace tilenook {

BuildConfig BuildConfig::Parse(std::string_view json) {
  const Json details = ParseJson(json);
  BuildConfig config;
  ReadMember(details, "levelCount", config.levelCount);
  ReadMember(details, "targetPlatform", config.targetPlatform);
  ReadMember(details, "type", config.type);
  ReadMember(details, "tournamentLevelLimit", config.tournamentLevelLimit);
  ReadMember(details, "commitID", config.commitID);
  return config;
}

}  // namespace tilenook
