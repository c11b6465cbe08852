/*
 * Reads Settings.json from the device's data folder and copies its strings into the fields of
 * Settings. Load replaces the shared document first, because Text looks each value up in it.
 */
#include "frame/settings.h"

#include <stdexcept>

#include "engine/platform/device.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"

namespace tilenook {
namespace {

Json& Document() {
  static Json document = Json::object();
  return document;
}

}  // namespace

void Settings::Load() {
  const std::string path = Device::DataFolder() + "/Settings.json";
  // Without exceptions, because the parser's messages quote the text.
  Document() = Json::parse(Files::Read(path).value_or(""), nullptr, false);
  // An unreadable file becomes empty text, which fails to parse; valid JSON that is not an object,
  // such as a list, is refused too.
  if (!Document().is_object()) throw std::runtime_error(path + " is missing or is not JSON");

  savePassword = Text("savePassword");
  saveSalt = Text("saveSalt");
  contentServer = Text("contentServer");
  if (!contentServer.empty() && !contentServer.ends_with('/')) contentServer += '/';
  testWord = Text("testWord");
  levelTestingAccessName = Text("levelTestingAccessName");
  timeSource = Text("timeSource");
}

// The path may go deeper, "a/b" reading b inside a. A missing value or one that is not a string
// gives an empty string.
std::string Settings::Text(std::string_view path) {
  const Json value = Document().value(Json::json_pointer("/" + std::string(path)), Json());
  return value.is_string() ? value.get<std::string>() : "";
}

}  // namespace tilenook
