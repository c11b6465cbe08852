/*
 * Points out the things that a tutorial line speaks of, with arrows, with frames cut out of a
 * shade, and by letting taps through to the forced targets. Point replaces the marks of the last
 * line and places the new ones; FollowTargets then has to run each frame to keep them on their
 * targets. Each mark pairs its own node with its target and is hidden while the target is
 * inactive. Spots reports the places that the tutorial's text should keep clear of.
 */
#include "progression/dialogue/tutorial_pointers.h"

#include "engine/core/strings.h"
#include "engine/widgets/image.h"
#include "frame/core.h"
#include "frame/utilities/geometry.h"
#include "progression/dialogue/dialogue_look.h"
#include "progression/dialogue/object_path.h"
#include "progression/dialogue/spotlight.h"

namespace tilenook {
namespace {

using DialogueLook::Own;

const Vec2 kArrowSize{150, 130};
constexpr float kBobDistance = 20;
constexpr float kBobSeconds = 0.5f;
constexpr float kFrameScale = 1.2f;
// These two match the frame's picture, which shades its own corners.
constexpr float kFrameInset = 9;
constexpr Color kShade = Palette::kNight.WithAlpha(0.5f);
constexpr float kPulseScale = 1.7f;
constexpr float kPulseSeconds = 0.75f;

// Unturned, the arrow lies to the left of its tip and points right. So "right" touches the
// target's left edge, and "left", turned by 180 degrees, its right edge.
struct Heading {
  std::string_view name;
  float degrees;
  Vec2 tipAt;  // as a fraction of the target's rectangle
};

// In the order of DialogueArrow.
const Heading kHeadings[] = {
    {"auto", 0, Anchor::kCenter}, {"left", 180, Anchor::kRight}, {"right", 0, Anchor::kLeft},
    {"up", 90, Anchor::kBottom},  {"down", 270, Anchor::kTop},
};

// The position in the table becomes the enum value, so the two orders must agree. An empty or
// unknown name gives AUTO.
DialogueArrow ParseDirection(std::string_view name) {
  for (size_t i = 0; i < std::size(kHeadings); ++i) {
    if (EqualsIgnoringCase(name, kHeadings[i].name)) return static_cast<DialogueArrow>(i);
  }
  return DialogueArrow::AUTO;
}

// Outwards, so that the arrow itself stays on screen.
DialogueArrow DirectionToward(Vec2 world) {
  // The sides are tested before top and bottom: a target at (5, 3) gets RIGHT, one at (0, 3) gets
  // UP, and one near the middle goes by the sign of x.
  if (world.x < -4) return DialogueArrow::LEFT;
  if (world.x > 4) return DialogueArrow::RIGHT;
  if (world.y < -2.5f) return DialogueArrow::DOWN;
  if (world.y > 2.5f) return DialogueArrow::UP;
  return world.x < 0 ? DialogueArrow::LEFT : DialogueArrow::RIGHT;
}

bool IsShown(const Ref<Node>& target) { return target && target->IsActiveInHierarchy(); }

// A counter's icon or a button's badge may hang over the edge of its rectangle; the frame takes it in.
Rect FramedBounds(Node& target) {
  Rect bounds = ObjectPath::BoundsOf(target);
  // Objects of the world have no interface rectangle and keep their plain bounds.
  if (!target.FindRect()) return bounds;
  for (const Image* picture : target.GetAllInChildren<Image>()) {
    if (const RectTransform* rect = picture->GetNode().FindRect()) bounds = bounds.Union(rect->WorldRect());
  }
  return bounds;
}

}  // namespace

TutorialPointers::TutorialPointers(Node& highlightContainer)
    : highlightContainer(highlightContainer), spotlight(highlightContainer.Add<Spotlight>()) {
  spotlight->color = kShade;
}

// Clear comes first because it also empties the list of objects let through, which OpenTargets
// fills again. The result is the first forced path without a target, or empty; a missing arrow or
// highlight target is not reported.
std::string TutorialPointers::Point(const DialogueDataRow& line) {
  Clear();
  AddArrows(line);
  AddHighlights(line);
  FollowTargets();
  return OpenTargets(line);
}

void TutorialPointers::AddArrows(const DialogueDataRow& line) {
  direction = ParseDirection(line.arrowDirection);
  const Vec2 scale = Utilities::ToVector2(line.arrowScale);
  for (const std::string& path : line.arrow) {
    std::vector<Node*> targets = ObjectPath::Resolve(path);
    // The first path has one arrow only.
    if (&path == &line.arrow.front() && targets.size() > 1) targets = {targets.back()};
    for (Node* target : targets) {
      // The node stands at the tip and turns; the picture under it bobs.
      Node& arrow = Kit::AddGroup(GetNode(), "Arrow", {{}, {}});
      // A zero scale means that the line sets none.
      if (scale != Vec2{}) arrow.SetLocalScale(scale);
      // Half the width of 150 puts the picture's centre at -75 and its right end on the tip. It
      // bobs between there and -95, away from the target.
      const float rest = -kArrowSize.x / 2;
      Node& picture = DialogueLook::AddPlate(arrow, "Picture", {{rest, 0}, kArrowSize}, "arrow").GetNode();
      Own(TweenAnchoredMoveX(picture, rest - kBobDistance, kBobSeconds)).SetLoops(kEndless, Loop::Yoyo);
      arrows.push_back({arrow, target});
    }
  }
}

void TutorialPointers::AddHighlights(const DialogueDataRow& line) {
  for (const std::string& path : line.highlight) {
    for (Node* target : ObjectPath::Resolve(path)) {
      Node& frame =
          DialogueLook::AddPlate(*highlightContainer, target->name + " Highlight", {}, "highlight").GetNode();
      frame.SetLocalScale(kFrameScale);
      // Pulses between the frame's usual 1.2 and 1.7; FollowTargets fits the hole to it.
      if (line.isAsserted) Own(TweenScale(frame, kPulseScale, kPulseSeconds)).SetLoops(kEndless, Loop::Yoyo);
      frames.push_back({frame, target});
    }
  }
}

std::string TutorialPointers::OpenTargets(const DialogueDataRow& line) {
  std::string missing;
  for (const std::string& path : line.forceClickObject) {
    const std::vector<Node*> targets = ObjectPath::Resolve(path);
    // Only the first missing path is kept, but the loop goes on, so that the targets that are
    // there can be tapped.
    if (targets.empty() && missing.empty()) missing = path;
    for (Node* target : targets) {
      Core::Instance().SetUnblockableObject(*target);
      tappable.emplace_back(target);
    }
  }
  return missing;
}

void TutorialPointers::FollowTargets() {
  for (const Mark& arrow : arrows) {
    arrow.node->SetActive(IsShown(arrow.target));
    if (arrow.node->IsActive()) PlaceArrow(arrow);
  }
  // The holes are rebuilt from the frames that are shown. If none is, there is no hole and the
  // shade disappears too.
  spotlight->holes.clear();
  for (const Mark& frame : frames) {
    frame.node->SetActive(IsShown(frame.target));
    if (frame.node->IsActive()) PlaceFrame(frame);
  }
}

void TutorialPointers::PlaceFrame(const Mark& frame) {
  const Rect bounds = FramedBounds(*frame.target);
  // Turns a world size into the container's units: at a scale of 0.01, a width of 2 becomes 200.
  const Vec2 size = bounds.Size() / highlightContainer->Scale();
  frame.node->GetRect().SetSize(size);
  frame.node->SetPosition(bounds.Center());
  // The inset comes off both sides before scaling: a width of 200 gives 182, and at scale 1.2 a
  // hole of 218.4. As the scale is read anew, the hole grows and shrinks with a pulsing frame.
  spotlight->holes.push_back(
      Rect::Around(frame.node->LocalPosition(), (size - 2 * kFrameInset) * frame.node->LocalScale()));
}

void TutorialPointers::PlaceArrow(const Mark& arrow) const {
  const Rect bounds = ObjectPath::BoundsOf(*arrow.target);
  // AUTO is settled at each placing, so the arrow can change sides as its target moves.
  const DialogueArrow way = direction == DialogueArrow::AUTO ? DirectionToward(bounds.Center()) : direction;
  const Heading& heading = kHeadings[static_cast<int>(way)];
  arrow.node->SetPosition(bounds.At(heading.tipAt));
  arrow.node->SetLocalRotation(heading.degrees);
}

std::vector<Rect> TutorialPointers::Spots() const {
  std::vector<Rect> spots;
  const auto add = [&](const Ref<Node>& target) {
    if (IsShown(target)) spots.push_back(ObjectPath::BoundsOf(*target));
  };
  // The room an arrow needs over its whole bob, in its own space with the tip at 0: from -170 to 0
  // across and 65 to either side. ToWorld then turns it along with the arrow.
  const Rect arrowSweep{{-kArrowSize.x - kBobDistance, -kArrowSize.y / 2}, {0, kArrowSize.y / 2}};
  for (const Mark& arrow : arrows) {
    add(arrow.target);
    if (arrow.node->IsActive()) spots.push_back(arrow.node->ToWorld().Bounds(arrowSweep));
  }
  for (const Mark& frame : frames) add(frame.target);
  for (const Ref<Node>& target : tappable) add(target);
  return spots;
}

// The first arrow's target speaks for them all.
bool TutorialPointers::IsArrowShowing() const { return !arrows.empty() && IsShown(arrows.front().target); }

void TutorialPointers::HideArrows() { Remove(arrows); }

void TutorialPointers::Clear() {
  Remove(arrows);
  Remove(frames);
  tappable.clear();
  Core::Instance().ClearUnblockableObjects();
}

void TutorialPointers::Remove(std::vector<Mark>& marks) {
  // The list is emptied before the nodes are destroyed, so it does not hold marks whose nodes are
  // gone.
  for (const Mark& mark : std::exchange(marks, {})) mark.node->DestroyNow();
}

}  // namespace tilenook
