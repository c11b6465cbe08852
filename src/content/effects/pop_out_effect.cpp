/*
 * Plays the clip to its end before launching the flight, then draws the picture back onto the path
 * on the way.
 */
#include "content/effects/pop_out_effect.h"

#include "board/field/content_animator.h"
#include "content/effects/effect_templates.h"
#include "engine/core/frame_time.h"

namespace tilenook {
namespace {

constexpr float kReturnSpeed = 2.5f;

}  // namespace

void PopOutEffect::Build(Node& node, const Clip& onAwake) { DressFlight(node.Add<PopOutEffect>(), onAwake); }

Routine PopOutEffect::PopOut() {
  co_await animator->PlayAndWait("OnAwake");
  // The flight announces "OnAwake" as it starts, which would play the clip a second time.
  animator->RemoveClip("OnAwake");
  CollectionEffect::Launch();
}

Vec2 PopOutEffect::GetNewPosition(Vec2 destination) {
  // The clip may have left the picture off the flight's path.
  Node& body = GetNode().Child("Body");
  // At 2.5 units a second, a picture left 0.5 away is back after 0.2 seconds.
  body.SetLocalPosition(MoveTowards(body.LocalPosition(), {}, kReturnSpeed * Time::Delta()));
  return CollectionEffect::GetNewPosition(destination);
}

}  // namespace tilenook
