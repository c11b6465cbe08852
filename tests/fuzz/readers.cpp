/*
 * Feeds the fuzzer's bytes to the game's own parsers and checks what they accept. A parser refuses
 * input by throwing, which the caller ignores, while Promise ends the process when accepted input
 * breaks a rule. Readers() ties each function to a name and to the seeds it starts from. The
 * functions work on the running game's shared tables, preferences and home folder, so they have to
 * put back what they change before the next input comes.
 */
#include "fuzz/readers.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "board/level/level_reader.h"
#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/prestige_reward_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/storage/encoding.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/storage/package.h"
#include "engine/storage/package_manifest.h"
#include "engine/storage/preferences.h"
#include "engine/text/text_layout.h"
#include "events/remote_event_data.h"
#include "frame/rewards/regular_items.h"
#include "frame/rewards/requirements.h"
#include "frame/save/record_json.h"
#include "frame/save/save_cipher.h"
#include "frame/save/save_manager.h"
#include "frame/save/save_text.h"
#include "frame/settings.h"
#include "progression/dialogue/dialogue_data.h"
#include "progression/dialogue/dialogue_event_data.h"
#include "services/localisation/arabic_text.h"
#include "services/localisation/language_file_loader.h"
#include "services/localisation/translation.h"

namespace tilenook::fuzz {
namespace {

// Shared by JoinFiles and SplitFiles, which must agree on it. A file that holds this line itself
// would be cut in two there.
constexpr std::string_view kBetweenFiles = "\n====\n";

// Aborts instead of throwing, because LLVMFuzzerTestOneInput takes an exception for a refusal and
// the broken promise would go unseen.
void Promise(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}

PlayerData Migrated(PlayerData record) {
  SaveManager::SetDefaultPlayerDataValue(record);
  SaveManager::ModifyLoadedVariables(record);
  return record;
}

// Undoes fileOf in ReadSave step by step: open the seal, decode and uncompress, then merge the
// JSON into a fresh record, where fields that the file lacks keep their initial values.
PlayerData ReadSaveFile(const SaveCipher& cipher, std::string_view file) {
  PlayerData record;
  MergeJson(DecodeAndUncompressString(cipher.Open(file)), record);
  return Migrated(std::move(record));
}

// The first byte tells the layer that the input is: a whole file, the record, or the LZ4 block between them.
void ReadSave(std::string_view input) {
  static const SaveCipher cipher(Settings::savePassword, Settings::saveSalt);
  const auto fileOf = [](std::string_view json) { return cipher.Seal(CompressAndEncodeString(json)); };
  // Whatever starts with neither sign is taken as the raw compressed block and only encoded and
  // sealed. Sealing here lets changed bytes reach the inner layers instead of failing at the
  // cipher.
  const std::string file = input.starts_with('~')   ? std::string(input)
                           : input.starts_with('{') ? fileOf(input)
                                                    : cipher.Seal(ToBase64(input));
  const PlayerData record = ReadSaveFile(cipher, file);

  bool isSame = false;
  // The load above may throw, which is a plain refusal. From here on the record counts as
  // accepted, so an exception leaves isSame false and breaks the promise.
  RunGuarded([&] {
    const std::string written = RecordToJson(record);
    // Compares two written records, not the input, since loading may already have filled in or
    // changed fields.
    isSame = RecordToJson(ReadSaveFile(cipher, fileOf(written))) == written;
  });
  Promise(isSame, "a record that was loaded can be saved, and comes back the same");
}

void ReadLevelFile(std::string_view input) {
  // The checks run on a clone, so that copying a design is tried as well.
  const LevelDesign design = ReadLevel(XmlDocument::Parse(input).Top().Child("session")).Clone();
  for (const SlotSettings& slot : design.slots) {
    Promise(design.Area().IsItInclude(slot.position), "every cell is on the board");
  }
}

void ReadManifest(std::string_view input) {
  const Package package{.texts = {{"assetbundlemanifest", std::string(input)}}};
  std::string fault;
  // Without a manifest, value() throws, and the input counts as refused.
  const PackageManifest manifest = PackageManifest::Read(package, fault).value();
  for (const auto& [name, hash] : manifest.entries) {
    Promise((name + hash).find_first_of("/.:") == std::string::npos, "no entry leads to another folder");
    // If a name came twice with different hashes, HashOf could match only one of them, and the
    // promise would break.
    Promise(manifest.HashOf(name) == hash, "a package has one version");
  }
}

// 32 MiB, the same limit that the seeds are loaded with.
constexpr size_t kMostPackageBytes = 32 << 20;

// The input is a zip, or the files to put into one.
void ReadPackage(std::string_view input) {
  // A zip goes in as it is, so that its own structure is tried too. Other input is packed afresh
  // and so gets past the zip layer.
  const std::string zip = input.starts_with("PK") ? std::string(input) : MakeZip(SplitFiles(input));
  const PackageRef package = Package::FromBytes("fuzz", zip, kMostPackageBytes);
  for (const SpriteRef& sprite : package->sprites) {
    const auto [min, max] = sprite->uv;
    // A coordinate that is not a number fails these comparisons too, and so breaks the promise.
    Promise(min.x >= 0 && min.y >= 0 && max.x <= 1 && max.y <= 1, "a sprite lies on its page");
  }
}

// Puts a table back as it was, so that no input depends on an earlier one.
template <typename Table>
struct Restored {
  // Runs when a reader throws as well, so a half-read table is also undone.
  ~Restored() { Table::Instance() = before; }

  // A copy, taken before the first row is read.
  Table before = Table::Instance();
};

void ReadTable(const std::string& name, const std::string& text) {
  if (name.starts_with("decor_data_")) {
    // "decor_data_3" splits into "decor", "data" and "3", and the last is the room. If it is no
    // number, value() throws and the input is refused.
    return DecorData::Instance().ReadRoom(ParseInt(Split(name, "_")[2]).value(), text);
  }
  if (name.ends_with("client_data")) return ClientRoomData::Instance().Merge(ClientRoomData::Parse(text));
  if (name == "prestige_reward_data") return PrestigeRewardData::Instance().ReadRows(text);
  if (name == "dialogue_data") return DialogueData::Instance().ReadExtensionRows(text);
  if (name == "dialogue_event_data") return DialogueEventData::Instance().ReadExtensionRows(text);
  if (name == "dialogue_detail_data") return DialogueEventData::Instance().ReadAvailableRooms(text);
  // Any other name is read as remote events, as the seed called "events" is.
  RemoteEventData::Parse(text).AllowsWeeklyEvent();
}

void ReadTables(std::string_view input) {
  // Must live until the end of the function, because the promise below is about the new tables and
  // not the old ones.
  const std::tuple<Restored<DecorData>, Restored<ClientRoomData>, Restored<PrestigeRewardData>,
                   Restored<DialogueData>, Restored<DialogueEventData>>
      tables;
  for (const auto& [name, text] : SplitFiles(input)) ReadTable(name, text);
  Promise(RunGuarded([] { Migrated({}); }), "a record can be fitted to any tables that were accepted");
}

// From the language file to the lines on the screen.
void ReadPhrases(std::string_view input) {
  constexpr TextBox kLabel{.size = {300, 90}, .fontSize = 40, .minFontSize = 20};
  for (const auto& [key, phrase] : LanguageFileLoader{std::string(input)}.Parse()) {
    // The key fills a placeholder, so its bytes reach the layout too. Only the filled text tells
    // whether the line runs from right to left.
    const std::string text = FillPhrase(Utilities::GetTranslationTextAfterArabicCheck(phrase), {"12", key});
    const bool rightToLeft = Utilities::IsArabicString(text);
    TextLayout::Of(ShapedText(rightToLeft ? Utilities::ReverseEachLine(text) : text, true, rightToLeft),
                   kLabel);
  }
}

void ReadReward(std::string_view input) {
  // The same random numbers for each input, so that a failure can be repeated.
  Random::SeedAll(0);
  Utilities::ParseRegular(input, ContainsText(input, "+") ? ParseRegularFormat::NormalWithAmountPlus
                                                          : ParseRegularFormat::NormalWithAmount);
}

void ReadRequirement(std::string_view input) { Utilities::CheckRequirements(0, Split(input, "|")); }

// The preferences are read again whenever the home folder changes.
const Json& PreferencesIn(const std::string& folder) {
  Device::SetHomeFolder(folder);
  return Preferences::All();
}

// In a home of its own, which is emptied after each input so that set-aside files do not pile up.
void ReadPreferences(std::string_view input) {
  // What the game still has to write would land in the wrong home.
  Preferences::Save();
  Files::FinishWriting();
  const std::string gameHome = Device::HomeFolder();
  const std::string home = gameHome + "/fuzzed";
  Files::WriteAtomically(home + "/preferences.json", input);
  // A copy, because PreferencesIn returns a reference to the live preferences, which change below.
  const Json read = PreferencesIn(home);
  for (const auto& [key, value] : read.items()) {
    Preferences::GetInt(key);
    Preferences::GetFloat(key);
    Preferences::GetString(key);
  }
  // A change, so that they are written; the input may hold the key too, which is then gone.
  constexpr const char* kChanged = "fuzzed";
  Preferences::SetInt(kChanged, 1);
  Preferences::DeleteKey(kChanged);
  Preferences::Save();
  // The file must be complete before it is read again.
  Files::FinishWriting();
  Json kept = read;
  // Erasing by key throws on JSON that is not an object.
  if (kept.is_object()) kept.erase(kChanged);
  // An empty home, which costs no reading, makes the next read of this one come from its file again.
  PreferencesIn(home + "/elsewhere");
  Promise(PreferencesIn(home) == kept, "preferences that were read are written and read back the same");
  // Back to the game's home before the fuzzed one is deleted.
  PreferencesIn(gameHome);
  std::filesystem::remove_all(home);
}

}  // namespace

std::span<const Reader> Readers() {
  // Static, so that the returned span, and the pointer into it that main.cpp keeps, stay valid.
  static constexpr Reader kReaders[] = {
      {"save", ReadSave, SaveSeeds},
      {"level", ReadLevelFile, LevelSeeds},
      {"manifest", ReadManifest, ManifestSeeds},
      {"package", ReadPackage, PackageSeeds},
      {"table", ReadTables, TableSeeds},
      {"phrase", ReadPhrases, PhraseSeeds},
      {"reward", ReadReward, RewardSeeds},
      {"requirement", ReadRequirement, RequirementSeeds},
      {"preferences", ReadPreferences, PreferencesSeeds},
  };
  return kReaders;
}

// Two files, a with 1 and b with 2, become "a\n1\n====\nb\n2".
std::string JoinFiles(const NamedBytes& files) {
  std::vector<std::string> pieces;
  for (const auto& [name, bytes] : files) pieces.push_back(name + "\n" + bytes);
  return Join(pieces, kBetweenFiles);
}

NamedBytes SplitFiles(std::string_view input) {
  NamedBytes files;
  for (const std::string& piece : Split(input, kBetweenFiles)) {
    const size_t nameEnd = piece.find('\n');
    // Without a line break nameEnd is npos, and npos + 1 wraps to 0, so the whole piece serves as
    // both name and bytes.
    files.emplace_back(piece.substr(0, nameEnd), piece.substr(nameEnd + 1));
  }
  return files;
}

}  // namespace tilenook::fuzz
