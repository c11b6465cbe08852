/*
 * Builds the running level's board over several frames and then brings it into view. CreateField
 * makes the root, the background, the cells, their contents, the set-up of special contents, the
 * extensions and the goals' counters, in that order, as later steps look up what earlier ones
 * made. Between pieces of work it passes through Breathe, which may give the frame back.
 * TweenOutSlots is a separate step for afterwards, and `initialized` stays false until its
 * animation is over.
 */
#include <fmt/format.h>

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/field/slot_renderer.h"
#include "board/field/sprite_helper.h"
#include "board/kit/content.h"
#include "board/kit/delayed_access.h"
#include "board/level/i_level_extension.h"
#include "board/level/level_data.h"
#include "board/session/project.h"
#include "board/session/session_info.h"
#include "engine/core/lists.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "rules/goals/i_level_goal.h"
#include "rules/level_rule.h"
#include "services/tables/game_helper_data.h"
#include "ui/kit/label.h"

namespace tilenook {
namespace {

constexpr float kWorkPerFrame = 0.05f;
constexpr float kPopSeconds = 0.7f;
constexpr float kColumnDelay = 0.05f;

// Gives the frame back when enough work has been done in it.
Wait Breathe(DelayedAccess& access) {
  return access.GetAccess() ? NextFrame() : WaitUntil([] { return true; });
}

void CreateBackground(const SessionInfo& session) {
  if (session.rule->slotRenderer.empty()) return;
  auto& background = Content::Emit<SlotRenderer>(session.rule->slotRenderer);
  FieldAssistant::Adopt(background.GetNode());
  std::vector<int2> positions;
  for (const SlotSettings& settings : session.design.slots) positions.push_back(settings.position);
  // The renderer gets the positions of all cells in one call, taken from the design, as no cell
  // has been made yet.
  background.Rebuild(positions);
}

void CreateSlot(const Slot& prefab, int2 position) {
  Slot& slot = Content::Emit(&prefab);
  slot.GetNode().name = fmt::format("Slot_{}x{}", position.x, position.y);
  // Coordinates name a cell's lower left corner, and the node sits at its centre: cell (3, 0) goes
  // to 3.5 and 0.5 times slot_offset. Adopt keeps this world position.
  slot.GetNode().SetPosition((Vec2(position.x, position.y) + 0.5f) * Project::main->slot_offset);
  FieldAssistant::Adopt(slot.GetNode());
  slot.position = position;
  Slot::all.emplace_back(slot);
}

void FillSlot(const SlotSettings& settings) {
  // Relies on CreateSlot having run for the same settings, as a missing cell is not checked for.
  Slot& slot = *Slot::HasSlot(settings.position);
  for (const SlotContent& info : settings.content) {
    // A name without a prefab is skipped, and the rest of the cell is still filled.
    if (Content::GetPrefab<ISlotContent>(info.name)) Content::Emit<ISlotContent>(info.name).Setup(slot);
  }
  if (slot.chip) SpriteHelper::SortForCell(*slot.chip, slot);
}

void SetUpCopies(const ISlotContent& prefab, const LevelDesign& design) {
  for (const auto& content : ILiveContent::GetAll<ISlotContent>({}, &prefab.GetNode())) {
    // Copies that are in no cell, or that the design does not list for their cell, are left as
    // they are.
    const SlotSettings* settings = content->slot ? design.GetSlot(content->slot->position) : nullptr;
    const SlotContent* info = settings ? settings->GetSlotContent(prefab.Name()) : nullptr;
    // The cast needs no check, as the caller passes only prefabs that are INeedToBeSetup and their
    // copies have the same type.
    if (info) content->As<INeedToBeSetup>()->OnSetupByContentInfo(*content->slot, *info);
  }
}

bool HasHelpEntry(const SlotContent& info) {
  if (info.name == "SimpleChip" || info.type == SlotContent::Type::Modifier) return false;
  const auto& rows = GameHelperData::Instance().Rows;
  const auto row = std::ranges::find(rows, info.name, &GameHelperDataRow::id);
  // A description of "-" counts as none, just like an empty one.
  return row != rows.end() && !row->description.empty() && row->description != "-";
}

void SetSlotsTappable(bool tappable) {
  for (const Ref<Slot>& slot : Slot::all) slot->GetNode().Require<Collider>().SetEnabled(tappable);
}

}  // namespace

Routine FieldAssistant::CreateField() {
  initialized = isAddingHeadStartBooster = false;
  sceneFolder = Node::Create("SceneFolder");
  sortingGroup = sceneFolder->Add<SortingGroup>();
  levelText->Show(LevelData::Instance().Title());

  const LevelDesign& design = SessionInfo::current->design;
  DelayedAccess access(kWorkPerFrame, false);
  CreateBackground(*SessionInfo::current);
  co_await Breathe(access);

  // CreateSlot appends to Slot::all, so cells of an earlier board must be gone first.
  Slot::ClearAll();
  const Slot* slotPrefab = Content::GetPrefab<Slot>();
  if (!slotPrefab) throw std::logic_error("Slot prefab is missing");
  for (const SlotSettings& settings : design.slots) {
    CreateSlot(*slotPrefab, settings.position);
    co_await Breathe(access);
  }
  Slot::InitializeAll();

  // A second pass over the design, so that every cell exists before the first content is set up.
  for (const SlotSettings& settings : design.slots) {
    FillSlot(settings);
    co_await Breathe(access);
  }
  ListHelpEntries();

  // Runs after all cells are filled, so a set-up that looks at other cells finds their contents in
  // place.
  for (const ISlotContent* prefab : Content::GetPrefabList<ISlotContent>(&ISlotContent::Is<INeedToBeSetup>)) {
    SetUpCopies(*prefab, design);
    co_await Breathe(access);
  }
  for (const LevelExtensionInfo& info : design.extensions) {
    ILevelExtension& extension = Content::Emit(info.prefab);
    // Stored before Setup, so the extension can already read its own `info` there.
    extension.info = info;
    extension.Setup(info);
  }
  for (const Ref<ILevelGoal>& goal : SessionInfo::current->goals) goal->ForceUpdateCounters();
  // The effects of a move that clears the board are built now, rather than in the frame that shows them.
  Templates::KeepSpares();
}

void FieldAssistant::ListHelpEntries() {
  slotContentList.clear();
  for (const SlotSettings& settings : SessionInfo::current->design.slots) {
    for (const SlotContent& info : settings.content) {
      // Each name is listed once, in the order in which the level first uses it.
      if (!Contains(slotContentList, info.name) && HasHelpEntry(info)) slotContentList.push_back(info.name);
    }
  }
  helperButton->SetActive(!slotContentList.empty());
  helperButton->Parent()->SetActive(!slotContentList.empty());
}

void FieldAssistant::TweenOutSlots() { StartRoutine(Appear()); }

Routine FieldAssistant::Appear() {
  // Taps stay off until the last cell has popped up.
  SetSlotsTappable(false);
  for (const Ref<Slot>& slot : Slot::all) {
    slot->GetNode().SetLocalScale(0);
    TweenScale(slot->GetNode(), 1, kPopSeconds)
        .SetEase(Ease::OutBounce)
        .SetDelay(static_cast<float>(slot->position.x) * kColumnDelay);
  }
  // Columns 0 to 8 start up to 0.4 seconds late and end by 1.1. The wait for a width of 9 is 9 *
  // 0.05 + 0.7 = 1.15 seconds, so it outlasts them all.
  co_await WaitSeconds(static_cast<float>(SessionInfo::current->design.Width()) * kColumnDelay + kPopSeconds);
  SetSlotsTappable(true);
  co_await NextFrame();
  initialized = true;
}

}  // namespace tilenook
