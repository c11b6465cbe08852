/*
 * Feeds room rows into a recycling list of cards. UpdateData stores the rows and sets the count;
 * the list then asks for single cards through onFillCell, which looks up the row by index, and
 * reports their places through onPlaceCell.
 */
#include "decor/room_list/client_scroll_view_controller.h"

#include "frame/core.h"
#include "ui/tooltips/tooltip_manager.h"

namespace tilenook {
namespace {

// Wider than the widest screen, so that the strip is laid out before the window has a parent.
const Place kStrip{{0, 50}, {2700, 1020}};
constexpr float kGlideSeconds = 0.4f;

}  // namespace

ClientScrollViewController::ClientScrollViewController()
    : RecyclingList(Axis::Horizontal, ClientScrollViewCell::kSize, ClientScrollViewCell::Build) {
  snaps = true;
  spacing = {-10, 0};
}

ClientScrollViewController& ClientScrollViewController::Add(Node& parent) {
  return Kit::AddGroup(parent, "Rooms", kStrip).Add<ClientScrollViewController>();
}

void ClientScrollViewController::OnCreate() {
  RecyclingList::OnCreate();
  onFillCell.Subscribe(*this, [this](Node& card, int index) {
    card.Require<ClientScrollViewCell>().UpdateContent(rows.at(index));
    // A reused card still has the tap handler of its previous index, so the handler is replaced
    // rather than added to.
    card.Require<Button>().onClick.Resubscribe(*this, [this, index] { ScrollTo(index, kGlideSeconds); });
  });
  onPlaceCell.Subscribe(
      *this, [](Node& card, float place) { card.Require<ClientScrollViewCell>().UpdatePosition(place); });
  onScrolled.Subscribe(*this, [](float) { Core::Instance().tooltipManager->HideTooltipImmediately(); });
}

void ClientScrollViewController::UpdateData(ClientRoomRows newRows) {
  // The rows must be in place before the count changes, since filling a card reads them by index.
  rows = std::move(newRows);
  SetEntryCount(static_cast<int>(rows.size()));
}

ClientScrollViewCell* ClientScrollViewController::GetCellByIndex(int index) const {
  const Node* card = CellOf(index);
  return card ? card->Get<ClientScrollViewCell>() : nullptr;
}

}  // namespace tilenook
