#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tilenook {

class Image;

namespace Utilities {

// A direct child of that name, or else the first descendant, depth first; null when there is none.
Node* FindDeepChild(const Node& parent, std::string_view name);

// Shrinks the image evenly until it fits; never enlarges it.
void FitImageIntoRect(Image& image, int maxWidth, int maxHeight);

// The endless pulse of a button that asks to be pressed.
Tween TweenPunchScaleButton(Node& button);

void AddShimmerEffect(Node& object, float speed, float size, float intensity);
void RemoveShimmerEffect(Node& object);
void AddGrayscaleEffect(Node& object);
void RemoveGrayscaleEffect(Node& object);
// These two include the object itself.
void AddGrayScaleToAllChild(Node& object);
void RemoveGrayScaleToAllChild(Node& object);

}  // namespace Utilities
}  // namespace tilenook
