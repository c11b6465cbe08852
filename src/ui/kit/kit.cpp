/*
 * Makes the basic pieces of a screen: groups, surfaces, pictures, icons and labels. The pieces
 * that take a Place get their node from AddGroup, which sets the rectangle, and then add one
 * component to it. Sprites are loaded by name from two shared folders or by a full path.
 */
#include "ui/kit/kit.h"

#include "engine/storage/resources.h"
#include "services/localisation/translation.h"

namespace tilenook::Kit {
namespace {

Image& AddImage(Node& parent, std::string name, const Place& place, SpriteRef sprite) {
  auto& image = AddGroup(parent, std::move(name), place).Add<Image>(std::move(sprite), ImageMode::KeepAspect);
  // Lets a tap on a picture reach the button that it lies on.
  image.tapTarget = false;
  return image;
}

}  // namespace

Place InReadingDirection(Place place) {
  if (!Utilities::ReadsRightToLeft()) return place;
  // A piece 85 left of the right edge (x -85, anchor 1) lands 85 right of the left edge (x 85,
  // anchor 0). Mirroring twice gives the first place again, so do it once for each piece.
  place.at.x = -place.at.x;
  place.anchor.x = 1 - place.anchor.x;
  return place;
}

TextStyle InReadingDirection(TextStyle style) {
  // Left and right change places, while a centred 0.5 stays.
  if (Utilities::ReadsRightToLeft()) style.alignment = 1 - style.alignment;
  return style;
}

Node& AddGroup(Node& parent, std::string name, const Place& place) {
  Node& node = parent.AddChild(std::move(name));
  node.GetRect().SetAnchor(place.anchor).SetSize(place.size).SetAnchoredPosition(place.at);
  return node;
}

Node& AddLayer(Node& parent, std::string name) {
  return parent.AddChild(std::move(name)).GetRect().Stretch().GetNode();
}

Node& AddSurface(Node& parent, std::string name, const Place& place, Surface surface) {
  return AddGroup(parent, std::move(name), place).Add<Image>(SurfaceSprite(surface)).GetNode();
}

Image& AddPicture(Node& parent, std::string name, const Place& place, std::string_view path) {
  return AddImage(parent, std::move(name), place, path.empty() ? nullptr : Resources::LoadSprite(path));
}

Image& AddIcon(Node& parent, std::string name, const Place& place, std::string_view icon) {
  return AddImage(parent, std::move(name), place, icon.empty() ? nullptr : IconSprite(icon));
}

Label& AddLabel(Node& parent, std::string name, const Place& place, const TextStyle& style,
                const Phrase& phrase) {
  auto& label = AddGroup(parent, std::move(name), place).Add<Label>(style);
  // Also needed for a phrase with a key, as Show is what subscribes the label to language changes.
  label.Show(phrase);
  return label;
}

SpriteRef WindowSprite(std::string_view name) {
  return Resources::LoadSprite("AllScene/AllScene/" + std::string(name));
}
SpriteRef IconSprite(std::string_view name) {
  return Resources::LoadSprite("AllScene/icons/" + std::string(name));
}

SpriteRef SurfaceSprite(Surface surface) {
  // Indexed by the value of Surface: keep both in the same order.
  constexpr std::string_view kNames[] = {"panel", "inset", "card", "card_gold", "card_green", "pill"};
  return WindowSprite(kNames[static_cast<int>(surface)]);
}

}  // namespace tilenook::Kit
