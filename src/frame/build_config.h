#pragma once

#include <string>
#include <string_view>

namespace tilenook {

// The kind of level being played.
enum class LevelType { Normal, WeeklyEvent, LevelOfTheDay };

// The build details that ship as "Details.txt".
struct BuildConfig {
  using LevelType = tilenook::LevelType;

  // A missing member keeps its default. Throws when the text is malformed.
  static BuildConfig Parse(std::string_view json);

  // "Build-" and the start of the commit id.
  std::string CommitText() const { return "Build-" + commitID.substr(0, 6); }

  int levelCount = 0;  // Normal levels.
  std::string targetPlatform;
  LevelType type = LevelType::Normal;
  int tournamentLevelLimit = 300;
  std::string commitID;
};

}  // namespace tilenook
