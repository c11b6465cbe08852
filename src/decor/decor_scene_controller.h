#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decor/hub/hub_parts.h"
#include "decor/room/room_sprites.h"
#include "ui/kit/buttons.h"

namespace tilenook {

struct DialogueDataRow;

// The hub between levels, on the node tagged "GameController". It brings up the current room, answers the
// hub's buttons and slides the interface out of the way of windows. Its sources are in hub/, by topic.
class DecorSceneController : public Component, public ButtonHandler, public HubParts {
 public:
  // Null outside the hub.
  static DecorSceneController* Find();

  // --- hub_buttons.cpp
  bool TakesButtons() const;
  void OnButtonClicked(std::string_view name);
  void OnButtonClick(std::string_view button) override { OnButtonClicked(button); }
  // The window must call TweenInAllUI when it closes.
  void OpenWithInterfaceOut(std::string_view window, bool useAnim = true);

  // --- hub_interface.cpp
  void UpdateView();
  void CheckTaskUI();
  // The four panels alone, and then with the shop's bubbles and the room's outlines.
  void TweenInAllPanel();
  void TweenOutAllPanel(Action onComplete = {});
  void TweenInAllUI();
  void TweenOutAllUI();
  // Without a slide, as for a conversation.
  void SetInterfaceVisible(bool visible);
  void CheckPlayButtonArrow();
  Routine TweenChangePlayButton();
  // Both block the input until the flight has landed. The second also adds the point.
  Routine AnimateEarnedStar();
  Routine AnimateEarnedPrestige(int category, Action onComplete);

  // --- pop_up_queue.cpp
  void StopPopUps() { popUp.Stop(); }
  // What follows the first purchase in a category.
  Routine OnCompleteBuyDecorCor();

  // --- level_start.cpp
  // Pays for the level of LevelData's current type, and loads it.
  void PlayM3();

  bool blockClick = false;  // the hub's buttons are ignored
  bool isUIAnimatingIn = false;
  bool isLoadingM3 = false;
  bool observing = false;
  bool transformInProgress = false;
  bool alreadyCheckForPopUp = false;
  bool isCheckingPopUp = false;  // stays set when the queue is stopped
  bool alreadyShowWTask = false;

  static inline int decorSessionCount = -1;  // 0 during the first visit of a run
  static inline int LEVEL_COMPLETED_THIS_SESSION = 0;
  static inline bool hasShowedMaxLevelNotif = false;
  // These have popped up in this run.
  static inline bool ALREADY_LEVEL_OF_THE_DAY = false;
  static inline bool ALREADY_SHOW_MOVE_COLLECTOR = false;
  // Run in order near the end of the pop-up queue, each once the windows of the one before have closed.
  static inline std::vector<Action> popUpActionList;

 private:
  // --- decor_scene_controller.cpp
  void OnCreate() override;
  void OnStart() override;
  void LoadDownloadedRoom(int room);
  void FallBackToFirstRoom();
  void Init(const RoomSpritesRef& sprites);
  void OnDialogueActionTriggered(const std::string& action);
  void OnDialogueShow(const DialogueDataRow& line);
  void OnDialogueEnded();
  void ShowTooltipDownloadComplete(int roomIdx) const;

  // --- hub_buttons.cpp
  void OnUpdate() override;
  void OnBackKey();
  void OnStarBoxButton();
  void OpenSeasonLoop();
  void StartObserving();
  Routine ObserveMode();

  // --- hub_interface.cpp
  void CheckUIRequirement();
  void UpdateStarBox();
  void UpdateCooldownText();
  void BlockForFlight(bool blocked);
  Routine ShowPlayButtonArrow();

  Routine RunPopUpQueue();
  void OnPlayButton();
  Routine LoadLevel();

  RoutineHandle popUp;
  RoutineHandle arrowRoutine;
};

// What the hub's sequences wait for.
[[nodiscard]] Wait WindowsClosed();
[[nodiscard]] Wait DialogueOver();

}  // namespace tilenook
