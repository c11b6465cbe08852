// Core::LoadScene and its steps.

#include "board/scene/session_assistant.h"
#include "decor/prestige/prestige_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/heap.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_memory.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "engine/text/glyph_atlas.h"
#include "frame/core.h"
#include "progression/dialogue/dialogue_channels.h"
#include "rules/hud/quest_results.h"
#include "ui/panels/loading_controller.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

void ClearOldScene(Core& core) {
  KillAllTweensExcept(Core::globalTweens);
  KillTweens("votingButton");
  KillTweens("submitdecor");
  if (core.windowManager) core.windowManager->CloseAllWindow();
  if (core.tooltipManager) core.tooltipManager->HideTooltipImmediately();
  if (core.prestigeManager) core.prestigeManager->InitReward();
}

Routine WaitUntilAllowed(std::shared_ptr<SceneLoad> load, SceneChange change) {
  while (true) {
    Invoke(change.onProgress, Clamp01(load->progress / SceneLoad::kHeld));
    if (load->progress >= SceneLoad::kHeld && (!change.canProceed || change.canProceed())) break;
    co_await NextFrame();
  }
}

// Behind the loading screen the old scene's pictures make way, and a level's are decoded before play needs
// them. Of a weekday quest's, only those of its head start: the rest wait until the level's end draws near
// (QuestResults::GetPagesReady).
void ExchangePictures(SceneID scene) {
  std::vector<std::string_view> folders;
  std::vector<TextureRef> pages;
  if (scene == SceneID::Match3Scene) {
    folders = {"M3", "AllScene/AllScene", "AllScene/Dialogue", "AllScene/icons"};
    pages = QuestResults::HeadStartPages();
    // A board may show a shader that no scene before it did, such as the obstacles' skin pattern.
    Renderer::CompileShadersSoon();
  }
  for (const std::string_view folder : folders) {
    for (const SpriteRef& sprite : Resources::LoadAllSprites(folder)) pages.push_back(sprite->texture);
  }
  // Each family of obstacles has small pages of its own, decoded when the board first shows it. Another scene
  // keeps no pages, and need not read the obstacles' atlas to leave them out.
  if (!pages.empty()) {
    for (const SpriteRef& sprite : Resources::LoadAllSprites("M3/obstacles"))
      std::erase(pages, sprite->texture);
  }
  TextureMemory::KeepOnly(pages);
}

Routine StartMusic(SceneID scene) {
  if (scene == SceneID::TitleScene || scene == SceneID::DecorScene) {
    Audio::PlayMusic("Sounds/BGM_Menu");
  } else if (scene == SceneID::Match3Scene) {
    co_await WaitUntil([] { return SessionAssistant::fieldCreated; });
    Audio::PlayMusic("Sounds/BGM_Game");
  }
}

Wait LoadingScreenAtRest() {
  return WaitWhile([] { return Core::Instance().loadingController->IsAnimating(); });
}

Routine AsynchronousLoad(Ref<Core> core, SceneID scene, SceneChange change) {
  // The loading screen shows for a frame before the new scene is built, and starts to leave before the change
  // is complete. Without it, there is nothing to wait for.
  if (change.withLoadingScreen) {
    core->loadingScreen->SetActive(true);
    core->loadingController->playAnimIn();
    co_await NextFrame();
  }

  const auto load = Scene::Load(static_cast<int>(scene));
  load->allowActivation = false;
  co_await WaitUntilAllowed(load, change);
  co_await LoadingScreenAtRest();
  if (change.withLoadingScreen) {
    // Behind the loading screen the leaving scene gives back its pictures before the next one is built.
    load->drawsLeavingScene = false;
    TextureMemory::GiveBackAll();
    GlyphAtlas::NoteSceneChange();
  }
  load->allowActivation = true;
  co_await WaitUntil([load] { return load->isDone; });
  ExchangePictures(scene);
  Audio::ForgetSounds();

  co_await StartMusic(scene);
  if (change.withLoadingScreen) {
    core->loadingController->playAnimOut();
    co_await NextFrame();
  }

  core->SetBlockInput(core->BlockInput());
  RunGuarded([&] { Invoke(change.onComplete); });
  DialogueChannels::DialogueEvent.Raise("scene_loaded");
  co_await LoadingScreenAtRest();
  // Leaving the old scene and building this one, a level's board and its spares among it, leave free blocks
  // between the new scene's, whose pages the system counts against the game until the heap gives them back.
  Heap::ReturnFreePages();
}

// However the change ends, the next one must be possible.
Routine ChangeScene(Ref<Core> core, SceneID scene, SceneChange change) {
  try {
    co_await AsynchronousLoad(core, scene, std::move(change));
  } catch (...) {
    Log::CurrentException();
  }
  core->isLoadingScene = false;
  core->loadingScreen->SetActive(false);
}

}  // namespace

void Core::LoadScene(SceneID scene, SceneChange change) {
  if (isLoadingScene) return;
  isLoadingScene = true;
  RunGuarded([this] { ClearOldScene(*this); });
  StartRoutine(ChangeScene(this, scene, std::move(change)));
}

}  // namespace tilenook
