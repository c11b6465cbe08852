#pragma once

#include <string>
#include <string_view>

// Shapes names and numbers for display. Nothing here depends on the device's language.
namespace tilenook::Utilities {

// "hELLO double_drill" gives "Hello Double_Drill". Words written wholly in capitals stay.
std::string ToTitleCase(std::string_view text);
// Raises the first character only.
std::string ToSentenceCase(std::string_view word);
// "daily_reward" gives "Daily Reward". A separator just before the last character stays: "Room_a".
std::string ToTitleCaseWithSpaces(std::string_view word);
// For what the player reads: unlike ToLower and ToUpper, these also change accented, Greek and Cyrillic
// letters.
std::string ToLowerCase(std::string_view text);
std::string ToUpperCase(std::string_view text);

std::string TitleCaseToSnakeCase(std::string_view text);
std::string SnakeCaseToPascalCase(std::string_view text);
std::string PascalCaseToSnakeCase(std::string_view text);
// "FortuneWheel" gives "Fortune Wheel".
std::string AddSpacesToSentence(std::string_view text);
// Also removes underscores.
std::string RemoveSpacesAndAposthropes(std::string_view text);

// "1,234,567". A double is rounded to a whole number; a float shows two decimals.
std::string AddCommas(int number);
std::string AddCommas(double number);
std::string AddCommas(float number);

// The tag that shows an icon inside a text.
std::string GetIcon(std::string_view iconName);

}  // namespace tilenook::Utilities
