/*
 * Brings up the current room when the hub is created and ties the hub to dialogue, tasks, language
 * and download events. Creation goes one of two ways, at once for a shipped room or through the
 * cache for a downloaded one, and both end in Init, which hands one set of sprites to the shop,
 * the furniture, the collection and the sketch. A room that cannot be loaded is replaced by room
 * 0, and that choice is saved. OnStart then checks what the story allows, slides the panels in and
 * starts the live events. From there the dialogue handlers decide when the interface and the
 * shop's bubbles show.
 */
#include "decor/decor_scene_controller.h"

#include "decor/decor_manager.h"
#include "decor/hub/login_days.h"
#include "decor/hub/room_transformation.h"
#include "decor/hub/sketch_scroll.h"
#include "decor/hub/special_ending.h"
#include "decor/prestige/prestige_manager.h"
#include "decor/prestige/prestige_panel_controller.h"
#include "decor/room/decor_controller.h"
#include "decor/room/decor_effect_controller.h"
#include "decor/room_list/room_look.h"
#include "decor/shop/decor_collection.h"
#include "decor/shop/decor_shop_manager.h"
#include "decor/tables/client_room_data.h"
#include "decor/tables/room_download.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "events/collector/moves_collector.h"
#include "events/common/event_panel.h"
#include "events/daily/level_of_the_day.h"
#include "events/quests/quest_manager_v2.h"
#include "events/weekend/weekly_event.h"
#include "frame/clock/game_time.h"
#include "frame/constants.h"
#include "frame/core.h"
#include "frame/game_config.h"
#include "frame/rewards/requirements.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "progression/dialogue/dialogue_manager.h"
#include "progression/tasks/task_manager.h"
#include "services/analytics/wrapper_class.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "services/packages/stored_package.h"
#include "ui/balances/currency_managers.h"
#include "ui/booster_shop/booster_shop_manager.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr std::string_view kLivingRoomCompleteKey = "HAS_COMPLETE_LIVING_ROOM";

// The stored key is tested first, so the requirement is evaluated only until it has been met once.
// Nothing here removes the key again.
void RememberLivingRoomComplete() {
  if (Preferences::HasKey(kLivingRoomCompleteKey)) return;
  if (!Utilities::CheckRequirements(0, "all_decor_category_bought:LIVING_ROOM >= 1")) return;
  Preferences::SetInt(kLivingRoomCompleteKey, 1);
  Preferences::Save();
}

void TrackCompleteOnboarding() {
  if (Core::Instance().AlreadyCompleteOnboarding()) return;
  Log::Info("[DecorSceneController] Track Complete Onboarding");
  // Both fields change before the single save, so they are stored together, and the event is
  // logged after that.
  PrivateData& record = SaveManager::privateData();
  record.onboardingCheck.emplace_back(Constants::COMPLETE_ONBOARDING);
  record.completeOnboardingDate = GameTime::Server();
  SaveManager::SaveGame();
  WrapperClass::LogEvent("Complete Onboarding");
}

void StartLiveEvents() {
  WeeklyEvent& weekend = WeeklyEvent::Instance();
  weekend.Init();
  // Init must come first, because the flag is read right after it. The active event is
  // dereferenced only when both tests pass.
  if (weekend.Initialized && weekend.IsAnyEventAvailable()) weekend.currentActiveEvent->CheckForResetLevel();
  LevelOfTheDay::Instance().Init();
  MovesCollector::Instance().Init();
}

}  // namespace

// The test is for any active window, so a second window that follows the first prolongs the wait.
// With no window open there is nothing to wait for.
Wait WindowsClosed() {
  return WaitWhile([] { return Windows().CurrentActiveWindow() != nullptr; });
}

Wait DialogueOver() { return WaitWhile(DialogueChannels::IsRunning); }

// The tag is set on the hub's root in BuildDecorScene, so the two strings must change together.
// Callers have to allow for null.
DecorSceneController* DecorSceneController::Find() {
  const Node* controller = Scene::FindWithTag("GameController");
  return controller ? controller->Get<DecorSceneController>() : nullptr;
}

void DecorSceneController::OnCreate() {
  RememberLivingRoomComplete();
  // Static, so it outlives the controller: from -1 the first hub makes it 0 and the next one 1.
  ++decorSessionCount;
  Core::Instance().coinsManager->SetPanel(*coinsPanel);
  Core::Instance().gemsManager->SetPanel(*gemsPanel);
  Prestige().SetPanel(prestigePanel->GetNode());

  // The handlers are in place before OnStart raises "scene_loaded", so a dialogue begun by that
  // event already finds them.
  Tasks().OnBadgesChanged.Subscribe(*this, [this] { CheckTaskUI(); });
  DialogueChannels::DialogueActionEvent.Subscribe(
      *this, [this](const std::string& action) { OnDialogueActionTriggered(action); });
  Dialogues().DialogueShow.Subscribe(*this, [this](const DialogueDataRow& line) { OnDialogueShow(line); });
  Dialogues().DialogueEnded.Subscribe(*this, [this](int /*id*/) { OnDialogueEnded(); });
  PhraseTable::OnLanguageChanged().Subscribe(*this, [this] { UpdateView(); });
  RoomDownload::OnDownloadComplete.Subscribe(*this, [this](int room) { ShowTooltipDownloadComplete(room); });

  if (ClientRoomData::IsShipped(CurrentRoom())) {
    Init(std::make_shared<RoomSprites>(CurrentRoom()));
  } else {
    LoadDownloadedRoom(CurrentRoom());
  }
}

// The table first and then the sprites, both from the cache: the room list does the downloading.
void DecorSceneController::LoadDownloadedRoom(int room) {
  // Two packages are needed, "decor" for the sprites and "decor_data" for the table. With only one
  // of them in the cache, nothing is loaded and the hub goes to room 0.
  if (!StoredPackage("decor", room).IsCached() || !StoredPackage("decor_data", room).IsCached()) {
    return FallBackToFirstRoom();
  }
  // Shared by both paths below, the table already in memory and the table just loaded. The
  // callbacks capture this and may run after the hub is gone, hence IfAlive.
  Action loadSprites = IfAlive([this, room] {
    // Asked again here because a load can finish without having brought any rows for the room.
    if (!DecorData::Instance().HasRows(room)) return FallBackToFirstRoom();
    SaveManager::ModifyLoadedVariables();
    StoredPackage("decor", room).Load(IfAlive([this, room](const PackageRef& package) {
      if (!package) return FallBackToFirstRoom();
      Init(std::make_shared<RoomSprites>(room, package->sprites));
    }));
  });
  if (DecorData::Instance().HasRows(room)) return loadSprites();
  DecorData::Instance().LoadStoredRoom(room, std::move(loadSprites));
}

// The flag for the free decor room has to be cleared before Init, which otherwise returns early
// and builds no furniture. Since currentRoom is saved as 0, the next visit starts there and does
// not try the unavailable room again.
void DecorSceneController::FallBackToFirstRoom() {
  SaveManager::publicData().currentRoom = 0;
  SaveManager::privateData().isFreeDecorRoom = false;
  SaveManager::SaveGame();
  prestigePanel->UpdateValueToActualTotalValue();
  Init(std::make_shared<RoomSprites>(0));
}

void DecorSceneController::Init(const RoomSpritesRef& sprites) {
  EventPanel::Instance().TweenOutItem();
  ClientRoomData::Instance().CheckSeasonalRoom(CurrentRoom());
  // A free decor room stops here: its shop, furniture, collection and sketch are not set up, and
  // the taps below are not subscribed.
  if (SaveManager::privateData().isFreeDecorRoom) return;
  decorShopManager->Init(sprites);
  decorController->InitDecors(sprites);
  // Outlines go with the bubbles. The shop has been initialised by now, so isBubbleShow is
  // settled, and InitDecors has made the lines that are to be hidden.
  if (!decorShopManager->isBubbleShow) decorController->HideAllGlowingDecorLines();
  decorEffects->Init();
  decorCollection->Init(*sprites);
  sketchScroll->SetSketch(sprites->Sketch());

  // A tap on a piece of furniture and a tap in the collection lead to the same shop item.
  const auto openCategory = [this](int category) { decorShopManager->OnDecorShopItemClick(category); };
  decorController->DecorItemTouch.Subscribe(*this, openCategory);
  decorCollection->onCategoryTapped.Subscribe(*this, openCategory);
}

void DecorSceneController::OnStart() {
  Settings::enableVisitDecor = Core::Instance().gameConfig->GetSessionConfig().enableVisitDecor;
  QuestManagerV2::UpdateSteps();
  // Comes before the slide, so that what the story or a free decor room rules out is already
  // hidden when the panels arrive.
  CheckUIRequirement();
  WrapperClass::LogEvent(SaveManager::privateData().isFreeDecorRoom ? "Enter Contest Room"
                                                                    : "Enter Client Room");
  CheckLoginBonus();
  TweenInAllPanel();
  UpdateView();
  // UpdateView has just drawn the countdown, so the first repeat can wait a second.
  CallRepeating(1, 1, [this] { UpdateCooldownText(); });
  Core::Instance().boosterShopManager->Init();
  DialogueChannels::DialogueEvent.Raise("scene_loaded");
  StartLiveEvents();
}

// The names must match the dialogue data exactly, case included, and an unknown one is ignored.
void DecorSceneController::OnDialogueActionTriggered(const std::string& action) {
  if (action == "show_transformation") {
    transformation->Begin();
  } else if (action == "tween_in_ui") {
    // A conversation leaves the canvas at alpha 0, so without this the panels would slide in
    // unseen.
    SetInterfaceVisible(true);
    TweenInAllPanel();
  } else if (action == "hide_highlight") {
    Dialogues().HideHighlight(false);
  } else if (action == "valentine_special_ending") {
    StartRoutine(ShowSpecialEnding(this, Resources::LoadSprite("DecorScene/ending/valentine")));
  } else if (action == "bought_living_room_sofa") {
    TrackCompleteOnboarding();
  }
}

// A conversation has the room to itself; a tutorial needs the things it points at.
void DecorSceneController::OnDialogueShow(const DialogueDataRow& line) {
  const bool isConversation = EqualsIgnoringCase(line.mode, "dialog");
  SetInterfaceVisible(!isConversation);
  if (isConversation) {
    decorShopManager->HideDecorBubbleAndLine();
  } else if (!decorShopManager->IsSelectionOpen() && !decorShopManager->isBubbleShow) {
    decorShopManager->ShowDecorBubbleAndLine();
  }
}

void DecorSceneController::OnDialogueEnded() {
  // While a level loads, the end of a dialogue must not bring the interface back.
  if (isLoadingM3) return;
  if (background->IsActive()) CheckUIRequirement();  // the opening was cut short outdoors
  SetInterfaceVisible(true);
  if (decorShopManager->IsSelectionOpen() || decorShopManager->isBubbleShow) return;
  // Behind an open window the bubbles stay away; TweenInAllUI shows them after a window that slid
  // the interface out.
  if (!Windows().CurrentActiveWindow()) decorShopManager->ShowDecorBubbleAndLine();
}

void DecorSceneController::ShowTooltipDownloadComplete(int roomIdx) const {
  const ClientRoomRowRef row = ClientRoomData::Instance().Find(roomIdx);
  // The notice is dropped, not postponed, if the room is unknown, a window is open or the button
  // it points at is not on screen.
  if (!row || Windows().CurrentActiveWindow() || !selectRoomButton->IsActiveInHierarchy()) return;
  Log::Warning("Show tooltip when downloading complete!!!");
  const Phrase room = RoomNameOf(*row);
  const std::string name = Utilities::GetTranslationText(room.key, room.fallback);
  Core::Instance().tooltipManager->ShowTooltip({
      .description = FillPhrase(
          Utilities::GetTranslationText("room_download_complete", "{0} Download Completed!"), name),
      .position = selectRoomButton->GetRect().WorldRect().At({0.5f, 0.8f}),
      .arrow = TooltipArrow::BOTTOM_LEFT,
      .width = 450,
      .theme = TooltipTheme::Black,
  });
}

}  // namespace tilenook
