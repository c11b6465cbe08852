#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilenook {

// The oldest version of the app that may run an event, for each store.
struct MinVersions {
  const std::string& ForThisStore() const;

  std::string amazon;
  std::string googlePlay;
  std::string huawei;  // Also every other store.
};

// A chest of the weekend event.
struct WeeklyEventReward {
  int target = 0;            // The number of stages won that unlocks it.
  std::string rewardString;  // Groups joined by "|", each a list of options joined by ",".
};

// Which live events are on, from which version, and what they pay.
struct RemoteEventData {
  // Throws when the text is not JSON of this shape.
  static RemoteEventData Parse(std::string_view text);

  // Whether the event is switched on and this version of the app may run it. A minimum version that is
  // missing or malformed is logged, once, and leaves the event off.
  bool AllowsZuvaruVuvoda() const;
  bool AllowsDaruvezIdadidero() const;
  bool AllowsWeeklyEvent() const;
  bool AllowsLevelOfTheDay() const;
  bool AllowsMovesCollector() const;
  // Whether a build with cheats forces on the event "MC", "MF" or "WW".
  bool IsForced(std::string_view selector) const;

  bool canZuvaruVuvoda = false;
  MinVersions minVersionZuvaruVuvoda;

  bool canDaruvezIdadidero = false;
  MinVersions minVersionDaruvezIdadidero;

  bool canWeeklyEvent = false;
  MinVersions minVersionWeeklyEvent;
  std::vector<WeeklyEventReward> WERewards;

  bool canLevelOfTheDay = false;
  MinVersions minVersionLevelOfTheDay;
  std::vector<std::string> LOTDRewards;  // One reward text for each tier.

  bool canMovesCollector = false;
  MinVersions minVersionMovesCollector;
  std::string MCTarget;  // Numbers of moves, joined by "|",
  std::string MCReward;  // and the reward text of each, likewise.

  std::string debug;
};

}  // namespace tilenook
