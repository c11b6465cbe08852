#pragma once

#include <string>
#include <vector>

#include "decor/room/room_sprites.h"
#include "decor/tables/decor_data.h"
#include "engine/scene/component.h"

namespace tilenook {

class SpriteRenderer;

// One category in the room: the pieces and shadows of a variant, or the outline of what is still to buy.
class DecorItemsController : public Component {
 public:
  DecorItemsController(DecorRowRef firstRow, RoomSpritesRef sprites)
      : firstRow(std::move(firstRow)), sprites(std::move(sprites)) {}

  // A variant without a row shows nothing but the outline, when that is due.
  void ShowVariant(int variant);
  void ShowLine();
  void HideLine();

  // Pieces and shadows together. SetAlpha ends a fade.
  void SetAlpha(float alpha);
  void FadeTo(float alpha, float seconds);
  // Only for the categories whose rows ask for it.
  void TweenScaleAnimation();

  int Category() const { return firstRow->categoryIdx; }
  bool IsWallOrFloor() const;
  Vec2 GetSpritePosition() const;

 private:
  using Renderers = std::vector<Ref<SpriteRenderer>>;
  using SpriteOf = SpriteRef (RoomSprites::*)(const DecorDataRow&, int) const;
  // Each sorting order of the table spans three, one for each of these.
  enum class Part { Outline, Shadow, Piece };

  void Place(Part part, Renderers& renderers, const DecorDataRow& row,
             const std::vector<std::string>& positions, SpriteOf spriteOf);
  SpriteRenderer& AddRenderer(Part part, int index);
  Renderers PiecesAndShadows() const;

  DecorRowRef firstRow;
  RoomSpritesRef sprites;
  DecorRowRef decorData;  // of the variant shown
  Renderers decorSpriteRenderers;
  Renderers shadowSpriteRenderers;
  Renderers lineSpriteRenderers;
};

}  // namespace tilenook
