#include "engine/storage/preferences.h"
#include "engine/text/font.h"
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
  // "XX" needs no fonts; Korean needs the pack.
  LanguageWindowsTest() {
    options.configure = [] {
      LanguageFileLoader{"play = Xplay", "XX"}.LoadFromSource();
      LanguageFileLoader{"play = 시작", "KO"}.LoadFromSource();
    };
  }

  void Press(const std::string& button) {
    EXPECT_EQ(Do("tap " + button)["tappable"], true) << button;
    Wait(1);
  }
  Json OpenWindows() { return Do("state")["windows"]; }
};

TEST_F(LanguageWindowsTest, AChoiceShowsAtOnceAndSurvivesARestart) {
  EarlierRun([&] {
    StartReturning();
    Press("language");
    Press("EN");
    Press("XX");
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_THAT(Texts(), Contains("Xplay"));
  });
  Start();
  EXPECT_THAT(Texts(), Contains("Xplay"));
}

TEST_F(LanguageWindowsTest, ThePackIsAskedForInstalledAndReloadedAtTheNextStart) {
  EarlierRun([&] {
    StartReturning();
    Press("language");
    Press("KO");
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
  options.configure = [] { LanguageFileLoader{"play = プレイ", "JP"}.LoadFromSource(); };
  driver = std::make_unique<Driver>(options);
  Do("until AllScene/WInfo");
  Press("neg");
  Do("until TitleScene");
  EXPECT_EQ(Saved().currentLanguage, "EN");
  EXPECT_EQ(Preferences::GetString("language"), "EN");
}

}  // namespace
}  // namespace tilenook
