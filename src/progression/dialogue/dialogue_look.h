#pragma once

#include "engine/tween/tween.h"
#include "ui/kit/kit.h"

// The pieces that the views of the dialogue overlay share. None of them catches taps.
namespace tilenook::DialogueLook {

// The id of every tween of the overlay. A dialogue can span a scene change, so they survive one.
inline constexpr const char* kTweenId = "dialogue";
inline constexpr float kOpenSeconds = 0.8f;
inline constexpr float kCloseSeconds = 0.7f;
inline const Vec2 kPortraitSize{600, 760};

// Makes a tween one of the overlay's: it goes on while the game is paused or changes scene.
Tween Own(const Tween& tween);

// A sprite of the dialogue sheet, stretched over its place.
Image& AddPlate(Node& parent, std::string name, const Place& place, std::string_view sprite);
// Gives the label; its parent is the tag.
Label& AddNameTag(Node& parent, std::string name, const Place& place, std::string_view sprite);
// Shows the portrait, or nothing where there is none.
void SetPortrait(Image& image, SpriteRef portrait);

Label& AddTapToContinue(Node& parent);
// Fades it in and out without end.
void Blink(Label& label);

}  // namespace tilenook::DialogueLook
