#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "events/remote_event_data.h"

namespace tilenook {

// Holds the configuration of the live events, which is read once a run, on leaving the title.
class RemoteEventManager : public Component {
 public:
  // Reads "RemoteEventTesting.txt" from the data folder.
  void InitDataFromLocal();
  // Text that is empty or damaged changes nothing.
  void AssignRemoteEventData(std::string_view text);

  std::optional<RemoteEventData> remoteEventData;
};

// Null while there is none, and then every event is off.
const RemoteEventData* EventConfiguration();

}  // namespace tilenook
