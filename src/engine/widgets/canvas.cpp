/*
 * Finds the canvas that governs a node, puts its sorting into the draw state, and keeps screen
 * canvases fitted to the main camera's view. Each ScreenCanvas lists itself when attached and is
 * pinned then, when enabled, on a screen resize and by PinAll.
 */
#include "engine/widgets/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"

namespace tilenook {
namespace {

std::vector<Ref<ScreenCanvas>> screenCanvases;

Vec2 CanvasSize(CanvasFit fit) {
  const Vec2 screen = Screen::Size();
  const Vec2 reference = ScreenCanvas::kReferenceSize;
  const Vec2 byWidth{reference.x, reference.x * screen.y / screen.x};
  const Vec2 byHeight{reference.y * screen.x / screen.y, reference.y};
  // Both sizes have the screen's proportions, so the maximum is one of them whole: at 16:9, 2000 x
  // 1125 over 1920 x 1080.
  if (fit == CanvasFit::Both) return glm::max(byWidth, byHeight);
  return fit == CanvasFit::Width ? byWidth : byHeight;
}

}  // namespace

Canvas* Canvas::Of(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    auto* canvas = above->Get<Canvas>();
    if (canvas && canvas->IsEnabled()) return canvas;
  }
  return nullptr;
}

Canvas* Canvas::Outer() const {
  const Node* parent = GetNode().Parent();
  return parent ? Of(*parent) : nullptr;
}

bool Canvas::IsRoot() const { return !Outer(); }

void Canvas::SetSorting(std::string_view layer, int order) {
  sortingLayer = layer;
  sortingOrder = order;
  overrideSorting = true;
}

const Canvas& Canvas::SortingCanvas() const {
  // Outer can't be null here, as a root canvas returns itself.
  return overrideSorting || IsRoot() ? *this : Outer()->SortingCanvas();
}

void Canvas::Modify(DrawState& state) {
  // Leaves a plain nested canvas with the sorting already set by the one around it.
  if (state.canvasLayer && !overrideSorting) return;
  // Points into this canvas, so the state must not outlive it.
  state.canvasLayer = &sortingLayer;
  state.canvasOrder = sortingOrder;
  // What is lifted out of the drawing order is lifted out of the masks around it too.
  state.clip.reset();
  state.masks.clear();
}

void Canvas::OnAttach() { GetNode().GetRect(); }

void ScreenCanvas::SetFit(CanvasFit newFit) {
  fit = newFit;
  Pin();
}

void ScreenCanvas::PinAll() {
  std::erase(screenCanvases, nullptr);
  // By index: a listener to a resize may make another canvas.
  for (size_t i = 0; i < screenCanvases.size(); ++i) {  // NOLINT(modernize-loop-convert)
    // Checked again because a listener may also destroy a canvas during the loop.
    if (screenCanvases[i]) screenCanvases[i]->Pin();
  }
}

void ScreenCanvas::OnAttach() {
  screenCanvases.emplace_back(this);
  Screen::resized.Subscribe(*this, [this] { Pin(); });
  Pin();
}

void ScreenCanvas::Pin() {
  Node& node = GetNode();
  const Rect view = Camera::Main().View();
  const Vec2 size = CanvasSize(fit);
  const Node* parent = node.Parent();
  const Vec2 parentScale = parent ? parent->Scale() : Vec2{1, 1};
  // Avoids dividing by zero below; a later call pins the canvas once the parent has a size again.
  if (parentScale.x == 0 || parentScale.y == 0) return;

  const Vec2 scale = view.Height() / size.y / parentScale;
  // Each value is written only when it differs, so a still view sets off no resize.
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  if (node.Position() != view.Center()) node.SetPosition(view.Center());
  if (node.GetRect().Size() != size) node.GetRect().SetSize(size);
}

}  // namespace tilenook
