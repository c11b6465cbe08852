#pragma once

#include <vector>

#include "decor/room/room_sprites.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace tilenook {

class DecorItemsController;

// The view of the current room, with one child for each category.
class DecorController : public Component, public PointerHandler {
 public:
  void InitDecors(RoomSpritesRef roomSprites);
  // Shows every category's variant in use.
  void UpdateView();
  void ChangeDecor(int category, int variant, bool withAnim);
  // The room as the client left it.
  void ChangeDecorsToDefault();
  void AnimateBoughtDecor(int category);

  void ShowAllGlowingDecorLines();
  void HideAllGlowingDecorLines();

  // A second view of the same room, drawn just behind this one.
  DecorController& Clone() const;

  int CategoryCount() const { return static_cast<int>(items.size()); }
  DecorItemsController& Item(int category) const { return *items.at(category); }

  void OnPointerClick(const PointerEvent& event) override;

  Event<int> DecorItemTouch;  // with the category

 private:
  RoomSpritesRef sprites;
  std::vector<Ref<DecorItemsController>> items;
};

}  // namespace tilenook
