/*
 * Driver commands that report the game's state without changing the game: the scene, windows,
 * dialogue, error count and level, the player's record, or the preferences. Each fills its own
 * keys of the JSON answer.
 */
#include "drive/commands.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/storage/preferences.h"
#include "frame/save/record_json.h"
#include "frame/save/save_manager.h"
#include "progression/dialogue/dialogue_channels.h"
#include "ui/windows/window_manager.h"

namespace tilenook {

void StateCommand(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
  answer["scene"] = Scene::CurrentName();
  const auto* windows = Scene::FindComponent<WindowManager>();
  // Without a window manager in the scene the answer is an empty list.
  answer["windows"] = windows ? windows->OpenWindowPaths() : std::vector<std::string>();
  answer["dialogue"] = DialogueChannels::currentDialogueId;
  answer["errors"] = Log::ErrorCount();
  AddLevelState(answer);
}

void RecordCommand(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
  Files::FinishWriting();  // What is reported is on disk.
  // Parsed again so that the record is nested in the answer as JSON, not as one long string.
  answer["record"] = ParseJson(RecordToJson(SaveManager::playerData()));
}

void PrefsCommand(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
  answer["prefs"] = Preferences::All();
}

}  // namespace tilenook
