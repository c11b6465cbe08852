/*
 * Follows phrases from the text of a language file through the phrase table to what a field shows,
 * with the shaping and turning round of Arabic. The table and its current language are shared by
 * the whole process, so tests set the language before they look up a phrase. Arabic is shaped into
 * display order for a single line, then turned back for fields where it wraps.
 */
#include "services/localisation/translation.h"

#include <gtest/gtest.h>

#include "engine/text/arabic.h"
#include "engine/text/text.h"
#include "services/localisation/arabic_text.h"
#include "services/localisation/language_file_loader.h"
#include "services/localisation/phrase_table.h"
#include "ui/kit/label.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;
using Utilities::GetTranslationTextAfterArabicCheck;

const std::string kFirst = "كلمة";
const std::string kSecond = "مرحبا";

Text& MakeField(const std::string& text, float width) {
  Text& field = Node::Create("Field").Add<Text>(text);
  field.GetRect().SetSize({width, 400});
  field.alignment = Anchor::kTopLeft;
  return field;
}

TEST(Translation, ATagThatHoldsTheStandInOfAnotherDoesNotGrow) {
  // The letters turn round and the tags swap places, but the inside of each tag keeps its order.
  EXPECT_EQ(Utilities::ReverseEachLine("<\u2901\u2901>ab<c>"), "<c>ba<\u2901\u2901>");
}

TEST(Translation, ReadsLanguageFiles) {
  // Lines may end in \r\n, \r or \n. Only the last // of a line starts a note, so b keeps "x //
  // y". The key ends at the first equals sign with spaces round it, which is why d gives nothing
  // and e keeps "p = q"; the later e wins.
  LanguageFileLoader{"a = one // note\r\nb = x // y // z\rc = up\\ndown\n\nd=no\ne = old\n e  = p = q \nf = ",
                     "XX"}
      .LoadFromSource();
  PhraseTable::SetCurrentLanguage("XX");
  // An empty value such as that of f counts as missing, and keys are case-sensitive.
  for (const auto& [key, text] : {std::pair{"a", "one"},
                                  {"b", "x // y"},
                                  {"c", "up\ndown"},
                                  {"d", "fallback"},
                                  {"e", "p = q"},
                                  {"f", "fallback"},
                                  {"A", "fallback"},
                                  {"booster_saw", "fallback"}}) {
    EXPECT_EQ(GetTranslationText(key, "fallback"), text) << key;
  }
}

TEST(Translation, AnnouncesWhatChangesTheShownTexts) {
  int changes = 0;
  PhraseTable::OnLanguageChanged().Subscribe(Forever(), [&] { ++changes; });
  LanguageFileLoader{"a = 1\nb = 2", "XX"}.LoadFromSource();
  EXPECT_EQ(changes, 0);
  PhraseTable::SetCurrentLanguage("XX");
  PhraseTable::SetCurrentLanguage("XX");
  LanguageFileLoader{"b = 3", "XX"}.LoadFromSource();
  // The first switch to XX and the load into the language then in use count. Loading XX before it
  // was in use and choosing it twice do not.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(PhraseTable::GetTranslationText("a") + PhraseTable::GetTranslationText("b"), "13");

  PhraseTable::SetCurrentLanguage("not shipped");
  EXPECT_EQ(GetTranslationText("booster_saw"), "Saw");
}

TEST(Translation, NewPhrasesForAShippedLanguageReplaceOnlyTheirOwnKeys) {
  // Shipped files are read when first needed, which here is after the new phrases arrive.
  LanguageFileLoader{"booster_saw = Kettensäge", "DE"}.LoadFromSource();
  PhraseTable::SetCurrentLanguage("DE");
  EXPECT_EQ(PhraseTable::GetTranslationText("booster_saw"), "Kettensäge");
  EXPECT_EQ(PhraseTable::GetTranslationText("play"), "Spielen");
  const std::vector<std::string> languages = PhraseTable::CurrentLanguages();
  for (const char* code : {"AR", "DE", "EN", "JP", "VI"})
    EXPECT_TRUE(std::ranges::count(languages, code)) << code;
}

TEST(Translation, FillsSlotsWithoutReadingTheValues) {
  // A value goes in as it stands: the {1} that fills slot 0 is not filled again. Slots without a
  // value and stray braces stay.
  EXPECT_EQ(FillPhrase("{1} {0} {0} {2} {:x} {", {"{1}", "b"}), "b {1} {1} {2} {:x} {");
  EXPECT_EQ(FillPhrase("Level {0}", 7), "Level 7");
}

TEST(Translation, ArabicKeepsBracketsSlotsAndTagsReadable) {
  const std::string first = ShapeArabic(kFirst);
  const std::string second = ShapeArabic(kSecond);
  // The results are in display order, so the first word of a phrase ends up on the right. Tags
  // must still open before they close, and digits must not turn round into 21.
  const std::pair<std::string, std::string> cases[] = {
      {kFirst + " (" + kSecond + ") ١٢", "12 (" + second + ") " + first},
      {kFirst + " {0} " + kSecond + " [PLAYER]", "[PLAYER] " + second + " {0} " + first},
      {kFirst + " <color=red>5</color> <sprite name=\"gem\">",
       "<sprite name=\"gem\"> <color=red>5</color> " + first},
      {"<color=red>" + kFirst + "</color> <color=blue>" + kSecond + "</color>",
       "<color=blue>" + second + "</color> <color=red>" + first + "</color>"},
      {"plain (text)", "plain (text)"}};
  for (const auto& [phrase, shown] : cases) EXPECT_EQ(GetTranslationTextAfterArabicCheck(phrase), shown);
}

TEST(Translation, WrappedArabicStartsOnTheTopLine) {
  const std::string shaped =
      GetTranslationTextAfterArabicCheck("<color=red>" + kFirst + "</color> " + kSecond);
  Text& wide = MakeField(shaped, 900);
  Utilities::CheckArabicMultiline(wide);
  EXPECT_EQ(wide.GetText(), shaped);
  EXPECT_FALSE(wide.rightToLeft);
  EXPECT_EQ(wide.alignment, Anchor::kTopRight);

  // At three quarters of the width that one line needs, the text has to wrap. Left in display
  // order, its top line would hold the end of the phrase, so the words go back to reading order
  // and the field runs from right to left.
  Text& narrow = MakeField(shaped, wide.PreferredSize().x * 0.75f);
  Utilities::CheckArabicMultiline(narrow);
  EXPECT_TRUE(narrow.rightToLeft);
  EXPECT_EQ(narrow.GetText(), "<color=red>" + Utilities::Reverse(ShapeArabic(kFirst)) + "</color> " +
                                  Utilities::Reverse(ShapeArabic(kSecond)));

  // A field that is used again must return to its own direction and alignment.
  narrow.SetText("Latin");
  Utilities::CheckArabicMultiline(narrow);
  EXPECT_FALSE(narrow.rightToLeft);
  EXPECT_EQ(narrow.alignment, Anchor::kTopLeft);
}

TEST(Translation, AnArabicNameDoesNotTurnAnEnglishSentenceRound) {
  Label& label = Node::Create("Words").Add<Label>();
  label.GetRect().SetSize({400, 900});
  label.Show("There you are, " + ShapeArabic(kFirst) + "! We already have a client.");
  // Only wrapped text changes direction, so a single line would prove nothing here.
  ASSERT_GT(label.LineCount(), 1);
  EXPECT_FALSE(label.rightToLeft);

  PhraseTable::SetCurrentLanguage("AR");
  label.Show(Phrase{"room_desc_0", ""});
  EXPECT_TRUE(label.rightToLeft);
}

}  // namespace
}  // namespace tilenook
