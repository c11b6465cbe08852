/*
 * Runs the life of a match-3 level, from choosing its design to leaving the scene.
 * StartSelectedLevel selects a design, makes a session of it and runs its rule; a failure on the
 * way leads through AbandonLevel to the hub. ShowOverBoard lowers the board for a page and sets
 * paused, and ShowField undoes both. Leave tears the level down and loads the hub. Page changes
 * wait for running panel clips, since UIAssistant drops a request made during one.
 */
#include "board/scene/session_assistant.h"

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/level/level_data.h"
#include "board/scene/audio_assistant.h"
#include "board/scene/ui_assistant.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/audio/audio.h"
#include "engine/platform/input.h"
#include "engine/storage/resources.h"
#include "events/common/event_panel.h"
#include "events/daily/level_of_the_day.h"
#include "events/daily/w_level_of_the_day.h"
#include "events/weekend/event_bypass.h"
#include "events/weekend/weekly_event.h"
#include "events/weekend/weekly_event_window.h"
#include "frame/core.h"
#include "frame/debug/debug_panel.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "frame/testing/testing_manager.h"
#include "progression/dialogue/dialogue_channels.h"
#include "progression/game_status.h"
#include "rules/boosters/head_start.h"
#include "rules/level_rule.h"
#include "services/analytics/wrapper_class.h"
#include "services/localisation/translation.h"
#include "ui/lives/life_manager.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

// Makes the level that the player is due to play LevelDesign::selected. Throws when it cannot be loaded.
void SelectLevel() {
  const LevelData& levels = LevelData::Instance();
  if (levels.currentLevelType == LevelType::WeeklyEvent) {
    LevelDesign::selected = WeeklyEvent::Current().GetCurrentLevelDesign();
  }
  if (levels.currentLevelType == LevelType::LevelOfTheDay) {
    LevelDesign::selected = LevelOfTheDay::Instance().GetCurrentDesign();
  }
  // The event designs are already chosen above, so only a normal level goes on to the save data.
  if (!levels.IsNormalLevel()) return;
  LevelDesign::selected = levels.HasPassedNormalLeveling()
                              ? levels.LoadLevel(SaveManager::privateData().currentChallengingLevel, true)
                              : levels.LoadLevel(SaveManager::publicData().currentLevelPlayed, false);
}

// Waiting for a move is not enough: while a booster is in use or a head start is being added, the
// board is taken, and a page would cut in.
bool CanInterrupt() {
  return SessionInfo::IsPlaying() && SessionInfo::WaitsForMove() &&
         !FieldAssistant::main->isAddingHeadStartBooster && !SessionInfo::current->mBooster;
}

// The lockers are static and outlast a session, so they are cleared both when one starts and when
// the level is left; a leftover would carry over into the next level.
void ReleaseLockers() {
  ISlotContent::gravityLockers.Clear();
  ISlotContent::targetCollectionLockers.Clear();
}

}  // namespace

// A chip wins over an obstacle of the same name; the result is null only when neither folder has
// it.
SpriteRef SessionAssistant::FindSprite(std::string_view name) {
  const SpriteRef chip = Resources::FindSprite("M3/chips/" + std::string(name));
  return chip ? chip : Resources::FindSprite("M3/obstacles/" + std::string(name));
}

void SessionAssistant::OnCreate() {
  UIAssistant::onShowPage.Subscribe(*this, [](const UIAssistant::Page& page) {
    if (page.HasTag("SOUNDTRACK") && SessionInfo::current && SessionInfo::current->rule) {
      AudioAssistant::main->PlayMusic(SessionInfo::current->rule->soundTrack);
    }
  });
}

void SessionAssistant::OnStart() {
  DebugPanel::AddDelegate("Complete the level", *this, [] {
    if (SessionInfo::Mode() != PlayingMode::Wait) return;
    SessionInfo::current->ReachTheThiedStar();
    SessionInfo::current->rule->Complete();
  });
  DebugPanel::AddDelegate("Fail the level", *this, [] {
    if (SessionInfo::IsPlaying()) SessionInfo::current->rule->Fail();
  });
  DebugPanel::AddDelegate("Add a bomb", *this, [] {
    const IChip* bomb = Utils::GetRandom(Content::GetPrefabList<IChip>(&IChip::Is<IBomb>));
    if (bomb && SessionInfo::IsPlaying()) FieldAssistant::Add(*bomb, nullptr);
  });
}

void SessionAssistant::OnDestroy() {
  ILiveContent::KillEverything();
  Slot::ClearAll();
  if (SessionInfo::current) SessionInfo::current->isPlaying = false;
}

void SessionAssistant::StartSelectedLevel() {
  UIAssistant::main->HideAll();
  fieldCreated = false;
  // An empty selection throws at value(), so it ends in the same failure path as a level that
  // cannot be loaded.
  const bool started = RunGuarded([this] {
    SelectLevel();
    StartSession(LevelDesign::selected.value());
  });
  if (!started) StartRoutine(AbandonLevel());
}

void SessionAssistant::StartSession(const LevelDesign& design) {
  GameStatus::Instance().NewGameSession();
  StartSession(std::make_unique<SessionInfo>(design));
}

void SessionAssistant::StartSession(std::unique_ptr<SessionInfo> session) {
  // This component's routines stop before the previous session is replaced, so none of them
  // resumes against the new one.
  StopAllRoutines();
  ReleaseLockers();
  SessionInfo::MakeCurrent(session ? std::move(session)
                                   : std::make_unique<SessionInfo>(LevelDesign::selected.value()));
  SessionInfo::current->rule->Run();
}

// The counterpart of PayForLevel: it returns a life or a bypass, or cancels the daily level. With
// infinite lives no life is returned. fieldCreated is set although no board was made, because the
// loading screen waits for it.
Routine SessionAssistant::AbandonLevel() {
  LifeManager& lives = LifeManager::Instance();
  if (LevelData::Instance().IsNormalLevel() && !lives.IsInfiniteLife()) {
    lives.ForceChangeLife(1);
    SaveManager::SaveGame();
  }
  if (LevelData::Instance().currentLevelType == LevelType::WeeklyEvent)
    EventBypass::Instance().RechargeBypass(1);
  if (LevelData::Instance().currentLevelType == LevelType::LevelOfTheDay) LevelOfTheDay::CancelLevel();
  // The scene change must end before the next can be asked for.
  fieldCreated = true;
  co_await WaitWhile([] { return Core::Instance().isLoadingScene; });
  Leave([] {
    Windows().ShowInfo({.title = Utilities::GetTranslationText("level_unavailable_title"),
                        .message = Utilities::GetTranslationText("level_unavailable")});
  });
}

// ConsumeBack is tested last, so the key is taken only when it will be acted on; after an earlier
// return, or on the store page, it is left for others.
void SessionAssistant::OnUpdate() {
  if (Core::Instance().BlockInput() || Core::Instance().isLoadingScene) return;
  if (Windows().CurrentActiveWindow() || CPanel::uiAnimation > 0 || !SessionInfo::WaitsForMove()) return;
  // The store answers the key itself.
  if (UIAssistant::main->GetCurrentPage()->name == "Store" || !Input::ConsumeBack()) return;
  if (paused) {
    Continue();
  } else {
    Pause();
  }
}

void SessionAssistant::OnApplicationPause(bool isPaused) {
  if (isPaused && !Windows().CurrentActiveWindow() && !DialogueChannels::IsRunning()) Pause();
}

void SessionAssistant::Pause() {
  if (TestingManager::TESTING_BUILD()) {
    TestingManager::pausing = true;
    Windows().ShowWindow("Decor/WHeadStartBooster");
  } else if (CanInterrupt()) {
    ShowOverBoard("Pause");
  }
}

void SessionAssistant::ShowHelperWindow() {
  if (!CanInterrupt()) return;
  ShowOverBoard("HelperPanel");
  WrapperClass::LogEvent("Click Game Help");
}

void SessionAssistant::ShowFeedbackWindow() {
  if (!CanInterrupt()) return;
  Windows().ShowWindow("Game/WLevelFeedback");
  WrapperClass::LogEvent("Click Game Feedback");
}

// The handle is that of ShowPage, so awaiting it lasts until the page's panels have stopped
// moving, while paused and the lowered board take effect at once.
RoutineHandle SessionAssistant::ShowOverBoard(std::string page) {
  FieldAssistant::main->LowerBoard();
  paused = true;
  Audio::PlaySound("Sounds/SFX/window_appears");
  return StartRoutine(ShowPage(std::move(page)));
}

// The first wait keeps UIAssistant from dropping the request; the second lets a caller go on only
// with the panels at rest. The name is taken by value because the coroutine can outlive the
// caller's string.
Routine SessionAssistant::ShowPage(std::string page) {
  co_await UIAssistant::WaitForPanels();
  UIAssistant::main->ShowPage(page);
  co_await UIAssistant::WaitForPanels();
}

Routine SessionAssistant::ShowField() {
  co_await UIAssistant::WaitForPanels();
  // A booster picked up meanwhile has the board, and resumes play itself.
  if (SessionInfo::current && SessionInfo::current->mBooster) co_return;
  UIAssistant::main->ShowPage("Field");
  paused = false;
  Audio::DuckMusic(1);  // play may be going on after a loss
  FieldAssistant::main->RaiseBoard();
  // The head start is placed before matching begins, and IsPlaying is asked after it because the
  // level may have ended during the waits.
  if (!LevelData::Instance().usedBoosterID.empty()) co_await HeadStart::main->AddHeadStartBooster();
  if (SessionInfo::IsPlaying()) SessionInfo::current->rule->SetMode(PlayingMode::Matching, true);
}

void SessionAssistant::SkipCompleteBonusAnim() { SessionInfo::current->bonusSkipped = true; }

void SessionAssistant::CheatComplete() {
  if (Settings::cheatActivate && SessionInfo::IsPlaying()) SessionInfo::current->rule->Complete();
}

void SessionAssistant::Quit() {
  Leave([] {
    WrapperClass::ShowAd(AdsID::Interstitial, AdsTarget::None);
    const LevelType type = LevelData::Instance().currentLevelType;
    if (type == LevelType::WeeklyEvent) WeeklyEventWindow::Open();
    if (type == LevelType::LevelOfTheDay && !LevelOfTheDay::IsComplete()) WLevelOfTheDay::Open();
  });
}

// The loading test comes before the exchange: a call refused for loading leaves isQuitting unset,
// so a later one can still leave. Once it is set, further calls do nothing and the teardown runs
// once. Routines stop first, so that none of them touches the field while it is removed.
void SessionAssistant::Leave(Action onArrival) {
  // A scene change asked for now would be dropped, and the level could then never be left.
  if (Core::Instance().isLoadingScene || std::exchange(isQuitting, true)) return;
  StopAllRoutines();
  FieldAssistant::main->RemoveField();
  Project::ClearDelegates();
  SessionInfo::RemoveSavedSession();
  if (SessionInfo::current) SessionInfo::current->isPlaying = false;
  ReleaseLockers();
  EventPanel::DestroyInstance();
  Core::Instance().LoadScene(SceneID::DecorScene, {.onComplete = std::move(onArrival)});
}

void SessionAssistant::PayForLevel() {
  const LevelType type = LevelData::Instance().currentLevelType;
  if (type == LevelType::Normal) LifeManager::Instance().ReducesLives(1);
  if (type == LevelType::WeeklyEvent) EventBypass::Instance().ReduceBypass(1);
  if (type == LevelType::LevelOfTheDay) LevelOfTheDay::PlayLevel();
}

// Paying comes before the load because the new scene starts the level without charging; if that
// level cannot be loaded, AbandonLevel makes up for it.
Routine SessionAssistant::Restart() {
  co_await UIAssistant::WaitForPanels();
  // While the scene is already changing, a second press must not pay again.
  if (Core::Instance().isLoadingScene) co_return;
  PayForLevel();
  Core::Instance().LoadScene(SceneID::Match3Scene);
}

// A press while a panel moves is dropped, not queued.
void SessionAssistant::PlayNextLevel() {
  if (CPanel::uiAnimation == 0 && LevelDesign::selected) StartRoutine(PlayLevelRoutine());
}

Routine SessionAssistant::PlayLevelRoutine() {
  co_await ShowPage("LevelList");
  SelectLevel();
  co_await NextFrame();
  co_await ShowPage("Field");
}

}  // namespace tilenook
