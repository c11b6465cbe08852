/*
 * Finds a room's sprites under names built from its table rows. The constructors index the sprites
 * they get by name. Pieces and shadows are looked up there first and then in the resources, while
 * outlines, category icons and the sketch use one source or the other, depending on whether the
 * room is shipped.
 */
#include "decor/room/room_sprites.h"

#include <fmt/format.h>

#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "frame/core.h"

namespace tilenook {
namespace {

// Variant 2 of "Coffee Table" gives "coffee_table_2" for all its pieces, or "coffee_table_2_1" for
// piece 1 when the row has differentSprite.
std::string PieceName(const DecorDataRow& row, int index) {
  const std::string name = fmt::format("{}_{}", CategoryKey(row), row.variantIdx);
  return row.differentSprite ? fmt::format("{}_{}", name, index) : name;
}

}  // namespace

std::string CategoryKey(const DecorDataRow& row) { return ReplaceAll(ToLower(row.category), " ", "_"); }

RoomSprites::RoomSprites(int shippedRoom)
    : RoomSprites(shippedRoom, Resources::LoadAllSprites(fmt::format("DecorScene/decor_{}", shippedRoom))) {}

RoomSprites::RoomSprites(int room, const std::vector<SpriteRef>& sprites) : room(room) {
  // If two sprites have the same name, the later one stays.
  for (const SpriteRef& sprite : sprites) decorSceneAtlas[sprite->name] = sprite;
}

bool RoomSprites::IsShipped() const { return ClientRoomData::IsShipped(room); }

SpriteRef RoomSprites::Find(std::string_view name) const {
  const auto found = decorSceneAtlas.find(name);
  return found == decorSceneAtlas.end() ? nullptr : found->second;
}

SpriteRef RoomSprites::GetDecorSprite(const DecorDataRow& row, const std::string& name) const {
  if (SpriteRef sprite = Find(name)) return sprite;
  // In room 3 this could be "DecorScene/decor_3/coffee_table/coffee_table_2".
  return Resources::FindSprite(fmt::format("DecorScene/decor_{}/{}/{}", room, CategoryKey(row), name));
}

SpriteRef RoomSprites::Piece(const DecorDataRow& row, int index) const {
  return GetDecorSprite(row, PieceName(row, index));
}

SpriteRef RoomSprites::Shadow(const DecorDataRow& row, int index) const {
  return GetDecorSprite(row, PieceName(row, index) + "_shadow");
}

SpriteRef RoomSprites::Outline(const DecorDataRow& row, int index) const {
  // A single outline has no number even if the row has differentSprite: "sofa_line", but
  // "sofa_0_line" when there are several. The variant plays no part in the name.
  const bool isNumbered = row.differentSprite && row.linePosition.size() > 1;
  const std::string name = CategoryKey(row) + (isNumbered ? fmt::format("_{}_line", index) : "_line");
  return IsShipped() ? Resources::FindSprite(fmt::format("DecorScene/decor_{}_line/{}", room, name))
                     : Find(name);
}

SpriteRef RoomSprites::CategoryIcon(const DecorDataRow& row) const {
  // Only lowercased, unlike CategoryKey, so spaces stay: "Coffee Table" gives "coffee table_icon".
  // VariantIcon does the same.
  const std::string name = ToLower(row.category) + "_icon";
  return IsShipped() ? Core::Instance().WindowSprite(fmt::format("decor_{}-{}", room, name)) : Find(name);
}

SpriteRef RoomSprites::VariantIcon(const DecorDataRow& row) const {
  return Find(fmt::format("icons-{}_{}", ToLower(row.category), row.variantIdx));
}

SpriteRef RoomSprites::Sketch() const {
  return IsShipped() ? Resources::FindSprite(fmt::format("DecorScene/sketch/sketch_{}", room))
                     : Find(fmt::format("sketch_{}", room));
}

}  // namespace tilenook
