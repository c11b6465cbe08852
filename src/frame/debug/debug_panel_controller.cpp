/*
 * Runs the developers' panel: it routes button names to slides, cheats and quest switches, and
 * keeps two readouts fresh. The frame rate is smoothed on each update, while the clock text is
 * rewritten by a repeating call started in OnCreate. Build, in the layout code, sets the widgets
 * used here, and it must have finished before OnCreate runs, since that reads the dropdown at
 * once.
 */
#include "frame/debug/debug_panel_controller.h"

#include <fmt/format.h>

#include "board/session/session_info.h"
#include "engine/core/frame_time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "events/quests/quest_manager_v2.h"
#include "frame/clock/time_manager.h"
#include "frame/core.h"
#include "frame/debug/debug_grants.h"
#include "frame/debug/log_overlay.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "rules/level_rule.h"
#include "services/feedback/button_sound.h"
#include "ui/panels/panel_controller.h"

namespace tilenook {
namespace {

constexpr float kFpsSmoothing = 0.05f;

void ToggleSlide(PanelController& panel) {
  if (panel.tweenedIn) {
    panel.TweenOut();
  } else {
    panel.TweenIn();
  }
}

void CompleteRunningLevel() {
  if (Scene::CurrentIndex() != static_cast<int>(SceneID::Match3Scene) || !SessionInfo::current) return;
  if (SessionInfo::current->rule) SessionInfo::current->rule->Complete();
}

}  // namespace

void DebugPanelController::OnCreate() {
  CallRepeating(0, 1, [this] { UpdateDateText(); });
  OnAddItemFilterChanged();
  // Both flags are needed to start out shown. ShowPanelController can still activate the node
  // later.
  if (!Core::isDebugBuild || !Settings::showDebugPanel) GetNode().SetActive(false);
}

void DebugPanelController::OnUpdate() {
  // The mean moves on even while the counter is hidden, so that it opens with a current figure.
  meanFrameSeconds = Lerp(meanFrameSeconds, Time::UnscaledDelta(), kFpsSmoothing);
  if (fpsText->IsActiveAndEnabled()) fpsText->Show(fmt::format("{:.0f} FPS", 1 / meanFrameSeconds));
}

void DebugPanelController::OnButtonClick(std::string_view button) {
  PlayClickSound();
  // Read before any branch starts a slide, and from the main panel alone. Only the branches that
  // ask for it are ignored while that panel moves; closing and the cheats still work.
  const bool still = !debugPanelPC->IsTweening();
  if (button == "close") {
    debugPanelPC->TweenOut();
  } else if (button == "toggle" && still) {
    ToggleSlide(*debugPanelPC);
  } else if (button == "cheat_date" && still) {
    ToggleSlide(*cheatDatePC);
  } else if (button == "fps" && still) {
    debugPanelPC->TweenOut();
    ToggleSlide(*fpsCounterPC);
  } else if (button == "debug_text") {
    ToggleLog();
  } else if (button == "level_complete") {
    CompleteRunningLevel();
  } else if (button == "reset_cheat_date") {
    DebugGrants::ResetCheatDate();
  } else if (button == "off _zuvaru_vuvoda") {
    QuestManagerV2::ForceSetActivation(QuestType::ZuvaruVuvoda, false);
  } else if (button == "off_daruvez_idadidero") {
    QuestManagerV2::ForceSetActivation(QuestType::DaruvezIdadidero, false);
  } else if (button == "add") {
    DebugGrants::Grant(addItemDropdown->ChosenText(), addItemInput->GetText());
  }
}

void DebugPanelController::ToggleLog() {
  if (overlay->Slide().IsTweening()) return;
  debugPanelPC->TweenOut();
  ToggleSlide(overlay->Slide());
  // Entries that came in while the overlay was inactive were stored but not drawn, so the text is
  // rebuilt here.
  overlay->SetOverlayDebugText();
}

void DebugPanelController::OnAddItemFilterChanged() {
  addItemInput->SetText(DebugGrants::PresetFor(addItemDropdown->ChosenText()));
}

void DebugPanelController::UpdateDateText() {
  const auto& clock = Core::Instance().timeManager;
  if (!clock) return;
  constexpr std::string_view kFormat = "yyyy-MM-dd HH:mm:ss, dddd";
  // Counted in minutes and already part of ServerTime, so taking it off again gives the real date.
  // A value of 90 shows as 1.5 hours.
  const auto minutes = static_cast<double>(SaveManager::playerData().addedTime);
  const DateTime shifted = clock->ServerTime();
  cheatDateText->Show(fmt::format("Real Date = {}\nCheat Date = {}\nDiff = {:g} Hour",
                                  shifted.AddMinutes(-minutes).Format(kFormat), shifted.Format(kFormat),
                                  minutes / 60));
}

}  // namespace tilenook
