/*
 * Supplies the shared building blocks of board contents: coloured sprites, the chip's clips and
 * the wiring of animation and sound. A template usually adds its picture with AddSprite, makes
 * clips that address that child by name, and hands both clips and sounds to AddActions. AddSprite
 * asks ColorSprites for the colour variants when the path has a placeholder.
 */
#include "content/content_kit.h"

#include <map>

#include "board/field/content_animator.h"
#include "board/field/sprite_helper.h"
#include "engine/core/strings.h"
#include "engine/storage/resources.h"

namespace tilenook {

namespace ContentKit {

std::shared_ptr<const SetSpriteColor::Sprites> ColorSprites(std::string_view pathPattern) {
  // Every burst and chip asks again, and the atlases, with their sprites, last for the whole run. Never
  // destroyed, as the sprites' textures must not outlive the graphics context.
  static auto& found =
      *new std::map<std::string, std::shared_ptr<const SetSpriteColor::Sprites>, std::less<>>;
  // A path that yielded few sprites or none is remembered too, so art that turns up later under it
  // goes unnoticed.
  if (const auto known = found.find(pathPattern); known != found.end()) return known->second;
  SetSpriteColor::Sprites sprites;
  for (const ItemColor color : ItemColorUtils::allColors) {
    if (!ItemColorUtils::IsMatchableColor(color)) continue;
    const std::string path = fmt::format(fmt::runtime(pathPattern), ToLower(ItemColorUtils::NameOf(color)));
    // A colour without art is left out of the map instead of being stored as null.
    if (SpriteRef sprite = Resources::FindSprite(path)) sprites[color] = std::move(sprite);
  }
  return found.emplace(pathPattern, std::make_shared<const SetSpriteColor::Sprites>(std::move(sprites)))
      .first->second;
}

SpriteRenderer& AddSprite(Node& parent, std::string name, const std::string& path, int order,
                          std::string_view layer) {
  Node& node = parent.AddChild(std::move(name));
  auto& renderer = node.Add<SpriteRenderer>();
  // Coloured art starts out red. A path without a placeholder comes through the formatting
  // unchanged, so plain art can share this line.
  renderer.sprite = Resources::LoadSprite(fmt::format(fmt::runtime(path), "red"));
  renderer.SetSorting(layer, order);
  node.Add<SpriteHelper>(order);
  if (path.find('{') != std::string::npos) node.Add<SetSpriteColor>(ColorSprites(path));
  return renderer;
}

// The clips join up by scale: Press ends at 0.9, where both Unpress and CantMatch begin. Flashing
// has its last key at 0.75 s but lasts 1.1 s, which leaves a rest of 0.35 s in each loop.
std::vector<Clip> ChipClips(const std::string& body) {
  return {
      // It sinks as it flattens, so that its foot stays on the ground.
      Clip("Landing")
          .ScaleXY(body, {{0, {0.96f, 1.05f}},
                          {0.06f, {1.1f, 0.82f}, Ease::OutQuad},
                          {0.16f, {0.96f, 1.05f}},
                          {0.26f, {1, 1}}})
          .Y(body, {{0, 0}, {0.06f, -0.1f, Ease::OutQuad}, {0.16f, 0.06f}, {0.26f, 0}}),
      Clip("Press").Scale(body, {{0, 1}, {0.06f, 0.9f, Ease::OutQuad}}),
      Clip("Unpress").Scale(body, {{0, 0.9f}, {0.14f, 1, Ease::OutBack}}),
      Clip("CantMatch")
          .Rotation(body, {{0, 0}, {0.06f, 13}, {0.15f, -11}, {0.24f, 7}, {0.32f, -3}, {0.38f, 0}})
          .Scale(body, {{0, 0.9f}, {0.2f, 1}}),
      Clip("Flashing")
          .Scale(body, {{0, 1}, {0.2f, 1.14f}, {0.4f, 0.97f}, {0.55f, 1.07f}, {0.75f, 1}})
          .Lasting(1.1f)
          .Looping(),
  };
}

void AddActions(Node& content, std::vector<Clip> clips, ContentSound::Map sounds) {
  // Assigned last, so it replaces a "Landing" sound that the caller put in the map.
  sounds["Landing"] = "Sounds/SFX/chip_land";
  content.Add<ContentAnimator>(std::move(clips));
  content.Add<ContentSound>(std::move(sounds), true);
}

}  // namespace ContentKit

}  // namespace tilenook
