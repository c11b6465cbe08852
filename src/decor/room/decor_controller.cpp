/*
 * Holds one DecorItemsController for each category of the current room and passes changes of the
 * view on to them. InitDecors has to run first, as it fills the list that the other methods index
 * by category. Taps travel the other way: OnPointerClick finds the piece on top and raises
 * DecorItemTouch.
 */
#include "decor/room/decor_controller.h"

#include "decor/decor_manager.h"
#include "decor/room/decor_bought_effect.h"
#include "decor/room/decor_items_controller.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace tilenook {
namespace {

constexpr float kBoughtFadeSeconds = 1.2f;

}  // namespace

void DecorController::InitDecors(RoomSpritesRef roomSprites) {
  sprites = std::move(roomSprites);
  for (const DecorRowRef& row : DecorData::Instance().Rows(CurrentRoom())) {
    // Takes only the first row of each category: indices 0, 0, 1, 1, 2 give three items, from the
    // first, third and fifth rows. The rows must come in category order without gaps, or
    // Item(category) would return the wrong item.
    if (row->categoryIdx < CategoryCount()) continue;
    items.emplace_back(GetNode().AddChild(CategoryKey(*row)).Add<DecorItemsController>(row, sprites));
  }
  UpdateView();
}

void DecorController::UpdateView() {
  for (const auto& item : items) {
    item->ShowVariant(Decor().GetVariantInUse(item->Category()));
    // Ends the fade of a piece that was just bought and makes it fully visible.
    item->SetAlpha(1);
  }
}

void DecorController::ChangeDecor(int category, int variant, bool withAnim) {
  Item(category).ShowVariant(variant);
  if (!withAnim) return;
  Audio::PlaySound("Sounds/SFX/choose_decor");
  Item(category).TweenScaleAnimation();
}

void DecorController::ChangeDecorsToDefault() {
  for (const auto& item : items) item->ShowVariant(0);
  // Must come last, because ShowVariant may turn on the outline of a category that has no row for
  // variant 0.
  HideAllGlowingDecorLines();
}

void DecorController::AnimateBoughtDecor(int category) {
  DecorItemsController& item = Item(category);
  if (!item.IsWallOrFloor()) {
    item.SetAlpha(0);
    item.FadeTo(1, kBoughtFadeSeconds);
  }
  DecorBoughtEffect::Show(item.GetSpritePosition());
}

void DecorController::ShowAllGlowingDecorLines() {
  for (const auto& item : items) item->ShowLine();
}

void DecorController::HideAllGlowingDecorLines() {
  for (const auto& item : items) item->HideLine();
}

DecorController& DecorController::Clone() const {
  Node& node = GetNode().Parent()->AddChild(Name() + " Copy");
  node.SetSiblingIndex(GetNode().SiblingIndex());
  auto& copy = node.Add<DecorController>();
  // The copy shares the sprites but starts from the variants in use, so a variant merely being
  // previewed here is not carried over.
  copy.InitDecors(sprites);
  return copy;
}

// Pieces overlap, and the wall lies under them all: the tap is for the one that is drawn on top.
void DecorController::OnPointerClick(const PointerEvent& event) {
  const SpriteRenderer* top = nullptr;
  for (const Collider* hit : Collider::PickAll(event.position)) {
    // Skips colliders of other views, such as a clone at the same place.
    if (!hit->GetNode().IsUnder(GetNode())) continue;
    const auto& piece = hit->GetNode().Require<SpriteRenderer>();
    if (!top || piece.sortingOrder > top->sortingOrder) top = &piece;
  }
  if (top) DecorItemTouch.Raise(top->GetNode().GetInParents<DecorItemsController>()->Category());
}

}  // namespace tilenook
