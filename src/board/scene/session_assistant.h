#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/kit/behaviour_assistant.h"
#include "engine/render/sprite.h"

namespace tilenook {

class PanelController;
class SessionInfo;
class WLevelFailed;
class WProgressLoseInfo;
struct LevelDesign;

// The controller of the match-3 scene: starts the level, interrupts and resumes it, and leaves it.
class SessionAssistant final : public BehaviourAssistant<SessionAssistant> {
 public:
  // The loading screen stays up until this is set.
  static inline bool fieldCreated = false;

  // A picture of the board's set, "M3/chips/<name>", or null.
  static SpriteRef FindSprite(std::string_view name);

  // Starts the level that the player is due to play. When that cannot be loaded, returns to the hub.
  void StartSelectedLevel();
  void StartSession(const LevelDesign& design);
  // Null starts LevelDesign::selected.
  void StartSession(std::unique_ptr<SessionInfo> session);

  // These three act only while the rule waits for a move.
  void Pause();
  void ShowHelperWindow();
  void ShowFeedbackWindow();
  // The page may have to wait for a panel that is still moving; the handle ends once the page stands.
  RoutineHandle Lose() { return ShowOverBoard("Lose"); }
  RoutineHandle ShowTournamentOnLoseInfo() { return ShowOverBoard("ProgressLoseInfo"); }
  void ShowStore() { ShowOverBoard("Store"); }
  void Continue() { StartRoutine(ShowField()); }
  static void SkipCompleteBonusAnim();
  static void CheatComplete();

  // Both go to the hub; Quit shows an ad there.
  void Quit();
  void Leave(Action onArrival);
  // Takes what one attempt at the level that is due costs.
  static void PayForLevel();
  // Pays and starts the level again, once the panels are at rest.
  void RestartLevel() { StartRoutine(Restart()); }
  void PlayNextLevel();

  bool paused = false;  // a page has interrupted play; the back key then resumes
  Ref<WLevelFailed> windowFailed;
  Ref<WProgressLoseInfo> ProgressLoseWindow;
  Ref<PanelController> gemsPanel;  // the gem counter; slide it in while something is on sale

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool isPaused) override;
  void OnDestroy() override;

  RoutineHandle ShowOverBoard(std::string page);
  Routine ShowPage(std::string page);
  Routine ShowField();
  Routine PlayLevelRoutine();
  Routine AbandonLevel();
  static Routine Restart();

  bool isQuitting = false;
};

}  // namespace tilenook
