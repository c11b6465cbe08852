/*
 * Evaluates comparisons that are stored as data. GetResult resolves both sides to an int and
 * applies the operator. A side is a constant, an item count from the current profile, or a named
 * reference, which is looked up in a table of functions over that profile. Without a profile,
 * items and references read as 0, while constants keep their value.
 */
#include "frame/utilities/comparer.h"

#include <algorithm>
#include <map>

#include "engine/platform/wall_clock.h"

namespace tilenook {
namespace {

int UnlimitedSecondsLeft(CurrentUser& user) {
  const DateTime now = WallClock::UtcNow();
  // A missing or past end is replaced by the present moment, so the result is 0 and not negative.
  // An end 90 seconds ahead gives 90.
  return static_cast<int>(
      (std::max(user.lifeSystem.unlimitedLivesEnd.value_or(now), now) - now).TotalSeconds());
}

// Lives beyond the slots: 7 lives with 5 slots give 2, and 3 lives give 0.
int ExtraLives(CurrentUser& user) { return std::max(user[ItemID::life] - user[ItemID::lifeslot], 0); }

// 1 or 0, so that it can be compared with a constant. Unlimited time counts even when no lives are
// left.
int HasLife(CurrentUser& user) { return user[ItemID::life] > 0 || UnlimitedSecondsLeft(user) > 0; }

// The map's ordering is what makes Keys come out sorted.
const std::map<std::string_view, int (*)(CurrentUser&)> kReferences = {
    {"ExtraLifes", ExtraLives},
    {"HasLife", HasLife},
    {"TimeIsKnown", [](CurrentUser& /*user*/) { return 1; }},  // The profile goes by the device's clock.
    {"UnlimitedLifesSpan", UnlimitedSecondsLeft},
};

}  // namespace

int Reference::Get(std::string_view key) {
  return CurrentUser::main && kReferences.contains(key) ? kReferences.at(key)(*CurrentUser::main) : 0;
}

std::vector<std::string> Reference::Keys() {
  std::vector<std::string> keys;
  keys.reserve(kReferences.size());
  for (const auto& [key, read] : kReferences) keys.emplace_back(key);
  return keys;
}

int Comparer::Value::Get() const {
  if (source == Source::Constant) return value;
  if (source == Source::Reference) return Reference::Get(reference);
  return CurrentUser::main ? (*CurrentUser::main)[compareItemID] : 0;
}

bool Comparer::GetResult() const {
  const int a = valueA.Get();
  const int b = valueB.Get();
  switch (comparionOperator) {
    case ComparisonOperator::Less: return a < b;
    case ComparisonOperator::Greater: return a > b;
    case ComparisonOperator::Equal: return a == b;
    case ComparisonOperator::EqualLess: return a <= b;
    case ComparisonOperator::EqualGreater: return a >= b;
  }
  // Reached only if the operator holds a value outside the enumeration.
  return false;
}

}  // namespace tilenook
