/*
 * Keeps the lookup of cells by position and passes hits, presses and colours on to what a cell
 * holds. InitializeAll builds the lookup from `all`, links neighbours and falling targets through
 * it, and then picks the active cells, so lookups find nothing before it runs. A chip and its cell
 * point at each other: SetChip keeps both ends in step, while AttachContent and DetachContent
 * change the cell's end alone.
 */
#include "board/field/slot.h"

#include <map>

#include "board/field/content_animator.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "content/effects/set_sprite_color.h"
#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "rules/score/score_effect.h"

namespace tilenook {
namespace {

constexpr int kOrdersPerCell = 12;
// Closer than this, a chip is off its cell's centre only by rounding.
constexpr float kRounding = 1e-4f;

std::map<int2, Ref<Slot>> byPosition;

}  // namespace

Slot* Slot::HasSlot(int2 position) {
  const auto found = byPosition.find(position);
  return found == byPosition.end() ? nullptr : found->second.Get();
}

Slot* Slot::GetActive(int2 position) {
  Slot* slot = HasSlot(position);
  return slot && slot->isActiveSlot ? slot : nullptr;
}

bool Slot::IsInteractive(const Slot& slot) {
  return !interactive || tilenook::Contains(*interactive, slot.position);
}

void Slot::InitializeAll() {
  // This loop must finish before the next one starts, because neighbours and falling targets are
  // looked up in byPosition.
  for (const Ref<Slot>& slot : all) byPosition[slot->position] = slot;
  for (const Ref<Slot>& slot : all) {
    for (const Side side : Utils::allSides)
      slot->nearSlot[static_cast<int>(side)] = HasSlot(slot->position + side);
    slot->CulculateFallingSlot();
  }
  CalculateActiveSlots();
  // The list starts out present but empty, so no cell is interactive until this opens them all.
  interactive.reset();
}

void Slot::CalculateActiveSlots() {
  allActive.clear();
  for (const Ref<Slot>& slot : all) {
    slot->isActiveSlot = SessionInfo::current->activeArea.IsItInclude(slot->position);
    if (slot->isActiveSlot) allActive.push_back(slot);
  }
}

void Slot::ClearAll() {
  all.clear();
  allActive.clear();
  byPosition.clear();
}

void Slot::Initialize() {
  animator = GetNode().Get<ContentAnimator>();
  GetNode().Require<BoxCollider>().size = Vec2(Project::main->slot_offset);
}

std::vector<ISlotContent*> Slot::Contents() const {
  std::vector<ISlotContent*> contents{block.Get(), chip.Get()};
  for (const Ref<ISlotModifier>& modifier : modifiers) contents.push_back(modifier.Get());
  std::erase(contents, nullptr);
  return contents;
}

// Presses go to this one: a clickable block takes them itself, though GetCurrentContent looks past
// it to the chip.
ISlotContent* Slot::TopContent() const {
  return block ? static_cast<ISlotContent*>(block.Get()) : chip.Get();
}

ISlotContent* Slot::GetCurrentContent() const {
  return block.As<IClickableBlock>() ? chip.Get() : TopContent();
}

ItemColor Slot::GetColor() const {
  const ISlotContent* content = GetCurrentContent();
  return content ? content->GetColor() : ItemColor::Unknown;
}

ISlotModifier* Slot::GetModifier(const ModifierCondition& condition) const {
  const auto found =
      std::ranges::find_if(modifiers, [&](const auto& entry) { return entry && condition(*entry); });
  return found == modifiers.end() ? nullptr : found->Get();
}

int Slot::SortingBase() const {
  // On a board 9 wide, cell (2, 1) starts at (2 + 9) * 12 = 132 and owns the orders up to 143.
  return (position.x + position.y * SessionInfo::current->design.Width()) * kOrdersPerCell;
}

void Slot::SetChip(IChip* newChip) {
  // A chip that already names another cell as its own must keep that link.
  if (chip && chip->slot == this) chip->slot = nullptr;
  chip = newChip;
  if (!newChip) return;

  Node& node = newChip->GetNode();
  // Measured before the change of parent and then set as the local position, which keeps the chip
  // where it was on screen.
  const Vec2 offset = node.Position() - GetNode().Position();
  node.SetParent(GetNode());
  node.SetLocalPosition(glm::length(offset) < kRounding ? Vec2{} : offset);
  // Clears the old cell's reference only if the chip has moved; the chip's own link is replaced
  // just below.
  if (newChip->slot && newChip->slot != this) newChip->slot->DetachContent(*newChip);
  newChip->slot = this;
}

void Slot::AttachContent(ISlotContent& item) {
  if (auto* newChip = item.As<IChip>()) {
    const auto* large = item.As<IMultiSlot>();
    // A large chip is entered in each cell it covers; places without a cell come as null and are
    // skipped.
    for (Slot* cell : large ? large->GetFilledSlot(this) : std::vector{this}) {
      if (cell) cell->chip = newChip;
    }
  } else if (auto* newBlock = item.As<IBlock>()) {
    block = newBlock;
  } else if (auto* modifier = item.As<ISlotModifier>();
             modifier && !tilenook::Contains(modifiers, modifier)) {
    modifiers.emplace_back(modifier);
  }
}

void Slot::DetachContent(const ISlotContent& item) {
  if (chip.Get() == &item) chip = nullptr;
  if (block.Get() == &item) block = nullptr;
  std::erase_if(modifiers, [&](const Ref<ISlotModifier>& modifier) { return modifier.Get() == &item; });
}

int Slot::Hit(HitReason reason) {
  if (!isActiveSlot) return 0;
  OnUnpress();

  int score = 0;
  // Loops over a copy, since a hit may make a modifier detach itself and so change the list.
  for (const Ref<ISlotModifier>& modifier : std::vector(modifiers)) {
    if (modifier) score += modifier->Hit(reason);
  }
  if (block) {
    score += block->Hit(reason);
    // A block shields the chip from any hit but Vacuum: with 5 from the modifiers and 10 from the
    // block, the result is 15 and the chip is untouched.
    if (reason != HitReason::Vacuum) return score;
  }
  if (!chip) return score;
  if (chip->Is<IBomb>()) {
    chip->DisableChipGlowAnim();
    chip->HideChipGlow();
  }
  return score + chip->Hit(reason);
}

void Slot::HitAndScore(HitReason reason) {
  // The hit comes first, so the colour shown is that of the content found in the cell afterwards.
  const int score = Hit(reason);
  ScoreEffect::ShowScore(GetNode().Position(), score, GetColor());
}

void Slot::OnPress() {
  // The flag flips even in an empty cell, and repeated presses reach the content once until a
  // release.
  if (!std::exchange(isPressed, true) && TopContent()) TopContent()->OnPress();
}

void Slot::OnUnpress() {
  if (std::exchange(isPressed, false) && TopContent()) TopContent()->OnUnpress();
}

void Slot::Highlight() {
  if (ItemColorUtils::IsPhysicalColor(GetColor())) highlight->SetColor(GetColor());
  animator->Play("Highlight");
}

void Slot::Unlight() { animator->Play("Unlight"); }

void Slot::Repaint(ItemColor color) {
  if (!ItemColorUtils::IsColored(color)) return;
  // A block that takes colour is repainted in place of the chip; under any other block the chip
  // is. Unknown passes the check above, while Uncolored and Universal do not.
  if (block.As<IColored>()) {
    ISlotContent::Repaint(*block, color);
  } else if (chip) {
    ISlotContent::Repaint(*chip, color);
  }
}

void Slot::Serialize(XmlWriter::Element element) const {
  element.Set("position", position.ToString());
  for (const ISlotContent* content : Contents()) content->Serialize(element.Append(content->Name()));
}

}  // namespace tilenook
