#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

struct WInfoData {
  std::string title;
  std::string message;
  std::string posButtonText;  // "OK" when empty
  std::string negButtonText;  // no such button when empty
  Action posAction;
  Action negAction;
  bool closeableByPressingBack = true;
  bool hasCloseButton = true;
};

// A message with one or two buttons. Either runs its action and closes the window.
class WInfo : public WindowBase {
 public:
  void Build(Node& root) override;
  // Takes a WInfoData, or the text "title|message".
  void InitWithData(const std::any& data) override;
  void OnButtonClick(std::string_view button) override;
  void OnWindowClosed() override { Invoke(closedAction); }

  void SetTitle(const std::string& title);
  void SetMessage(const std::string& message) { txtMessage->Show(message); }
  // An empty text hides the button.
  void SetPositiveButton(const std::string& text, Action action);
  void SetNegativeButton(const std::string& text, Action action);

  Action closedAction;

 private:
  void Show(const WInfoData& data);

  Ref<Label> txtTitle;
  Ref<Label> txtMessage;
  Ref<KitButton> positiveButton;
  Ref<KitButton> negativeButton;
  Ref<Node> closeButton;
  Action positiveAction;
  Action negativeAction;
};

}  // namespace tilenook
