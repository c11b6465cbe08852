/*
 * Shows the team badges in a recycling list and passes the tapped one to a callback. Build loads
 * the sprites and prepares the list, which gets its entries only when InitWithData has stored the
 * callback.
 */
#include "services/profile/w_select_badge.h"

#include <fmt/format.h>

#include "engine/storage/resources.h"
#include "engine/widgets/recycling_list.h"
#include "services/feedback/button_sound.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr int kBadgeCount = 12;
const Vec2 kCellSize{200, 200};

}  // namespace

void WSelectBadge::Build(Node& root) {
  // File numbers start at 1 and list indices at 0, so sprites[0] is team_1.
  for (int i = 1; i <= kBadgeCount; ++i) {
    sprites.push_back(Resources::LoadSprite(fmt::format("AllScene/badges/team_{}", i)));
  }
  Node& frame = Kit::AddWindowFrame(root, {{1060, 780}, {"choose_badge", "Choose a Badge"}});
  Node& well = Kit::AddSurface(frame, "Well", {{0, -25}, {910, 570}}, Surface::Inset);
  badgeScrollView =
      Kit::AddGroup(well, "Badges", {.size = {848, 540}})
          .Add<RecyclingList>(Axis::Vertical, kCellSize, [this](Node& cell) { BuildCell(cell); });
  // Four cells of 200 and three gaps of 16 make 848, the width of the list.
  badgeScrollView->lanes = 4;
  badgeScrollView->spacing = {16, 16};
  badgeScrollView->onFillCell.Subscribe(*this, [this](Node& cell, int index) {
    // Cells are reused for other entries, so both name and sprite are set on each fill.
    cell.name = sprites[index]->name;
    cell.Require<Image>().sprite = sprites[index];
  });
}

void WSelectBadge::BuildCell(Node& cell) {
  const Image& picture = cell.Add<Image>(nullptr, ImageMode::KeepAspect);
  // Reads the sprite at the moment of the tap, because a reused cell may hold another badge by
  // then. The callback and the sprite are copied for use after the window has closed.
  Kit::MakeButton(cell, [this, &picture] {
    PlayClickSound();
    CloseWindow([selected = OnBadgeSelected, badge = picture.sprite] { Invoke(selected, badge); });
  });
}

void WSelectBadge::InitWithData(const std::any& data) {
  OnBadgeSelected = std::any_cast<const BadgeCallback&>(data);
  badgeScrollView->SetEntryCount(kBadgeCount);
}

}  // namespace tilenook
