#include "services/windows/w_claim_gift.h"

#include "engine/core/lists.h"
#include "engine/widgets/layout.h"
#include "frame/rewards/regular_items.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr int kMostInOneRow = 4;

}  // namespace

void WClaimGift::Build(Node& root) {
  Controller().closableByPressingBack = false;  // The gift would be lost.
  Node& frame = Kit::AddWindowFrame(root, {{1100, 820}, {"gift_title", "A Gift for You!"}, false});
  Node& stage = Kit::AddSurface(frame, "Stage", {{0, 105}, {940, 340}}, Surface::Inset);
  Kit::AddRays(stage, "Rays", {.size = {440, 440}});
  grid = Kit::AddLayer(stage, "Items");
  description = Kit::AddLabel(frame, "Description", {{0, -130}, {920, 110}}, Style::kBody);
  Kit::AddButton(frame, "claim", {{0, 140}, Kit::kButtonSize, Anchor::kBottom}, Tone::Green,
                 {"claim", "Claim"});
}

void WClaimGift::InitWithData(const std::any& data) {
  const auto& gift = std::any_cast<const WClaimGiftData&>(data);
  onComplete = gift.onComplete;
  regularDatas = Utilities::ParseRegular(gift.items);

  const Vec2 cellSize(Count(regularDatas) > kMostInOneRow ? 140 : 216);
  grid->Add<GridLayout>(cellSize, Vec2{14, 14});
  for (const RegularData& reward : regularDatas)
    Kit::AddReward(*grid, "Item", {.size = cellSize}).Show(reward);
  description->Show(gift.description);
  description->GetNode().SetActive(!gift.description.empty());
}

void WClaimGift::OnButtonClick(std::string_view button) {
  PlayClickSound();
  if (button != "claim" || Controller().IsClosing()) return;
  Utilities::AddRegular(regularDatas, true);
  CloseWindow();
  Invoke(onComplete);
}

}  // namespace tilenook
