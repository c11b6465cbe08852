/*
 * Helpers for interface nodes: finding a descendant by name, shrinking an image to fit a box, and
 * adding or removing visual effects. The effects are components, so adding one first looks for an
 * existing one, and removing one that is absent does nothing.
 */
#include "frame/utilities/interface.h"

#include "engine/render/effects.h"
#include "engine/widgets/image.h"

namespace tilenook::Utilities {
namespace {

void ForWholeTree(Node& root, void (*change)(Node&)) {
  change(root);
  for (Node* child : root.Children()) ForWholeTree(*child, change);
}

}  // namespace

// Direct children are checked before anything deeper, and then each child's subtree is searched in
// turn. The parent itself is not a candidate. A null result means that no descendant has the name.
Node* FindDeepChild(const Node& parent, std::string_view name) {
  for (Node* child : parent.Children()) {
    if (child->name == name) return child;
  }
  for (Node* child : parent.Children()) {
    if (Node* found = FindDeepChild(*child, name)) return found;
  }
  return nullptr;
}

void FitImageIntoRect(Image& image, int maxWidth, int maxHeight) {
  if (!image.sprite) return;
  const Vec2 box(maxWidth, maxHeight);
  const Vec2 size = image.GetRect().Size();
  // The sprite's proportions choose the limiting side, while the scale comes from the rect's
  // current size. A 200 by 100 sprite and rect in a 100 by 100 box are limited by width and become
  // 100 by 50. The cap of 1 means that a smaller image is not enlarged.
  const bool widthLimits = image.sprite->size.x / image.sprite->size.y >= box.x / box.y;
  image.GetRect().SetSize(size * std::min(1.0f, widthLimits ? box.x / size.x : box.y / size.y));
}

// The loop has no end of its own, so the returned tween is the caller's means of controlling it.
Tween TweenPunchScaleButton(Node& button) {
  return TweenPunchScale(button, 0.07f, 1.5f, 0, 1).SetEase(Ease::InBack).SetLoops(kEndless);
}

void AddShimmerEffect(Node& object, float speed, float size, float intensity) {
  // An existing shimmer keeps its own settings; the new arguments are ignored.
  if (object.Get<ShimmerEffect>()) return;
  auto& shimmer = object.Add<ShimmerEffect>();
  shimmer.slowDown = speed;
  shimmer.size = size;
  shimmer.intensity = intensity;
}

void RemoveShimmerEffect(Node& object) {
  if (auto* shimmer = object.Get<ShimmerEffect>()) shimmer->RemoveNow();
}

void AddGrayscaleEffect(Node& object) { object.GetOrAdd<GrayscaleEffect>(); }

void RemoveGrayscaleEffect(Node& object) {
  if (auto* grayscale = object.Get<GrayscaleEffect>()) grayscale->RemoveNow();
}

// Both tree versions include the object itself as well as its descendants.
void AddGrayScaleToAllChild(Node& object) { ForWholeTree(object, AddGrayscaleEffect); }
void RemoveGrayScaleToAllChild(Node& object) { ForWholeTree(object, RemoveGrayscaleEffect); }

}  // namespace tilenook::Utilities
