#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

struct WConfirmationData {
  std::string title;  // no ribbon when empty
  std::string description;
  Action confirmAction;
  Action declineAction;
  std::string confirmText;  // "Yes" and "No" when empty
  std::string declineText;
};

// A yes or no question. The chosen action runs once the window has closed.
class WConfirmation : public WindowBase {
 public:
  void Build(Node& root) override;
  void InitWithData(const std::any& data) override;
  void OnButtonClick(std::string_view button) override;

  void SetTitle(const std::string& title);
  void SetDescription(const std::string& description) { txtDesc->Show(description); }

 private:
  Action confirmAction;
  Action declineAction;
  Ref<Label> txtTitle;
  Ref<Label> txtDesc;
  Ref<Label> txtConfirm;
  Ref<Label> txtDecline;
};

}  // namespace tilenook
