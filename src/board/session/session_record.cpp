/*
 * Writes a running level as XML under one preferences key and rebuilds a session from it. ToXml
 * takes slots, goals and extensions from the live objects; Restore turns them back into a design,
 * from which Bake emits the rule and the goals. Contents, goals, extensions and reactions are
 * found again by element name, so renaming one drops its state from existing records. FromXml
 * gives null when the restore fails.
 */
#include <fmt/format.h>

#include "board/field/field_assistant.h"
#include "board/field/slot.h"
#include "board/kit/content.h"
#include "board/level/i_level_extension.h"
#include "board/level/level_data.h"
#include "board/session/i_reaction_provider.h"
#include "board/session/session_info.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "rules/goals/i_level_goal.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

// Colours are stored by enum value, so ItemColor must keep its numbering for saved records to stay
// readable. Two entries may look like 0:3,1:0.
std::string MaskText(const SessionInfo::ColorMask& mask) {
  std::vector<std::string> entries;
  for (const auto& [color, inPlay] : mask) {
    entries.push_back(fmt::format("{}:{}", static_cast<int>(color), static_cast<int>(inPlay)));
  }
  return Join(entries, ",");
}

SessionInfo::ColorMask ParseMask(const std::string& text) {
  SessionInfo::ColorMask mask;
  for (const std::string& entry : Split(text, ",")) {
    const std::vector<std::string> halves = Split(entry, ":");
    const auto colorAt = [&](size_t index) {
      // A missing half or a text that is not a number throws here, which ends the whole restore.
      return static_cast<ItemColor>(ParseInt(halves.at(index)).value());
    };
    mask[colorAt(0)] = colorAt(1);
  }
  return mask;
}

SlotSettings RestoreSlot(XmlElement element) {
  SlotSettings slot;
  slot.position = int2::Parse(element.String("position"));
  for (const XmlElement child : element.Children()) {
    const auto* prefab = Content::GetPrefab<ISlotContent>(child.Name());
    // The entry is added first and then filled in place; a name without a slot content template
    // adds nothing.
    if (prefab) prefab->Deserialize(child, slot.content.emplace_back(SlotContent::For(*prefab)));
  }
  return slot;
}

// The descriptions of the goals or the extensions. Elements that name no template are passed over.
template <typename T, typename Info>
std::vector<Info> RestoreInfos(XmlElement section) {
  std::vector<Info> infos;
  for (const XmlElement child : section.Children()) {
    T* prefab = Content::GetPrefab<T>(child.Name());
    if (prefab) prefab->Deserialize(child, infos.emplace_back(Info{.prefab = prefab}));
  }
  return infos;
}

}  // namespace

std::string SessionInfo::ToXml() const {
  XmlWriter writer;
  const XmlWriter::Element record = writer.Top().Append("session");
  record.Set("level_number", design.number);
  record.Set("score", score);
  record.Set("moves_count", design.movesCount);
  record.Set("color_mask", MaskText(colorMask));
  record.SetBool("boosterSelected", boosterSelected);
  record.Set("deepIndex", deepIndex);

  rule->Serialize(record.Append("rule"));
  const XmlWriter::Element slotList = record.Append("slots");
  for (const SlotSettings& settings : design.slots) {
    // The design only supplies the positions. The state comes from the live slot, and positions
    // without one are left out.
    if (const Slot* slot = Slot::HasSlot(settings.position)) slot->Serialize(slotList.Append("slot"));
  }
  const XmlWriter::Element goalList = record.Append("goals");
  for (const Ref<ILevelGoal>& goal : goals) goal->Serialize(goalList.Append(goal->Name()));
  const XmlWriter::Element reactionList = record.Append("reactions");
  for (const auto& provider : reactions) provider->Serialize(reactionList.Append(provider->ClassName()));
  const XmlWriter::Element extensionList = record.Append("extensions");
  for (const auto& extension : ILiveContent::GetAll<ILevelExtension>()) {
    extension->Serialize(extensionList.Append(extension->Name()));
  }
  return std::move(writer).ToString();
}

void SessionInfo::Save(bool force) const {
  if (!settings.allowsToSave && !force) return;
  Preferences::SetString(sessionSaveKey, ToXml());
  Preferences::Save();
}

void SessionInfo::RemoveSavedSession() {
  Preferences::DeleteKey(sessionSaveKey);
  Preferences::Save();
}

std::unique_ptr<SessionInfo> SessionInfo::Load() {
  const std::string raw = Preferences::GetString(sessionSaveKey);
  // An empty preference does not reach FromXml, so having no record leaves the field alone,
  // whereas a broken one removes it.
  std::unique_ptr<SessionInfo> session = raw.empty() ? nullptr : FromXml(raw);
  if (session) LevelDesign::selected = session->design;
  return session;
}

std::unique_ptr<SessionInfo> SessionInfo::FromXml(std::string_view raw) {
  std::unique_ptr<SessionInfo> session;
  RunGuarded([&] { session = Restore(XmlDocument::Parse(raw).Top().Child("session")); });
  if (!session) FieldAssistant::main->RemoveField();
  return session;
}

std::unique_ptr<SessionInfo> SessionInfo::Restore(XmlElement record) {
  // std::make_unique could not reach the private constructor.
  std::unique_ptr<SessionInfo> session(new SessionInfo);
  LevelDesign& design = session->design;
  // The level supplies what the record lacks, such as the star scores. value() throws when the
  // level number is unknown.
  design = LevelData::Instance().GetDesign(record.Int("level_number")).value();
  design.movesCount = record.Int("moves_count");
  design.slots.clear();
  for (const XmlElement slot : record.Child("slots").Children()) design.slots.push_back(RestoreSlot(slot));
  design.goals = RestoreInfos<ILevelGoal, LevelGoalInfo>(record.Child("goals"));
  design.extensions = RestoreInfos<ILevelExtension, LevelExtensionInfo>(record.Child("extensions"));

  session->colorMask = ParseMask(record.String("color_mask"));
  // The record holds no weights, so each starts at 1. The keys go in by mask order, because
  // SimpleChip walks the two maps side by side.
  for (const auto& entry : session->colorMask) session->colorWeight[entry.first] = 1;
  // Needs the design's goals in place and must come before the lines below: it emits the rule that
  // is deserialized last, and for a deep level it sets deepIndex to the starting row, which the
  // recorded row then replaces.
  session->Bake(false);
  session->score = record.Int("score");
  session->deepIndex = record.Int("deepIndex");
  session->boosterSelected = record.Bool("boosterSelected");
  for (const XmlElement child : record.Child("reactions").Children()) {
    const auto kind = IReactionProvider::kinds.find(child.Name());
    // Reactions of an unregistered kind are dropped.
    if (kind != IReactionProvider::kinds.end())
      session->reactions.emplace_back(kind->second())->Deserizalie(child);
  }
  session->rule->Deserialize(record.Child("rule"));
  return session;
}

}  // namespace tilenook
