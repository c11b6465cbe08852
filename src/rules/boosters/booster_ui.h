#pragma once

#include <string>

#include "board/kit/behaviour_assistant.h"
#include "engine/core/event.h"

namespace tilenook {

class Button;
class ClipPlayer;
class Image;
class Label;

// Says how to use the booster in hand, and dims all but the board and the button that puts it back.
class BoosterUI final : public BehaviourAssistant<BoosterUI> {
 public:
  static void Build(Node& parent);

  // The name and the picture are those of the session's selected booster.
  void SetMessage(std::string message);
  Routine Show();
  Routine Hide();

  // Borrows a button that sorts by canvases of its own: until it is given back, it does nothing but cancel.
  void SetCancelBtn(Button& button);
  void ResetCancelBtn();
  static void Cancel();

 private:
  void OnUpdate() override;
  Routine Play(std::string clip);

  Ref<Image> icon;
  Ref<Label> titleText;
  Ref<Label> text;
  Ref<ClipPlayer> anim;
  Ref<Button> cancel;
  Ref<Node> cancelMark;
  Event<> cancelBtnPrevAction;
};

}  // namespace tilenook
