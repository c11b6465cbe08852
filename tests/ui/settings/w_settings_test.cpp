/*
 * Checks that the settings window applies its switches at once, saves them, opens its neighbouring
 * windows correctly and survives a game reset. Most tests tap through the running game; the last
 * two also call the window's class directly.
 */
#include "ui/settings/w_settings.h"

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "frame/settings.h"
#include "support/game/game_test.h"
#include "ui/windows/w_loading.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

class WSettingsTest : public GameTest {
 protected:
  void OpenSettings() {
    StartReturning();
    Do("tap settings");
    Do("until AllScene/WSettings");
  }
};

TEST_F(WSettingsTest, SwitchesActAtOnceAndAreRemembered) {
  EarlierRun(
      [&] {
        OpenSettings();
        // Sound is tapped twice and so ends up unmuted, which shows that a switch toggles back.
        for (const std::string button : {"music", "sound", "sound", "skip_tutorial"}) Do("tap " + button);
        EXPECT_TRUE(Audio::IsMusicMuted());
        EXPECT_FALSE(Audio::IsSoundMuted());
      },
      Ending::Killed);
  Start();
  EXPECT_TRUE(Audio::IsMusicMuted());
  EXPECT_TRUE(SaveManager::playerData().skipTutorial);
}

TEST_F(WSettingsTest, CreditsOpenOnTopAndLanguageInItsPlace) {
  OpenSettings();
  Do("tap credits");
  Do("until AllScene/WCredits");
  // The flag is checked before each tap, so the cheats must come on with the seventh and no
  // sooner.
  for (int tap = 0; tap < 7; ++tap) {
    EXPECT_FALSE(Settings::cheatActivate);
    Do("tap WCredits/Frame/Title");
  }
  EXPECT_TRUE(Settings::cheatActivate);
  Do("back");
  Do("until AllScene/WSettings");
  Do("tap Frame/language");
  Do("until Title/WChangeLanguage");
  // Credits lay over the settings, but the language window replaces them, leaving one window.
  EXPECT_EQ(Do("state")["windows"].size(), 1);
}

TEST_F(WSettingsTest, AResetKeepsOnlyTheSettings) {
  OpenSettings();
  Do("tap music");
  WSettings::ResetGame();
  EXPECT_EQ(SaveManager::publicData().playerName, "");
  EXPECT_TRUE(SaveManager::playerData().muteMusic);
}

TEST_F(WSettingsTest, ALoadingWindowCanFollowTheOnlineManagersStatuses) {
  OpenSettings();
  auto& settings = Scene::Find("WSettings")->Require<WSettings>();
  // No loading window is set yet, so this status has nowhere to be shown and must be tolerated.
  settings.OnLoadingStatusChanged("init_mail_manager");
  settings.loadingWindow = Windows().ShowLoading("One moment");
  Wait(0.3);
  const std::pair<const char*, const char*> statuses[] = {
      {"init_friend_manager", "Fetching Friends..."},
      {"init_mail_manager", "Fetching Mails..."},
      {"init_team_manager", "Fetching Teams..."},
      {"init_seasonal_manager", "Fetching Teams..."},
      {"init_tournament_manager", "Checking Tournament..."}};
  for (const auto& [status, text] : statuses) {
    settings.OnLoadingStatusChanged(status);
    EXPECT_THAT(Texts(), testing::Contains(text)) << status;
  }
}

}  // namespace
}  // namespace tilenook
