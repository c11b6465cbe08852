#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/kit/behaviour_assistant.h"
#include "engine/core/ordered_map.h"
#include "engine/storage/json.h"

namespace tilenook {

using Segmentation = OrderedMap<std::string, std::string>;

// One receiver of the board kit's events. Each form of Event falls back on a simpler one.
class IAnalyticsIntegration {
 public:
  struct Type {
    std::string name;
    // The settings are an empty object when the hub has none for this type.
    std::function<std::unique_ptr<IAnalyticsIntegration>(const Json& settings)> make;
  };
  struct Parameters {
    std::string typeName;
    std::string json;
  };

  virtual ~IAnalyticsIntegration() = default;

  virtual void Initialize() {}
  virtual std::string GetName() const = 0;
  virtual void Event(const std::string& name) = 0;
  virtual void Event(const std::string& name, float /*sum*/) { Event(name); }
  virtual void Event(const std::string& name, const Segmentation& /*segmentation*/) { Event(name); }
  virtual void Event(const std::string& name, const std::vector<std::string>& keys);
  virtual void Event(const std::string& name, float /*sum*/, const std::vector<std::string>& keys);

  // Each key is "name:value"; without a colon the value is empty.
  static Segmentation KeysToSementation(const std::vector<std::string>& keys);
  // Null, with the failure logged, for an unknown type or settings that it cannot read.
  static std::unique_ptr<IAnalyticsIntegration> Deserialize(const Parameters& parameters);

  // The game adds none: its own events go through WrapperClass.
  static inline std::vector<Type> allTypes;
};

// The board kit's analytics hub: it makes one integration of every type, and passes each event to all of
// them.
class SorrelAnalytics : public BehaviourAssistant<SorrelAnalytics> {
 public:
  // Takes what any form of IAnalyticsIntegration::Event takes.
  static void Event(const std::string& name, const auto&... details) {
    if (!main || !main->log) return;
    for (const auto& integration : main->integrations) integration->Event(name, details...);
  }

  bool log = true;
  std::vector<IAnalyticsIntegration::Parameters> parameters;

 private:
  void OnCreate() override;

  std::vector<std::unique_ptr<IAnalyticsIntegration>> integrations;
};

}  // namespace tilenook
