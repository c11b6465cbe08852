/*
 * Builds a LevelDesign from XML and refuses one that breaks the board's rules. Everything is read
 * first and checked last, because the checks compare parts with each other: cells with the board's
 * size, goals with the number of colours. An unknown rule, goal or extension only logs a warning
 * and leaves a null prefab, while an unknown cell content throws. Each failed check goes through
 * Require, so the first fault found ends the reading.
 */
#include "board/level/level_reader.h"

#include <fmt/format.h>

#include <set>

#include "board/field/i_slot_content.h"
#include "board/kit/content.h"
#include "board/level/i_level_extension.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "rules/complete_bonus.h"
#include "rules/goals/i_level_goal.h"
#include "rules/level_rule.h"

namespace tilenook {
namespace {

constexpr float kMaxLayer = 99;
constexpr float kMaxFill = 999;

// The message is built by the caller even when the condition holds, so it may use only what exists
// in both cases.
void Require(bool condition, std::string_view fault) {
  if (!condition) throw std::invalid_argument(fmt::format("Invalid level: {}", fault));
}

template <typename T>
bool Within(T value, T low, T high) {
  // Both ends count as inside. NaN fails both comparisons and so is refused.
  return value >= low && value <= high;
}

std::vector<LevelParameter> ReadParameters(XmlElement owner) {
  std::vector<LevelParameter> parameters;
  // Every child counts as a parameter, whatever its tag.
  for (const XmlElement child : owner.Children()) parameters.push_back(LevelParameter::Deserialize(child));
  return parameters;
}

// An unknown name leaves the level playable: the first template of the kind stands in for it.
template <typename T>
T* FindTemplate(XmlElement element, std::string_view kind) {
  const std::string name = element.String("name");
  T* prefab = Content::GetPrefab<T>(name);
  if (!prefab) Log::Warning(fmt::format("The level names the unknown {} \"{}\"", kind, name));
  return prefab;
}

void ReadAttributes(XmlElement session, LevelDesign& design) {
  design.number = session.Int("level_number");
  if (session.Has("path")) design.path = session.String("path");
  design.fieldSize = {session.Int("width"), session.Int("height")};
  design.bonus =
      Content::GetPrefab<CompleteBonus>(session.Has("bonus") ? session.String("bonus") : "BombBonus");
  design.firstStarScore = session.Int("first_star_score");
  design.secondStarScore = session.Int("second_star_score");
  design.thirdStarScore = session.Int("third_star_score");
  design.movesCount = session.Int("moves_count");
  design.colorCount = session.Int("color_count");
  // The file's deepHeight is not read, so a deep level keeps the default of 12 rows.
  design.deep = session.Bool("deepIndex");
}

SlotSettings ReadSlot(XmlElement element) {
  SlotSettings slot;
  slot.position = int2::Parse(element.String("position"));
  for (const XmlElement child : element.Children()) {
    const std::string name = child.String("name");
    const auto* prefab = Content::GetPrefab<ISlotContent>(name);
    // Must come before For, which takes the prefab by reference.
    Require(prefab, fmt::format("there is no content \"{}\"", name));
    slot.content.push_back(SlotContent::For(*prefab));
    slot.content.back().parameters = ReadParameters(child);
  }
  return slot;
}

bool HasSoundParameters(const SlotContent& content) {
  // The list is const here, so a missing parameter is judged by its default and not added: no
  // "layer" reads as 0, which passes. The enum ranges catch numbers that Deserialize cast
  // unchecked.
  return Within(content["layer"].value, 0.0f, kMaxLayer) && Within(content["fill"].value, 0.0f, kMaxFill) &&
         Within(content["booster"].booster, Booster::Battery, Booster::Random) &&
         Within(content["direction"].direction, Direction::Right, Direction::Bottom) &&
         Contains(ItemColorUtils::allColors, content["color"].color);
}

void CheckCells(const LevelDesign& design) {
  Require(!design.slots.empty(), "it has no cell");
  std::set<int2> seen;
  for (const SlotSettings& slot : design.slots) {
    const std::string place = slot.position.ToString();
    // Area counts rows by deepHeight for a deep level: with a height of 9, cells in all 12 rows
    // are accepted.
    Require(design.Area().IsItInclude(slot.position), fmt::format("the cell {} is off the board", place));
    Require(seen.insert(slot.position).second, fmt::format("there are two cells at {}", place));
    for (const SlotContent& content : slot.content) {
      // The general ranges are tested first, so Accepts only meets parameters that have passed
      // them.
      Require(HasSoundParameters(content) &&
                  Content::GetPrefab<ISlotContent>(content.name)->Accepts(content, design),
              fmt::format("a parameter of {} at {} is out of range", content.name, place));
    }
  }
}

// A chip that fills several cells needs each further cell to exist, to hold no chip and to be
// claimed by no other such chip. When two of them reach for one cell, the second insert fails and
// the level is refused.
void CheckFootprints(const LevelDesign& design) {
  std::set<int2> covered;
  for (const SlotSettings& slot : design.slots) {
    const auto* chip = slot.Chip() ? Content::GetPrefab<IMultiSlot>(slot.Chip()->name) : nullptr;
    if (!chip) continue;
    for (const Side side : chip->FilledSidesFor(*slot.Chip())) {
      const SlotSettings* other = design.GetSlot(slot.position + side);
      Require(other && !other->Chip() && covered.insert(other->position).second,
              fmt::format("{} at {} has no room", slot.Chip()->name, slot.position.ToString()));
    }
  }
}

void Check(const LevelDesign& design) {
  Require(Within(design.Width(), 1, LevelDesign::maxSize) &&
              Within(design.Height(), 1, design.deep ? design.deepHeight : LevelDesign::maxSize),
          "its size is out of range");
  // As many as the level tools allow. None would lose the level before the first move.
  Require(Within(design.movesCount, 1, LevelDesign::maxMoves),
          fmt::format("it needs from 1 to {} moves", LevelDesign::maxMoves));
  Require(Within(design.colorCount, 1, Count(ItemColorUtils::physiscalColors)),
          "it needs from 1 to 6 colours");
  for (const LevelGoalInfo& goal : design.goals) {
    // A goal with an unknown name is judged by the template that stands in for it. With 4 colours,
    // a colour goal whose "count" is 5 is refused; without any goal template there is nothing to
    // test.
    const ILevelGoal* prefab = goal.prefab ? goal.prefab : Content::GetPrefab<ILevelGoal>();
    Require(
        !prefab || !prefab->Is<IColorGoal>() || goal["count"].value <= static_cast<float>(design.colorCount),
        "a goal asks for more colours than it has");
  }
  CheckCells(design);
  // Runs after CheckCells, so that positions are unique and the parameters given to FilledSidesFor
  // are within their ranges.
  CheckFootprints(design);
}

}  // namespace

LevelDesign ReadLevel(XmlElement session) {
  LevelDesign design;
  ReadAttributes(session, design);
  design.type = FindTemplate<LevelRule>(session.Child("rule"), "rule");
  for (const XmlElement goal : session.Child("goals").Children()) {
    // The inner braces fill the ParameterList base, the second value the prefab.
    design.goals.push_back({{ReadParameters(goal)}, FindTemplate<ILevelGoal>(goal, "goal")});
  }
  for (const XmlElement slot : session.Child("slots").Children()) design.slots.push_back(ReadSlot(slot));
  for (const XmlElement extension : session.Child("extensions").Children()) {
    // The values follow the member order of LevelExtensionInfo: the children become level
    // parameters, and slotParameters stays empty.
    design.extensions.push_back(
        {FindTemplate<ILevelExtension>(extension, "extension"), ReadParameters(extension)});
  }
  Check(design);
  return design;
}

}  // namespace tilenook
