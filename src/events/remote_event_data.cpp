/*
 * Turns the configuration text into typed data and answers whether an event may run in this app.
 * Parse reads a switch and three store versions for each event through ReadGate, then the rewards
 * and the debug selector. The Allows methods combine the switch with the version for this store,
 * so a bad version shows up only when someone asks.
 */
#include "events/remote_event_data.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/json_io.h"
#include "frame/settings.h"
#include "frame/utilities/version.h"

namespace tilenook {
namespace {

// An event's keys share a code: "tWE" is the switch and "mVWEA" the version for one store.
void ReadGate(const Json& json, const std::string& code, bool& isOn, MinVersions& versions) {
  // For the code "MC" the members are "tMC", "mVMCA", "mVMCG" and "mVMCH".
  ReadMember(json, ("t" + code).c_str(), isOn);
  ReadMember(json, ("mV" + code + "A").c_str(), versions.amazon);
  ReadMember(json, ("mV" + code + "G").c_str(), versions.googlePlay);
  ReadMember(json, ("mV" + code + "H").c_str(), versions.huawei);
}

// A version text that cannot be read makes the check throw; the catch turns that into a refusal,
// so one bad entry closes its own event and leaves the callers running.
bool IsVersionEnough(const std::string& event, const MinVersions& versions) {
  try {
    return Utilities::IsCurrentVersionEnough(versions.ForThisStore());
  } catch (const std::invalid_argument& problem) {
    // Buttons ask every second.
    static std::set<std::string> reported;
    // insert reports true only the first time a name comes in, so two events need different names
    // to get a warning each.
    if (reported.insert(event).second) Log::Warning(fmt::format("The {} is off. {}", event, problem.what()));
    return false;
  }
}

}  // namespace

// It stands outside the unnamed namespace, beside WeeklyEventReward, so that argument-dependent
// lookup finds it when Parse reads the list of chests.
static void from_json(const Json& json, WeeklyEventReward& reward) {
  ReadMember(json, "target", reward.target);
  ReadMember(json, "rewardString", reward.rewardString);
}

const std::string& MinVersions::ForThisStore() const {
  if (Settings::targetPlatform == TargetPlatform::Amazon) return amazon;
  return Settings::targetPlatform == TargetPlatform::GooglePlay ? googlePlay : huawei;
}

RemoteEventData RemoteEventData::Parse(std::string_view text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) throw std::invalid_argument("The configuration is not a JSON object");
  RemoteEventData data;
  ReadGate(json, "MF", data.canZuvaruVuvoda, data.minVersionZuvaruVuvoda);
  ReadGate(json, "WW", data.canDaruvezIdadidero, data.minVersionDaruvezIdadidero);
  ReadGate(json, "WE", data.canWeeklyEvent, data.minVersionWeeklyEvent);
  ReadGate(json, "LOTD", data.canLevelOfTheDay, data.minVersionLevelOfTheDay);
  ReadGate(json, "MC", data.canMovesCollector, data.minVersionMovesCollector);
  ReadMember(json, "WERewards", data.WERewards);
  ReadMember(json, "LOTDRewards", data.LOTDRewards);
  ReadMember(json, "MCTarget", data.MCTarget);
  ReadMember(json, "MCReward", data.MCReward);
  ReadMember(json, "debug", data.debug);
  return data;
}

bool RemoteEventData::AllowsZuvaruVuvoda() const {
  // The switch comes first, so the version of an event that is off is neither checked nor
  // reported.
  return canZuvaruVuvoda && IsVersionEnough("Verudo Zudoze quest", minVersionZuvaruVuvoda);
}

bool RemoteEventData::AllowsDaruvezIdadidero() const {
  return canDaruvezIdadidero && IsVersionEnough("Dazazed Uzeduraro quest", minVersionDaruvezIdadidero);
}

bool RemoteEventData::AllowsWeeklyEvent() const {
  return canWeeklyEvent && IsVersionEnough("weekend event", minVersionWeeklyEvent);
}

bool RemoteEventData::AllowsLevelOfTheDay() const {
  return canLevelOfTheDay && IsVersionEnough("level of the day", minVersionLevelOfTheDay);
}

bool RemoteEventData::AllowsMovesCollector() const {
  return canMovesCollector && IsVersionEnough("moves collector", minVersionMovesCollector);
}

bool RemoteEventData::IsForced(std::string_view selector) const {
  // The whole text must match, so a configuration forces one selector at a time.
  return Settings::cheatActivate && debug == selector;
}

}  // namespace tilenook
