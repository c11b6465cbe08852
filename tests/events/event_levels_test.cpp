/*
 * Checks that a package which is absent, lacks the level text or holds broken XML yields no levels
 * and logs the matching reason.
 */
#include "events/common/event_levels.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"

namespace tilenook {
namespace {

TEST(EventLevels, APackageWithoutLevelsIsLoggedAsWhatWentWrong) {
  const auto packageOf = [](std::vector<Package::Asset> texts) {
    return std::make_shared<Package>(Package{.name = "leveloftheday_level", .texts = std::move(texts)});
  };
  const struct {
    PackageRef package;
    const char* logged;
  } cases[] = {
      {nullptr, "did not arrive"},
      {packageOf({}), "the package leveloftheday_level lacks leveloftheday_level"},
      {packageOf({{"leveloftheday_level", "<leveling"}}), "Malformed XML"},
  };
  for (const auto& [package, logged] : cases) {
    std::string log;
    Log::SetListener([&](LogLevel, std::string_view line) { log += line; });
    EXPECT_FALSE(EventLevels::FromPackage(package, "leveloftheday_level"));
    // The listener holds a reference to the local log, so it has to be removed before that string
    // goes out of scope.
    Log::SetListener({});
    EXPECT_THAT(log, testing::HasSubstr(logged));
  }
}

}  // namespace
}  // namespace tilenook
