#pragma once

#include "engine/scene/node.h"

// The burst of sparkles, and the chime, with which a piece arrives in the room.
namespace tilenook::DecorBoughtEffect {

inline constexpr const char* kTemplate = "Effects/Decor Bought Particles";

void Build(Node& node);
void Show(Vec2 position);

}  // namespace tilenook::DecorBoughtEffect
