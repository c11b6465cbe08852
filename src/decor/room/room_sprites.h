#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace tilenook {

struct DecorDataRow;

// The pictures of one room, shipped or from its package, by the rows that show them. A picture that is
// missing is null.
class RoomSprites {
 public:
  explicit RoomSprites(int shippedRoom);
  RoomSprites(int room, const std::vector<SpriteRef>& sprites);

  SpriteRef Piece(const DecorDataRow& row, int index) const;
  SpriteRef Shadow(const DecorDataRow& row, int index) const;
  SpriteRef Outline(const DecorDataRow& row, int index) const;
  SpriteRef CategoryIcon(const DecorDataRow& row) const;
  SpriteRef VariantIcon(const DecorDataRow& row) const;
  SpriteRef Sketch() const;

 private:
  bool IsShipped() const;
  SpriteRef Find(std::string_view name) const;
  SpriteRef GetDecorSprite(const DecorDataRow& row, const std::string& name) const;

  int room;
  std::map<std::string, SpriteRef, std::less<>> decorSceneAtlas;
};

using RoomSpritesRef = std::shared_ptr<const RoomSprites>;

// A category as it is spelt in the names of sprites and nodes: "coffee_table".
std::string CategoryKey(const DecorDataRow& row);

}  // namespace tilenook
