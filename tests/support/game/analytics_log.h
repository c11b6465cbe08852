/*
 * Takes the place of the analytics service and records names and values in two parallel vectors,
 * one entry in each per event.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/wrapper_class.h"

namespace tilenook {

// An analytics service that keeps what it is sent.
class AnalyticsLog : public AnalyticsService {
 public:
  static AnalyticsLog& Attach() {
    const auto log = std::make_shared<AnalyticsLog>();
    WrapperClass::analyticsService = log;
    // The reference is valid while WrapperClass keeps this log as its service, since the local
    // pointer ends here.
    return *log;
  }

  void Send(std::string_view eventName, const AnalyticsValues& eventValues,
            bool /*forAttribution*/) override {
    names.emplace_back(eventName);
    values.push_back(eventValues);
  }

  std::vector<std::string> names;
  std::vector<AnalyticsValues> values;
};

}  // namespace tilenook
