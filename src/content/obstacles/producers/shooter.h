#pragma once

#include <vector>

#include "board/field/slot.h"

namespace tilenook {

class CollectionEffect;

// Stays for good, and throws an item onto the board whenever it is hit or a plain chip is matched beside it.
// All of one kind stop once they have thrown what the item's goal needs.
class Shooter : public IChip, public IAntiGravity, public INeedToBeSetup, public IDirection {
 public:
  static void BuildFlight(Node& node);  // the template "ShotEffect"

  void Initialize() override;
  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override;
  void Serialize(XmlWriter::Element element) const override;
  void Deserialize(XmlElement element, SlotContent& info) const override;
  bool IsDisabled() const { return disabled; }

 protected:
  virtual const ISlotContent& Item() const = 0;  // a prefab
  virtual int Needed() const = 0;
  // Matches beside it give one shot for each value of this.
  virtual int Date() const = 0;
  virtual bool CanAimAt(const Slot& cell) const = 0;
  // Aims the flight, and has it place the item on arrival.
  virtual void Throw(CollectionEffect& flight, Slot& target) = 0;
  virtual void DisableShooting();

 private:
  void Trigger();
  Routine Shoot();
  void Launch(Slot& target);

  std::vector<Ref<Slot>> targetedSlots;  // where its own shots are flying
  bool disabled = false;
};

}  // namespace tilenook
