/*
 * Pins down the text helpers with literal pairs of input and output: the case and word breaks of
 * names, casing by language, and the grouping of digits. The two language tests loop over a table
 * of cases, and SCOPED_TRACE names the case that failed.
 */
#include "services/text_helpers.h"

#include <gtest/gtest.h>

namespace tilenook::Utilities {

TEST(TextHelpers, ChangeTheCaseOfNames) {
  // A word wholly in capitals, such as UFO, is kept, while hELLO is lowered after its first
  // letter. An apostrophe does not start a new word, but an underscore, in the next line, does.
  EXPECT_EQ(ToTitleCase("hELLO UFO don't"), "Hello UFO Don't");
  EXPECT_EQ(ToTitleCase("double_drill"), "Double_Drill");
  EXPECT_EQ(ToTitleCase("éxito añadido"), "Éxito Añadido");
  EXPECT_EQ(ToTitleCaseWithSpaces("daily_reward"), "Daily Reward");
  // The underscore before a lone last letter stays, and that letter is not raised.
  EXPECT_EQ(ToTitleCaseWithSpaces("room_a"), "Room_a");
  EXPECT_EQ(ToTitleCaseWithSpaces(""), "");
  EXPECT_EQ(SnakeCaseToPascalCase("daily_reward_item"), "DailyRewardItem");
  EXPECT_EQ(PascalCaseToSnakeCase("DailyRewardItem"), "daily_reward_item");
  EXPECT_EQ(AddSpacesToSentence("FortuneWheel Spin"), "Fortune Wheel Spin");
  EXPECT_EQ(RemoveSpacesAndAposthropes("Tom's  grand_room"), "Tomsgrandroom");
}

// What the player reads is cased by the rules of its language; identifiers by Unicode's alone.
TEST(TextHelpers, CaseByTheRulesOfTheLanguage) {
  struct Case {
    std::string_view language, text, upper, title, lower;
  };
  for (const auto& [language, text, upper, title, lower] : std::initializer_list<Case>{
           {"TR", "kırmızı iskemle", "KIRMIZI İSKEMLE", "Kırmızı İskemle", "kırmızı iskemle"},
           {"TR", "IŞIK İNCE", "IŞIK İNCE", "IŞIK İNCE", "ışık ince"},
           {"TR", "iNCE", "İNCE", "İnce", "ince"},
           {"DE", "große straße", "GROSSE STRASSE", "Große Straße", "große straße"},
           {"DE", "ÄRMEL", "ÄRMEL", "ÄRMEL", "ärmel"},
           {"RU", "ёлка и диван", "ЁЛКА И ДИВАН", "Ёлка И Диван", "ёлка и диван"},
           {"VI", "ghế sofa đỏ", "GHẾ SOFA ĐỎ", "Ghế Sofa Đỏ", "ghế sofa đỏ"},
           {"NL", "ijsbeer en stoel", "IJSBEER EN STOEL", "IJsbeer En Stoel", "ijsbeer en stoel"},
           {"EN", "fine kite", "FINE KITE", "Fine Kite", "fine kite"},
           {"", "İstanbul", "İSTANBUL", "Istanbul", "istanbul"},
       }) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ToUpperCase(text, language), upper);
    EXPECT_EQ(ToTitleCase(text, language), title);
    EXPECT_EQ(ToLowerCase(text, language), lower);
  }
  EXPECT_EQ(ToTitleCaseWithSpaces("iç_mekân", "TR"), "İç Mekân");
  EXPECT_EQ(ToTitleCaseWithSpaces("iç_mekân"), "Iç Mekân");
}

// Each language groups an amount's digits its own way; French and Russian with a space that never breaks,
// Spanish and Polish only from five digits.
TEST(TextHelpers, GroupDigitsAsTheLanguageWritesThem) {
  // The field thousand is the text expected for 1240 and tens the one for 12500, so that the rows
  // show which languages leave four digits whole.
  struct Case {
    std::string_view language, thousand, tens;
  };
  for (const auto& [language, thousand, tens] : std::initializer_list<Case>{
           {"EN", "1,240", "12,500"},
           {"DE", "1.240", "12.500"},
           {"FR", "1\u00A0240", "12\u00A0500"},
           {"RU", "1\u00A0240", "12\u00A0500"},
           {"JP", "1,240", "12,500"},
           {"AR", "1,240", "12,500"},
           {"TR", "1.240", "12.500"},
           {"SV", "1\u00A0240", "12\u00A0500"},
           {"ES", "1240", "12.500"},
           {"PL", "1240", "12\u00A0500"},
       }) {
    SCOPED_TRACE(language);
    EXPECT_EQ(AddCommas(1240, language), thousand);
    EXPECT_EQ(AddCommas(12500, language), tens);
  }
  EXPECT_EQ(AddCommas(-1234567, "DE"), "-1.234.567");
  // The minus sign does not count as a digit: -123 has three and gets no separator, and -1234
  // below has four, which Spanish leaves whole.
  EXPECT_EQ(AddCommas(-123, "DE"), "-123");
  EXPECT_EQ(AddCommas(999, "FR"), "999");
  EXPECT_EQ(AddCommas(-1234, "ES"), "-1234");
  EXPECT_EQ(AddCommas(-12345, "PL"), "-12\u00A0345");
  // In the current language, English here.
  EXPECT_EQ(AddCommas(999.6), "1,000");
}

}  // namespace tilenook::Utilities
