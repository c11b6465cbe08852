#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "progression/dialogue/dialogue_channels.h"
#include "progression/dialogue/dialogue_data.h"
#include "progression/dialogue/dialogue_event_data.h"
#include "progression/dialogue/dialogue_id.h"
#include "ui/kit/buttons.h"

namespace tilenook {

class DialogueOverlay;

// Plays the story and the tutorials: decides when an event starts, which line shows, when a line waits for
// something to happen in the game (see DialogueChannels), and remembers what has been shown.
// Its node is active only while it plays, but it listens all the time.
class DialogueManager : public Component, public ButtonHandler {
 public:
  // Makes the player under the overlay canvas, idle.
  static DialogueManager& Create(Node& canvas);

  // Also true while a line waits hidden, and while the dialogue closes.
  bool IsShowing() const { return DialogueChannels::IsRunning(); }
  bool IsDialogueShowing(DialogueID id) const { return CurrentDialogueId() == static_cast<int>(id); }
  bool IsDialogueShown(int id) const;
  bool IsDialogueShown(DialogueID id) const { return IsDialogueShown(static_cast<int>(id)); }
  bool IsArrowShowing() const;
  // Both are -1 when idle. The counter is the event's line, from 0.
  int CurrentDialogueId() const { return DialogueChannels::currentDialogueId; }
  int CurrentDialogueCounter() const { return currentDialogueCounter; }
  DialogueRowRef CurrentLine() const { return LineAt(currentDialogueCounter); }

  // Starts the first event that is due, and says whether it did. `force` counts those already shown.
  bool CheckForAvailableTutorial(bool force = false);
  // Also for the events that only code may start.
  void ShowDialogueIfMetRequirement(int id);
  void ShowDialogueIfMetRequirement(DialogueID id) { ShowDialogueIfMetRequirement(static_cast<int>(id)); }
  void ShowDialogue(int dialogueId, int dialogueCounter, bool force);
  void NextDialogue();
  // Hides the line without leaving it. Input stays blocked.
  void HideDialogue(bool hideCinematic);
  void EndDialogue();

  void SetDialogueTapToNext(bool takesTaps);
  // Shows the highlights with true, and hides them with false.
  void HideHighlight(bool shown);
  void HideArrow();

  void OnButtonClick(std::string_view button) override;

  Event<const DialogueDataRow&> DialogueShow;
  Event<int> DialogueEnded;
  Action OnDialogueStart;
  Action OnDialogueEnd;

 private:
  static void Build(Node& root);
  void OnCreate() override;

  // False when it was passed over because the player skips tutorials.
  bool Start(const DialogueEventDataRow& event, bool force);
  DialogueRowRef FollowingLine() const { return LineAt(currentDialogueCounter + 1); }
  DialogueRowRef LineAt(int counter) const;
  bool TakesTaps(const DialogueDataRow& line) const;

  void OnDialogueEvent(const std::string& happening);
  void OnBackgroundTap();
  void OnNextButton();
  void SkipTutorials();
  void Abandon();
  void FinishEnding();

  Ref<DialogueOverlay> overlay;
  DialogueEventRowRef currentEvent;
  int currentDialogueCounter = -1;
  int dialogueToSkip = DialogueChannels::kNoDialogue;
  bool endInProgress = false;
};

// The game's one dialogue player.
DialogueManager& Dialogues();

}  // namespace tilenook
