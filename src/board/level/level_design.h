#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/kit/area.h"
#include "board/level/level_parameter.h"

namespace tilenook {

class CompleteBonus;
class ILevelExtension;
class ILevelGoal;
class ISlotContent;
class LevelRule;

// The description of one content of a cell.
struct SlotContent : ParameterList {
  enum class Type { Chip, Block, Modifier, Unknown };

  static Type GetContentType(const ISlotContent& prefab);
  static SlotContent For(const ISlotContent& prefab);

  std::string name;  // of its template
  Type type = Type::Unknown;
};

// The description of one cell. The accessors give null where there is no such content.
struct SlotSettings {
  SlotContent* Chip() { return Find(SlotContent::Type::Chip); }
  SlotContent* Block() { return Find(SlotContent::Type::Block); }
  SlotContent* Current() { return Block() ? Block() : Chip(); }
  const SlotContent* Chip() const { return Find(SlotContent::Type::Chip); }
  const SlotContent* Block() const { return Find(SlotContent::Type::Block); }
  const SlotContent* GetSlotContent(std::string_view name) const;
  bool HasContent(std::string_view name) const { return GetSlotContent(name) != nullptr; }

  // The copy lists the other contents first, then one chip, then one block.
  SlotSettings Clone() const;

  int2 position;
  std::vector<SlotContent> content;

 private:
  SlotContent* Find(SlotContent::Type type);
  const SlotContent* Find(SlotContent::Type type) const;
};

struct LevelGoalInfo : ParameterList {
  ILevelGoal* prefab = nullptr;
};

// An extension's parameters for one cell.
struct SlotExtension : ParameterList {
  int2 coord;
};

struct LevelExtensionInfo {
  const SlotExtension* GetSlot(int2 coord) const;
  void Serialize(XmlWriter::Element element) const;
  void Deserialize(XmlElement element);

  ILevelExtension* prefab = nullptr;
  std::vector<LevelParameter> levelParameters;
  std::vector<SlotExtension> slotParameters;
};

// The description of a level. Its pointers are to prefabs (see Content), and null for an unknown name.
struct LevelDesign : ParameterList {
  static constexpr int maxSize = 12;
  static constexpr int maxDeepHeight = 50;
  static constexpr int maxMoves = 999;

  // The level being played, as its file has it. The running level changes a copy of its own.
  static std::optional<LevelDesign> selected;

  int Width() const { return fieldSize.x; }
  int Height() const { return fieldSize.y; }
  area Area() const { return {.size = {Width(), deep ? deepHeight : Height()}}; }
  const SlotSettings* GetSlot(int2 position) const;
  // The cells that hold a content of that template, in file order.
  std::vector<int2> PositionsOf(std::string_view name) const;

  LevelDesign Clone() const;

  LevelRule* type = nullptr;
  CompleteBonus* bonus = nullptr;
  int number = 0;
  bool deep = false;
  int deepHeight = 12;
  int colorCount = 4;
  int firstStarScore = 100;
  int secondStarScore = 200;
  int thirdStarScore = 300;
  std::vector<LevelGoalInfo> goals;
  std::vector<LevelExtensionInfo> extensions;
  int movesCount = 30;
  std::vector<SlotSettings> slots;
  int2 fieldSize{5, 5};
  std::string path;
};

}  // namespace tilenook
