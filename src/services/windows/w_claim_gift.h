#pragma once

#include "frame/rewards/regular_data.h"
#include "ui/windows/window_base.h"

namespace tilenook {

struct WClaimGiftData {
  std::vector<std::string> items;  // Rewards written as text.
  std::string description;         // Hidden when empty.
  Action onComplete;
};

// Shows a gift; its button grants it.
class WClaimGift : public WindowBase {
 public:
  void Build(Node& root) override;
  void InitWithData(const std::any& data) override;
  void OnButtonClick(std::string_view button) override;

 private:
  Ref<Node> grid;
  Ref<Label> description;
  std::vector<RegularData> regularDatas;
  Action onComplete;
};

}  // namespace tilenook
