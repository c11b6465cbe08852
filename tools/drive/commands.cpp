/*
 * Turns one line of text into a call: the first word picks a function from the table, and the rest
 * becomes its Arguments. The function writes its results into the answer, and failures leave as
 * exceptions, which Driver::Run turns into an error answer.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/ordered_map.h"
#include "engine/core/strings.h"

namespace tilenook {

void RunCommand(Driver& driver, std::string_view line, Json& answer) {
  static const OrderedMap<std::string_view, Command*> kCommands = {
      {"wait", WaitCommand},          //
      {"skip", SkipCommand},          //
      {"until", UntilCommand},        //
      {"tap", TapCommand},            //
      {"drag", DragCommand},          //
      {"back", BackCommand},          //
      {"type", TypeCommand},          //
      {"hub", HubCommand},            //
      {"level", LevelCommand},        //
      {"autoplay", AutoplayCommand},  //
      {"cell", CellCommand},          //
      {"swap", SwapCommand},          //
      {"screen", ScreenCommand},      //
      {"shot", ShotCommand},          //
      {"state", StateCommand},        //
      {"record", RecordCommand},      //
      {"prefs", PrefsCommand},        //
  };

  const std::string text = Trim(line);
  // Without a space, find gives npos and the whole line is the name. For "tap 10 20" the name is
  // "tap", and Arguments trims the " 10 20".
  const std::string name = text.substr(0, text.find(' '));
  const auto* command = kCommands.Find(name);
  if (!command) throw std::invalid_argument(fmt::format("There is no command \"{}\"", name));
  Arguments arguments(text.substr(name.size()));
  (*command)(driver, arguments, answer);
}

}  // namespace tilenook
