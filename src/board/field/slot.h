#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "board/field/i_block.h"
#include "board/field/i_chip.h"
#include "board/field/i_slot_modifier.h"
#include "engine/core/ordered_map.h"

namespace tilenook {

class SetSpriteColor;

// One cell of the board: its neighbours, what it holds, and where its chip falls.
class Slot final : public ILiveContent {
 public:
  using ModifierCondition = std::function<bool(const ISlotModifier&)>;

  // In the order of the level file.
  static inline std::vector<Ref<Slot>> all;
  static inline std::vector<Ref<Slot>> allActive;
  // The cells that the player may act on; unset means all.
  static inline std::optional<std::vector<int2>> interactive{std::in_place};

  // The cell at a position, or null. GetActive also gives null outside the active area.
  static Slot* HasSlot(int2 position);
  static Slot* HasSlot(int x, int y) { return HasSlot({x, y}); }
  static Slot* GetActive(int2 position);
  static bool IsInteractive(const Slot& slot);

  // Links the cells of `all`, once they exist and before contents are placed.
  static void InitializeAll();
  static void CalculateActiveSlots();
  static void ClearAll();

  void Initialize() override;

  // The neighbour on a side, or null.
  Slot* Near(Side side) const {
    return side == Side::Null ? nullptr : nearSlot[static_cast<int>(side)].Get();
  }

  // The block, the chip and the modifiers, in that order.
  std::vector<ISlotContent*> Contents() const;
  // What the player acts on: the block unless it is clickable, else the chip, else null.
  ISlotContent* GetCurrentContent() const;
  ItemColor GetColor() const;
  ISlotModifier* GetModifier(const ModifierCondition& condition) const;
  bool CheckModifier(const ModifierCondition& condition) const { return GetModifier(condition) != nullptr; }
  template <typename T>
  T* GetModifier() const {
    ISlotModifier* modifier = GetModifier([](const ISlotModifier& each) { return each.Is<T>(); });
    return modifier ? modifier->As<T>() : nullptr;
  }
  // Whether chips can fall into and out of the cell, as far as its block goes.
  bool IsPassable() const { return !block || block->Is<IPassableBlock>(); }
  // The first of the twelve sorting orders that belong to this cell.
  int SortingBase() const;

  // Moves a chip here from wherever it was; it stays where it is on screen and then travels over.
  // The chip that was here is left without a cell, and removes itself unless it gets another.
  void SetChip(IChip* newChip);
  void AttachContent(ISlotContent& item);
  void DetachContent(const ISlotContent& item);

  // Hits the modifiers, then the block or else the chip, and gives their score.
  int Hit(HitReason reason);
  void HitAndScore(HitReason reason = HitReason::Unknown);
  void OnPress();
  void OnUnpress();
  void Highlight();
  void Unlight();
  void Repaint(ItemColor color);
  void Serialize(XmlWriter::Element element) const;

  void CulculateFallingSlot();
  // Passes the chip on to the next cell, if it can fall. True when it did.
  bool GravityReaction();

  int2 position;
  // A killed content stays here until the frame ends.
  Ref<IBlock> block;
  Ref<IChip> chip;
  std::vector<Ref<ISlotModifier>> modifiers;
  OrderedMap<Side, Ref<Slot>> falling{{Side::Bottom, nullptr}};  // the next cell in each falling direction
  bool gravity = true;                                           // false keeps the chip here
  bool isActiveSlot = false;
  bool isPressed = false;
  Ref<SetSpriteColor> highlight;
  Ref<ContentAnimator> animator;

 private:
  ISlotContent* TopContent() const;
  bool CanReleaseChip() const;
  bool CollectDropItem();
  Slot* ChooseTarget() const;
  Slot* ChooseTarget(const IMultiSlot& large) const;
  void PassChipTo(Slot& target);
  void PuffSand() const;

  std::array<Ref<Slot>, Utils::allSides.size()> nearSlot;
};

}  // namespace tilenook
