/*
 * Changes the language through the windows a player uses and checks the words, the glyphs and the
 * stored choice. Some languages need a font pack, which a window offers first; the tests accept
 * it, refuse it or let the download fail. EarlierRun wraps a whole run of the game, and a later
 * Start must find the language and the pack that it left behind.
 */
#include "engine/core/lists.h"
#include "engine/storage/preferences.h"
#include "engine/text/arabic.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "frame/settings.h"
#include "services/localisation/language_file_loader.h"
#include "services/localisation/language_pack.h"
#include "services/localisation/phrase_table.h"
#include "support/game/game_test.h"

namespace tilenook {
namespace {

using testing::Contains;

class LanguageWindowsTest : public GameTest {
 protected:
  // Korean stands for a downloaded language that needs the pack.
  LanguageWindowsTest() {
    options.configure = [] { LanguageFileLoader{"play = 시작", "KO"}.LoadFromSource(); };
  }

  // Fails if the button cannot be tapped, then gives the windows a second to change.
  void Press(const std::string& button) {
    EXPECT_EQ(Do("tap " + button)["tappable"], true) << button;
    Wait(1);
  }
  Json OpenWindows() { return Do("state")["windows"]; }
};

TEST_F(LanguageWindowsTest, EachShippedLanguageReplacesEveryWordAtOnceAndSurvivesARestart) {
  const auto switchTo = [&](const std::string& language) {
    Do("hub");
    const std::vector<std::string> before = Texts();
    Press("settings");
    Press("language");
    Press(language);
    // Japanese needs the font pack, so an extra window has to be confirmed and the download
    // awaited.
    if (language == "JP") {
      Press("pos");
      Wait(2);
    }
    EXPECT_EQ(PhraseTable::CurrentLanguage(), language);
    EXPECT_EQ(Texts().size(), before.size());
    for (const std::string& text : Texts()) {
      // Text made of digits and signs reads the same in two languages and may stay. Anything else
      // found in the earlier list was not translated.
      const bool isFigures = text.find_first_not_of("0123456789 ,/+!") == std::string::npos;
      EXPECT_TRUE(isFigures || !tilenook::Contains(before, text)) << text << " stays in " << language;
      for (const char32_t letter : FromUtf8(text)) EXPECT_TRUE(Fonts::For(letter)->Has(letter)) << text;
    }
  };
  const auto restartShows = [&](const std::string& play) {
    Start();
    EXPECT_THAT(Texts(), Contains(play));
  };

  EarlierRun([&] {
    StartReturning();
    Press("language");
    Press("EN");
    EXPECT_EQ(OpenWindows().size(), 1) << "the current language is no choice";
    Press("close");
    switchTo("ES");
  });
  EarlierRun([&] {
    restartShows("Jugar");
    switchTo("AR");
  });
  EarlierRun([&] {
    // Arabic is drawn with joined letter forms, so the screen holds the shaped text and not the
    // plain word.
    restartShows(ShapeArabic("العب"));
    switchTo("JP");
  });
  restartShows("プレイ");
  EXPECT_TRUE(LanguagePack::IsInstalledFor("JP"));
}

TEST_F(LanguageWindowsTest, ThePackIsAskedForInstalledAndReloadedAtTheNextStart) {
  EarlierRun([&] {
    StartReturning();
    Press("language");
    Press("KO");
    // Refusing the pack leads back to the list with English still in use; the second try accepts.
    Press("neg");
    EXPECT_EQ(OpenWindows(), Json::array({"Title/WChangeLanguage"}));
    EXPECT_EQ(PhraseTable::CurrentLanguage(), "EN");
    Press("KO");
    Press("pos");
    Wait(2);
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_EQ(Saved().currentLanguage, "KO");
  });
  Start();
  for (const char* language : {"KO", "JP", "TH"})
    EXPECT_TRUE(LanguagePack::IsInstalledFor(language)) << language;
  // One letter each for Korean, Japanese and Thai: the single pack must serve all three after a
  // restart.
  for (const char32_t letter : {U'시', U'鬱', U'ก'}) EXPECT_TRUE(Fonts::For(letter)->Has(letter));
}

TEST_F(LanguageWindowsTest, AFailedDownloadSaysSoAndReturnsToTheList) {
  StartReturning();
  Settings::targetPlatform = TargetPlatform::GooglePlay;  // with no server
  Press("language");
  Press("KO");
  Press("pos");
  Wait(2);
  EXPECT_EQ(OpenWindows(), Json::array({"AllScene/WInfo"}));
  EXPECT_THAT(Texts(), Contains("Failed retrieving data"));
  Press("pos");
  EXPECT_EQ(OpenWindows(), Json::array({"Title/WChangeLanguage"}));
  EXPECT_EQ(PhraseTable::CurrentLanguage(), "EN");
}

TEST_F(LanguageWindowsTest, DecliningThePackAtStartUpPlaysInEnglish) {
  options.language = "ja";
  // Creates the driver directly, since the question comes up during start-up, before the title
  // scene. Refusing must store EN in the save and in the preferences.
  driver = std::make_unique<Driver>(options);
  Do("until AllScene/WInfo");
  Press("neg");
  Do("until TitleScene");
  EXPECT_EQ(Saved().currentLanguage, "EN");
  EXPECT_EQ(Preferences::GetString("language"), "EN");
}

}  // namespace
}  // namespace tilenook
