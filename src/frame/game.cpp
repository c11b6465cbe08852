#include "frame/game.h"

#include "board/board_templates.h"
#include "board/scene/match3_scene.h"
#include "decor/hub/hub_parts.h"
#include "decor/hub/hub_templates.h"
#include "decor/prestige/prestige_templates.h"
#include "engine/platform/device.h"
#include "engine/render/page_cache.h"
#include "engine/render/sorting.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "events/event_templates.h"
#include "events/quests/quest_look.h"
#include "frame/scenes/init_scene.h"
#include "frame/scenes/scene_id.h"
#include "frame/scenes/title_scene.h"
#include "frame/settings.h"
#include "progression/progression_templates.h"
#include "services/service_templates.h"
#include "ui/ui_templates.h"

namespace tilenook {
namespace {

void RegisterSortingLayers() {
  SortingLayers::Set({"Background", "Default", "UI Canvas", "SlotBack", "Slots", "Chips", "Obstacles",
                      "Blocks", "SlotFront", "Effects", "UI", "Overlay Canvas", "Top Layer Canvas"});
}

// One call for each area of the game.
void RegisterTemplates() {
  RegisterBoardTemplates();
  QuestLook::RegisterTemplates();
  RegisterEventTemplates();
  RegisterHubTemplates();
  RegisterPrestigeTemplates();
  RegisterProgressionTemplates();
  RegisterServiceTemplates();
  RegisterUiTemplates();  //
}

void RegisterScene(SceneID id, std::string name, Builder build) {
  Scene::Register(static_cast<int>(id), std::move(name), std::move(build));
}

void RegisterScenes() {
  RegisterScene(SceneID::Match3Scene, "Match3Scene", BuildMatch3Scene);
  RegisterScene(SceneID::InitScene, "InitScene", BuildInitScene);
  RegisterScene(SceneID::TitleScene, "TitleScene", BuildTitleScene);
  RegisterScene(SceneID::TestingScene, "TestingScene", BuildMatch3Scene);
  RegisterScene(SceneID::DecorScene, "DecorScene", BuildDecorScene);
}

}  // namespace

void RegisterGame() {
  Settings::Load();
  // A small board is shown larger than its art's own size, and chips and digits must stay sharp. The rest of
  // the board's art follows the screen.
  Resources::KeepFullDetail("M3/chips");
  Resources::KeepFullDetail("M3/effects");
  RegisterSortingLayers();
  RegisterTemplates();
  RegisterScenes();
}

void StartGame() {
  // The title's first frame closes it.
  if (!PageCache::IsOpen()) PageCache::Open(Device::HomeFolder() + "/pages");
  Scene::Load(static_cast<int>(SceneID::InitScene));
}

}  // namespace tilenook
