/*
 * Runs the title screen and the way from it into the decoration scene. OnCreate and OnStart
 * prepare the labels and play the entrance, after which OnButtonClick opens windows or, for Play,
 * goes through CheckAndLoadDecor to LoadDecorScene. That routine loads the rooms, plays the
 * interface's exit and moves the camera while the next scene loads. Two flags guard the exit:
 * isLeaving makes later clicks do nothing, and animComplete lets the loaded scene take over.
 */
#include "frame/scenes/title_scene.h"

#include <fmt/format.h>

#include "decor/decor_scene_controller.h"
#include "decor/tables/client_room_data.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/platform/app.h"
#include "engine/platform/input.h"
#include "engine/render/page_cache.h"
#include "engine/routine/completion.h"
#include "events/collector/moves_collector.h"
#include "events/daily/level_of_the_day.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "frame/game_config.h"
#include "frame/save/save_manager.h"
#include "frame/testing/testing_manager.h"
#include "frame/utilities/version.h"
#include "services/analytics/wrapper_class.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "services/profile/w_change_name_data.h"
#include "ui/windows/w_confirmation.h"
#include "ui/windows/w_info.h"
#include "ui/windows/w_loading.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using Utilities::GetTranslationText;

constexpr float kPromptFadeSeconds = 1;

// Takes a pointer to the member, so that one function serves several flags. The flag is saved as
// soon as the event is logged, so a restart does not log it again; once onboarding is complete,
// neither happens.
void TrackFirstTime(bool PrivateData::* alreadySeen, const std::string& event) {
  if (SaveManager::privateData().*alreadySeen || Core::Instance().AlreadyCompleteOnboarding()) return;
  WrapperClass::LogEvent(event, {}, true);
  SaveManager::privateData().*alreadySeen = true;
  SaveManager::SaveGame();
}

// A saved face that the atlas still holds is kept; another name, an empty one included, is
// replaced by a random face and saved. It runs in OnCreate, before UpdateText looks the sprite up
// by this name. Without faces in the atlas the record stays as it is.
void EnsureProfileFace() {
  std::vector<std::string> faces;
  for (const auto& [name, sprite] : Core::Instance().windowAtlas) {
    if (ContainsText(name, "_face")) faces.push_back(name);
  }
  if (faces.empty()) {
    Log::Warning("[TitleSceneController] error set profile face name, ex: there are no faces");
  } else if (!Contains(faces, SaveManager::publicData().profileFaceName)) {
    SaveManager::publicData().profileFaceName = Random::Game().Pick(faces);
    SaveManager::SaveGame();
  }
}

// Older records hold these ids in two lists.
void ConvertDownloadIdListToDictionary() {
  PlayerData& record = SaveManager::playerData();
  auto& downloaded = record.freeDecorDownloadIdDict;
  // The exchange empties the old list while handing over its ids, so a second run finds nothing to
  // convert.
  for (const std::string& id : std::exchange(record.freeDecorLatestDownloadId, {})) {
    // An id already in the dictionary keeps its value, so a true is not turned back into false.
    if (!downloaded.contains(id)) downloaded[id] = false;
  }
  // Comes second and overwrites, so an id in both lists ends as true: the first loop enters it as
  // false, this one corrects it.
  for (const std::string& id : std::exchange(record.freeDecorDownloadedId, {})) downloaded[id] = true;
}

// Gives the damaged-save text for each notice it does not test for, None among them, which is why
// TellOfADamagedSave returns early on None.
std::string DamagedSaveMessage(SaveManager::Notice notice) {
  if (notice == SaveManager::Notice::Restored) return GetTranslationText("restored_save_message");
  if (notice == SaveManager::Notice::NotSaving) return GetTranslationText("unsaved_game_message");
  return GetTranslationText("damaged_save_message");
}

void TellOfADamagedSave() {
  const SaveManager::Notice notice = SaveManager::TakeNotice();
  if (notice == SaveManager::Notice::None) return;
  Windows().ShowInfo({GetTranslationText("damaged_save_title"), DamagedSaveMessage(notice)});
}

// What the start draws up to the title's first frame is drawn at every start, so only it is kept on disk.
Routine StopKeepingPages() {
  co_await NextFrame();
  PageCache::Close();
}

void OnDecorSceneLoaded() {
  Core::Instance().timeManager->canUpdateLoginInfoToDB = true;
  Core::Instance().SetBlockInput(false);
}

}  // namespace

void TitleSceneController::OnCreate() {
  TrackFirstTime(&PrivateData::notFirstTimeEnterTitleScene, "First Time Enter TitleScene");
  tapTMP->SetAlpha(0);
  // The prompt pulses without end: one second up to full, one second back to nothing.
  TweenAlpha(*tapTMP, 1, kPromptFadeSeconds).SetLoops(kEndless, Loop::Yoyo);
  const BuildConfig& build = Core::Instance().gameConfig->GetBuildConfig();
  versionText->Show(fmt::format("v {} {}", Utilities::AppVersion(), build.CommitText()));
  EnsureProfileFace();
  // UpdateText puts finished strings into the labels, so it has to run again when the language
  // changes.
  PhraseTable::OnLanguageChanged().Subscribe(*this, [this] { UpdateText(); });
}

void TitleSceneController::OnStart() {
  if (LevelOfTheDay::TESTING_MODE) LevelOfTheDay::Instance().InitTestingMode();
  if (MovesCollector::TESTING_MODE) MovesCollector::Instance().InitTestingMode();
  UpdateText();
  uiAnimator->Play(kShowClip);
  TellOfADamagedSave();
  StartRoutine(StopKeepingPages());
}

void TitleSceneController::OnUpdate() {
  const Core& core = Core::Instance();
  // ConsumeBack stands last because it takes the press: while input is blocked, a scene loads or a
  // window is open, the earlier conditions return without touching it.
  if (core.BlockInput() || core.isLoadingScene || Windows().activeController || !Input::ConsumeBack()) return;
  Windows().ShowWindow("AllScene/WConfirmation",
                       WConfirmationData{.title = GetTranslationText("exit_game"),
                                         .description = GetTranslationText("confirm_exit"),
                                         .confirmAction = App::Quit});
}

void TitleSceneController::OnButtonClick(std::string_view button) {
  PlayClickSound();
  // A click while leaving still sounds but does nothing, so a second press on Play cannot start
  // the exit twice.
  if (isLeaving) return;
  if (button == "change_name") {
    AskForName(false);
  } else if (button == "settings") {
    Windows().ShowWindow("AllScene/WSettings");
  } else if (button == "language") {
    Windows().ShowWindow("Title/WChangeLanguage");
  } else if (button == "play") {
    TrackFirstTime(&PrivateData::notFirstTimeClickPlay, "First Time Click Play");
    if (TestingManager::TESTING_BUILD()) {
      Windows().ShowWindow("Decor/WHeadStartBooster");
    } else {
      CheckAndLoadDecor();
    }
  }
}

void TitleSceneController::UpdateText() {
  const PublicData& player = SaveManager::publicData();
  // The guest name is for the label only. The record's name stays empty, so Play still asks for
  // one.
  const std::string name =
      player.playerName.empty() ? GetTranslationText("guest", "Guest") : player.playerName;
  playerNameText->Show(FillPhrase(GetTranslationText("hello_txt", "Hello {0}!"), Markup::Literal(name)));
  profileFace->sprite = Core::Instance().WindowSprite(player.profileFaceName);
}

void TitleSceneController::UpdateLanguageButton() {
  languageText->GetNode().Parent()->SetActive(true);
  // The key is made from the lowered language code: JP gives language_jp.
  languageText->Show(GetTranslationText("language_" + ToLower(PhraseTable::CurrentLanguage())));
}

void TitleSceneController::AskForName(bool startOnClose) {
  Windows().ShowWindow("Title/WChangeName", WChangeNameData{IfAlive([this] { UpdateText(); }), startOnClose});
}

void TitleSceneController::CheckAndLoadDecor() {
  // Returns before isLeaving is set, so the title's buttons still work if the player closes the
  // name window.
  if (SaveManager::publicData().playerName.empty()) return AskForName(true);
  isLeaving = true;
  Core::Instance().InitAmazonRequiredManagers(IfAlive([this] { StartRoutine(LoadDecorScene()); }));
}

Routine TitleSceneController::LoadDecorScene() {
  UpdateText();
  ConvertDownloadIdListToDictionary();
  co_await InitRooms();

  // Input stays blocked from here through the scene change, until OnDecorSceneLoaded opens it
  // again.
  Core::Instance().SetBlockInput(true);
  uiAnimator->Play(kHideClip);
  // The exit has to finish before LoadScene, which begins by clearing away the old scene's tweens
  // and windows.
  co_await uiAnimator->WaitWhilePlaying();

  if (!SaveManager::publicData().facebookId.empty() && DecorSceneController::decorSessionCount < 0)
    WrapperClass::LogEvent("FB User", {}, true);
  // LoadScene returns at once, so the camera's clip below plays while the scene loads. A load that
  // is ready early waits for animComplete; a slower one goes on as soon as it is ready.
  Core::Instance().LoadScene(
      SceneID::DecorScene,
      {.canProceed = [self = Ref(this)] { return self->animComplete; }, .onComplete = OnDecorSceneLoaded});
  uiAnimator->GetNode().SetActive(false);
  cameraAnimation->Play(kCameraClip);
  // The layout builds the clip with the same constant, so this wait and the clip both last 1.25
  // seconds.
  co_await WaitSeconds(kCameraSeconds);
  animComplete = true;
}

// The loading window shows only when there is something to wait for.
Routine TitleSceneController::InitRooms() {
  const Completion loaded;
  ClientRoomData::Instance().Init(loaded.Callback());
  // Init may call back before it returns, in which case the routine ends here and no window
  // flashes up.
  if (loaded.IsDone()) co_return;

  const Ref<WLoading> window = Windows().ShowLoading(GetTranslationText("loading_txt", "LOADING..."));
  co_await loaded;
  // The window may have gone while the rooms were loading, so the Ref is tested first.
  if (window) window->Controller().CloseWindow(false);
}

}  // namespace tilenook
