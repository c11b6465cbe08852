/*
 * Keeps one JSON object in memory for the current home folder and answers reads and writes from
 * it. Values() loads it when the home folder differs from the one held, Get and Set go through
 * that, and the `changed` flag tells Save whether there is anything to write.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"

namespace tilenook::Preferences {
namespace {

struct Store {
  std::string home;
  Json values = Json::object();
  bool changed = false;

  std::string Path() const { return home + "/preferences.json"; }
};

// Real preferences take some kilobytes. A much larger file is taken for damage, and not read.
constexpr size_t kLargestFile = size_t{4} << 20;

Store store;

Json ReadValues(const std::string& path) {
  // No file yet is the ordinary first run: an empty object, without a warning.
  if (!Files::IsTaken(path)) return Json::object();
  try {
    const auto text = Files::Read(path, kLargestFile);
    if (!text) throw std::runtime_error("The preferences cannot be read, or are too large");
    Json values = ParseJson(*text);
    // JSON that parses but is no object, such as [1, 2], falls through to the same handling as
    // damage, since no key could be looked up in it.
    if (values.is_object()) return values;
  } catch (const std::exception& error) {
    Log::Warning(error.what());
  }
  Log::Warning("The preferences are damaged; kept as " + Files::SetAside(path).value_or(path));
  return Json::object();
}

// Read on first use, and again when a tool or a test moves the home folder.
Json& Values() {
  if (store.home != Device::HomeFolder()) {
    // Replacing the whole store also clears `changed`, so callers set that flag only after calling
    // Values().
    store = {.home = Device::HomeFolder()};
    store.values = ReadValues(store.Path());
  }
  return store.values;
}

// A missing key gives a shared null, which each getter's type check turns into the fallback.
const Json& Get(std::string_view key) {
  static const Json kNothing;
  const Json& values = Values();
  const auto found = values.find(std::string(key));
  return found == values.end() ? kNothing : *found;
}

void Set(std::string_view key, Json value) {
  Json& stored = Values()[std::string(key)];
  // JSON compares 1 and 1.0 as equal, but GetInt refuses 1.0 and GetFloat refuses 1, so a change
  // of kind alone counts too. A new key starts as null and thus differs.
  store.changed |= stored != value || stored.is_number_float() != value.is_number_float();
  stored = std::move(value);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const Json& value = Get(key);
  return value.is_number_integer() ? ValueOf<int>(value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Json& value = Get(key);
  return value.is_number_float() ? ValueOf<float>(value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json& value = Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }

bool HasKey(std::string_view key) { return !Get(key).is_null(); }

void DeleteKey(std::string_view key) {
  if (Values().erase(std::string(key)) > 0) store.changed = true;
}

void DeleteAll() {
  Values().clear();
  store.changed = true;
}

void Save() {
  // Cleared before the write, so a value set while the write is under way marks the store again.
  if (!std::exchange(store.changed, false)) return;
  Files::WriteInBackground(store.Path(), PrintJson(store.values), [home = store.home](bool written) {
    if (!written && store.home == home) store.changed = true;  // The next call tries again.
  });
}

const Json& All() { return Values(); }

}  // namespace tilenook::Preferences
