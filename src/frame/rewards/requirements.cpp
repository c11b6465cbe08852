/*
 * Judges condition texts against the saved progress, the clock, the scene and the ad services. A
 * single text is first compared with the fixed words, then cut at its first colon into a key and a
 * value. The key is offered to CheckProgress and then to CheckSurroundings, and each returns
 * nothing for a key it does not know, so that the next can try. Numeric conditions mostly end in
 * Holds, which splits off the operator and leaves the decision to CompareByStringOperator. The
 * overload for lists builds its "and" and "or" on top of the single check.
 */
#include "frame/rewards/requirements.h"

#include <array>
#include <stdexcept>

#include "decor/decor_progress.h"
#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "frame/clock/cooldown_manager.h"
#include "frame/clock/game_time.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "frame/utilities/version.h"
#include "services/analytics/wrapper_class.h"

namespace tilenook::Utilities {
namespace {

// Indexed by the number of Core::M3GameMode, so the order must follow that enum. A mode beyond the
// list makes at() throw.
constexpr std::array<std::string_view, 5> kMatch3Modes = {"Drop", "Flower", "Material", "Clear", "Cooking"};
// The position is cast to AdsID, so the order must follow that enum too. The names are lower case
// because AdAvailable lowers the text before it searches.
constexpr std::array<std::string_view, 4> kAdKinds = {"successlevelcomplete", "helper", "neutral",
                                                      "interstitial"};

// The text before the first separator, and all that follows it.
std::pair<std::string, std::string> Cut(std::string_view text, char separator) {
  // Without a separator the first part is the whole text and the second is empty. Later separators
  // stay in the second part.
  const size_t at = text.find(separator);
  return {std::string(text.substr(0, at)),
          at == std::string_view::npos ? "" : std::string(text.substr(at + 1))};
}

// A comparison is an operator, a blank and a number: ">= 7".
bool Holds(int64_t actual, std::string_view comparison) {
  const auto [op, number] = Cut(comparison, ' ');
  // A number that cannot be read counts as 0, while an operator that is unknown or missing throws.
  return CompareByStringOperator(actual, ParseInt64(number).value_or(0), op);
}

std::optional<int> FindRoom(std::string_view name) {
  for (const ClientRoomRowRef& row : ClientRoomData::Instance().AllRows()) {
    // The result is the row's own roomIdx, not its position in the table.
    if (EqualsIgnoringCase(row->room, name)) return row->roomIdx;
  }
  return std::nullopt;
}

bool HasLives(const std::string& comparison) {
  const PrivateData& data = SaveManager::privateData();
  // While infinite life runs, the condition fails whatever it compares, even ">= 1".
  return data.infiniteLife <= GameTime::Now() && Holds(data.lives, comparison);
}

bool EnergyDepleted(const std::string& comparison) {
  const int count = SaveManager::privateData().energyDepletedCount;
  const std::string operand = ToLower(Cut(comparison, ' ').second);
  // Numbers are recognised first, because Holds would read a word as 0. For "= odd" only the word
  // decides and the operator is not looked at: a count of 3 passes, a count of 4 fails.
  if (ParseInt(operand)) return Holds(count, comparison);
  if (operand == "even") return count % 2 == 0;
  if (operand == "odd") return count % 2 == 1;
  throw std::invalid_argument("Comparing int and string is invalid. operator: " + operand);
}

bool AnyBoosterCount(const std::string& comparison) {
  const auto& owned = SaveManager::privateData().currentAmulet;
  // One kind that fits is enough, so "= 0" passes as soon as a single booster has run out.
  return std::any_of(owned.begin(), owned.end(), [&](int count) { return Holds(count, comparison); });
}

bool IsTime(const std::string& comparison) {
  if (!ContainsText(comparison, " "))
    throw std::invalid_argument("A timestamp needs an operator and a number");
  // The table's number is in Unix milliseconds and is judged by the server's clock. Such values
  // are too large for an int, which is why the comparisons work in 64 bits.
  return Holds(GameTime::Server().UnixMilliseconds(), comparison);
}

// "LIVING_ROOM-Sofa >= 1"
bool DecorBought(const std::string& value) {
  // The example above is cut at the blank into "LIVING_ROOM-Sofa" and ">= 1", then at the dash
  // into room and category. So a room's name can hold neither a blank nor a dash, and a category's
  // name no blank.
  const auto [subject, comparison] = Cut(value, ' ');
  const auto [roomName, category] = Cut(subject, '-');
  const int room = FindRoom(roomName).value_or(-1);
  // An unknown room has become -1 and fails here, as does a room that the saved list does not
  // reach yet.
  if (!InRange(SaveManager::privateData().decorItemBought, room)) return false;
  for (const DecorRowRef& row : DecorData::Instance().Rows(room)) {
    // A category can have several rows, one for each variant. The first one that matches gives the
    // index, and the count covers the category.
    if (EqualsIgnoringCase(row->category, category)) {
      return Holds(GetBoughtDecorCount(room, row->categoryIdx), comparison);
    }
  }
  return false;
}

// "LIVING_ROOM >= 1"
bool AllCategoriesBought(const std::string& value) {
  const auto [roomName, comparison] = Cut(value, ' ');
  const int room = FindRoom(roomName).value_or(-1);
  const auto& categories = SaveManager::privateData().decorCategoryUnlocked;
  if (!DecorData::Instance().HasRows(room) || !InRange(categories, room)) return false;
  // The number of categories comes from the saved list, which GrowCategories keeps at least as
  // long as the table. Each must satisfy the comparison by itself; the counts are not added up.
  for (int category = 0; category < Count(categories[room]); ++category) {
    if (!Holds(GetBoughtDecorCount(room, category), comparison)) return false;
  }
  return true;
}

bool DialogueShown(int id) {
  const auto& shown = SaveManager::privateData().dialogueShowed;
  // An id outside the saved list counts as not shown.
  return InRange(shown, id) && shown[id];
}

bool AdAvailable(const std::string& kind) {
  const int id = IndexOf(kAdKinds, ToLower(kind));
  if (id < 0) throw std::invalid_argument("There is no kind of ad called " + kind);
  return WrapperClass::IsAdReady(static_cast<AdsID>(id), AdsTarget::None);
}

int Number(const std::string& value) {
  const auto number = ParseInt(value);
  // Stricter than Holds: these values are ids, and reading a bad one as 0 would silently test
  // another record.
  if (!number) throw std::invalid_argument("A requirement needs a number, not " + value);
  return *number;
}

// Nothing for a key that is not about the player's progress.
std::optional<bool> CheckProgress(int roomIdx, const std::string& key, const std::string& value) {
  const PlayerData& record = SaveManager::playerData();
  const bool inFreeRoom = record.privateData.isFreeDecorRoom;
  if (key == "game_level") return Holds(record.publicData.currentLevelPlayed, value);
  if (key == "energy_count") return HasLives(value);
  if (key == "energy_depleted") return EnergyDepleted(value);
  if (key == "one_of_hint_owned") return AnyBoosterCount(value);
  if (key == "total_category_bought") return Holds(GetDecorCategoryBought(roomIdx), value);
  if (key == "decor_bought") return DecorBought(value);
  if (key == "all_decor_category_bought") return AllCategoriesBought(value);
  // An unknown room's name gives an empty optional, which equals no number, so the condition
  // fails. This key asks where the player is, while force_decor asks about the room being judged.
  if (key == "currentroom") return FindRoom(value) == record.publicData.currentRoom;
  if (key == "force_decor") return FindRoom(value) == roomIdx;
  if (key == "dialogue_shown") return DialogueShown(Number(value));
  if (key == "is_in_free_decor_room") return EqualsIgnoringCase(value, inFreeRoom ? "true" : "false");
  // Passes everywhere outside the free decor rooms. Inside them, the room's number must differ
  // from the given one.
  if (key == "is_not_in_contest_room")
    return !inFreeRoom || record.publicData.currentRoomFreeDecor != Number(value);
  return std::nullopt;
}

// Nothing for a key that is not about the running game.
std::optional<bool> CheckSurroundings(const std::string& key, const std::string& value) {
  if (key == "timestamp") return IsTime(value);
  if (key == "not_in_cooldown")
    return !Core::Instance().cooldownManager->IsOnCooldown(CooldownID{Number(value)});
  if (key == "min_game_version") return IsCurrentVersionEnough(value);
  if (key == "ads_available") return AdAvailable(value);
  // Passes while no-ads is off. The text after the colon is not read, though the colon itself is
  // required.
  if (key == "noads_status") return !WrapperClass::NoAdsStatus();
  if (key == "match3_mode")
    return EqualsIgnoringCase(value, kMatch3Modes.at(static_cast<size_t>(Core::M3GameMode)));
  if (key == "currentscene") return EqualsIgnoringCase(value, Scene::CurrentName());
  // Languages are compared exactly, upper and lower case included, unlike the scene and the mode.
  if (key == "player_language") return SaveManager::playerData().currentLanguage == value;
  if (key == "not_player_language") return SaveManager::playerData().currentLanguage != value;
  return std::nullopt;
}

// Tables may hold these keys, but they no longer lock anything.
constexpr std::array<std::string_view, 6> kAlwaysPassing = {
    "total_decor_built",    "total_decor_bought",      "decor_use",
    "decor_bought_variant", "decor_category_unlocked", "decor_not_owned"};

}  // namespace

bool CheckRequirements(int roomIdx, std::string_view requirement) {
  // The fixed words have no colon, so they must be dealt with before the check that throws for its
  // absence.
  if (requirement.empty() || requirement == "ALWAYS_UNLOCKED") return true;
  if (requirement == "ALWAYS_LOCKED" || requirement == "CHECK_FROM_CODE") return false;
  if (!ContainsText(requirement, ":"))
    throw std::invalid_argument("Not a requirement: " + std::string(requirement));

  const auto [name, value] = Cut(requirement, ':');
  const std::string key = ToLower(name);
  // The test is whether there is an answer, not whether it is true: a false answer ends the search
  // here as well.
  if (const auto passes = CheckProgress(roomIdx, key, value)) return *passes;
  if (const auto passes = CheckSurroundings(key, value)) return *passes;
  if (Contains(kAlwaysPassing, key)) return true;
  Log::Info("Requirement not registered");
  return false;
}

bool CheckRequirements(int roomIdx, const std::vector<std::string>& requirements) {
  for (const std::string& item : requirements) {
    bool passes = false;
    // All alternatives are checked even after one has passed, so a malformed one throws in any
    // case. "game_level:>= 7//currentroom:KITCHEN" passes from level 7 on, or at any level in the
    // kitchen.
    for (const std::string& alternative : Split(item, "//"))
      passes |= CheckRequirements(roomIdx, alternative);
    if (!passes) return false;
  }
  return true;
}

std::optional<std::string> GetNotPassedRequirement(const std::vector<std::string>& requirements,
                                                   int roomIdx) {
  for (const std::string& item : requirements) {
    // Stops at the first failure, so items after it are not read and cannot throw.
    if (!CheckRequirements(roomIdx, item)) return item;
  }
  return std::nullopt;
}

bool CompareByStringOperator(int64_t left, int64_t right, std::string_view op) {
  if (op == "=") return left == right;
  if (op == ">") return left > right;
  if (op == "<") return left < right;
  if (op == ">=") return left >= right;
  if (op == "<=") return left <= right;
  if (op == "!=") return left != right;
  throw std::invalid_argument("Requirement for decor_bought operator not found. operator: " +
                              std::string(op));
}

}  // namespace tilenook::Utilities
