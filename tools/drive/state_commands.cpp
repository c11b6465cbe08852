#include "drive/commands.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/json_io.h"
#include "engine/storage/preferences.h"
#include "frame/save/record_json.h"
#include "frame/save/save_manager.h"

namespace tilenook {

void StateCommand(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
  answer["scene"] = Scene::CurrentName();
  answer["errors"] = Log::ErrorCount();
}

void RecordCommand(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
  answer["record"] = ParseJson(RecordToJson(SaveManager::playerData()));
}

void PrefsCommand(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
  answer["prefs"] = Preferences::All();
}

}  // namespace tilenook
