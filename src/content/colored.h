#pragma once

#include "board/field/i_slot_content.h"

namespace tilenook {

// One of the running level's colours, each as likely as the others.
ItemColor RandomLevelColor();

// Gives a kind of content a colour: from the parameter "color" in a level file or session record, and during
// play the one it is placed with, or else a random one.
template <typename Base>
class Colored : public Base, public IColored, public virtual INeedToBeSetup {
 public:
  using Base::Base;

  void OnSetupByContentInfo(Slot& cell, const SlotContent& info) override {
    if constexpr (std::derived_from<Base, INeedToBeSetup>) Base::OnSetupByContentInfo(cell, info);
    ISlotContent::Repaint(*this, info["color"].color);
  }
  void OnSetup(Slot& /*slot*/) override {
    ISlotContent::Repaint(*this, ItemColorUtils::IsPhysicalColor(color) ? color : RandomLevelColor());
  }
  void Serialize(XmlWriter::Element element) const override {
    Base::Serialize(element);
    element.Set("color", static_cast<int>(color));
  }
  void Deserialize(XmlElement element, SlotContent& info) const override {
    Base::Deserialize(element, info);
    info["color"].color = static_cast<ItemColor>(element.Int("color"));
  }
};

}  // namespace tilenook
