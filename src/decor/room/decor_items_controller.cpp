/*
 * Shows one category of a room, either as the pieces and shadows of a variant or as a glowing
 * outline. ShowVariant looks up the row, hides what was there and has Place fill the renderers;
 * ShowLine decides whether the outline is due. Renderers are created on demand, then kept and
 * reused, so a list may hold more of them than the present variant needs. firstRow stands for the
 * category throughout, while decorData is null when the variant has no row.
 */
#include "decor/room/decor_items_controller.h"

#include <fmt/format.h>

#include <array>

#include "decor/decor_manager.h"
#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "frame/utilities/geometry.h"

namespace tilenook {
namespace {

constexpr int kOrdersPerStep = 3;
constexpr int kHighestStep = 1000;
constexpr float kOutlineDimmest = 0.7f;
constexpr float kOutlineGlowSeconds = 0.9f;
constexpr float kSquash = 0.9f;
constexpr float kBounceSeconds = 0.5f;

void Hide(const std::vector<Ref<SpriteRenderer>>& renderers) {
  for (const auto& renderer : renderers) renderer->GetNode().SetActive(false);
}

// A downloaded row may have fewer orders than pieces.
int SortingStep(const DecorDataRow& row, int index) {
  if (row.sortingOrder.empty()) return 0;
  // Pieces beyond the list share its last entry: with orders 4 and 7, the third piece also gets 7.
  const int step = row.sortingOrder[std::min(index, Count(row.sortingOrder) - 1)];
  // The limit keeps decor below the effects drawn over the furniture, whatever the table says.
  return std::clamp(step, -kHighestStep, kHighestStep);
}

}  // namespace

void DecorItemsController::ShowVariant(int variant) {
  decorData = DecorData::Instance().FindVariant(firstRow->roomIdx, Category(), variant);
  // Place only activates what the new variant needs. Going from three pieces to two, the third
  // would stay on screen without this.
  Hide(PiecesAndShadows());
  HideLine();
  if (!decorData) return ShowLine();
  Place(Part::Shadow, shadowSpriteRenderers, *decorData, decorData->shadowPosition, &RoomSprites::Shadow);
  Place(Part::Piece, decorSpriteRenderers, *decorData, decorData->position, &RoomSprites::Piece);
}

void DecorItemsController::ShowLine() {
  const int room = firstRow->roomIdx;
  // The outline is due only if no variant is shown and the category has no default, isn't owned
  // and is unlocked. The test is made here because ShowLine is also called for all categories at
  // once.
  if (decorData || Decor().IsDecorHasDefault(room, Category()) || Decor().IsOwned(room, Category()) ||
      !Decor().IsCategoryUnlocked(room, Category()))
    return;
  Place(Part::Outline, lineSpriteRenderers, *firstRow, firstRow->linePosition, &RoomSprites::Outline);
}

void DecorItemsController::HideLine() { Hide(lineSpriteRenderers); }

void DecorItemsController::Place(Part part, Renderers& renderers, const DecorDataRow& row,
                                 const std::vector<std::string>& positions, SpriteOf spriteOf) {
  for (int i = 0; i < Count(positions); ++i) {
    // The list grows by one whenever i reaches its end, so renderers[i] exists from here on.
    if (i == Count(renderers)) renderers.emplace_back(AddRenderer(part, i));
    SpriteRenderer& renderer = *renderers[i];
    renderer.sprite = std::invoke(spriteOf, *sprites, row, i);
    // A step of 7 gives 21 for the outline, 22 for the shadow and 23 for the piece; step 8 begins
    // at 24.
    renderer.sortingOrder = kOrdersPerStep * SortingStep(row, i) + static_cast<int>(part);

    Node& node = renderer.GetNode();
    node.SetLocalPosition(Utilities::ToVector2(positions[i]));
    node.SetActive(true);
    // A reused renderer may have a new sprite, so its tap area has to be fitted again. Shadows
    // have none.
    if (auto* tapArea = node.Get<PolygonCollider>()) tapArea->FitTo(renderer.sprite.get());
  }
}

SpriteRenderer& DecorItemsController::AddRenderer(Part part, int index) {
  // In the order of Part, which indexes it: "sofa_line_0", "sofa_shadow_0", "sofa_0".
  constexpr std::array kInfixes = {"_line_", "_shadow_", "_"};
  Node& node = GetNode().AddChild(
      fmt::format("{}{}{}", CategoryKey(*firstRow), kInfixes[static_cast<int>(part)], index));
  auto& renderer = node.Add<SpriteRenderer>();
  // Without a collider a shadow takes no taps, and they reach what lies under it.
  if (part != Part::Shadow) node.Add<PolygonCollider>();
  if (part == Part::Outline) {
    // Started once for each renderer and never again. SetAlpha kills tweens only on pieces and
    // shadows, so the glow survives being hidden and shown.
    TweenAlpha(renderer, kOutlineDimmest, kOutlineGlowSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(kEndless, Loop::Yoyo);
  }
  return renderer;
}

DecorItemsController::Renderers DecorItemsController::PiecesAndShadows() const {
  Renderers all = decorSpriteRenderers;
  all.insert(all.end(), shadowSpriteRenderers.begin(), shadowSpriteRenderers.end());
  return all;
}

void DecorItemsController::SetAlpha(float alpha) {
  for (const auto& renderer : PiecesAndShadows()) {
    // A fade still running would overwrite the alpha set here.
    KillTweens(renderer);
    renderer->SetAlpha(alpha);
  }
}

void DecorItemsController::FadeTo(float alpha, float seconds) {
  for (const auto& renderer : PiecesAndShadows())
    TweenAlpha(*renderer, alpha, seconds).SetEase(Ease::OutQuart);
}

void DecorItemsController::TweenScaleAnimation() {
  if (!firstRow->scaleAnimation) return;
  for (const auto& renderer : decorSpriteRenderers) {
    Node& piece = renderer->GetNode();
    // Choosing again during a bounce starts it afresh from the squashed height.
    KillTweens(piece);
    piece.SetLocalScale({1, kSquash});
    TweenScale(piece, 1, kBounceSeconds).SetEase(Ease::OutBounce);
  }
}

bool DecorItemsController::IsWallOrFloor() const {
  const std::string key = CategoryKey(*firstRow);
  return key == "wall" || key == "floor";
}

Vec2 DecorItemsController::GetSpritePosition() const {
  // A category that has never shown a piece answers with the position of its own node.
  return (decorSpriteRenderers.empty() ? GetNode() : decorSpriteRenderers[0]->GetNode()).Position();
}

}  // namespace tilenook
