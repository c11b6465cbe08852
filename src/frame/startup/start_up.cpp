/*
 * Takes the game from an empty core node to a running core in one coroutine. The build details
 * come first, then the player's record and language, then the downloaded or local content, and
 * last the canvases, shared screens and managers that depend on them. OnCoreInitEvent is raised
 * with a stage's name just before that stage begins. Two flags guard the run: isInitializing while
 * it is under way and alreadyInit once it has finished.
 */
#include "frame/startup/start_up.h"

#include "board/level/level_data.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/templates.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "engine/text/markup.h"
#include "engine/widgets/canvas.h"
#include "frame/constants.h"
#include "frame/debug/debug_panel_controller.h"
#include "frame/debug/global_log_handler.h"
#include "frame/event_bus.h"
#include "frame/game_config.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "services/localisation/phrase_table.h"
#include "services/packages/content_loader.h"
#include "services/web/remote_settings_controller.h"
#include "ui/panels/loading_controller.h"

namespace tilenook {
namespace {

constexpr int kFrameRate = 60;
constexpr int kOverlayOrder = 9998;
constexpr int kTopLayerOrder = 9999;

BuildConfig ReadGameDetails() {
  // A missing file makes value() throw, so it ends in the same handler as a malformed one, and
  // start-up goes on with a default BuildConfig.
  try {
    return BuildConfig::Parse(Files::Read(Device::DataFolder() + "/Details.txt").value());
  } catch (const std::exception&) {
    Log::Error("Details.txt is missing or malformed");
    return {};
  }
}

void LoadGameDetails(Core& core) {
  const BuildConfig details = ReadGameDetails();
  core.gameConfig = core.GetNode().Add<GameConfig>(details);
  LevelData::Instance().Init(details);
  Settings::targetPlatform = details.targetPlatform;
  // Decided by the platform alone: "Amazon" turns free decor off, and any other text leaves it on.
  Settings::enableFreeDecor = details.targetPlatform != TargetPlatform::Amazon;
  EventBus::TriggerEvent(EventBusType::ADD_COMMIT_ID, EventBusData::CommitIdData{details.CommitText()});
}

// The record has to be installed first, so that the session is counted in the data that will be
// saved.
void InitPlayerData(std::optional<PlayerData> record) {
  SaveManager::Init(std::move(record));
  ++SaveManager::playerData().todayTotalSession;
}

// Phrase files are named by these codes, which are not all the system's.
std::string SystemLanguageCode() {
  constexpr std::array<std::string_view, 16> kSameCodes = {"AR", "CS", "DA", "DE", "ES", "FR", "ID", "IT",
                                                           "NL", "PL", "PT", "RU", "SV", "TR", "UK", "VI"};
  // The list holds capitals, so the system's code is raised to match. "fr" gives "FR", "ja" gives
  // "JP", and a code outside the list, such as "ko", falls back to "EN".
  std::string code = ToUpper(Device::SystemLanguage());
  if (code == "JA") return "JP";
  return Contains(kSameCodes, code) ? code : "EN";
}

void SetLanguage() {
  // A reference into the player's data, so the assignment at the end of this function changes the
  // record itself.
  std::string& saved = SaveManager::playerData().currentLanguage;
  if (saved.empty()) {
    Log::Info("Saved Language not found, checking system...\nLanguage : " + Device::SystemLanguage());
  } else {
    Log::Info("Saved Language found...\nLanguage : " + saved);
  }
  const std::string code = saved.empty() ? SystemLanguageCode() : saved;
  Preferences::SetString(Constants::PP_LANGUAGE, code);
  PhraseTable::SetCurrentLanguage(code);
  // On a first start the record takes the language that the phrase table reports, not the code
  // that was asked for. A language already saved is left alone.
  if (saved.empty()) saved = PhraseTable::CurrentLanguage();
}

// Sprites are keyed by name alone, without their folder. emplace keeps an entry that is already
// there, so when two folders hold the same name, the one listed first wins.
SpriteAtlas LoadAtlas(std::initializer_list<std::string_view> folders) {
  SpriteAtlas atlas;
  for (const std::string_view folder : folders) {
    for (const SpriteRef& sprite : Resources::LoadAllSprites(folder)) atlas.emplace(sprite->name, sprite);
  }
  return atlas;
}

void LoadAtlases(Core& core) {
  core.windowAtlas = LoadAtlas({"AllScene/AllScene", "AllScene/IAP", "AllScene/IAP2", "Face"});
  core.iconsAtlas = LoadAtlas({"AllScene/icons"});
  // An icon named in marked-up text is looked for among the icons, then the window sprites, and at
  // last as a chip loaded from the resources. A name found in the first two hides a chip of the
  // same name.
  Markup::SetSpriteLookup([](const std::string& name) {
    SpriteRef icon = Core::Instance().Icon(name);
    if (!icon) icon = Core::Instance().WindowSprite(name);
    return icon ? icon : Resources::LoadSprite("M3/chips/" + name);
  });
}

// Named after its sorting layer.
Node& CreateGlobalCanvas(const std::string& name, int order) {
  // The order of the two children matters: SetCanvases fetches them by index, not by name.
  Node& canvas = Node::Create(name, [&](Node& node) {
    node.Add<ScreenCanvas>(name, order);
    node.AddChild("First Layer").GetRect().Stretch();
    node.AddChild("Second Layer").GetRect().Stretch();
  });
  canvas.KeepAcrossScenes();
  return canvas;
}

// The top layer's order is one above the overlay's, which keeps the loading screen and the debug
// panel in front of whatever the overlay shows.
void SetCanvases(Core& core) {
  Node& overlay = CreateGlobalCanvas("Overlay Canvas", kOverlayOrder);
  core.overlayCanvasParent = overlay.Require<Canvas>();
  core.overlayCanvas = overlay.Child(0);
  core.secondOverlayCanvas = overlay.Child(1);
  core.topLayerCanvasGO = CreateGlobalCanvas("Top Layer Canvas", kTopLayerOrder);
  core.topLayerCanvas = core.topLayerCanvasGO->Require<Canvas>();
}

void CreateDebugPanel(Core& core) {
  // A debug build forces test purchases and ads on; other builds keep the value already set.
  if (Core::isDebugBuild) Settings::testIapAndAds = true;
  Node& panel = Templates::Instantiate("AllScene/Debug Panel", core.topLayerCanvasGO.Get());
  panel.name = "Debug Panel";
  core.debugPanelController = panel.Require<DebugPanelController>();
}

// Needs SetCanvases to have run, since both the loading screen and the debug panel are attached to
// the top layer.
void SetUtilityObjects(Core& core) {
  core.templatesContainer = Node::Create("Templates Container");
  core.templatesContainer->KeepAcrossScenes();
  core.loadingScreen = Templates::Instantiate("AllScene/Loading Screen", core.topLayerCanvasGO.Get());
  core.loadingScreen->name = "Loading Screen";
  core.loadingController = core.loadingScreen->Require<LoadingController>();
  core.loadingScreen->SetActive(false);
  core.globalLogHandler = core.GetNode().Add<GlobalLogHandler>();
  CreateDebugPanel(core);
}

// The parameters are held by value so that they outlive the caller, which returns while the
// routine is still waiting for content.
Routine RunStartUp(Ref<Core> core, std::optional<PlayerData> record) {
  LoadGameDetails(*core);
  core->OnCoreInitEvent.Raise("player_data");
  InitPlayerData(std::move(record));
  SetLanguage();

  core->OnCoreInitEvent.Raise("data_resources");
  // The one wait in the sequence. Frames may pass here with the core half built: the player data
  // and language are ready, but the canvases and managers are not.
  co_await ContentLoader::LoadDataResourcesCor();
  SaveManager::ModifyLoadedVariables();
  LoadAtlases(*core);
  core->remoteSettingsController = core->GetNode().Add<RemoteSettingsController>();
  App::SetTargetFrameRate(kFrameRate);
  core->desktopMode = !Device::IsHandheld();
  SetCanvases(*core);
  SetUtilityObjects(*core);

  core->OnCoreInitEvent.Raise("managers");
  StartUp::LoadAndInitManagers(*core);

  // Changed only after the managers exist, so code that sees alreadyInit can rely on them.
  core->isInitializing = false;
  Core::alreadyInit = true;
  SaveManager::playerData().isWindowed = false;
  // Saved last, so that the new session count, a newly chosen language and the windowed flag all
  // reach the file together.
  SaveManager::SaveGame();
}

}  // namespace

// A call during or after start-up returns at once, and the record it brought is dropped.
// isInitializing is set before the routine starts, so that a handler of OnCoreInitEvent cannot
// begin a second run.
void Core::Init(std::optional<PlayerData> record) {
  if (alreadyInit || isInitializing) return;
  isInitializing = true;
  GetNode().name = "Core";
  StartRoutine(RunStartUp(this, std::move(record)));
}

}  // namespace tilenook
