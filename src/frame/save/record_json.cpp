/*
 * Turns records into JSON text and lays JSON text over records. Both directions run on Fields,
 * which is handed a callable taking a key and a value; overload resolution on the value's type
 * then picks the conversion in Writer or Reader, which recurses through lists, maps, optionals and
 * nested records. The two structs must therefore stay in step: a type that one writes in a special
 * form needs a matching overload in the other. Merging parses into a copy and assigns it last.
 */
#include "frame/save/record_json.h"

#include <stdexcept>

#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/storage/json_io.h"
#include "frame/save/record_fields.h"

namespace tilenook {
namespace saved {
namespace {

// The constraint makes the Plain overloads win over the unconstrained record overloads, which
// would otherwise match these types equally well.
template <typename T>
concept Plain = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

// Map keys are texts in JSON; an enumeration is keyed by its name.
constexpr std::array<std::string_view, 4> kSeasonNames = {"Christmas", "Halloween", "Thanksgiving",
                                                          "Valentine"};
const auto& NamesOf(SeasonalType /*kind*/) { return kSeasonNames; }
const auto& NamesOf(Status /*kind*/) { return kStatusNames; }

// An enumeration value outside its name table falls back to its number: season 1 becomes
// "Halloween", but 7 becomes "7". ParseKey takes both forms back.
template <typename Key>
std::string KeyText(const Key& key) {
  if constexpr (std::same_as<Key, std::string>) {
    return key;
  } else {
    const int number = static_cast<int>(key);
    if constexpr (std::is_enum_v<Key>) {
      if (InRange(NamesOf(key), number)) return std::string(NamesOf(key)[number]);
    }
    return std::to_string(number);
  }
}

template <typename Key>
Key ParseKey(const std::string& text) {
  if constexpr (std::same_as<Key, std::string>) {
    return text;
  } else {
    if constexpr (std::is_enum_v<Key>) {
      // The name is tried first and the number second, so "Halloween" gives 1 and "7" gives 7. A
      // text that is neither throws at value().
      if (const int index = IndexOf(NamesOf(Key{}), text); index >= 0) return static_cast<Key>(index);
    }
    return static_cast<Key>(ParseInt(text).value());
  }
}

struct Writer {
  template <Plain T>
  static Json Write(T& value) {
    return value;
  }
  // An unset date becomes 0, the same count that Reader assumes for null.
  static Json Write(DateTime& date) { return date.IsSet() ? date.UnixMilliseconds() : 0; }
  static Json Write(IsoDate& field) { return field.date.ToIso(); }
  static Json Write(NullWhenEmpty& field) { return field.text.empty() ? Json() : Json(field.text); }
  static Json Write(FlagMap& field) { return Write(field.flags); }
  // The text is parsed again so that it sits in the output as JSON, not as a quoted string. Text
  // that does not parse makes the whole write fail.
  static Json Write(CarriedJson& value) { return ParseJson(value.text); }
  // This type needs its own overload, because its elements are proxies and cannot bind to the T&
  // in the list loop below.
  static Json Write(std::vector<bool>& flags) { return flags; }

  template <typename T>
  static Json Write(std::optional<T>& value) {
    return value ? Write(*value) : Json();
  }

  template <typename T>
  static Json Write(std::vector<T>& list) {
    // Starting from an explicit array makes an empty list print as [] and not as null. Reader
    // skips a null, so a list written that way would not empty the one it is read over.
    Json array = Json::array();
    for (T& item : list) array.push_back(Write(item));
    return array;
  }

  template <typename Key, typename Value>
  static Json Write(OrderedMap<Key, Value>& map) {
    Json object = Json::object();
    for (auto& [key, value] : map) object[KeyText(key)] = Write(value);
    return object;
  }

  static Json Write(auto& record) {
    Json object = Json::object();
    // A temporary can be passed as the value too: inside the lambda it has a name, so it binds to
    // the non-const references that Write takes.
    auto field = [&](const char* key, auto&& value) { object[key] = Write(value); };
    Fields(field, record);
    return object;
  }
};

// A null leaves a list, a map or a record at its default.
struct Reader {
  template <Plain T>
  static void Read(const Json& json, T& value) {
    // Null keeps the current value here, whereas it sets a date to the epoch, empties an optional
    // and clears a NullWhenEmpty text.
    if (!json.is_null()) value = ValueOf<T>(json);
  }

  // Accepts ISO text as well as the millisecond count that Writer produces. Unreadable text
  // throws, but a count that does not survive the round trip through DateTime becomes the epoch.
  static void Read(const Json& json, DateTime& date) {
    if (json.is_string()) {
      date = DateTime::ParseIso(json.get<std::string>()).value();
    } else {
      const int64_t count = json.is_null() ? 0 : ValueOf<int64_t>(json);
      date = DateTime::FromUnixMilliseconds(count);
      if (date.UnixMilliseconds() != count) date = DateTime::Epoch();  // It lies outside the calendar.
    }
  }

  static void Read(const Json& json, IsoDate& field) { Read(json, field.date); }
  static void Read(const Json& json, NullWhenEmpty& field) {
    field.text = json.is_null() ? "" : json.get<std::string>();
  }
  static void Read(const Json& json, CarriedJson& value) { value.text = json.dump(); }

  static void Read(const Json& json, FlagMap& field) {
    field.flags.clear();
    // A string holds the whole map as nested JSON. It goes through the ordinary map overload,
    // without the leniency about keys and values below.
    if (json.is_string()) return Read(ParseJson(json.get<std::string>()), field.flags);
    if (!json.is_null() && !json.is_structured()) throw std::runtime_error("A map of flags was expected");
    // For an array, items() yields the indexes as keys, and empty places are skipped: [true, null,
    // "False"] gives "0" as true and "2" as false. In an object a null value throws instead.
    for (const auto& [name, value] : json.items()) {
      const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
      if (json.is_array() && (value.is_null() || text.empty())) continue;
      std::string key = name;
      // Only the digits of a key count, so "room_3" becomes "3". Two names can then collide, which
      // throws rather than letting one flag overwrite the other.
      std::erase_if(key, [](char letter) { return letter < '0' || letter > '9'; });
      if (field.flags.contains(key)) throw std::runtime_error("A map of flags repeats the key '" + key + "'");
      field.flags[key] = ParseJson(ToLower(text)).get<bool>();
    }
  }

  template <typename T>
  static void Read(const Json& json, std::optional<T>& value) {
    // The old content is dropped first, so a record inside an optional starts from its defaults,
    // unlike a directly nested record, whose missing keys keep their values.
    value.reset();
    if (!json.is_null()) Read(json, value.emplace());
  }

  template <typename T>
  static void Read(const Json& json, std::vector<T>& list) {
    if (json.is_null()) return;
    list.clear();
    for (const Json& element : json.get_ref<const Json::array_t&>()) {
      // Each element starts from a default value, not from the old element at that place.
      T item{};
      Read(element, item);
      list.push_back(std::move(item));
    }
  }

  template <typename Key, typename Value>
  static void Read(const Json& json, OrderedMap<Key, Value>& map) {
    if (json.is_null()) return;
    map.clear();
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>())
      Read(value, map[ParseKey<Key>(key)]);
  }

  static void Read(const Json& json, auto& record) {
    if (json.is_null()) return;
    if (!json.is_object()) throw std::runtime_error("A record was expected");
    auto field = [&](const char* key, auto&& value) {
      if (const auto found = json.find(key); found != json.end()) Read(*found, value);
    };
    Fields(field, record);
  }
};

// Works on a copy, so that a malformed text changes nothing.
template <typename Record>
void Merge(std::string_view text, Record& record) {
  Record merged = record;
  Reader::Read(ParseJson(text), merged);
  record = std::move(merged);
}

}  // namespace
}  // namespace saved

std::string RecordToJson(const PlayerData& record) {
  PlayerData copy = record;  // The field lists serve reading too, so they take no const record.
  return PrintJson(saved::Writer::Write(copy));
}

void MergeJson(std::string_view json, PlayerData& record) { saved::Merge(json, record); }
void MergeJson(std::string_view json, PrivateData& record) { saved::Merge(json, record); }
void MergeJson(std::string_view json, PublicData& record) { saved::Merge(json, record); }
void MergeJson(std::string_view json, SocialData& record) { saved::Merge(json, record); }

template <typename Record>
std::string OnlineRecordToJson(Record record) {
  return PrintJson(saved::Writer::Write(record));
}

template <typename Record>
Record OnlineRecordFromJson(std::string_view json) {
  // Keys missing from the text keep the defaults of a new record.
  Record record;
  saved::Merge(json, record);
  return record;
}

// The template bodies are visible only in this source file, so a further record type needs its own
// pair of instantiations here.
template std::string OnlineRecordToJson(PlayerTeamStatus);
template PlayerTeamStatus OnlineRecordFromJson(std::string_view);
template std::string OnlineRecordToJson(RoomFeedData);
template RoomFeedData OnlineRecordFromJson(std::string_view);
template std::string OnlineRecordToJson(AFConversionData);
template AFConversionData OnlineRecordFromJson(std::string_view);

}  // namespace tilenook
