/*
 * Draws an offer of extra moves as a badge on turning rays, followed by a card for each bonus.
 * Build makes the well and an empty row inside it, and Show fills that row and pops its parts in
 * one by one.
 */
#include "ui/level/moves_offer.h"

#include "engine/tween/tween.h"
#include "engine/widgets/layout.h"
#include "services/text_helpers.h"
#include "ui/kit/parts.h"

namespace tilenook {
namespace {

constexpr float kPopSeconds = 0.35f;
constexpr float kPopGap = 0.09f;
constexpr float kRaysSize = 340;  // only their faint ends cross the well's rim

}  // namespace

MovesOffer& MovesOffer::Build(Node& frame, const Place& place) {
  auto& offer = Kit::AddSurface(frame, "Offer", place, Surface::Inset).Add<MovesOffer>();
  offer.row = Kit::AddLayer(offer.GetNode(), "Row");
  offer.row->Add<RowLayout>(12);
  return offer;
}

// Can be called again with another offer: the old parts are destroyed at once, so they neither
// take up room in the layout nor join the new animation.
void MovesOffer::Show(int moves, const std::vector<std::string>& bonusIcons) {
  while (row->ChildCount() > 0) row->Child(0).DestroyNow();

  Node& badge = Kit::AddGroup(*row, "Moves", {.size = {260, 260}});
  Kit::AddRays(badge, "Rays", {.size = Vec2{kRaysSize}});
  Kit::AddPicture(badge, "Badge", {.size = {260, 260}}, "AllScene/AllScene/moves_badge");
  Kit::AddLabel(badge, "Text", {{-2, 6}, {150, 130}}, Style::kOutlined.Sized(96))
      .Show("+" + Utilities::AddCommas(moves));
  if (!bonusIcons.empty())
    Kit::AddLabel(*row, "Plus", {.size = {80, 110}}, Style::kCaption.Sized(96)).Show("+");
  for (const std::string& icon : bonusIcons) {
    Node& card = Kit::AddSurface(*row, "Bonus " + icon, {.size = {184, 190}}, Surface::GoldCard);
    Kit::AddIcon(card, "Icon", {{0, 5}, {140, 140}}, icon);
  }

  // The delay grows before it is used, so the first part waits too. A badge, a plus and two cards
  // start at 0.09, 0.18, 0.27 and 0.36 seconds, and the last is done at 0.71.
  float delay = 0;
  for (Node* part : row->Children()) {
    part->SetLocalScale(0);
    TweenScale(*part, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay += kPopGap);
  }
}

}  // namespace tilenook
