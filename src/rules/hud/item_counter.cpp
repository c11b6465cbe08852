#include "rules/hud/item_counter.h"

#include "ui/kit/label.h"

namespace tilenook {

void ItemCounter::OnCreate() {
  refresh.Subscribe(*this, [this] { Refresh(); });
}

void ItemCounter::Refresh() const {
  auto* label = GetNode().Get<Label>();
  if (label) label->Show(std::to_string(CurrentUser::main ? (*CurrentUser::main)[itemID] : 0));
}

}  // namespace tilenook
