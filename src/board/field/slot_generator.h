#pragma once

#include <deque>
#include <string>
#include <vector>

#include "board/field/i_chip.h"
#include "board/field/i_slot_modifier.h"

namespace tilenook {

// Refills the board: while chips are falling, it makes a new one whenever its cell is free.
class SlotGenerator final : public ISlotModifier, public IDefaultSlotContent, public INeedToBeSetup {
 public:
  // The prefab of the ordinary filler chip. Null, with a logged error, when there is none.
  static IChip* MainChip();

  // Whether the board has yet to get a chip from it.
  bool IsRefilling() const;

  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& cell) const override {
    return cell.position.y == design.Height() - 1;
  }
  void Serialize(XmlWriter::Element element) const override;
  void Deserialize(XmlElement element, SlotContent& info) const override;

  std::deque<ItemColor> charge;  // the colours of the next chips, which come before anything else
  float delay = 0;               // between two attempts

 private:
  // A chip that this generator may make in place of the filler.
  struct Offer {
    bool CanItBeGenerated() const;

    const IChip* prefab;
    float probability;
    bool enabled;
    // What a save writes, made once: the session is saved after every move.
    std::string probabilityKey;
    std::string conditionKey;
    std::string savedProbability;
  };

  Routine Generate();
  bool CanGenerate() const;
  void CreateChip();

  std::vector<Offer> offers;
};

}  // namespace tilenook
