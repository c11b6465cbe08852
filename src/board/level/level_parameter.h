#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/field/item_color.h"
#include "board/kit/int2.h"
#include "board/kit/xml.h"
#include "board/kit/xml_writer.h"

namespace tilenook {

enum class Direction { Right, Left, Top, Bottom };
enum class Booster { Battery, Bomb, HorizontalRocket, VerticalRocket, Random };

Side ToSide(Direction direction);

// One named value of a content, goal or extension. Its reader knows which member counts.
struct LevelParameter {
  std::string name;
  float value = 0;
  ItemColor color = ItemColor::Unknown;
  Direction direction = Direction::Right;
  Booster booster = Booster::Random;
  int2 coordinate;
  std::string text;

  int Int() const;
  bool Bool() const { return value == 1; }
  void SetInt(int number) { value = static_cast<float>(number); }
  void SetBool(bool flag) { value = flag ? 1 : 0; }

  static LevelParameter Deserialize(XmlElement element);
  void Serialize(XmlWriter::Element element) const;
};

// The base of every description that has parameters.
struct ParameterList {
  std::vector<LevelParameter> parameters;

  // Adds a parameter with default values when there is none of that name.
  LevelParameter& operator[](std::string_view name);
  // A const description gives those defaults without adding anything.
  const LevelParameter& operator[](std::string_view name) const;
  bool HasParameter(std::string_view name) const;
};

}  // namespace tilenook
