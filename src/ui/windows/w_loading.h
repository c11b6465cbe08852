#pragma once

#include "ui/windows/window_base.h"

namespace tilenook {

// A message shown while something is fetched. Only its opener closes it.
class WLoading : public WindowBase {
 public:
  void Build(Node& root) override;
  // Takes the message.
  void InitWithData(const std::any& data) override { ChangeText(std::any_cast<const std::string&>(data)); }
  void ChangeText(const std::string& text) { messageText->Show(text); }

 private:
  Ref<Label> messageText;
};

}  // namespace tilenook
