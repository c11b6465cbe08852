/*
 * Every enable and every raise of the shared event rewrites the label from the profile's amount,
 * or 0 without a user.
 */
#include "rules/hud/item_counter.h"

#include "services/text_helpers.h"
#include "ui/kit/label.h"

namespace tilenook {

void ItemCounter::OnCreate() {
  refresh.Subscribe(*this, [this] { Refresh(); });
}

void ItemCounter::Refresh() const {
  auto* label = GetNode().Get<Label>();
  if (label) label->Show(Utilities::AddCommas(CurrentUser::main ? (*CurrentUser::main)[itemID] : 0));
}

}  // namespace tilenook
