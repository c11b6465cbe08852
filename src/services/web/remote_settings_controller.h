#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/storage/json.h"

namespace tilenook {

// Settings that can change after release: one JSON object of texts, fetched from an address.
class RemoteSettingsController : public Component {
 public:
  // Nobody waits for it. Without an address, or on failure, the values stay as they are.
  void Refresh();
  bool SettingsFetched() const { return values != nullptr; }
  std::string GetStringValue(const std::string& key, const std::string& defaultValue) const;

  std::string address;  // From "Settings.json".

 private:
  void OnCreate() override;

  std::shared_ptr<const Json> values;
};

}  // namespace tilenook
