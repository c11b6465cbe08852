/*
 * Keeps named sets of pictures for a figure's bones and puts one on at a time: SetSkin looks up
 * what AddSkin stored and hands each listed bone to ShowPicture.
 */
#include "engine/animation/skeleton.h"

#include <stdexcept>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/storage/resources.h"
#include "engine/widgets/image.h"

namespace tilenook {

Skeleton& Skeleton::AddSkin(const std::string& name, std::vector<Attachment> attachments) {
  skins[name] = std::move(attachments);
  return *this;
}

void Skeleton::SetSkin(const std::string& name) {
  const auto skin = skins.find(name);
  if (skin == skins.end()) throw std::invalid_argument(GetNode().Path() + " has no skin " + name);
  // Bones the skin does not list keep the picture they had.
  for (const auto& [bone, sprite] : skin->second) ShowPicture(GetNode().Child(bone), sprite);
}

void ShowPicture(Node& node, const std::string& sprite) {
  auto* image = node.Get<Image>();
  (image ? image->sprite : node.Require<SpriteRenderer>().sprite) = Resources::LoadSprite(sprite);
}

}  // namespace tilenook
