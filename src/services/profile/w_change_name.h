#pragma once

#include "services/profile/w_change_name_data.h"
#include "ui/windows/window_base.h"

namespace tilenook {

class InputField;

// Asks for the player's name.
class WChangeName : public WindowBase {
 public:
  static constexpr int kLongestName = 20;

  void Build(Node& root) override;
  void InitWithData(const std::any& data) override {
    windowData = std::any_cast<const WChangeNameData&>(data);
  }
  void OnButtonClick(std::string_view button) override;

 private:
  void OnStart() override;

  bool HoldsArabic() const;
  void OnEndEdit();
  void Accept();

  Ref<InputField> inputText;
  WChangeNameData windowData;
  std::string tempName;  // Arabic as it was typed, while the field shows it shaped.
};

}  // namespace tilenook
