#include "services/profile/personal_information.h"

#include "engine/platform/device.h"
#include "frame/save/save_manager.h"

namespace tilenook::PersonalInformation {

std::string DeviceUID() {
  std::string id = Device::Id();
  if (std::exchange(SaveManager::privateData().deviceId, id) != id) SaveManager::SaveGame();
  return id;
}

}  // namespace tilenook::PersonalInformation
