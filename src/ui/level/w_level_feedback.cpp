/*
 * Asks for a thumb up or down and closes on any press; a thumb up is answered with thanks.
 */
#include "ui/level/w_level_feedback.h"

#include "board/scene/field_area.h"
#include "frame/core.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "ui/kit/parts.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

void SayThanks() {
  Core::Instance().tooltipManager->ShowGotSomethingText({
      .text = Utilities::GetTranslationText("thanks_for_feedback"),
      .position = FieldArea::main->GetNode().Position(),
      .color = Color::White(),
      .fontSize = 64,
      .duration = 4,
      .width = 1000,
  });
}

}  // namespace

void WLevelFeedback::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {{880, 600}, {"feedback_title", "Your thoughts"}});
  Kit::AddLabel(frame, "Question", {{0, 110}, {720, 110}}, Style::kHeading.Sized(50).Wrapped(),
                {"feedback_question", "Do you like this level?"});
  // Both buttons use the same thumb picture, turned half a circle here to point down.
  Kit::AddRoundButton(frame, "down", {{-150, -90}, {220, 220}}, Tone::Red, "thumb")
      .sign->GetNode()
      .SetLocalRotation(180);
  Kit::AddRoundButton(frame, "up", {{150, -90}, {220, 220}}, Tone::Green, "thumb");
}

void WLevelFeedback::OnButtonClick(std::string_view button) {
  PlayClickSound();
  // The thanks are passed as the close callback rather than shown from here; any button but "up"
  // passes an empty Action.
  CloseWindow(button == "up" ? SayThanks : Action());
}

}  // namespace tilenook
