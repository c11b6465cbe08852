/*
 * Pins down the save format at its two layers: the sealed, compressed text and the JSON record
 * inside it. Saving compresses and encodes the JSON and then seals it; Decode undoes these steps
 * in reverse order. The JSON tests send a text through a PlayerData and back with Resaved, so they
 * see what a load followed by a save would keep, default or drop.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/storage/encoding.h"
#include "engine/storage/json_io.h"
#include "frame/save/online_records.h"
#include "frame/save/record_json.h"
#include "frame/save/save_cipher.h"
#include "frame/save/save_text.h"

namespace tilenook {
namespace {

// Fixed arguments make the sealed bytes repeatable, so they can be compared with a stored file.
const SaveCipher kCipher("ABCDEFGH12345678", "01DE24C95122BAB8772243A2FEA68D");
constexpr std::string_view kEmptyRecordFile =
    "7e002b0000007fffeef1e9fd20000000ed56dc4b24b5fd117c8b9d5e0eeeaab0b65ea9ee3a5209c56f408d97cfdec9cd7b";

std::string Bytes(std::string_view hex) { return FromHex(hex).value(); }
std::string Decode(std::string_view file) { return DecodeAndUncompressString(kCipher.Open(file)); }

// Merges the text over a default record and writes the record out again. Keys absent from the text
// therefore come back with their default values.
Json Resaved(std::string_view json) {
  PlayerData record;
  MergeJson(json, record);
  return ParseJson(RecordToJson(record));
}

TEST(SaveFormat, MatchesTheKnownBytesAndReadsPlainFiles) {
  EXPECT_EQ(ToHex(kCipher.Seal(CompressAndEncodeString("{}"))), kEmptyRecordFile);
  std::string log;
  // The listener writes into a local string by reference, so it has to be removed before the test
  // returns.
  Log::SetListener([&](LogLevel, std::string_view line) { log.append(line); });
  EXPECT_EQ(Decode(Bytes(kEmptyRecordFile)), "{}");
  // A sealed file is read without a word in the log; the plain Base64 text that follows is
  // accepted too, but with a notice.
  EXPECT_EQ(log, "");
  EXPECT_EQ(Decode("AgAAAAIAAAB7fQ=="), "{}");
  Log::SetListener({});
  EXPECT_THAT(log, testing::HasSubstr("not in its encrypted form, so it is read as plain text"));
  // An entry with another tag in front is skipped, and the record after it is still found.
  EXPECT_EQ(Decode(Bytes("7e017802000000007b") + Bytes(kEmptyRecordFile)), "{}") << "after an entry tagged x";
  EXPECT_EQ(CompressAndEncodeString(""), "AAAAAAAAAAA=");
}

TEST(SaveFormat, CompressesAWholeRecordAndReadsItBack) {
  const std::string json = RecordToJson({});
  const std::string text = CompressAndEncodeString(json);
  // Sizes are compared after undoing Base64, which lengthens data by a third and would blur the
  // gain from compression.
  EXPECT_LT(FromBase64(text)->size(), json.size());
  EXPECT_EQ(Decode(kCipher.Seal(text)), json);
}

TEST(SaveFormat, RefusesEveryCutAndEveryFalseLength) {
  const std::string file = Bytes(kEmptyRecordFile);
  // Tries each proper prefix, from the empty file to one byte short. The full length is left out
  // because it is valid.
  for (size_t size = 0; size < file.size(); ++size)
    EXPECT_THROW(Decode(file.substr(0, size)), std::runtime_error) << size;

  // The raw cases damage the sealed container; the Base64 ones are read as plain text and so reach
  // the decompressor. Each must end in a runtime_error, so a huge stated length may not surface as
  // a failed allocation, which is a different exception type.
  for (const std::string& damaged : {
           Bytes("7e00ffffff7f7fffeef1e9fd"),            // the entry's length
           Bytes("7e000b0000007fffeef1e9fdffffff7f7b"),  // the block's
           Bytes("7effffffffffff"),                      // the tag's
           ToBase64(Bytes("02000000ffffff7f7b7d")),      // the stored length
           ToBase64(Bytes("0000007002000000107b")),      // the text's
           ToBase64(Bytes("1000000002000000107b")),      // a block that comes out too short
       }) {
    EXPECT_THROW(Decode(damaged), std::runtime_error) << ToHex(damaged);
  }
}

TEST(RecordJson, CarriesNestedAndUnusedRecordsUnchanged) {
  const Json given = ParseJson(R"({
    "pendingDataToSave": {"k": [1, {"z": null}]}, "lastShowInterstitial": "2021-11-26T08:30:00",
    "weeklyEventFailCount": [], "lastFirebaseId": "",
    "private": {
      "aq": [{"a": "spring", "b": 1637884800000, "c": 2}, {"a": null, "b": -5, "c": 0}],
      "ce": {"Valentine": {"a": 1, "b": 2, "f": true, "g": false}},
      "mc": {"pass": {"lc": 7, "id": "pass", "co": 3, "max": 30, "re": ["20 gem"]}},
      "ax": {"a": 4, "b": false, "c": 0, "d": 2, "e": 9, "f": [true, false], "g": true, "h": 0, "i": 11},
      "ft": {"a": {"use_moves": 3, "earn_moves": 1}, "b": 1, "c": 25, "d": 2, "e": ["100 money"],
             "f": {"use_moves": 300, "earn_moves": 50}, "g": 1, "h": [8, 3], "i": [true], "j": [[14], []],
             "k": [[12]], "l": 2, "m": true, "n": [{"50": true, "100": false}]},
      "r": [[true, false], []], "ga": {"news": {"a": 1, "b": true, "c": 3}}},
    "social": {"h": {"b": "2", "a": "1"}}})");
  Json expected = Resaved("{}");
  // Merges nested objects key by key and does not replace them whole, so fields that the given
  // text leaves out keep their defaults. The comparison then catches lost values as well as stray
  // changes.
  expected.update(given, true);
  EXPECT_EQ(Resaved(PrintJson(given)), expected);
}

TEST(RecordJson, NullsAndUnknownKeysLeaveTheDefaults) {
  const Json saved =
      Resaved(R"({"new": 1, "social": null, "private": {"y": null, "s": [null], "af": null}})");
  // A null list keeps the starting values, while a null inside the outer list becomes an empty
  // inner list. A null number stays 0, and an unknown key is not written back.
  EXPECT_EQ(PrintJson(saved["private"]["y"]), "[4,4,4,4,3,3,3]");
  EXPECT_EQ(PrintJson(saved["private"]["s"]), "[[]]");
  EXPECT_EQ(saved["private"]["af"], 0);
  EXPECT_TRUE(saved["weeklyEventFailCount"].is_null());
  EXPECT_TRUE(saved["public"]["a"].is_null());
  EXPECT_FALSE(saved.contains("new"));
}

TEST(RecordJson, ADateOutsideTheCalendarBecomesUnset) {
  const Json saved = Resaved(R"({"social": {"e": {"ann": {"d": 9000000000000000000}}}})");
  // The stored number is far beyond any calendar date, and an unset date is written as 0.
  EXPECT_EQ(saved["social"]["e"]["ann"]["d"], 0);
}

TEST(RecordJson, OnlineRecordsKeepTheirServicesNames) {
  const std::string team =
      R"({"teamId":"red","pendingTeams":{"blue":7},"leaveCounter":1,"ap":2,"lastAskedLives":3,"lastLeave":4})";
  // Compared as text, so the key names, their order and the absence of further keys are all fixed.
  // In the next check the second value, "2", is not written at all.
  EXPECT_EQ(OnlineRecordToJson(OnlineRecordFromJson<PlayerTeamStatus>(team)), team);
  EXPECT_EQ(OnlineRecordToJson(RoomFeedData{"1", "2", "Ann"}), R"({"facebook_id":"1","player_name":"Ann"})");
  EXPECT_TRUE(OnlineRecordFromJson<AFConversionData>(R"({"is_first_launch": true})").is_first_launch);
}

TEST(RecordJson, ReadsTheOlderShapesOfTheFlagMap) {
  const auto read = [](const std::string& stored) {
    return PrintJson(Resaved(R"({"private": {"em": )" + stored + "}}")["private"]["em"]);
  };
  // In the array shape the position becomes the key and a null is skipped, which leaves 0 and 2.
  EXPECT_EQ(read("[true, null, false]"), R"({"0":true,"2":false})");
  // Keys of this shape lose their letters, so "a1b2" becomes 12. A map stored inside a string
  // keeps its keys, as "sofa" shows.
  EXPECT_EQ(read(R"({"a1b2": true})"), R"({"12":true})");
  EXPECT_EQ(read(R"("{\"sofa\": true}")"), R"({"sofa":true})");
  EXPECT_EQ(read("null"), "{}");
  // Dropping the letters turns both "a1" and "b1" into 1; the clash is refused instead of one
  // value replacing the other.
  for (const char* bad : {R"({"a1": true, "b1": true})", R"(["maybe"])", "7"})
    EXPECT_ANY_THROW(read(bad)) << bad;
}

}  // namespace
}  // namespace tilenook
