#include "services/web/remote_settings_controller.h"

#include "engine/storage/json_io.h"
#include "frame/settings.h"
#include "services/web/web_request_manager.h"

namespace tilenook {

void RemoteSettingsController::OnCreate() { address = Settings::Text("web/remoteSettings"); }

void RemoteSettingsController::Refresh() {
  if (address.empty()) return;
  WebRequestManager::Instance().Send<WebRequestResponse>(
      {.url = address}, WebOutcomes::HandleFetchDatabase,
      IfAlive([this](const WebResult<WebRequestResponse>& result) {
        const auto* response = std::get_if<WebRequestResponse>(&result);
        if (response && response->data->is_object()) values = response->data;
      }));
}

std::string RemoteSettingsController::GetStringValue(const std::string& key,
                                                     const std::string& defaultValue) const {
  const Json value = values ? values->value(key, Json()) : Json();
  return value.is_string() ? value.get<std::string>() : defaultValue;
}

}  // namespace tilenook
