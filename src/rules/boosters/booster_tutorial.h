#pragma once

#include <string>

#include "board/kit/behaviour_assistant.h"
#include "engine/core/maths.h"
#include "progression/dialogue/dialogue_id.h"

namespace tilenook {

class Image;
struct BoosterLesson;

// The gift that opens a booster's tutorial: its picture drops in, is taken with a tap, and flies into its
// button. The dialogue's action starts the second half, and its next line waits for the end.
class BoosterTutorial final : public BehaviourAssistant<BoosterTutorial> {
 public:
  // Whether the dialogue that is playing is one of these tutorials.
  static bool IsRunning();

  // Does nothing for any other dialogue.
  void TutorialBoosterCall(DialogueID tutorial);

 private:
  void OnDestroy() override;
  void OnDialogueActionTriggered(const std::string& action);
  void Shine();
  Routine TweenBooster();
  Routine Present();
  Routine FlyTo(Vec2 target);

  const BoosterLesson* lesson = nullptr;
  Ref<Node> stage;  // over the dialogue, on a canvas that outlives the scene
  Ref<Node> tutorialItem;
  Ref<Image> glow;
  Ref<Node> icon;
  bool hasTween = false;
  bool taken = false;
};

}  // namespace tilenook
