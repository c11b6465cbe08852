/*
 * Builds a dimmed layer holding a paper scroll, inactive until it is unrolled, and drives it with
 * two clips. RollSketch is the whole run: it unrolls, waits, rolls up, then raises a dialogue
 * event. Unroll and RollUp can also be awaited on their own, but only RollSketch sets
 * isAnimatingSketch and raises the event.
 */
#include "decor/hub/sketch_scroll.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/mask.h"
#include "progression/dialogue/dialogue_channels.h"
#include "ui/kit/kit.h"

namespace tilenook {
namespace {

constexpr const char* kUnrollClip = "paper_roll_reverse";
constexpr const char* kRollUpClip = "paper_roll";
constexpr float kShowSeconds = 4;
const Vec2 kOpen{1440, 810};
const Vec2 kRolled{0, 810};

// Fading in starts before the paper opens, and fading out starts at 0.55, just before the paper is
// shut at 0.6.
std::vector<Clip> Clips() {
  return {Clip(kUnrollClip)
              .Alpha("", {{0, 0}, {0.2f, 1}})
              .Size("Paper", {{0.15f, kRolled}, {0.85f, kOpen, Ease::OutCubic}}),
          Clip(kRollUpClip)
              .Size("Paper", {{0, kOpen}, {0.6f, kRolled, Ease::InOutCubic}})
              .Alpha("", {{0.55f, 1}, {0.8f, 0}})};
}

void PlayRustle() { Audio::PlaySound("Sounds/SFX/scroll_open"); }

}  // namespace

SketchScroll& SketchScroll::Create(Node& canvas) {
  Node& node = Kit::AddLayer(canvas, "Sketch Scroll");
  node.SetActive(false);
  node.Add<CanvasGroup>();
  node.Add<Image>(Palette::kNight.WithAlpha(0.55f));
  auto& scroll = node.Add<SketchScroll>();
  scroll.sketchRollAnimator = node.Add<ClipPlayer>(Clips());

  Node& paper = Kit::AddGroup(node, "Paper", {{0, -14}, kRolled});
  Node& window = Kit::AddLayer(paper, "Window");
  window.Add<RectMask>();
  // The picture keeps its open size under the mask, so a narrow paper uncovers part of it instead
  // of squeezing it.
  scroll.sketch = Kit::AddPicture(window, "Sketch", {.size = kOpen}, "");
  Kit::AddPicture(paper, "Left Roll", {{-30, 0}, {100, 940}, Anchor::kLeft}, "DecorScene/hub/scroll_roll");
  Kit::AddPicture(paper, "Right Roll", {{30, 0}, {100, 940}, Anchor::kRight}, "DecorScene/hub/scroll_roll");
  return scroll;
}

void SketchScroll::SetSketch(SpriteRef picture) { sketch->sprite = std::move(picture); }

Routine SketchScroll::Unroll() {
  GetNode().SetActive(true);
  sketchRollAnimator->Play(kUnrollClip);
  PlayRustle();
  co_await sketchRollAnimator->WaitWhilePlaying();
}

Routine SketchScroll::RollUp() {
  sketchRollAnimator->Play(kRollUpClip);
  PlayRustle();
  co_await sketchRollAnimator->WaitWhilePlaying();
  // Only after the clip has ended, or the roll-up would not be seen.
  GetNode().SetActive(false);
}

Routine SketchScroll::RollSketch() {
  isAnimatingSketch = true;
  co_await Unroll();
  co_await WaitSeconds(kShowSeconds);
  co_await RollUp();
  // Cleared before the event, so a listener called by Raise already finds the scroll idle.
  isAnimatingSketch = false;
  DialogueChannels::DialogueEvent.Raise("paper_roll_anim_complete");
}

}  // namespace tilenook
