/*
 * Draws one variant's card and its reactions. Create builds the parts without content, UpdateView
 * fills them from a row and may be called again for another one, and SetSelected and
 * PlayInsufficientMoneyAnim animate on top. The animations share the price label and the card's
 * scale, so each method first kills the tweens it would compete with.
 */
#include "decor/shop/decor_selection_item_controller.h"

#include <fmt/format.h>

#include "decor/decor_manager.h"
#include "decor/shop/decor_shop_item_controller.h"
#include "frame/core.h"
#include "services/text_helpers.h"
#include "ui/balances/currency_managers.h"
#include "ui/kit/buttons.h"

namespace tilenook {
namespace {

constexpr Color kTooDear{1, 0.278f, 0.278f};
constexpr Color kPlainPrice{0.3686f, 0.3686f, 0.3686f};
constexpr Color kAfterRefusal{0.42f, 0.42f, 0.42f};
constexpr float kRefusalSeconds = 1;
constexpr float kPriceY = -64;
constexpr float kSelectedScale = 1.04f;

}  // namespace

DecorSelectionItemController& DecorSelectionItemController::Create(Node& parent, int position, Vec2 at,
                                                                   Action onTap) {
  Node& node = Kit::AddSurface(parent, fmt::format("Decor Selection Item {}", position),
                               {at, kSize, Anchor::kLeft}, Surface::Card);
  Kit::MakeButton(node, std::move(onTap));
  auto& item = node.Add<DecorSelectionItemController>();
  item.decorHighlight =
      Kit::AddPicture(node, "Highlight", {{0, 2}, {216, 232}}, "DecorScene/hub/selection_frame").GetNode();
  item.decorImage = Kit::AddPicture(node, "Icon", {{0, 30}, {146, 146}}, "");
  item.currencyImage = Kit::AddIcon(node, "Currency", {{-46, kPriceY}, {52, 52}}, "");
  item.priceText = Kit::AddLabel(node, "Price", {}, Style::kHeading.Sized(42));
  return item;
}

void DecorSelectionItemController::UpdateView(const DecorDataRow& row, SpriteRef icon) {
  const bool isOwned = Decor().IsOwned(row.roomIdx, row.categoryIdx, row.variantIdx);
  const bool isInUse = Decor().GetVariantInUse(row.categoryIdx) == row.variantIdx;
  const int price = Decor().GetDecorPrice(row);

  decorImage->sprite = std::move(icon);
  currencyImage->sprite = Kit::IconSprite(DecorCurrencyIcon());
  currencyImage->GetNode().SetActive(!isOwned);

  // A refusal tween still running would go on recolouring the label after the colour set below.
  KillTweens(priceText);
  // Red is kept for a price that the player cannot pay. An owned variant shows its state in the
  // plain colour, whatever the balance.
  priceText->color = isOwned || Core::Instance().coinsManager->HasAmount(price) ? kPlainPrice : kTooDear;
  // A price shares its line with the currency icon, so it is narrower and shifted right by 26. An
  // owned variant has no icon, and its wider text is centred.
  priceText->GetRect().SetSize({isOwned ? 150 : 100, 52}).SetAnchoredPosition({isOwned ? 0 : 26, kPriceY});
  if (!isOwned) return priceText->Show(Utilities::AddCommas(price));
  priceText->Show(isInUse ? Phrase{"in_use", "In Use"} : Phrase{"bought", "Bought"});
}

void DecorSelectionItemController::SetSelected(bool selected) {
  decorHighlight->SetActive(selected);
  // Quick changes of selection would otherwise leave two scale tweens pulling the card towards
  // different sizes.
  KillTweens(GetNode());
  TweenScale(GetNode(), selected ? kSelectedScale : 1, 0.2f).SetEase(Ease::OutBack);
}

void DecorSelectionItemController::PlayInsufficientMoneyAnim() {
  Node& price = priceText->GetNode();
  KillTweens(priceText);
  KillTweens(price);
  // Back to the resting pose before the new punch. If refusals follow quickly, the killed tween
  // may have stopped in a tilted or enlarged state, which the next one would take as its base.
  price.SetLocalRotation(0);
  price.SetLocalScale(1);
  priceText->color = kTooDear;
  // Fades from the red set above to grey, so the price does not stay red after a refusal.
  TweenColor(*priceText, kAfterRefusal, kRefusalSeconds);
  TweenPunchRotation(price, 5, kRefusalSeconds, 5);
  TweenPunchScale(price, 0.07f, kRefusalSeconds, 0).SetEase(Ease::InBack);
}

}  // namespace tilenook
