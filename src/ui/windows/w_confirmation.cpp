/*
 * Asks a question and hands the chosen action to the closing of the window. InitWithData copies
 * both actions out of the data, and OnButtonClick passes one of them to CloseWindow, which drops
 * it if the window is already closing. A second tap therefore cannot run another answer.
 */
#include "ui/windows/w_confirmation.h"

#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {

void WConfirmation::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {.size = {1040, 640}});
  txtTitle = Kit::TitleOf(frame);
  txtDesc = Kit::AddLabel(frame, "Description", {{0, 55}, {860, 280}}, Style::kBody);
  txtDecline = Kit::AddButton(frame, "no", {{-210, -175}, Kit::kButtonSize}, Tone::Red, {"no", "No"}).label;
  txtConfirm =
      Kit::AddButton(frame, "yes", {{210, -175}, Kit::kButtonSize}, Tone::Green, {"yes", "Yes"}).label;
}

void WConfirmation::InitWithData(const std::any& data) {
  const auto& question = std::any_cast<const WConfirmationData&>(data);
  SetTitle(question.title);
  SetDescription(question.description);
  confirmAction = question.confirmAction;
  declineAction = question.declineAction;
  // An empty text leaves the label that Build gave the button.
  if (!question.confirmText.empty()) txtConfirm->Show(question.confirmText);
  if (!question.declineText.empty()) txtDecline->Show(question.declineText);
}

void WConfirmation::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button == "yes") CloseWindow(confirmAction);
  if (button == "no") CloseWindow(declineAction);
  // Closing this way runs neither action.
  if (button == "close") CloseWindow();
}

void WConfirmation::SetTitle(const std::string& title) {
  // The label's parent is the ribbon, so hiding it takes the whole title away.
  txtTitle->GetNode().Parent()->SetActive(!title.empty());
  txtTitle->Show(title);
}

}  // namespace tilenook
