/*
 * Builds the hub's integrations and turns events with keys into segmentations. OnCreate makes them
 * in the order of allTypes and initializes them only when all are made, so types must be
 * registered before the hub is created. Stored settings are looked up by type name, and the first
 * entry with that name counts.
 */
#include "services/analytics/sorrel_analytics.h"

#include "engine/core/log.h"
#include "engine/storage/json_io.h"

namespace tilenook {

void IAnalyticsIntegration::Event(const std::string& name, const std::vector<std::string>& keys) {
  Event(name, KeysToSementation(keys));
}

void IAnalyticsIntegration::Event(const std::string& name, float /*sum*/,
                                  const std::vector<std::string>& keys) {
  Event(name, KeysToSementation(keys));
}

Segmentation IAnalyticsIntegration::KeysToSementation(const std::vector<std::string>& keys) {
  Segmentation segmentation;
  for (const std::string& key : keys) {
    const size_t colon = key.find(':');
    // Splits at the first colon only: "a:b:c" gives a the value "b:c". A repeated name keeps its
    // last value.
    segmentation[key.substr(0, colon)] = colon == std::string::npos ? "" : key.substr(colon + 1);
  }
  return segmentation;
}

std::unique_ptr<IAnalyticsIntegration> IAnalyticsIntegration::Deserialize(const Parameters& parameters) {
  for (const Type& type : allTypes) {
    if (type.name != parameters.typeName) continue;
    std::unique_ptr<IAnalyticsIntegration> integration;
    // If this fails, integration is still null and is returned so.
    RunGuarded([&] { integration = type.make(ParseJson(parameters.json)); });
    return integration;
  }
  Log::Error("No analytics integration is named " + parameters.typeName);
  return nullptr;
}

void SorrelAnalytics::OnCreate() {
  for (const IAnalyticsIntegration::Type& type : IAnalyticsIntegration::allTypes) {
    const auto stored = std::find_if(parameters.begin(), parameters.end(),
                                     [&](const auto& entry) { return entry.typeName == type.name; });
    integrations.push_back(stored == parameters.end() ? type.make(Json::object())
                                                      : IAnalyticsIntegration::Deserialize(*stored));
  }
  // Event calls each integration without a null check, so the failed ones must go.
  std::erase(integrations, nullptr);
  for (const auto& integration : integrations) integration->Initialize();
}

}  // namespace tilenook
