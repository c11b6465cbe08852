/*
 * Lets chips fall from cell to cell. CulculateFallingSlot fixes the next cell in each falling
 * direction beforehand; GravityReaction then checks that the chip may leave, offers a drop item to
 * a collector, and otherwise picks a target and hands the chip over. The cells change at once,
 * while the chip's node keeps its place on screen and still has to travel.
 */
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "content/effects/i_effect.h"
#include "engine/core/strings.h"
#include "engine/render/drawable.h"

namespace tilenook {
namespace {

constexpr int kSandPuffOrder = 100;

std::vector<Slot*> CellsOf(const IChip& chip, Slot& anchor) {
  const auto* large = chip.As<IMultiSlot>();
  return large ? large->GetFilledSlot(&anchor) : std::vector{&anchor};
}

}  // namespace

void Slot::CulculateFallingSlot() {
  const area board = SessionInfo::current->design.Area();
  for (auto& [side, target] : falling) {
    // Chips jump over holes in the board.
    target = nullptr;
    // From (3, 5) with no cell at (3, 4), the search goes on to (3, 3). It ends with null at the
    // edge of the board.
    for (int2 point = position + side; !target && board.IsItInclude(point); point = point + side) {
      target = HasSlot(point);
    }
  }
}

bool Slot::GravityReaction() {
  // The order matters: CollectDropItem uses the chip without a check, which CanReleaseChip has
  // made. A collected item counts as not passed on.
  if (!CanReleaseChip() || CollectDropItem()) return false;
  const auto* large = chip->As<IMultiSlot>();
  Slot* target = large ? ChooseTarget(*large) : ChooseTarget();
  if (!target) return false;
  PassChipTo(*target);
  PuffSand();
  return true;
}

bool Slot::CanReleaseChip() const {
  if (!gravity || !SessionInfo::IsPlaying() || SessionInfo::Mode() != PlayingMode::Gravity) return false;
  if (!chip || !IsPassable() || chip->Is<IAntiGravity>() || ISlotContent::gravityLockers.Any()) return false;
  // A chip whose node is still more than one cell away on either axis has to catch up before it
  // can move on.
  const Vec2 offset = glm::abs(chip->GetNode().Position() - GetNode().Position());
  return std::max(offset.x, offset.y) <= Project::main->slot_offset;
}

bool Slot::CollectDropItem() {
  if (!chip->Is<IDropItem>()) return false;
  // A large item is collected if any one of its cells has a collector.
  for (const Slot* cell : CellsOf(*chip, *this)) {
    if (auto* collector = cell ? cell->GetModifier<IDropCollector>() : nullptr) {
      collector->ItemCollected(*chip);
      return true;
    }
  }
  return false;
}

Slot* Slot::ChooseTarget() const {
  std::vector<Slot*> free;
  for (const auto& [side, target] : falling) {
    if (target && !target->chip && target->IsPassable()) free.push_back(target.Get());
  }
  return Utils::GetRandom(free);
}

Slot* Slot::ChooseTarget(const IMultiSlot& large) const {
  // The chip's own cells do not count as taken, since a large chip moving down by one overlaps the
  // place it leaves.
  const auto isTaken = [this](const Slot* cell) {
    return cell && ((cell->chip && cell->chip != chip) || !cell->IsPassable() ||
                    cell->block.As<ISlotRendererBlocker>());
  };
  const std::vector directions(falling.begin(), falling.end());
  // Where part of the chip would hang over a hole, it looks further down.
  for (Slot* target = Utils::GetRandom(directions).second.Get(); target;
       target = Utils::Get(target->falling, Side::Bottom).Get()) {
    const std::vector<Slot*> footprint = large.GetFilledSlot(target);
    // An occupied cell stops the chip at once; only a footprint that is free but has a gap makes
    // the search go further down.
    if (std::ranges::any_of(footprint, isTaken)) return nullptr;
    if (!tilenook::Contains(footprint, nullptr)) return target;
  }
  return nullptr;
}

void Slot::PassChipTo(Slot& target) {
  IChip& moving = *chip;
  moving.toLand = true;
  // All old cells are cleared before the new ones are filled, or cells in both footprints would
  // end up empty. This also clears `chip` here, hence the reference taken above.
  for (Slot* cell : CellsOf(moving, *this)) {
    if (cell) cell->DetachContent(moving);
  }
  // SetChip moves the node and the chip's link to the target; AttachContent then enters a large
  // chip in the rest of its cells.
  target.SetChip(&moving);
  target.AttachContent(moving);
}

void Slot::PuffSand() const {
  if (!block || !EqualsIgnoringCase(block->Name(), "sand")) return;
  auto* puff = Content::EmitIfAny<IEffect>(block->destroyingEffect);
  if (!puff) return;
  puff->GetNode().SetPosition(GetNode().Position());
  if (auto* particles = puff->GetNode().GetInChildren<Drawable>()) particles->sortingOrder = kSandPuffOrder;
  puff->Play();
}

}  // namespace tilenook
