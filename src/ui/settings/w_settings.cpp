/*
 * Lays out a settings window and turns the names of its buttons into changes of the player's
 * record. Build makes the controls and keeps references to the parts that change later, and
 * OnCreate fills those parts from the record, so Build has to come first. A click goes through
 * OnButtonClick, which flips a flag, saves it, redraws the switches and tells the audio engine
 * where sound is concerned. ResetGame and OnLoadingStatusChanged stand apart from that path: one
 * replaces the record, the other passes on loading progress.
 */
#include "ui/settings/w_settings.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/strings.h"
#include "engine/platform/app.h"
#include "events/wheel/fortune_wheel.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "frame/utilities/version.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/w_confirmation.h"
#include "ui/windows/w_loading.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

// With currentLevelPlayed at 0 or 1 the status label stays hidden; from 2 on, OnCreate may show
// it.
constexpr int kLevelsBeforeSpenderStatus = 2;

// Hands App::Quit over as the confirm action instead of calling it, so this function asks the
// question and returns.
void ConfirmExit() {
  Windows().ShowWindow("AllScene/WConfirmation",
                       WConfirmationData{.title = GetTranslationText("exit_game"),
                                         .description = GetTranslationText("confirm_exit"),
                                         .confirmAction = App::Quit});
}

}  // namespace

void WSettings::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{1020, 830}, {"settings", "Settings"}});
  // The names "music", "sound" and "skip_tutorial" are the strings that OnButtonClick compares
  // with, so a rename has to happen in both places.
  musicCheck = Kit::AddSwitchRow(frame, "music", 215, "music", {"music", "Music"});
  soundCheck = Kit::AddSwitchRow(frame, "sound", 70, "sound", {"sound", "Sound"});
  skipTutorialCheck =
      Kit::AddSwitchRow(frame, "skip_tutorial", -75, "help", {"skip_tutorial", "Skip Tutorials"});

  const Vec2 size{415, 140};
  const std::string& code = PhraseTable::CurrentLanguage();
  // For a language code "EN" the phrase key becomes "language_en", with the code itself as the
  // second text.
  Kit::AddSignedButton(frame, "language", {{-222, -262}, size}, Tone::Blue, "globe",
                       {"language_" + ToLower(code), code});
  Kit::AddButton(frame, "credits", {{222, -262}, size}, Tone::Purple, {"credits", "Credits"});

  // No screen offers these two at present.
  Kit::AddRoundButton(frame, "mainmenu", {{-80, 0}, Kit::kRoundButtonSize, Anchor::kBottom}, Tone::Blue,
                      "home")
      .GetNode()
      .SetActive(false);
  Kit::AddRoundButton(frame, "exit", {{80, 0}, Kit::kRoundButtonSize, Anchor::kBottom}, Tone::Red, "close")
      .GetNode()
      .SetActive(false);

  organicText =
      Kit::AddLabel(frame, "spender", {{0, -45}, {400, 90}, Anchor::kBottom}, Style::kOutlined.Sized(30));
  // Makes the label itself clickable under its name "spender", which has a branch in
  // OnButtonClick. It starts inactive because OnCreate can return before it decides on the label.
  Kit::MakeButton(organicText->GetNode()).GetNode().SetActive(false);
}

void WSettings::OnCreate() {
  // Has to come before the early return below, or a new player would see switches that don't match
  // the record.
  UpdateChecks();
  if (SaveManager::publicData().currentLevelPlayed < kLevelsBeforeSpenderStatus) return;
  UpdateOrganicText();
  organicText->GetNode().SetActive(Core::isDebugBuild || Settings::cheatActivate);
}

// Takes down a tooltip that would otherwise outlive the window. While the app quits, Core is left
// alone.
void WSettings::OnDestroy() {
  if (!Core::isQuitting) Core::Instance().tooltipManager->HideTooltipImmediately();
}

void WSettings::OnButtonClick(std::string_view button) {
  Core::Instance().tooltipManager->HideTooltipImmediately();
  PlayClickSound();
  // A second tap during the closing animation still clicks and hides the tooltip, but changes no
  // setting and starts no second close.
  if (Controller().IsClosing()) return;
  PlayerData& record = SaveManager::playerData();
  if (button == "music") {
    Flip(record.muteMusic);
    // Flip has already inverted the flag, so the engine receives the new state.
    Audio::SetMusicMuted(record.muteMusic);
  } else if (button == "sound") {
    Flip(record.muteSound);
    Audio::SetSoundMuted(record.muteSound);
  } else if (button == "skip_tutorial") {
    Flip(record.skipTutorial);
  } else if (button == "language") {
    // The language window opens from the callback given to CloseWindow, whereas the credits open
    // while this window stays.
    CloseWindow([] { Windows().ShowWindow("Title/WChangeLanguage"); });
  } else if (button == "credits") {
    Windows().ShowWindow("AllScene/WCredits");
  } else if (button == "close") {
    CloseWindow();
  } else if (button == "exit") {
    ConfirmExit();
  } else if (button == "mainmenu") {
    Core::Instance().LoadScene(SceneID::TitleScene, {.withLoadingScreen = false});
  } else if (button == "spender") {
    // Changes a global setting and not the record, so Flip and its save are not used; the label is
    // redrawn by hand.
    Settings::forceSpender = !Settings::forceSpender;
    UpdateOrganicText();
  }
}

// Needs a reference into the player's record: SaveGame takes no argument, so a flipped local copy
// would never be stored.
void WSettings::Flip(bool& setting) {
  setting = !setting;
  SaveManager::SaveGame();
  UpdateChecks();
}

// The record stores muting but the switches show sound, hence the two negations: muteMusic false
// lights the music switch. The tutorial flag has the same sense as its switch and is passed on
// directly.
void WSettings::UpdateChecks() {
  const PlayerData& record = SaveManager::playerData();
  musicCheck->SetActive(!record.muteMusic);
  soundCheck->SetActive(!record.muteSound);
  skipTutorialCheck->SetActive(record.skipTutorial);
}

void WSettings::UpdateOrganicText() {
  const Core& core = Core::Instance();
  organicText->Show(fmt::format("Organic:{};\nSpender:{}", core.organicPlayer ? "True" : "False",
                                core.IsSpenderBaseOnStatus() ? "True" : "False"));
}

void WSettings::ResetGame() {
  // Copied by value, so the old settings survive the deletion and reload below.
  const PlayerData old = SaveManager::playerData();
  SaveManager::DeleteSaveGame();
  SaveManager::Init(SaveManager::LoadGame());

  // Fetched after Init, so that the writes below reach the record now in use. Settings not copied
  // here, skipTutorial among them, start afresh.
  PlayerData& record = SaveManager::playerData();
  record.privateData.gameVersion = Utilities::AppVersion();
  record.muteMusic = old.muteMusic;
  record.muteSound = old.muteSound;
  record.isWindowed = old.isWindowed;
  record.disableCustomCursor = old.disableCustomCursor;
  // Runs after the new record is in place, so neither this call nor the next works with the old
  // player's progress.
  FortuneWheel::Instance().GenerateNewRewards();
  Core::Instance().ReAddAllInternetRequiredManagers();
}

// Matches the status exactly; an unknown one is neither logged nor shown.
void WSettings::OnLoadingStatusChanged(std::string_view status) {
  const auto show = [this](std::string_view logLine, const std::string& text) {
    Log::Info(logLine);
    // The log line is written even when no loading window is set.
    if (loadingWindow) loadingWindow->ChangeText(text);
  };
  if (status == "init_friend_manager") {
    // The phrase key differs from the status here, while the three branches below use the same
    // word for both.
    show("Init Friend Manager", GetTranslationText("fetch_friend_manager", "Fetching Friends..."));
  } else if (status == "init_mail_manager") {
    show("Init Mail Manager", GetTranslationText("init_mail_manager", "Fetching Mails..."));
  } else if (status == "init_team_manager") {
    show("Init Team Manager", GetTranslationText("init_team_manager", "Fetching Teams..."));
  } else if (status == "init_tournament_manager") {
    show("Init Tournament Manager", GetTranslationText("init_tournament_manager", "Checking Tournament..."));
  }
}

}  // namespace tilenook
