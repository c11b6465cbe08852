#include <gmock/gmock.h>

#include "frame/build_config.h"
#include "frame/utilities/geometry.h"
#include "frame/utilities/picks.h"
#include "frame/utilities/time_from.h"

namespace tilenook {
namespace {

using namespace Utilities;

TEST(BuildConfig, ToleratesMissingMembersAndAShortCommitId) {
  EXPECT_EQ(BuildConfig::Parse(R"({"commitID": "0123456789"})").CommitText(), "Build-012345");
  EXPECT_EQ(BuildConfig::Parse(R"({"commitID": "ab"})").CommitText(), "Build-ab");
  EXPECT_EQ(BuildConfig::Parse(R"({"commitID": null})").CommitText(), "Build-");
}

TEST(Utilities, ReadVectorsAndMeasureOverlaps) {
  EXPECT_EQ(ToVector2("1.5,abc"), Vec2(1.5f, 0));
  EXPECT_EQ(ToVector2("1,2,3"), Vec2());
  EXPECT_EQ(ToVector2(Vector2ToString({-0.1f, 7})), Vec2(-0.1f, 7));
  EXPECT_EQ(IntersectionPercentage({{0, 0}, {4, 2}}, {{3, 1}, {9, 9}}), 12);
  EXPECT_EQ(IntersectionPercentage({{0, 0}, {1, 1}}, {{3, 3}, {9, 9}}), 0);
}

TEST(Utilities, DrawWithoutReplacementAndByChance) {
  std::vector<int> all;
  const std::vector<int> drawn = GetRandomIndex({1, 2, 3, 4}, 3, &all);
  ASSERT_EQ(all.size(), 1);
  all.insert(all.end(), drawn.begin(), drawn.end());
  EXPECT_THAT(all, testing::UnorderedElementsAre(1, 2, 3, 4));
  EXPECT_THROW(GetRandomIndex({1}, 2), std::out_of_range);
  EXPECT_EQ(GetRandomElementWithChancesFromList<int>({1, 2, 3}, {0, 5, 0}), 2);
}

TEST(Utilities, TellTheTimeBetweenDates) {
  const DateTime now(2030, 1, 8);
  EXPECT_EQ(TimeFrom(now, now), "current");
  EXPECT_EQ(TimeFrom(now.AddMinutes(90), now), "1h 30m ago");
  EXPECT_EQ(TimeFrom(now.AddDays(-2), now), "2d");
}

}  // namespace
}  // namespace tilenook
