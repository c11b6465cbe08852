/*
 * Holds the pieces that the chat and the conversation share, so that both look and move alike.
 */
#include "progression/dialogue/dialogue_look.h"

#include "engine/storage/resources.h"

namespace tilenook::DialogueLook {

// The common id marks a tween as the dialogue's, and unscaled time keeps it running when the
// game's time is slowed or stopped.
Tween Own(const Tween& tween) { return tween.SetId(kTweenId).Unscaled(); }

Image& AddPlate(Node& parent, std::string name, const Place& place, std::string_view sprite) {
  auto& image = Kit::AddGroup(parent, std::move(name), place)
                    .Add<Image>(Resources::LoadSprite("AllScene/Dialogue/" + std::string(sprite)));
  image.tapTarget = false;
  return image;
}

Label& AddNameTag(Node& parent, std::string name, const Place& place, std::string_view sprite) {
  Node& tag = AddPlate(parent, std::move(name), place, sprite).GetNode();
  return Kit::AddLabel(tag, "Name", {{0, 6}, place.size - Vec2{56, 24}}, Style::kOutlined.Sized(38));
}

void SetPortrait(Image& image, SpriteRef portrait) {
  // The check must come before the move, which leaves portrait null.
  image.SetEnabled(portrait != nullptr);
  image.sprite = std::move(portrait);
}

Label& AddTapToContinue(Node& parent) {
  return Kit::AddLabel(parent, "Tap To Continue", {{0, 44}, {640, 56}, Anchor::kBottom},
                       Style::kOutlined.Sized(36), {"tap_to_continue", "Tap to continue"});
}

void Blink(Label& label) {
  // Conversations call this for each line; without the kill, endless tweens would pile up on the
  // label.
  KillTweens(label);
  label.color.a = 0;
  Own(TweenAlpha(label, 1, 1)).SetLoops(kEndless, Loop::Yoyo);
}

}  // namespace tilenook::DialogueLook
