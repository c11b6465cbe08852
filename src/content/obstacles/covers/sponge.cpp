/*
 * Fills the cells around a destroyed sponge with bubbles. Once the sponge has finished breaking,
 * each neighbour is checked and soaked, then its own cell, and the new total is announced once at
 * the end.
 */
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/covers/bubble.h"
#include "content/obstacles/obstacles.h"

namespace tilenook {
namespace {

// An empty cell qualifies. Contents that span several cells or belong to a group do not, as a
// bubble covers just one cell.
bool CanBeSoaked(const ISlotContent* content) {
  return !content || (content->Is<IDestroyable>() && !content->Is<IMultiSlot>() && !content->Is<IUnited>());
}

// Leaves a bubble in its own cell and in the eight around it.
class Sponge final : public Obstacle {
  void OnEndDestroying() override {
    if (!slot) return;
    for (const Side side : Utils::allSides) {
      Slot* near = slot->Near(side);
      if (near && CanBeSoaked(near->GetCurrentContent())) Soak(*near);
    }
    Soak(*slot);
    Bubble::AnnounceTotal();
  }

  static void Soak(Slot& cell) {
    // A cell that already has a block keeps it, since Blow would put the bubble in its place.
    if (cell.isActiveSlot && !cell.block) Bubble::Blow(cell);
  }
};

void Build(Node& node) {
  ObstacleKit::AddPlain<Sponge>(node, {"sponge", "Sounds/SFX/generate_bubble"},
                                {Debris::Splash({Color(), Color::Hex(0xaee8ff)}), Debris::Dust()});
}

}  // namespace

void RegisterSponge() { ObstacleKit::Register({"Sponge", Build}); }

}  // namespace tilenook
