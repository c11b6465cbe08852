#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/kit/behaviour_assistant.h"
#include "engine/render/sprite.h"

namespace tilenook {

class SessionInfo;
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
  void Continue() { StartRoutine(ShowField()); }
  static void SkipCompleteBonusAnim();
  static void CheatComplete();

  void Quit();
  static void RestartLevel();
  void PlayNextLevel();

  bool paused = false;  // a page has interrupted play; the back key then resumes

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
  void Leave(Action onArrival);

  bool isQuitting = false;
};

}  // namespace tilenook
