#pragma once

#include <string>
#include <string_view>

// Shapes names and numbers for display. Nothing here depends on the device's language.
//
// The casings take the code of the language that the text is in, such as "TR" (the game's current one for
// what the player reads), and follow its rules: a Turkish "i" becomes "İ", a Dutch "ij" begins a word as
// "IJ". Without a code, and for identifiers, they follow Unicode's own rules. Either way "ß" becomes "SS".
namespace tilenook::Utilities {

// "hELLO double_drill" gives "Hello Double_Drill". Words written wholly in capitals stay.
std::string ToTitleCase(std::string_view text, std::string_view language = {});
// Raises the first letter only.
std::string ToSentenceCase(std::string_view word, std::string_view language = {});
// "daily_reward" gives "Daily Reward". A separator just before the last character stays: "Room_a".
std::string ToTitleCaseWithSpaces(std::string_view word, std::string_view language = {});
// Unlike ToLower and ToUpper, these also change accented, Greek and Cyrillic letters.
std::string ToLowerCase(std::string_view text, std::string_view language = {});
std::string ToUpperCase(std::string_view text, std::string_view language = {});

std::string TitleCaseToSnakeCase(std::string_view text);
std::string SnakeCaseToPascalCase(std::string_view text);
std::string PascalCaseToSnakeCase(std::string_view text);
// "FortuneWheel" gives "Fortune Wheel".
std::string AddSpacesToSentence(std::string_view text);
// Also removes underscores.
std::string RemoveSpacesAndAposthropes(std::string_view text);

// An amount, such as a balance, a price, a reward, a score or a count, with its digits grouped as the
// language writes them: "12,500" in English and Japanese, "12.500" in German, and "12 500" in French and
// Russian, with a no-break space. Without a code, in the game's current language. A double is rounded to a
// whole number.
std::string AddCommas(int number);
std::string AddCommas(int number, std::string_view language);
std::string AddCommas(double number);
// Every character that AddCommas writes in the game's current language.
std::string DigitsAndSeparator();

// The tag that shows an icon inside a text.
std::string GetIcon(std::string_view iconName);

}  // namespace tilenook::Utilities
