#pragma once

#include "decor/tables/decor_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace tilenook {

class Image;
class Label;

// The card of one variant in the selection panel, with its price or its state.
class DecorSelectionItemController : public Component {
 public:
  static inline const Vec2 kSize{200, 216};

  static DecorSelectionItemController& Create(Node& parent, int position, Vec2 at, Action onTap);

  void UpdateView(const DecorDataRow& row, SpriteRef icon);
  void SetSelected(bool selected);
  void PlayInsufficientMoneyAnim();

 private:
  Ref<Image> decorImage;
  Ref<Node> decorHighlight;
  Ref<Image> currencyImage;
  Ref<Label> priceText;
};

}  // namespace tilenook
