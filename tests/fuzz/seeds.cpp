// The sound inputs from which the fuzzer starts. Small ones mutate best, so long files are cut up.

#include <set>

#include "board/kit/xml.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/storage/encoding.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/storage/package.h"
#include "engine/storage/packages.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "frame/save/record_json.h"
#include "frame/save/save_manager.h"
#include "frame/save/save_text.h"
#include "fuzz/readers.h"

namespace tilenook::fuzz {
namespace {

// Limits for cutting up: the first rows of a table, and the lines that go into one phrase seed.
constexpr size_t kRowsOfATable = 8;
constexpr size_t kLinesOfPhrases = 8;
// Loading a package reads only a picture's header.
constexpr size_t kPictureBytes = 40;
constexpr size_t kMostPackageBytes = 32 << 20;
// What a new player's record lacks.
constexpr std::string_view kLaterParts =
    R"({"private": {"o": [{}], "ab": [{}], "aq": [{}], "ax": {}, "bb": [{}],
    "ce": {"Halloween": {}}, "db": [{}], "mc": {"a": {}}, "em": [true, "False"], "er": "2030-01-08T10:00:00.5+02:00",
    "ft": {"a": {"3": 1}, "h": [2], "j": [[1]], "n": [{"50": true}]}, "afa": {}}, "social": {"e": {"a": {}}}})";

// value() throws if the file cannot be read. As the seeds are made during start-up, the fuzzer
// then ends with a message instead of running without them.
std::string DataFile(const std::string& path) {
  return Files::Read(Device::DataFolder() + "/" + path).value();
}
std::string PackageFile(const std::string& name) { return Files::Read(Packages::LocalPath(name)).value(); }

// Returns a copy of the texts, since the package is held only until the end of the statement.
std::vector<Package::Asset> PackageTexts(const std::string& name) {
  return Package::FromBytes(name, PackageFile(name), kMostPackageBytes)->texts;
}

// The names matter as much as the texts, because ReadTable picks the parser by them. That is why
// LastSegment takes the folders off.
NamedBytes Tables() {
  NamedBytes tables = {{"events", DataFile("RemoteEventTesting.txt")}};
  for (const std::string& path : Resources::List("DecorScene/data")) {
    tables.emplace_back(LastSegment(path), Resources::LoadText(path));
  }
  for (const char* package : {"client_data", "decor_data_3", "dialogue_data"}) {
    for (const auto& [name, text] : PackageTexts(package)) {
      // "decor_data_3" does not end in "_data", so a text named like its package is let in as
      // well.
      if (name.ends_with("_data") || name == package) tables.emplace_back(name, text);
    }
  }
  return tables;
}

// The different texts that the tables hold under keys with this word.
Seeds TextsOfTables(std::string_view keyWord) {
  // A set, so that a text used by many rows becomes one seed.
  std::set<std::string> texts;
  for (const auto& [name, text] : Tables()) {
    // Flattening turns nested cells into paths like "/0/Reward", so the word is found at any
    // depth.
    const Json cells = ParseJson(text).flatten();
    for (const auto& [path, value] : cells.items()) {
      if (value.is_string() && value != "" && ContainsText(path, keyWord)) texts.insert(value);
    }
  }
  return {texts.begin(), texts.end()};
}

}  // namespace

Seeds SaveSeeds() {
  // A copy, so that the merged parts do not get into the running game's record.
  PlayerData record = SaveManager::playerData();
  MergeJson(kLaterParts, record);
  const std::string json = RecordToJson(record);
  // One seed at least for each layer that ReadSave tells apart: the sealed file, the bare JSON and
  // the compressed block. The block is stripped of its Base64 because ReadSave adds that again.
  Seeds seeds = {Files::Read(SaveManager::GetSavePath()).value(), json, std::string(kLaterParts),
                 FromBase64(CompressAndEncodeString(kLaterParts)).value()};
  const Json fields = ParseJson(json).at("private");
  // Each list or object also becomes a small record of its own; plain values are covered by the
  // whole record.
  for (const auto& [key, value] : fields.items()) {
    if (value.is_structured()) seeds.push_back(PrintJson({{"private", {{key, value}}}}));
  }
  return seeds;
}

Seeds LevelSeeds() {
  Seeds seeds;
  for (const std::string& path : Resources::List("M3/Leveling")) seeds.push_back(Resources::LoadText(path));
  return seeds;
}

// Only the bytes, as ReadManifest puts them into a package under the right name itself.
Seeds ManifestSeeds() { return {PackageTexts("StandaloneLinux").at(0).bytes}; }

Seeds PackageSeeds() {
  const std::string folder = "resources/DecorScene/ending/";
  // The cut picture still has its whole header: a PNG's signature and first chunk take 33 bytes,
  // and 40 are kept. "OTTO" is the signature of an OpenType font.
  const NamedBytes files = {{"asset_list", "sprites.atlas\nwords.txt\nface.otf\n"},
                            {"sprites.atlas", DataFile(folder + "sprites.atlas")},
                            {"sprites_0.png", DataFile(folder + "sprites_0.png").substr(0, kPictureBytes)},
                            {"words.txt", "words"},
                            {"face.otf", "OTTO"}};
  // The same files go in joined and zipped, one for each branch of ReadPackage, followed by two
  // packages from the game.
  return {JoinFiles(files), MakeZip(files), PackageFile("client_data"), PackageFile("dialogue_data")};
}

Seeds TableSeeds() {
  Seeds seeds;
  for (const auto& [name, text] : Tables()) {
    Json table = ParseJson(text);
    // A room's last row must be one to buy.
    while (table.is_array() && (table.size() > kRowsOfATable || table.back().value("VariantIdx", 1) == 0)) {
      // Rows go from the end, and a row without VariantIdx counts as 1. Of 20 rows 8 stay, or 7 if
      // the eighth has a VariantIdx of 0 and the seventh has not.
      table.erase(table.size() - 1);
    }
    seeds.push_back(JoinFiles({{name, PrintJson(table)}}));
  }
  return seeds;
}

Seeds PhraseSeeds() {
  Seeds seeds = {
      "mixed = <color=#ff8000>مرحبا [PLAYER]</color> ({0})\\n<sprite name=\"gem\"> 日本語 // note"};
  for (const std::string& path : Resources::List("Languages")) {
    const std::vector<std::string> lines = Split(Resources::LoadText(path), "\n");
    for (size_t i = 0; i < lines.size(); ++i) {
      // Also true for a file's first line, so that no seed mixes two languages. A file of 20 lines
      // gives seeds of 8, 8 and 4.
      if (i % kLinesOfPhrases == 0) seeds.emplace_back();
      seeds.back() += lines[i] + "\n";
    }
  }
  return seeds;
}

Seeds RewardSeeds() {
  Seeds seeds = TextsOfTables("Reward");
  // Forms added by hand; "hammer+3" makes ReadReward choose the format with a plus.
  seeds.insert(seeds.end(), {"1 booster", "30 daily_reward '20 gem'", "free_decor:2", "hammer+3"});
  // A range is only read among options.
  for (std::string& seed : seeds) {
    // "5 gem|2-4 saw" becomes "5 gem,2-4 saw".
    if (ContainsText(seed, "-")) seed = ReplaceAll(seed, "|", ",");
  }
  return seeds;
}

Seeds RequirementSeeds() {
  // The slash asks for texts nested below a key that ends in this word.
  Seeds seeds = TextsOfTables("Requirement/");
  seeds.push_back(
      "min_game_version:1.0.0|timestamp:> 5|not_in_cooldown:1//ads_available:helper|energy_depleted:= even");
  return seeds;
}

Seeds PreferencesSeeds() {
  // The game's own preferences, and a set with texts, a whole number and a fraction, so that each
  // getter meets its own type.
  return {PrintJson(Preferences::All()),
          R"({"language": "AR", "passed_gdpr": 1, "music": 0.25, "lastSession": "<session moves=\"3\"/>"})"};
}

}  // namespace tilenook::fuzz
