/*
 * Checks small helpers against values worked out by hand: the build's settings, image fitting,
 * vectors, random picks, dates, rewards and comparisons. Most tests only call a function and look
 * at its result. The simulated clock and the current user are shared by the whole program, so the
 * tests that need them set them before the first call that reads them.
 */
#include <gmock/gmock.h>

#include "engine/platform/wall_clock.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/rect_transform.h"
#include "engine/storage/json_io.h"
#include "engine/widgets/image.h"
#include "frame/build_config.h"
#include "frame/rewards/regular_items.h"
#include "frame/utilities/comparer.h"
#include "frame/utilities/date_texts.h"
#include "frame/utilities/dictionaries.h"
#include "frame/utilities/geometry.h"
#include "frame/utilities/interface.h"
#include "frame/utilities/picks.h"
#include "frame/utilities/time_from.h"

namespace tilenook {
namespace {

using namespace Utilities;

TEST(BuildConfig, ToleratesMissingMembersAndAShortCommitId) {
  // At most six characters of the id are shown. A shorter id is used whole, and null reads like an
  // empty one.
  EXPECT_EQ(BuildConfig::Parse(R"({"commitID": "0123456789"})").CommitText(), "Build-012345");
  EXPECT_EQ(BuildConfig::Parse(R"({"commitID": "ab"})").CommitText(), "Build-ab");
  EXPECT_EQ(BuildConfig::Parse(R"({"commitID": null})").CommitText(), "Build-");

  const BuildConfig carried = BuildConfig::Parse(R"({"type": 2, "tournamentLevelLimit": 40})");
  EXPECT_EQ(carried.type, LevelType::LevelOfTheDay);
  EXPECT_EQ(carried.tournamentLevelLimit, 40);
  // The limit that applies when the member is absent.
  EXPECT_EQ(BuildConfig::Parse("{}").tournamentLevelLimit, 300);
}

TEST(Utilities, FitAnImageIntoABoxByItsSpritesShapeWithoutEnlargingIt) {
  const auto sized = [](int width, int height) {
    return Sprite::FromTexture(Texture::FromPixels(Bitmap(width, height)));
  };
  // The sprite's shape picks the side to fit, and the image's own size is scaled by it. The tall
  // sprite fits the height, so 400x900 becomes 133.3x300; the wide one fits the width, so 900
  // becomes 900 * 285 / 400 = 641.25. An image that already fits, or has no sprite, keeps its
  // size.
  const struct {
    SpriteRef sprite;
    Vec2 size;
    Vec2 fitted;
  } cases[] = {{sized(100, 400), {400, 900}, {400 / 3.0f, 300}},
               {sized(400, 100), {400, 900}, {285, 900 * 285 / 400.0f}},
               {sized(100, 400), {100, 100}, {100, 100}},
               {nullptr, {400, 900}, {400, 900}}};
  for (const auto& [sprite, size, fitted] : cases) {
    auto& image = Node::Create("Picture").Add<Image>(sprite);
    image.GetRect().SetSize(size);
    FitImageIntoRect(image, 285, 300);
    EXPECT_NEAR(glm::distance(image.GetRect().Size(), fitted), 0, 0.01f) << size.x << "x" << size.y;
  }
}

TEST(Utilities, ReadVectorsAndMeasureOverlaps) {
  // A part that is no number counts as 0 and the other part is kept, but a wrong number of parts
  // gives the zero vector.
  EXPECT_EQ(ToVector2("1.5,abc"), Vec2(1.5f, 0));
  EXPECT_EQ(ToVector2("1,2,3"), Vec2());
  EXPECT_EQ(ToVector2(Vector2ToString({-0.1f, 7})), Vec2(-0.1f, 7));
  // The overlap is 1 by 1 and the first rectangle 4 by 2, so the share is 1/8, or 12.5 percent,
  // given as the whole number 12.
  EXPECT_EQ(IntersectionPercentage({{0, 0}, {4, 2}}, {{3, 1}, {9, 9}}), 12);
  EXPECT_EQ(IntersectionPercentage({{0, 0}, {1, 1}}, {{3, 3}, {9, 9}}), 0);
}

TEST(Utilities, DrawWithoutReplacementAndByChance) {
  std::vector<int> all;
  const std::vector<int> drawn = GetRandomIndex({1, 2, 3, 4}, 3, &all);
  ASSERT_EQ(all.size(), 1);
  // The undrawn number and the three drawn ones must make up the original four, which shows that
  // none was lost or drawn twice.
  all.insert(all.end(), drawn.begin(), drawn.end());
  EXPECT_THAT(all, testing::UnorderedElementsAre(1, 2, 3, 4));
  EXPECT_THROW(GetRandomIndex({1}, 2), std::out_of_range);
  // Only the 2 has a chance above zero, so the result is certain in spite of the random draw.
  EXPECT_EQ(GetRandomElementWithChancesFromList<int>({1, 2, 3}, {0, 5, 0}), 2);
}

TEST(Utilities, TellTheTimeBetweenDates) {
  const DateTime now(2030, 1, 8);
  EXPECT_EQ(TimeFrom(now, now), "current");
  // The text ends in "ago" when the first date is the later one; the other way round it is the
  // bare length.
  EXPECT_EQ(TimeFrom(now.AddMinutes(90), now), "1h 30m ago");
  EXPECT_EQ(TimeFrom(now.AddDays(-2), now), "2d");
}

TEST(Utilities, WriteADateInTheDevicesZoneAndReadItBack) {
  const DateTime date(2030, 1, 8, 1, 2, 3);
  // The clock stands one day after the start of 1900, hence the 86,400,000 milliseconds. The zone
  // is three and a half hours behind, which takes 01:02:03 back to 21:32:03 on the day before.
  WallClock::Simulate(DateTime(1900, 1, 2), TimeSpan::FromMinutes(-210));
  EXPECT_EQ(LocalTime(), 86'400'000);
  EXPECT_EQ(DateTimeToAS3Date(date), "Mon Jan 7 21:32:03 GMT-0330 2030");
  EXPECT_EQ(AS3DateToDateTime(DateTimeToAS3Date(date)), date);
  // The offset in the text counts, not the device's: 03:02:03 at two hours ahead is 01:02:03. The
  // colon in it is optional.
  EXPECT_EQ(AS3DateToDateTime("Tue Jan 8 03:02:03 GMT+02:00 2030"), date);
  EXPECT_THROW(AS3DateToDateTime("Tue Foo 8 03:02:03 GMT+0200 2030"), std::invalid_argument);
}

TEST(Utilities, ListRewardsAsJson) {
  const auto rewards = ParseRegular("5 gem|2 saw");
  // The flag puts a backslash before each quote; in this raw literal the backslashes are real
  // characters.
  EXPECT_EQ(ConvertToJsonString(RegularDataToDictionary(rewards), true), R"({\"Gem\":5,\"Saw\":2})");
  // The same item twice is refused, neither added up nor overwritten.
  EXPECT_THROW(RegularDataToDictionary({rewards[0], rewards[0]}), std::invalid_argument);
}

TEST(Comparer, ComparesItemCountsAndReferences) {
  using enum Comparer::ComparisonOperator;
  CurrentUser::main = std::make_unique<CurrentUser>();
  // Both sides come to 2: there are 2 saws, and 7 lives are 2 more than the 5 slots. So exactly
  // the operators that allow equality hold.
  CurrentUser::main->inventory = {{ItemID::life, 7}, {ItemID::lifeslot, 5}, {ItemID::saw, 2}};
  const Comparer::Value saws{.source = Comparer::Value::Source::Item, .compareItemID = ItemID::saw};
  const Comparer::Value extra{.source = Comparer::Value::Source::Reference, .reference = "ExtraLifes"};
  for (const auto op : {Less, Greater, Equal, EqualLess, EqualGreater}) {
    EXPECT_EQ((Comparer{saws, op, extra}.GetResult()), op != Less && op != Greater);
    // A value left at its defaults is less than the 2 saws.
    EXPECT_EQ((Comparer{saws, op, {}}.GetResult()), op == Greater || op == EqualGreater);
  }
  EXPECT_EQ(Reference::Get("Unknown"), 0);
}

}  // namespace
}  // namespace tilenook
