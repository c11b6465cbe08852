/*
 * Provides the cacti that have to be brought to a drop slot, and the slot that takes them in. Each
 * item is a plain sprite with a DropCollect goal. The drop slot plays its clip and sound, clears
 * the item from the board, tells the listeners and only then kills it.
 */
#include "board/kit/content.h"
#include "board/session/project.h"
#include "content/obstacles/base/obstacle_kit.h"
#include "content/obstacles/obstacles.h"
#include "engine/audio/audio.h"
#include "engine/core/strings.h"

namespace tilenook {
namespace {

// No hit hurts these: they leave the board through a drop slot.
class Cactus final : public IChip, public IDropItem {};

class BigCactus final : public IChip, public IMultiSlot, public IDropItem {
  // It has no layers to lose; it goes as a whole when collected.
  bool CanChangeLayer() const override { return false; }
  bool CountAsASlot() const override { return false; }
};

// Collects any drop item that comes to rest in its cell.
class DropSlot final : public ISlotModifier, public IDropCollector {
  void ItemCollected(IChip& item) override {
    // An item that was already collected has been killed, so a second call for it stops here and
    // it isn't counted twice.
    if (!item.slot || item.IsKilled()) return;
    // The choice goes by the template's name in lower case: "Balloon" gets the balloon sound,
    // "BigCactus" the other.
    Audio::PlaySound(ContainsText(ToLower(item.Name()), "balloon") ? "Sounds/SFX/balloon_collect"
                                                                   : "Sounds/SFX/cactus_collect");
    Perform("Collect");
    Scatter({Debris::Glitter()}, item);
    // Every cell is cleared and not just item.slot, because a big cactus lies in several.
    for (const Ref<Slot>& cell : Slot::all) cell->DetachContent(item);
    item.GetNode().SetActive(false);
    // Raised before Kill, so listeners still get a live item, though it is already hidden and off
    // the board.
    Project::onDropItemCollected.Raise(item);
    item.Kill();
  }
};

template <typename Kind>
void BuildItem(Node& node, const std::string& sprite) {
  ObstacleKit::AddPart(ObstacleKit::Dress(node.Add<Kind>(), {sprite}), "Sprite", sprite);
}

}  // namespace

void RegisterDropItems() {
  ObstacleKit::Register({"Cactus", [](Node& node) { BuildItem<Cactus>(node, "small_cactus"); }},
                        {.kind = GoalKind::DropCollect});
  ObstacleKit::Register({"BigCactus", [](Node& node) { BuildItem<BigCactus>(node, "big_cactus"); }},
                        {.kind = GoalKind::DropCollect});
  Content::Register(
      {{"DropSlot", [](Node& node) { ObstacleKit::AddExitMark(node.Add<DropSlot>(), "drop_slot"); }}});
}

}  // namespace tilenook
