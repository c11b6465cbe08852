#pragma once

#include <string>
#include <string_view>

#include "engine/storage/json.h"

// Small values kept between runs, in one file of the home folder. A key holds one value of one type:
// reading it as another type gives the fallback. A damaged file is set aside and the game starts afresh.
namespace tilenook::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes the file in the background if anything has changed. Pausing and quitting do so too, and wait.
void Save();

// Every key with its value, for tools.
const Json& All();

}  // namespace tilenook::Preferences
