/*
 * Converts parameters to and from XML and finds them by name in a list. Reading takes the enum
 * numbers as they come, without a range check; the level reader checks those of cell contents
 * later. Names are compared exactly, and the first match counts.
 */
#include "board/level/level_parameter.h"

#include <fmt/format.h>

#include "engine/core/maths.h"
#include "engine/core/strings.h"

namespace tilenook {

Side ToSide(Direction direction) {
  // The array must follow the order of Direction. A number outside the enum, which Deserialize
  // lets through, throws std::out_of_range here.
  return std::array{Side::Right, Side::Left, Side::Top, Side::Bottom}.at(static_cast<size_t>(direction));
}

int LevelParameter::Int() const { return RoundToInt(value); }

LevelParameter LevelParameter::Deserialize(XmlElement element) {
  return {.name = element.String("name"),
          .value = element.Float("value"),
          .color = static_cast<ItemColor>(element.Int("color")),
          .direction = static_cast<Direction>(element.Int("direction")),
          .booster = element.Has("booster") ? static_cast<Booster>(element.Int("booster")) : Booster::Random,
          .coordinate = int2::Parse(element.String("coord")),
          .text = element.Text()};
}

void LevelParameter::Serialize(XmlWriter::Element element) const {
  element.Set("name", name);
  // Upper case affects only the exponent of a number such as 1E+20.
  element.Set("value", ToUpper(fmt::format("{}", value)));
  element.Set("coord", coordinate.ToString());
  element.Set("color", static_cast<int>(color));
  element.Set("direction", static_cast<int>(direction));
  element.Set("booster", static_cast<int>(booster));
  // Text comes last, since no attribute may follow it.
  element.SetText(text);
}

LevelParameter& ParameterList::operator[](std::string_view name) {
  const auto found = std::ranges::find(parameters, name, &LevelParameter::name);
  // Adding may move the whole list, so a reference from an earlier call must not be kept across
  // this one.
  return found != parameters.end() ? *found
                                   : parameters.emplace_back(LevelParameter{.name = std::string(name)});
}

const LevelParameter& ParameterList::operator[](std::string_view name) const {
  // Shared by every list and without a name. HasParameter tells a missing parameter from one that
  // holds the defaults.
  static const LevelParameter defaults;
  const auto found = std::ranges::find(parameters, name, &LevelParameter::name);
  return found != parameters.end() ? *found : defaults;
}

bool ParameterList::HasParameter(std::string_view name) const {
  return std::ranges::find(parameters, name, &LevelParameter::name) != parameters.end();
}

}  // namespace tilenook
