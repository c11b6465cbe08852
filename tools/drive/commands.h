#pragma once

#include <string_view>

#include "drive/arguments.h"
#include "engine/storage/json.h"

namespace tilenook {

class Driver;

// A command adds its results to `answer`, and fails by throwing. To add one, write it in the file of its
// topic, declare it here and name it in the table of commands.cpp.
using Command = void(Driver& driver, Arguments& arguments, Json& answer);

// time_commands.cpp
Command WaitCommand, SkipCommand, UntilCommand;
// input_commands.cpp
Command TapCommand, DragCommand, BackCommand, TypeCommand;
// level_commands.cpp
Command HubCommand, LevelCommand, AutoplayCommand, CellCommand, SwapCommand;
// Like `level`, but not by way of the hub, whose picture of the room needs OpenGL and takes time.
void StartLevelAtOnce(Driver& driver);
std::string_view PlayingModeName();
void AddLevelState(Json& answer);
// screen_commands.cpp
Command ScreenCommand, ShotCommand;
// state_commands.cpp
Command StateCommand, RecordCommand, PrefsCommand;

// dialogue_shortcut.cpp: ends the dialogue that is playing, and keeps all others from starting.
void MarkEveryDialogueShown(Driver& driver);

void RunCommand(Driver& driver, std::string_view line, Json& answer);

}  // namespace tilenook
