/*
 * Makes a balloon that trades places with the chip above it after a move that left the chips below
 * it unchanged. The balloon remembers how many chips lay under it, and AfterMoveReaction is
 * registered to drive the check. The first count is taken shortly after the start, and each later
 * one at the end of AfterMove. Its flight on collection is a separate effect template, tied to the
 * goal by name.
 */
#include "board/kit/content.h"
#include "content/effects/pop_out_effect.h"
#include "content/obstacles/base/after_move_reaction.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"

namespace tilenook {
namespace {

constexpr float kFirstCountDelay = 0.5f;  // for the board to be built

// The chips below a cell in its column.
int GetCount(const Slot& slotToCheck) {
  return static_cast<int>(std::ranges::count_if(Slot::allActive, [&](const Ref<Slot>& cell) {
    return cell->position.x == slotToCheck.position.x && cell->position.y < slotToCheck.position.y &&
           cell->chip && !cell->chip->destroying;
  }));
}

// A drop item that floats up one cell after every move that took nothing from under it.
class Balloon final : public IChip, public IDropItem {
 public:
  // With 3 chips below before and after a move, the balloon rises, and the chip it traded with
  // becomes the fourth below. The new count of 4 is what the next move is compared with; keeping 3
  // would hold the balloon back. If a move leaves only 2, it stays, and 2 is stored.
  void AfterMove() {
    Slot* above = Slot::GetActive(slot->position + Side::Top);
    if (GetCount(*slot) == prevCount && above && CanRiseTo(*above)) ChangePlaces(*slot, *above);
    prevCount = GetCount(*slot);
  }

 private:
  void OnStart() override {
    DelayedCall(*this, kFirstCountDelay, [this] {
      // The balloon may have lost its cell during the delay.
      if (slot) prevCount = GetCount(*slot);
    });
  }

  // Rising is a swap, so there must be a chip above to come down: an empty cell or a block stops
  // the balloon. Another balloon is refused too, as one would rise only by pushing the other down.
  bool CanRiseTo(const Slot& above) const {
    const ISlotContent* other = above.GetCurrentContent();
    if (!other || !other->Is<IChip>() || !above.gravity) return false;
    if (!Slot::IsInteractive(*slot) || !Slot::IsInteractive(above)) return false;
    return !other->Is<IAntiGravity>() && !other->Is<IMultiSlot>() && !other->Is<IUnited>() &&
           !other->Is<IBomb>() && !other->Is<Balloon>();
  }

  // Both then travel to their new cells like any chip, and the gravity phase waits for them.
  void ChangePlaces(Slot& own, Slot& above) {
    // Taken before SetChip puts the balloon in that cell, or the other chip would be lost.
    IChip* other = above.chip.Get();
    above.SetChip(this);
    own.SetChip(other);
    Audio::PlaySound("Sounds/SFX/balloon_move");
    Perform("Rise");
  }

  int prevCount = 0;
};

void Build(Node& node) {
  static const std::vector clips{Clip("Rise").ScaleXY(
      ObstacleKit::kBody, {{0, {1, 1}}, {0.12f, {0.88f, 1.16f}}, {0.3f, {1.08f, 0.93f}}, {0.48f, {1, 1}}})};
  ObstacleKit::AddPart(ObstacleKit::Dress(node.Add<Balloon>(), {.icon = "balloon", .clips = clips}), "Sprite",
                       "balloon");
}

void BuildFlight(Node& node) {
  static const Clip drift = Clip("OnAwake")
                                .Y("Body", {{0, 0}, {0.15f, -0.3f}, {0.55f, 0.6f}})
                                .Rotation("Body", {{0, 0}, {0.2f, 12}, {0.4f, -9}, {0.55f, 0}})
                                .Scale("Body", {{0, 1}, {0.25f, 1.25f}, {0.55f, 0.9f}});
  PopOutEffect::Build(node, drift);
}

}  // namespace

void RegisterBalloon() {
  Content::Register({{"BalloonCollectionEffect", BuildFlight}});
  ObstacleKit::Register({"Balloon", Build},
                        {.kind = GoalKind::DropCollect, .effect = "BalloonCollectionEffect"});
  Reaction::Register<AfterMoveReaction<Balloon>>("BalloonReaction");
}

}  // namespace tilenook
