#include "services/profile/user.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/wall_clock.h"
#include "engine/storage/json_io.h"

namespace tilenook {
namespace {

using Statistic = User::LevelStatistic;

constexpr std::pair<const char*, int Statistic::*> kAttributes[] = {
    {"score", &Statistic::bestScore},          {"total", &Statistic::totalCount},
    {"successed", &Statistic::successedCount}, {"failed", &Statistic::failedCount},
    {"escaped", &Statistic::escapedCount},
};

}  // namespace

void Statistic::Serialize(pugi::xml_node element) const {
  for (const auto& [name, member] : kAttributes) element.append_attribute(name) = this->*member;
}

Statistic Statistic::Deserialize(pugi::xml_node element) {
  Statistic statistic;
  for (const auto& [name, member] : kAttributes) statistic.*member = element.attribute(name).as_int();
  return statistic;
}

int User::Level() const {
  int highest = 0;
  for (const auto& [number, statistic] : sessions) {
    if (statistic.IsComplete()) highest = number;
  }
  return highest + 1;
}

int User::GetScore(int levelNumber) const {
  const auto found = sessions.find(levelNumber);
  return found == sessions.end() ? 0 : found->second.bestScore;
}

std::optional<FriendUser> FriendUser::DeserializeJSON(std::string_view json) {
  try {
    const Json profile = ParseJson(json);
    FriendUser user;
    ReadMember(profile, "userID", user.userID);
    ReadMember(profile, "fbID", user.facebookID);
    ReadMember(profile, "name", user.name);
    const Json scores = profile.value("score", Json::object());
    for (const auto& [level, score] : scores.items())
      user.sessions[ParseInt(level).value()].bestScore = ValueOf<int>(score);
    return user;
  } catch (const std::exception&) {
    Log::CurrentException();
    return std::nullopt;
  }
}

int& CurrentUser::operator[](ItemID item) {
  for (const InitialItem& initial : firstStartInventory) {
    if (initial.type == item) inventory.try_emplace(item, initial.initialCount);
  }
  return inventory[item];
}

float CurrentUser::GetLifeProgression() {
  if (!lifeSystem.nextLifeTime || (*this)[ItemID::life] >= (*this)[ItemID::lifeslot]) return 1;
  const double minutesLeft = (*lifeSystem.nextLifeTime - WallClock::UtcNow()).TotalMinutes();
  return minutesLeft > 0 ? static_cast<float>(1 - minutesLeft / lifeSystem.cooldownTime.TotalMinutes()) : 1;
}

}  // namespace tilenook
