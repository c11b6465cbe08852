/*
 * Feeds the text of a local file through the parser into the manager's optional, from which
 * EventConfiguration serves the rest of the game.
 */
#include "events/remote_event_manager.h"

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "frame/core.h"

namespace tilenook {

void RemoteEventManager::InitDataFromLocal() {
  AssignRemoteEventData(Files::Read(Device::DataFolder() + "/RemoteEventTesting.txt").value_or(""));
}

void RemoteEventManager::AssignRemoteEventData(std::string_view text) {
  try {
    // Parse throws before the assignment happens, so damaged text leaves the former data as it
    // was.
    if (!Trim(text).empty()) remoteEventData = RemoteEventData::Parse(text);
  } catch (const std::exception& problem) {
    Log::Error(std::string("Remote Event Data Ex = ") + problem.what());
  }
  if (remoteEventData) Log::Info("Done Assign Remote Event Data");
}

const RemoteEventData* EventConfiguration() {
  const Ref<RemoteEventManager> manager = Core::Instance().remoteEventManager;
  // The pointer aims into the manager's optional, so ask for it anew rather than keep it.
  return manager && manager->remoteEventData ? &*manager->remoteEventData : nullptr;
}

}  // namespace tilenook
