/*
 * Lets a tester choose a level by number and start it. Build lays out the panel, OnStart fills it
 * from the save, and the buttons write the choice back and raise onLevelChanged. The chosen level
 * lives in the public save data and not in the panel, which is how the static PlayM3 can work
 * without a panel instance. The save counts levels played, so the number shown is one higher than
 * the number stored.
 */
#include "frame/testing/testing_controller.h"

#include <fmt/format.h>

#include "board/level/level_data.h"
#include "board/scene/session_assistant.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/widgets/input_field.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/scenes/title_scene.h"
#include "frame/testing/testing_manager.h"
#include "services/feedback/button_sound.h"
#include "ui/balances/currency_managers.h"
#include "ui/lives/life_manager.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {

void TestingController::Build(Node& node) {
  node.GetRect().SetAnchor(Anchor::kRight).SetSize({420, 600}).SetAnchoredPosition({228, -40});
  node.Add<Image>(Kit::SurfaceSprite(Surface::Panel));
  auto& panel = node.Add<TestingController>();
  panel.explanationText =
      Kit::AddLabel(node, "Explanation", {{0, 210}, {340, 100}}, Style::kHeading.Sized(36));

  Node& field = Kit::AddSurface(node, "level_input", {{0, 90}, {320, 110}}, Surface::Inset);
  const Place line{.size = {270, 90}};
  panel.placeholderText = Kit::AddLabel(field, "Placeholder", line, Style::kCaption.Sized(56));
  // The field gets the typed text's label and the placeholder's node, which share one place on the
  // panel.
  panel.inputLevelText = field.Add<InputField>(Kit::AddLabel(field, "Text", line, Style::kHeading),
                                               &panel.placeholderText->GetNode());
  // Six digits also keep the typed number well inside an int.
  panel.inputLevelText->characterLimit = 6;

  Kit::AddButton(node, "change_level", {{0, -55}, {330, 120}}, Tone::Blue).label->Show("Change level");
  panel.exportButton = Kit::AddButton(node, "export", {{0, -185}, {330, 120}}, Tone::Green);
  panel.exportButton->label->Show("Export");
}

void TestingController::OnStart() {
  explanationText->Show(fmt::format("Input Level (1 - {}) : ", LevelData::Instance().CurrentLevelCount()));
  UpdateValue(SaveManager::publicData().currentLevelPlayed + 1);
}

// Shows the level as both placeholder and text, then saves it. Level 7 is stored as 6 levels
// played, and OnStart adds the one back. Callers must pass at least 1, or the stored count would
// be negative.
void TestingController::UpdateValue(int level) {
  placeholderText->Show(std::to_string(level));
  inputLevelText->SetText(std::to_string(level));
  SaveManager::publicData().currentLevelPlayed = level - 1;
  SaveManager::SaveGame();
}

void TestingController::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "export") {
    TestingManager::LoadTestingData();
    exportButton->SetTone(Tone::Red);
    return;
  }
  // Reset before UpdateValue, whose save then writes the cleared count along with the new level.
  SaveManager::playerData().consecutiveFailCount = 0;
  const int typed = ParseInt(inputLevelText->GetText()).value_or(0);
  // Text that is not a number counts as 0 and so becomes level 1. With 500 levels, 9999 becomes
  // 500. The lower bound is applied last, so the result is at least 1 even if no levels are
  // loaded.
  UpdateValue(std::max(std::min(typed, LevelData::Instance().CurrentLevelCount()), 1));
  // Raised after the save, so listeners already read the new level.
  onLevelChanged.Raise();
}

void TestingController::PlayM3() {
  // The title scene need not be the current one, so its animator is hidden only if the controller
  // is found.
  if (auto* title = Scene::FindComponent<TitleSceneController>())
    title->uiAnimator->GetNode().SetActive(false);
  Core& core = Core::Instance();
  // Input stays blocked until the scene's onComplete lifts it. No loading screen covers the
  // change, so taps could otherwise reach the old scene.
  core.SetBlockInput(true);
  core.tooltipManager->KillAllTweenAndDeactive();
  core.coinsManager->KillAllTweenAndDeactive();
  // There is no top bar to start the lives' timer.
  LifeManager::Instance().Init();
  SessionAssistant::PayForLevel();
  core.LoadScene(SceneID::TestingScene,
                 {.onComplete = [] { Core::Instance().SetBlockInput(false); }, .withLoadingScreen = false});
}

}  // namespace tilenook
