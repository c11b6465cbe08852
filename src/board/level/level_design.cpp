/*
 * Looks things up in a level's description, copies it, and moves extension parameters to and from
 * XML. The lookups share FindBy, a linear scan that gives a pointer into the vector searched, or
 * null. Cloning a level also puts the contents of each cell in a fixed order. Serialize and
 * Deserialize must keep to the same element names, or saved parameters are lost on reading.
 */
#include "board/level/level_design.h"

#include "board/field/i_block.h"
#include "board/field/i_chip.h"
#include "board/field/i_slot_modifier.h"

namespace tilenook {
namespace {

// The first element whose member has that value, or null.
auto* FindBy(auto& list, auto member, const auto& value) {
  // Later duplicates are never seen. The pointer goes stale once the list grows or is reordered.
  const auto found = std::ranges::find(list, value, member);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

std::optional<LevelDesign> LevelDesign::selected;

SlotContent::Type SlotContent::GetContentType(const ISlotContent& prefab) {
  // The order decides for a prefab that is of several kinds: chip before block before modifier.
  if (prefab.Is<IChip>()) return Type::Chip;
  if (prefab.Is<IBlock>()) return Type::Block;
  return prefab.Is<ISlotModifier>() ? Type::Modifier : Type::Unknown;
}

SlotContent SlotContent::For(const ISlotContent& prefab) {
  return {.name = prefab.Name(), .type = GetContentType(prefab)};
}

SlotContent* SlotSettings::Find(SlotContent::Type type) { return FindBy(content, &SlotContent::type, type); }

const SlotContent* SlotSettings::Find(SlotContent::Type type) const {
  return FindBy(content, &SlotContent::type, type);
}

const SlotContent* SlotSettings::GetSlotContent(std::string_view name) const {
  return FindBy(content, &SlotContent::name, name);
}

SlotSettings SlotSettings::Clone() const {
  SlotSettings copy = *this;
  // Chips and blocks are all taken out of the copy, then the first of each is added back from this
  // object, which still has them. So block, modifier, chip, chip becomes modifier, chip, block.
  std::erase_if(copy.content, [](const SlotContent& entry) {
    return entry.type == SlotContent::Type::Chip || entry.type == SlotContent::Type::Block;
  });
  if (Chip()) copy.content.push_back(*Chip());
  if (Block()) copy.content.push_back(*Block());
  return copy;
}

const SlotExtension* LevelExtensionInfo::GetSlot(int2 coord) const {
  return FindBy(slotParameters, &SlotExtension::coord, coord);
}

void LevelExtensionInfo::Serialize(XmlWriter::Element element) const {
  const XmlWriter::Element info = element.Append("info");
  for (const SlotExtension& slot : slotParameters) {
    const XmlWriter::Element entry = info.Append("slot");
    // An attribute has to be set before the first "param" is appended, as the writer takes none
    // after that.
    entry.Set("coord", slot.coord.ToString());
    for (const LevelParameter& parameter : slot.parameters) parameter.Serialize(entry.Append("param"));
  }
  for (const LevelParameter& parameter : levelParameters) parameter.Serialize(info.Append("level"));
}

void LevelExtensionInfo::Deserialize(XmlElement element) {
  const XmlElement info = element.Child("info");
  for (const XmlElement entry : info.Children("slot")) {
    // Entries are added to those already there, so reading into a filled object keeps both. The
    // reference holds because the list does not grow again before the next entry.
    SlotExtension& slot = slotParameters.emplace_back();
    slot.coord = int2::Parse(entry.String("coord"));
    for (const XmlElement child : entry.Children())
      slot.parameters.push_back(LevelParameter::Deserialize(child));
  }
  for (const XmlElement entry : info.Children("level"))
    levelParameters.push_back(LevelParameter::Deserialize(entry));
}

const SlotSettings* LevelDesign::GetSlot(int2 position) const {
  return FindBy(slots, &SlotSettings::position, position);
}

std::vector<int2> LevelDesign::PositionsOf(std::string_view name) const {
  std::vector<int2> positions;
  for (const SlotSettings& slot : slots) {
    if (slot.HasContent(name)) positions.push_back(slot.position);
  }
  return positions;
}

LevelDesign LevelDesign::Clone() const {
  LevelDesign copy = *this;
  // The prefab pointers are shared with the original; the cells and parameters are the copy's own.
  for (SlotSettings& slot : copy.slots) slot = slot.Clone();
  return copy;
}

}  // namespace tilenook
