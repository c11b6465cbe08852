#pragma once

#include "engine/animation/clip_player.h"
#include "ui/kit/kit.h"

namespace tilenook {

// Darkens the whole screen, beyond its safe area too, and catches the taps meant for what is behind.
inline Node& AddCurtain(Node& parent, std::string name) {
  constexpr float kOverhang = 400;
  Node& node = Kit::AddLayer(parent, std::move(name));
  node.GetRect().Stretch(Vec2{-kOverhang});
  node.Add<Image>(Palette::kNight);
  node.Add<ClipPlayer>().Add(Clip("Fade").Alpha("", {{0, 0}, {0.25f, 0.78f}})).playOnEnable = true;
  return node;
}

}  // namespace tilenook
