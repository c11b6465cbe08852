/*
 * Shows the variants of one category side by side with a confirm button. Open takes the rows,
 * reuses or adds cards, and sizes and places the panel; Select then marks a card by its variant
 * index and sets the state of the confirm button. Cards and rows are matched by position, and the
 * card list may be longer than the rows, so loops over live cards run to the number of rows. A
 * confirmable button pulses through a repeating call until it is cancelled.
 */
#include "decor/shop/decor_selection_panel.h"

#include "decor/shop/decor_selection_item_controller.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/widgets/canvas.h"
#include "frame/utilities/geometry.h"
#include "frame/utilities/interface.h"
#include "services/localisation/phrase_table.h"
#include "services/localisation/translation.h"
#include "services/text_helpers.h"
#include "ui/kit/buttons.h"

namespace tilenook {
namespace {

constexpr float kHeight = 284;
constexpr float kMargin = 40;
constexpr float kItemStep = 212;
constexpr float kConfirmRoom = 214;
constexpr float kHighestBelowStrip = 226;

constexpr float kConfirmSize = 174;
constexpr float kConfirmLargest = 200;
constexpr float kPulseStep = 2;
constexpr float kPulseInterval = 0.05f;

}  // namespace

DecorSelectionPanel& DecorSelectionPanel::Create(Node& parent) {
  Node& node = Kit::AddSurface(parent, "Decor Selection Panel", {}, Surface::Panel);
  node.SetActive(false);
  auto& panel = node.Add<DecorSelectionPanel>();
  Node& title = Kit::AddGroup(node, "Title", {{-170, -2}, {290, 48}, Anchor::kTopRight});
  title.Add<Image>(Kit::WindowSprite("text_bg"));
  panel.categoryNameText = Kit::AddLabel(title, "Text", {{0, 1}, {256, 44}}, Style::kOnDark.Sized(30));

  Node& confirm =
      Kit::AddGroup(node, "confirm", {{-kConfirmRoom / 2 - 28, -2}, Vec2{kConfirmSize}, Anchor::kRight});
  confirm.Add<Image>();
  panel.confirmButton = Kit::MakeButton(confirm);
  Kit::AddPicture(confirm, "Icon", {{0, 10}, {116, 116}}, "AllScene/AllScene/glyph_check");
  return panel;
}

void DecorSelectionPanel::AddItem() {
  const int position = Count(decorSelectItemList);
  // Centres the card in its step: position 0 lies at 40 + 106 = 146, position 1 at 358.
  const Vec2 at{kMargin + kItemStep * (static_cast<float>(position) + 0.5f), 8};
  // The tap looks the variant up in rows when it happens, so the same card serves whichever
  // category is open.
  decorSelectItemList.emplace_back(DecorSelectionItemController::Create(
      GetNode(), position, at, [this, position] { onVariantTapped.Raise(rows.at(position)->variantIdx); }));
}

// Needs at least one variant, since the title and the position come from the first row.
void DecorSelectionPanel::Open(DecorRows variants, const RoomSprites& sprites, bool belowStrip) {
  rows = std::move(variants);
  while (decorSelectItemList.size() < rows.size()) AddItem();
  for (int i = 0; i < Count(decorSelectItemList); ++i) {
    // Cards left over from a category with more variants are hidden, not destroyed, and wait for
    // the next longer one.
    decorSelectItemList[i]->GetNode().SetActive(InRange(rows, i));
    if (InRange(rows, i)) decorSelectItemList[i]->UpdateView(*rows[i], sprites.VariantIcon(*rows[i]));
  }

  const DecorDataRow& first = *rows.at(0);
  categoryNameText->Show(Utilities::ToUpperCase(
      Utilities::GetTranslationText("category_" + CategoryKey(first), ReplaceAll(first.category, "_", " ")),
      PhraseTable::CurrentLanguage()));
  Vec2 at = Utilities::ToVector2(first.shopPanelPosition);
  // Applied in reference coordinates, before the correction for taller screens: a y of 300 becomes
  // 226, while 100 stays.
  if (belowStrip) at.y = std::min(at.y, kHighestBelowStrip);
  // It keeps its distance from the top or the bottom of a taller screen.
  const float extraHeight = GetNode().Parent()->GetRect().Size().y - ScreenCanvas::kReferenceSize.y;
  // Moves the panel away from the centre by half the extra height. If the parent is 200 units
  // taller than the reference, 150 becomes 250 and -150 becomes -250.
  at.y += std::copysign(extraHeight / 2, at.y);
  // Margins, one step per variant and the room for the confirm button: 3 variants give 80 + 636 +
  // 214 = 930.
  const float width = 2 * kMargin + kItemStep * static_cast<float>(rows.size()) + kConfirmRoom;

  Node& node = GetNode();
  node.GetRect().SetSize({width, kHeight}).SetAnchoredPosition(at);
  node.SetActive(true);
}

void DecorSelectionPanel::Select(int variant, bool confirmable) {
  // Compares variant indices, not positions. If no row has the given index, no card is
  // highlighted.
  for (int i = 0; i < Count(rows); ++i) decorSelectItemList[i]->SetSelected(rows[i]->variantIdx == variant);
  SetConfirmable(confirmable);
}

void DecorSelectionPanel::SetConfirmable(bool confirmable) {
  Node& confirm = confirmButton->GetNode();
  confirm.Require<Image>().sprite = Kit::WindowSprite("confirm_button_on");
  confirmButton->pressedSprite =
      Kit::WindowSprite(confirmable ? "confirm_button_off" : "red_confirm_button_off");
  // Stops the earlier pulse first. Without this, each further selection would add another
  // repeating call and the button would pulse faster and faster.
  CancelCalls();
  if (confirmable) {
    Utilities::RemoveGrayscaleEffect(confirm);
    Utilities::AddShimmerEffect(confirm, 1, 0.3f, 1);
    CallRepeating(kPulseInterval, kPulseInterval, [this] { ButtonResizeAnimation(); });
  } else {
    Utilities::RemoveShimmerEffect(confirm);
    Utilities::AddGrayscaleEffect(confirm);
    // The pulse may have been cut off at any size up to 200, so the resting size is restored.
    confirm.GetRect().SetSize(Vec2{kConfirmSize});
  }
}

void DecorSelectionPanel::ButtonResizeAnimation() {
  // A hidden panel ends its own pulse at the next tick.
  if (!GetNode().IsActive()) return CancelCalls();
  RectTransform& rect = confirmButton->GetNode().GetRect();
  // The direction is remembered in plus between ticks and turns at the limits: from 174 to 200
  // takes 13 steps of 2, about 0.65 seconds, and then the button shrinks again.
  if (rect.Size().x >= kConfirmLargest) plus = false;
  if (rect.Size().x <= kConfirmSize) plus = true;
  rect.SetSize(rect.Size() + (plus ? kPulseStep : -kPulseStep));
}

void DecorSelectionPanel::PlayInsufficientMoneyAnim() {
  // Every variant on show plays the refusal, not just the selected one.
  for (int i = 0; i < Count(rows); ++i) decorSelectItemList[i]->PlayInsufficientMoneyAnim();
}

}  // namespace tilenook
