#include "services/text_helpers.h"

#include <gtest/gtest.h>

namespace tilenook::Utilities {

TEST(TextHelpers, ChangeTheCaseOfNames) {
  EXPECT_EQ(ToTitleCase("hELLO UFO don't"), "Hello UFO Don't");
  EXPECT_EQ(ToTitleCase("double_drill"), "Double_Drill");
  EXPECT_EQ(ToTitleCase("éxito añadido"), "Éxito Añadido");
  EXPECT_EQ(ToTitleCaseWithSpaces("daily_reward"), "Daily Reward");
  EXPECT_EQ(ToTitleCaseWithSpaces("room_a"), "Room_a");
  EXPECT_EQ(ToTitleCaseWithSpaces(""), "");
  EXPECT_EQ(SnakeCaseToPascalCase("daily_reward_item"), "DailyRewardItem");
  EXPECT_EQ(PascalCaseToSnakeCase("DailyRewardItem"), "daily_reward_item");
  EXPECT_EQ(AddSpacesToSentence("FortuneWheel Spin"), "Fortune Wheel Spin");
  EXPECT_EQ(RemoveSpacesAndAposthropes("Tom's  grand_room"), "Tomsgrandroom");
}

TEST(TextHelpers, GroupDigits) {
  EXPECT_EQ(AddCommas(1234567), "1,234,567");
  EXPECT_EQ(AddCommas(-123), "-123");
  EXPECT_EQ(AddCommas(999.6), "1,000");
  EXPECT_EQ(AddCommas(-1234.5f), "-1,234.50");
}

}  // namespace tilenook::Utilities
