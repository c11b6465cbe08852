#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "progression/dialogue/dialogue_data.h"

namespace tilenook {

class Canvas;
class ChatView;
class ConversationView;
class SkipPrompt;
class TapArea;
class TutorialPointers;
class TutorialView;

// Everything that a dialogue puts on the screen. It shows the line it is given; which line that is, and
// what a tap does, is the dialogue player's business.
class DialogueOverlay : public Component {
 public:
  struct Hooks {
    Action onBackgroundTap;
    Action onDeadEnd;  // the line asks for a tap on something that is not there
  };

  void Build(Hooks newHooks);

  // Before an event's first line.
  void Open(bool skippable);
  void Show(const DialogueRowRef& line, bool takesTaps);
  // Takes the tutorial and its marks away, and with `hideCinematic` the conversation and the chat too.
  void Hide(bool hideCinematic);
  // Plays the closing tweens. The action runs once the overlay is ready for another dialogue.
  void Close(Action onClosed);

  void SetTakesTaps(bool takesTaps);
  void ShowHighlights(bool shown) { highlightContainer->SetActive(shown); }
  TutorialPointers& Pointers() const { return *pointers; }
  SkipPrompt& Skip() const { return *skip; }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void BuildBands();
  void OpenBands();
  void ShowTutorial(const DialogueRowRef& line);
  void LookForMissingTarget();
  void PlaceAmongWindows(bool above);

  Hooks hooks;
  // These two are siblings of the overlay, so that a window can lie between them and it.
  Ref<Node> highlightContainer;
  Ref<Node> cinematicContainer;
  Ref<TapArea> dialogueClickBG;
  Ref<ConversationView> conversation;
  Ref<ChatView> chat;
  Ref<TutorialView> tutorial;
  Ref<TutorialPointers> pointers;
  Ref<SkipPrompt> skip;
  std::vector<Ref<Canvas>> tutorialCanvases;

  std::string currentCharacterId;
  bool bandsAreOpen = false;
  DialogueRowRef lineMissingTarget;
  double giveUpAt = 0;
};

}  // namespace tilenook
