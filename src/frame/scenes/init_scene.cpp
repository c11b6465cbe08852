/*
 * Takes the first scene from the consent flag to the hand-over to the title. OnStart loads the
 * cached language pack, StartScene starts Core, and LoadNextScene waits for it, begins loading the
 * title and fetches content while that load is held back. Progress meets in loadingStatus: the
 * steps write their shares there, and UpdateBar, called by the title's load, sums them, draws the
 * bar and sets canMoveToNextScene. The title's load polls that flag, so a share that stays below 1
 * keeps the title from showing.
 */
#include "frame/scenes/init_scene.h"

#include "decor/tables/client_room_data.h"
#include "engine/audio/audio.h"
#include "engine/routine/completion.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/canvas.h"
#include "frame/constants.h"
#include "frame/core.h"
#include "frame/event_bus.h"
#include "frame/game_config.h"
#include "frame/save/save_manager.h"
#include "frame/scenes/garden.h"
#include "services/localisation/language_pack.h"
#include "services/localisation/translation.h"
#include "services/packages/content_loader.h"
#include "services/web/remote_settings_controller.h"

namespace tilenook {
namespace {

constexpr float kShareOfBar = 0.2f;

void NoteConsentOnFirstRun() {
  if (Preferences::HasKey(Constants::PP_LANGUAGE) || Preferences::HasKey(Constants::PP_PASSED_GDPR)) return;
  Preferences::SetInt(Constants::PP_PASSED_GDPR, 1);
  Preferences::Save();
}

void ApplySoundSettings() {
  Audio::SetMusicMuted(SaveManager::playerData().muteMusic);
  Audio::SetSoundMuted(SaveManager::playerData().muteSound);
}

Routine LoadRoomExtensions() {
  // Without extension rows the seasonal check is skipped as well as the load.
  if (ClientRoomData::Instance().ExtensionRows.empty()) co_return;
  const Completion loaded;
  ClientRoomData::Instance().LoadExtensionAsset(loaded.Callback());
  co_await loaded;
  ClientRoomData::Instance().CheckSeasonalRoom(SaveManager::publicData().currentRoom);
}

}  // namespace

void InitSceneController::OnStart() {
  NoteConsentOnFirstRun();
  LanguagePack::LoadCached(IfAlive([this] { StartScene(); }));
}

void InitSceneController::StartScene() {
  Core& core = Core::Instance();
  if (Core::alreadyInit) {
    commitIdText->Show(core.gameConfig->GetBuildConfig().commitID);
  } else {
    EventBus::Subscribe<EventBusData::CommitIdData>(
        EventBusType::ADD_COMMIT_ID, *this,
        [this](const auto& data) { commitIdText->Show(data.commitIdStr); });
  }
  // This and the subscription above come before Init, so that nothing raised while it runs is
  // missed.
  core.OnCoreInitEvent.Resubscribe(*this, [this](std::string_view status) { ChangeLoadingText(status); });
  core.Init(SaveManager::LoadGame());
  StartRoutine(LoadNextScene());
}

Routine InitSceneController::LoadNextScene() {
  // The scene may be entered by a scene change, which must end before the next can begin.
  co_await WaitUntil([] { return Core::alreadyInit && !Core::Instance().isLoadingScene; });
  loadingStatus.core = 1;
  Core::Instance().TrackOnboarding(Constants::PASSED_CORE);
  ApplySoundSettings();

  // LoadScene only starts the change, so the steps below run while the title is held. Its routine
  // calls onProgress and then canProceed in each frame, so a new value in loadingStatus reaches
  // the bar without a call to UpdateBar here.
  Core::Instance().LoadScene(SceneID::TitleScene,
                             {.canProceed = [self = Ref(this)] { return self->canMoveToNextScene; },
                              .onProgress = IfAlive([this](float progress) { UpdateBar(progress); }),
                              .withLoadingScreen = false});
  Core::Instance().remoteSettingsController->Refresh();
  ChangeLoadingText("final");
  co_await NextFrame();

  co_await DownloadData();
  co_await LoadRoomExtensions();
  // DownloadData leaves this share at 0 when there was nothing to download, so it is filled here
  // in either case.
  loadingStatus.decorData = 1;
  loadingStatus.firebase = 1;
  // With the other four shares at 1 the bar rests at 4 x 0.2 = 0.8 until this callback runs.
  LanguagePack::OfferIfMissing(IfAlive([this] { loadingStatus.font = 1; }));
  Core::Instance().TrackOnboarding(Constants::PASSED_FIREBASE_DEPENDENCY);
  Core::Instance().TrackOnboarding(Constants::PASSED_FIREBASE_REMOTE_CONFIG);
}

Routine InitSceneController::DownloadData() {
  Core::Instance().OnABDataFinishDownloadEvent.Subscribe(*this, [this] {
    // An unknown count reads as 0 and returns here, as does an event beyond the count. Below this
    // line dataCount therefore holds a value above 0, fit to divide by: the first of 4 bundles
    // gives 1 / 4 = 0.25.
    if (dataCount.value_or(0) <= dataDownloaded) return;
    loadingStatus.decorData = static_cast<float>(++dataDownloaded) / static_cast<float>(*dataCount);
    const std::string updating =
        Utilities::GetTranslationText("updating_content", "UPDATING CONTENT...     {0} / {1}");
    loadingText->Show(FillPhrase(updating, {std::to_string(dataDownloaded), std::to_string(*dataCount)}));
  });
  ContentLoader::DownloadAssetBundleData(IfAlive([this](int count) { dataCount = count; }));
  // A count of 0 ends the wait as soon as it is known; an unknown count keeps it going.
  co_await WaitUntil([this] { return dataCount && dataDownloaded >= *dataCount; });
}

void InitSceneController::UpdateBar(float sceneProgress) {
  const auto [core, firebase, decorData, font] = loadingStatus;
  const float fraction = kShareOfBar * (sceneProgress + core + firebase + decorData + font);
  bar->SetValue(fraction);
  // A sum of float shares need not be exactly 1, hence the tolerance.
  canMoveToNextScene = Approximately(fraction, 1);
}

// A status not listed here leaves the text as it was.
void InitSceneController::ChangeLoadingText(std::string_view status) {
  if (status == "player_data") loadingText->Show(Phrase{"fetch_save_data", "LOADING SAVE DATA..."});
  if (status == "data_resources")
    loadingText->Show(Phrase{"check_resource_data", "CHECKING RESOURCE DATA..."});
  if (status == "managers") loadingText->Show(Phrase{"set_resource_data", "SETTING UP RESOURCES..."});
  if (status == "final") loadingText->Show(Phrase{"loading_txt", "LOADING..."});
}

void BuildInitScene(Node& scene) {
  Garden::Build(scene);
  Node& canvas = scene.AddChild("UI Canvas");
  canvas.Add<ScreenCanvas>("UI Canvas", 0);
  Garden::AddLogo(canvas);

  auto& init = canvas.Add<InitSceneController>();
  // The controller uses these three without a null check, so each has to be set before it starts.
  init.bar = Kit::AddProgressBar(canvas, "Loading Bar", {{0, 150}, {760, 72}, Anchor::kBottom}, true);
  init.loadingText = Kit::AddLabel(canvas, "Loading Text", {{0, 72}, {980, 64}, Anchor::kBottom},
                                   Style::kOutlined.Sized(42));
  init.commitIdText = Kit::AddLabel(canvas, "Commit", {{-230, 40}, {400, 44}, Anchor::kBottomRight},
                                    Style::kOutlined.Sized(28).Right());
}

}  // namespace tilenook
