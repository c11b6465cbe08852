/*
 * Sets the drawing order and the sprites of board contents. Sorting walks the content's node tree
 * and gives the slot's base value to each helper found there. Texturing builds a sprite name from
 * colour and marker, and leaves the old sprite in place when no sprite has that name.
 */
#include "board/field/sprite_helper.h"

#include "board/field/slot.h"
#include "board/scene/session_assistant.h"
#include "engine/core/strings.h"

namespace tilenook {

void SpriteHelper::SortForCell(ISlotContent& content, const Slot& slot) {
  const int base = slot.SortingBase();
  content.GetNode().Visit(
      [base](Node& node) {
        if (const auto* helper = node.Get<SpriteHelper>()) helper->SetSorting(base);
      },
      Search::All);
}

void SpriteHelper::SetTexture(const ISlotContent& content, std::string_view marker,
                              Direction direction) const {
  if (!content.Is<IDefaultSlotContent>() || !ItemColorUtils::IsPhysicalColor(content.GetColor())) return;
  std::string name = ToLower(ItemColorUtils::NameOf(content.GetColor()));
  // With the colour name "red", the marker "blue_bomb" becomes "red_bomb". A marker that is not
  // empty needs an underscore, or substr throws.
  name += marker.empty() ? "_tile" : marker.substr(marker.find('_'));
  if (ContainsText(name, "rocket")) name += direction == Direction::Right ? "_right" : "_top";
  if (SpriteRef sprite = SessionAssistant::FindSprite(name)) Renderer().sprite = std::move(sprite);
}

SpriteRenderer& SpriteHelper::Renderer() const { return GetNode().Require<SpriteRenderer>(); }

}  // namespace tilenook
