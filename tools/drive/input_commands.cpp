/*
 * Turns the tap, drag, back and type commands into input events, by way of the driver's pointer
 * methods or straight through Input::Push. Each command runs the frames that take its events in
 * before it returns, so the next one meets a game that has received them.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/objects.h"
#include "engine/platform/input.h"
#include "engine/storage/json_io.h"
#include "engine/widgets/pointer.h"

namespace tilenook {
namespace {

// Among namesakes the first that a finger can reach; failing that, the finger lands on the first anyway.
void TapObject(Driver& driver, const std::string& name, Json& answer) {
  const std::vector<Node*> nodes = FindObjects(name);
  if (nodes.empty()) throw std::runtime_error(fmt::format("There is no active object \"{}\"", name));
  std::optional<Vec2> point;
  for (size_t i = 0; i < nodes.size() && !point; ++i) point = Pointer::TapPoint(*nodes[i]);
  // Written before the tap, so the answer holds it even if Tap throws because the point is off the
  // screen.
  answer["tappable"] = point.has_value();
  driver.Tap(Driver::PixelOf(point.value_or(BoundsOf(*nodes.front()).Center())));
}

}  // namespace

void TapCommand(Driver& driver, Arguments& arguments, Json& answer) {
  // Two bare numbers are a pixel, and anything else is a name. An object called 10 20 therefore
  // needs quotes.
  if (!arguments.AreNumbers(2)) return TapObject(driver, arguments.Text(), answer);
  const std::vector<double> at = arguments.Numbers(2);
  driver.Tap({at[0], at[1]});
}

void DragCommand(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::vector<double> at = arguments.Numbers(4);
  driver.Drag({at[0], at[1]}, {at[2], at[3]});
}

void BackCommand(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) {
  Input::Push({.type = InputEvent::Type::Key, .key = Key::Back});
  driver.DeliverInput();
}

void TypeCommand(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  Input::Push({.type = InputEvent::Type::Text, .text = arguments.Text()});
  driver.DeliverInput();
}

}  // namespace tilenook
