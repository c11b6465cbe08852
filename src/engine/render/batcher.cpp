/*
 * Turns the visible draw items, in their order, into triangles and commands. For each item the
 * batcher sets a starting material, draws any masks it needs into the stencil buffer, then the
 * outline copies, then the drawable itself. The batch's current material is the shared state:
 * painting picks up whatever it holds at that moment, so each step must set it before it paints.
 * The last mask list and stencil value carry over between items, so that neighbours under the same
 * masks reuse one marked area.
 */
#include "engine/render/batcher.h"

#include <algorithm>

#include "engine/core/cached_cast.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects.h"
#include "engine/render/painter.h"

namespace tilenook {
namespace {

constexpr int kLargestStencilValue = 255;
constexpr int kOutlineCopies = 12;
constexpr float kShimmerSeconds = 2;
constexpr float kShimmerSlant = 0.4f;
constexpr float kShimmerBrightness = 0.55f;

enum class MaskRule { InsideAll, InsideAny };

// The first component of the type decides: when it is disabled the result is null, even if an
// enabled one follows.
template <typename T>
const T* EffectOn(const Drawable& drawable) {
  for (Component* component : drawable.GetNode().Components()) {
    if (const T* effect = CachedCast<T>(*component)) return effect->IsEnabled() ? effect : nullptr;
  }
  return nullptr;
}

// Gives each world point its distance from the middle of the band, in half widths of the band.
std::array<float, 4> ShimmerPlane(const ShimmerEffect& shimmer, const Rect& bounds) {
  const auto phase = static_cast<float>(std::fmod(Time::Now() / (kShimmerSeconds * shimmer.slowDown), 1));
  // Far enough for the slanted band to lie outside the bounds at both ends, so its jump back to
  // the start is not seen. Bounds of 4 by 2 with size 0.25 give 4 * 0.75 + 2 * 0.4 = 3.8 either
  // side of the centre.
  const float reach = bounds.Width() * (0.5f + shimmer.size) + bounds.Height() * kShimmerSlant;
  const Vec2 middle = bounds.Center() + Vec2(Lerp(-reach, reach, phase), 0);
  // Dividing by half the band's width makes its edges come out at -1 and 1. With a width of 4 and
  // size 0.25 the divisor is 0.5, so a point 0.5 to the right of the middle gets 1. The lower
  // limit prevents division by zero for empty bounds.
  const Vec2 normal = Vec2(1, -kShimmerSlant) / std::max(bounds.Width() * shimmer.size / 2, 1e-4f);
  return {normal.x, normal.y, -glm::dot(normal, middle), 0};
}

class Batcher {
 public:
  explicit Batcher(Batch& batch) : batch(batch) {}

  void Add(const DrawItem& item) {
    Drawable& drawable = *item.drawable;
    const Color tint = drawable.color.WithAlpha(drawable.color.a * item.state.alpha);
    // With no mask reaching it, an item that shows only inside masks has nothing to show.
    if (drawable.maskInteraction == MaskInteraction::VisibleInsideMask && !item.spriteMasks) return;

    SetMaterial(item);
    if (DrawEffect::IsOn(drawable.GetNode())) {
      // The outline goes first so that the drawable covers its inner part, and before the colour
      // effects so that they do not touch it.
      if (const auto* outline = EffectOn<OutlineEffect>(drawable)) AddOutline(item, *outline, tint.a);
      ApplyColorEffects(drawable);
    }
    Paint(drawable, item.state.warp, tint, drawable.additive);
  }

 private:
  void Paint(Drawable& drawable, const Affine& warp, Color tint, bool additive = false, Vec2 offset = {}) {
    Painter painter(batch, warp * drawable.GetNode().ToWorld(), tint, additive);
    painter.SetWorldOffset(offset);
    RunGuarded([&] { drawable.Draw(painter); });
  }

  // The material that the item's triangles start from, made in place, as every item needs one. Its masks are
  // drawn first, with materials of their own.
  void SetMaterial(const DrawItem& item) {
    Stencil stencil = Stencil::Off;
    int value = 0;
    if (item.spriteMasks) {
      const bool inside = item.drawable->maskInteraction == MaskInteraction::VisibleInsideMask;
      stencil = inside ? Stencil::Inside : Stencil::Outside;
      // Drawing masks overwrites the batch's material, so the result waits in a local and the
      // item's material is filled in only afterwards.
      value = StencilFor(*item.spriteMasks, MaskRule::InsideAny);
    } else if (!item.state.masks.empty()) {
      stencil = Stencil::Inside;
      value = StencilFor(item.state.masks, MaskRule::InsideAll);
    }
    batch.material = {};
    batch.material.clip = item.state.clip;
    batch.material.stencil = stencil;
    batch.material.stencilValue = value;
  }

  // Marks the masked area with a value above all that went before, so the buffer seldom needs clearing.
  int StencilFor(const std::vector<Drawable*>& masks, MaskRule rule) {
    if (masks == writtenMasks) return stencilValue;
    writtenMasks = masks;
    batch.material = {};
    // Zero means that nothing has been marked yet in this batch, so the buffer's content is
    // unknown. Otherwise it is cleared when the values could run past the limit: 254 with two
    // masks would reach 256.
    if (stencilValue == 0 || stencilValue + static_cast<int>(masks.size()) > kLargestStencilValue) {
      batch.material.stencil = Stencil::Clear;
      // No triangles follow for the clear, so the call itself is what puts the command in the
      // list.
      batch.CurrentCommand();
      stencilValue = 0;
    }
    ++stencilValue;
    batch.material.shading = Shading::MaskShape;
    for (Drawable* mask : masks) {
      const bool narrows = rule == MaskRule::InsideAll && mask != masks.front();
      batch.material.stencil = narrows ? Stencil::Narrow : Stencil::Write;
      batch.material.stencilValue = narrows ? stencilValue++ : stencilValue;
      Paint(*mask, {}, Color::White());
    }
    return stencilValue;
  }

  void AddOutline(const DrawItem& item, const OutlineEffect& outline, float alpha) {
    // The silhouette is only for the copies; the saved material is put back for the drawable
    // itself.
    const Material previous = batch.material;
    batch.material.shading = Shading::Silhouette;
    batch.material.parameters[0] = {outline.color.r, outline.color.g, outline.color.b, 1};
    // The copies stand 30 degrees apart on a circle as wide as the outline.
    for (int i = 0; i < kOutlineCopies; ++i) {
      Paint(*item.drawable, item.state.warp, Color::White().WithAlpha(outline.color.a * alpha), false,
            DirectionOf(360.0f * static_cast<float>(i) / kOutlineCopies) * outline.width);
    }
    batch.material = previous;
  }

  void ApplyColorEffects(const Drawable& drawable) {
    Material& material = batch.material;
    if (EffectOn<GrayscaleEffect>(drawable)) {
      material.shading = Shading::Effects;
      // Greyness and shimmer use separate slots of the same row, so one drawable can have both.
      material.parameters[1][0] = 1;
    }
    if (const auto* shimmer = EffectOn<ShimmerEffect>(drawable)) {
      material.shading = Shading::Effects;
      material.parameters[0] = ShimmerPlane(*shimmer, drawable.Bounds());
      material.parameters[1][1] = shimmer->intensity * kShimmerBrightness;
    }
  }

  Batch& batch;
  std::vector<Drawable*> writtenMasks;
  int stencilValue = 0;
};

}  // namespace

void BatchScene(Batch& batch) {
  const Camera& camera = Camera::Main();
  batch.view = camera.View();
  batch.pixelsPerUnit = camera.PixelsPerUnit();
  batch.background = camera.backgroundColor;
  batch.vertices.clear();
  batch.patternVertices.clear();
  batch.pieceUvs.clear();
  batch.indices.clear();
  batch.commands.clear();

  // Kept from frame to frame only for its room.
  static DrawList list;
  CollectDrawItems(Collect::Visible, list);
  // A fresh batcher starts from stencil value 0, so the first mask of each frame clears the
  // buffer.
  Batcher batcher(batch);
  for (const DrawItem& item : list) batcher.Add(item);
}

}  // namespace tilenook
