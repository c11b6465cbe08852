/*
 * Shows a message with up to two buttons, fed by a full WInfoData or a plain text. InitWithData
 * turns both forms into a WInfoData, and Show spreads it over the labels, the buttons and the
 * window's controller. The setters can change the texts and actions afterwards, while the window
 * is open.
 */
#include "ui/windows/w_info.h"

#include "engine/core/strings.h"
#include "engine/widgets/layout.h"
#include "services/feedback/button_sound.h"
#include "services/localisation/translation.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

void SetButtonText(KitButton& button, const std::string& text) {
  button.GetNode().SetActive(!text.empty());
  button.label->Show(text);
}

}  // namespace

void WInfo::Build(Node& root) {
  Node& frame = Kit::AddWindowFrame(root, {.size = {1040, 640}});
  txtTitle = Kit::TitleOf(frame);
  closeButton = frame.Child("close");
  txtMessage = Kit::AddLabel(frame, "Message", {{0, 55}, {860, 280}}, Style::kBody);

  Node& buttons = Kit::AddGroup(frame, "Buttons", {{0, 145}, {860, 140}, Anchor::kBottom});
  buttons.Add<RowLayout>(40);
  negativeButton = Kit::AddButton(buttons, "neg", {.size = Kit::kButtonSize}, Tone::Red);
  positiveButton = Kit::AddButton(buttons, "pos", {.size = Kit::kButtonSize}, Tone::Green);
}

void WInfo::InitWithData(const std::any& data) {
  // The pointer form of any_cast gives null on another type, so this works as a test. The data
  // must hold a std::string: a bare literal is a const char* and would make the cast below throw.
  if (const auto* text = std::any_cast<std::string>(&data)) {
    const auto pieces = Split(*text, "|");
    // "Hello" gives no title; "News|Hello" gives the title "News". With more bars the first and
    // last pieces count, so "a|b|c" loses "b".
    Show({.title = pieces.size() > 1 ? pieces.front() : "", .message = pieces.back()});
  } else {
    Show(std::any_cast<const WInfoData&>(data));
  }
}

void WInfo::Show(const WInfoData& data) {
  SetTitle(data.title);
  SetMessage(data.message);
  closeButton->SetActive(data.hasCloseButton);
  Controller().closableByPressingBack = data.closeableByPressingBack;
  // The fallback to "OK" keeps this button visible here, while an empty negative text hides the
  // other one.
  SetPositiveButton(
      data.posButtonText.empty() ? Utilities::GetTranslationText("ok", "OK") : data.posButtonText,
      data.posAction);
  SetNegativeButton(data.negButtonText, data.negAction);
}

void WInfo::OnButtonClick(std::string_view button) {
  // Unlike WConfirmation, the action runs before the close, while the window is still up. The
  // "close" button matches neither name and goes straight to closing.
  PlayClickSound();
  if (button == "pos") Invoke(positiveAction);
  if (button == "neg") Invoke(negativeAction);
  // The action may have closed this window, or changed the scene.
  if (GetNode().IsActive()) CloseWindow();
}

void WInfo::SetTitle(const std::string& title) {
  txtTitle->GetNode().Parent()->SetActive(!title.empty());
  txtTitle->Show(title);
}

void WInfo::SetPositiveButton(const std::string& text, Action action) {
  SetButtonText(*positiveButton, text);
  positiveAction = std::move(action);
}

void WInfo::SetNegativeButton(const std::string& text, Action action) {
  SetButtonText(*negativeButton, text);
  negativeAction = std::move(action);
}

}  // namespace tilenook
