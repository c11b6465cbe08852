/*
 * Builds the analytics hub with three integrations, one of which has unreadable settings, and
 * checks what the other two hear. Listeners append to one shared string, so it shows both the
 * calls and their order.
 */
#include "services/analytics/sorrel_analytics.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/storage/json_io.h"
#include "support/expect_errors.h"

namespace tilenook {
namespace {

std::string heard;

struct Listener : IAnalyticsIntegration {
  explicit Listener(const Json& settings) : prefix(settings.value("prefix", "-")) {}

  using IAnalyticsIntegration::Event;
  // Overriding some overloads of Event would hide the rest without the using line above.
  std::string GetName() const override { return "Listener"; }
  void Event(const std::string& name) override { heard += prefix + name; }
  void Event(const std::string& /*name*/, const Segmentation& values) override {
    heard += prefix + values.at("at");
  }

  std::string prefix;
};

TEST(SorrelAnalytics, PassesEventsToEveryIntegrationThatCouldBeMade) {
  for (const char* name : {"plain", "broken", "configured"}) {
    IAnalyticsIntegration::allTypes.push_back(
        {name, [](const Json& json) { return std::make_unique<Listener>(json); }});
  }
  const ExpectErrors errors(1);
  Node::Create("Hub", [](Node& node) {
    node.Add<SorrelAnalytics>().parameters = {{"configured", R"({"prefix": "+"})"}, {"broken", "{"}};
  });
  SorrelAnalytics::Event("won", 2.0f);
  // Splits at the first colon, so the value of "at" is 10:30 with its own colon kept.
  SorrelAnalytics::Event("lost", 2.0f, std::vector<std::string>{"at:10:30", "bare"});
  SorrelAnalytics::main->log = false;
  SorrelAnalytics::Event("unheard");
  EXPECT_EQ(heard, "-won+won-10:30+10:30");
}

}  // namespace
}  // namespace tilenook
