/*
 * Places contents into cells during play, and sorts, hides or removes the board as a whole. Add
 * settles the cell, the colour and the fate of what is replaced, and hands over to
 * CreateNewContent, which makes the copy and ties it to the cell. What touches the board's root or
 * its sorting group checks for it first and does nothing without a board.
 */
#include "board/field/field_assistant.h"

#include "board/field/slot.h"
#include "board/field/sprite_helper.h"
#include "board/kit/content.h"
#include "board/kit/utils.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/render/sorting.h"
#include "progression/game_status.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

// A modifier may join any cell that has none of exactly its own type, whatever else is there.
// Other contents need a cell without a block whose chip is an IDefaultSlotContent, so a random
// placement does not overwrite special chips.
bool CanTake(const Slot& slot, const ISlotContent& reference) {
  if (!reference.Is<ISlotModifier>()) return !slot.block && slot.chip.As<IDefaultSlotContent>();
  return !slot.CheckModifier(
      [&](const ISlotModifier& modifier) { return typeid(modifier) == typeid(reference); });
}

Slot* ChooseSlot(const ISlotContent& reference) {
  std::vector<Slot*> candidates;
  for (const Ref<Slot>& slot : Slot::allActive) {
    if (CanTake(*slot, reference)) candidates.push_back(slot.Get());
  }
  return Utils::GetRandom(candidates);
}

// Chips replace chips and blocks replace blocks. Anything else gives null, so it is added beside
// what the cell holds.
ISlotContent* InPlaceOf(const ISlotContent& reference, const Slot& slot) {
  if (reference.Is<IChip>()) return slot.chip.Get();
  return reference.Is<IBlock>() ? slot.block.Get() : nullptr;
}

void CountPowerUp(const std::string& name) {
  static const OrderedMap<std::string, Status> kKinds{{"HorizontalRocket", Status::generate_drill},
                                                      {"VerticalRocket", Status::generate_drill},
                                                      {"Bomb", Status::generate_bomb},
                                                      {"BatteryBomb", Status::generate_battery}};
  const Status* kind = kKinds.Find(name);
  if (!kind || SessionInfo::Mode() == PlayingMode::Bonus) return;
  GameStatus::Instance().Add(*kind, 1);
  // A "Bomb" adds one to generate_bomb and one to the total here. In Gravity mode only the first
  // is counted, and in Bonus mode neither.
  if (SessionInfo::Mode() != PlayingMode::Gravity) GameStatus::Instance().Add(Status::generate_power_up, 1);
}

}  // namespace

void FieldAssistant::Adopt(Node& node) {
  if (main && main->sceneFolder) node.SetParent(*main->sceneFolder, Keep::World);
}

Node* FieldAssistant::ShownFolder() {
  Node* folder = main ? main->sceneFolder.Get() : nullptr;
  return folder && folder->IsActiveInHierarchy() ? folder : nullptr;
}

ISlotContent* FieldAssistant::Add(const ISlotContent& reference, Slot* slot, ItemColor color,
                                  bool forcePositionInSlot, bool replaceIfExist, bool disableTarget) {
  CountPowerUp(reference.Name());
  if (!slot) slot = ChooseSlot(reference);
  if (!slot) return nullptr;

  if (ISlotContent* existing = InPlaceOf(reference, *slot)) {
    // The colour has to be read before Hide kills its owner. A replacement asked for as Unknown
    // over a red chip thus comes out red.
    if (color == ItemColor::Unknown) color = existing->GetColor();
    if (replaceIfExist) {
      // Hide raises no destroy events, so this one is raised by hand, while the old content is
      // still in its cell.
      if (!disableTarget) Project::onSlotContentPrepareToDestroy.Raise(*existing);
      existing->Hide();
    }
  }
  return &CreateNewContent(reference, *slot, {}, color, forcePositionInSlot);
}

ISlotContent* FieldAssistant::Add(const ISlotContent& reference, int2 slotCoord, ItemColor color,
                                  bool forcePositionInSlot) {
  Slot* slot = Slot::HasSlot(slotCoord);
  return slot ? Add(reference, slot, color, forcePositionInSlot) : nullptr;
}

ISlotContent& FieldAssistant::CreateNewContent(const ISlotContent& reference, Slot& slot, Vec2 positionOffset,
                                               ItemColor color, bool forcePositionInSlot) {
  // Only chips travel to their cell; anything else would stay where a moving chip happened to be.
  const bool followsChip = slot.chip && !forcePositionInSlot && reference.Is<IChip>();
  // If the old chip is still 0.5 above the centre, the new one starts 0.5 above it too and falls
  // the rest, rather than jumping into the cell.
  const Vec2 offset =
      followsChip ? slot.chip->GetNode().Position() - slot.GetNode().Position() : positionOffset;

  ISlotContent& content = Content::Emit(&reference);
  ISlotContent::Repaint(content, color);
  content.Setup(slot);
  // Setup centres the content, so an offset set before it would be lost.
  content.GetNode().SetLocalPosition(offset);
  if (slot.chip) SpriteHelper::SortForCell(content, slot);
  // Comes last, so that OnSetup finds the content painted, attached to its cell and in position.
  if (auto* needy = content.As<INeedToBeSetup>()) needy->OnSetup(slot);
  return content;
}

void FieldAssistant::RaiseBoard() { SortBoard("UI", 1); }
void FieldAssistant::LowerBoard() { SortBoard("UI Canvas", -1); }

void FieldAssistant::SortBoard(const std::string& layer, int order) {
  if (sortingGroup) sortingGroup->SetSorting(layer, order);
}

void FieldAssistant::HideField() {
  if (sceneFolder) sceneFolder->SetActive(false);
}

void FieldAssistant::RemoveField() {
  ILiveContent::KillEverything();
  Slot::ClearAll();
  if (sceneFolder) sceneFolder->Destroy();
}

}  // namespace tilenook
