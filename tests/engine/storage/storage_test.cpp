/*
 * Checks the storage layer mostly against real files under `Device::HomeFolder()`: atomic and
 * background writes, mappings, preferences, JSON, encodings, sprite atlases and resources. Write
 * failures are staged by putting a link to `/dev/full` where the temporary file goes, so the tests
 * need a system with that device. Preferences tests go through `RereadPreferences`, which drops
 * what is in memory so that the next get comes from disk. A background write's answer can be
 * counted on once `Files::FinishWriting` has returned. `LibraryPrint` is the yardstick for both
 * `PrintJson` and the preferences file.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/frame_loop.h"
#include "engine/platform/device.h"
#include "engine/storage/disk_writer.h"
#include "engine/storage/encoding.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "engine/storage/sprite_atlas.h"
#include "support/expect_errors.h"
#include "support/random_texts.h"
#include "support/temp_folder.h"

namespace tilenook {
namespace {

// Set during static initialisation, which runs on the thread that later runs the tests; background
// answers are compared with it.
const std::thread::id kMainThread = std::this_thread::get_id();

// The preferences forget what they hold when the home folder changes.
void RereadPreferences() {
  // The old home is copied first, because it must be put back before `elsewhere` is destroyed at
  // the end of the function. The empty result in between proves that nothing was carried over in
  // memory.
  const std::string home = Device::HomeFolder();
  const TempFolder elsewhere;
  Device::SetHomeFolder(elsewhere.Path());
  EXPECT_TRUE(Preferences::All().empty());
  Device::SetHomeFolder(home);
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
  const std::string path = Device::HomeFolder() + "/new/folder/file";
  ASSERT_TRUE(Files::WriteAtomically(path, "old"));
  // Opening `/dev/full` works but writing bytes to it fails as on a full disk, so the write breaks
  // off at the temporary file, before `path` itself is touched.
  std::filesystem::create_symlink("/dev/full", path + ".tmp");

  const ExpectErrors errors(1);
  EXPECT_FALSE(Files::WriteAtomically(path, "new"));
  EXPECT_EQ(Files::Read(path), "old");
  // The link must be gone by now, or this write would go through it too. An empty file is a valid
  // result and reads as "", not as a failed read.
  EXPECT_TRUE(Files::WriteAtomically(path, ""));
  EXPECT_EQ(Files::Read(path), "");
}

TEST(Files, WritesInTheBackgroundLandInOrderAndAnswerOnTheMainThread) {
  const std::string path = Device::HomeFolder() + "/background";
  const std::string other = Device::HomeFolder() + "/other";
  std::vector<std::pair<std::string, bool>> answers;
  const auto answer = [&](std::string label) {
    // `label` is copied because the answer runs after `answer` has returned. `answers` is held by
    // reference, so the writes must be finished before the test's locals go away.
    return [&answers, label](bool written) {
      EXPECT_EQ(std::this_thread::get_id(), kMainThread);
      answers.emplace_back(label, written);
    };
  };
  for (const char* bytes : {"1", "2"}) Files::WriteInBackground(path, bytes, answer(bytes));
  Files::WriteInBackground(other, "x", answer("x"));
  Files::WriteInBackground(path, "3", answer("3"));
  // Read before `FinishWriting`: a read has to give the newest bytes handed over, even if they are
  // not on disk yet.
  EXPECT_EQ(Files::Read(path), "3");
  Files::FinishWriting();
  EXPECT_EQ(Files::Read(other), "x");
  // The answer for "1" is left open, since "2" follows at once for the same path; the test passes
  // whether or not it arrives. The order between the two paths is not checked either.
  EXPECT_THAT(answers, testing::IsSupersetOf({std::pair{"2", true}, {"x", true}, {"3", true}}));

  // Placed after `FinishWriting`, so that no earlier write is still using the temporary name.
  std::filesystem::create_symlink("/dev/full", path + ".tmp");
  answers.clear();
  {
    const ExpectErrors errors(1);
    Files::WriteInBackground(path, "4", answer("4"));
    Files::FinishWriting();
  }
  EXPECT_THAT(answers, testing::ElementsAre(std::pair{"4", false}));
  // Once the write has failed, the bytes "4" must no longer be given to readers; the file's own
  // content counts again.
  EXPECT_EQ(Files::Read(path), "3");
}

// A disk that takes its time until it is let go.
std::atomic<bool> diskIsSlow;
// Stands in for the real write function. It holds the writer's thread until `diskIsSlow` is
// cleared, then reports 0, meaning no error.
int SlowWrite(const std::string& /*path*/, std::string_view /*bytes*/, WriteMode /*mode*/) {
  while (diskIsSlow) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 0;
}

TEST(DiskWriter, AWriteWaitsForTheDiskRatherThanHoldMoreThanABound) {
  constexpr size_t kMegabyte = 1 << 20;
  diskIsSlow = true;
  DiskWriter writer(SlowWrite);
  // Larger than the bound, it is taken alone.
  writer.Add("large", std::string(20 * kMegabyte, 'l'), [](int /*error*/) {});
  std::atomic<bool> taken = false;
  // The second `Add` is expected to block, so it runs on its own thread and leaves this one free
  // to release the disk.
  std::thread next([&] {
    writer.Add("next", std::string(kMegabyte, 'n'), [](int /*error*/) {});
    taken = true;
  });
  // Gives `next` time to get into `Add`. If it starts late, `taken` is still false, so a busy
  // machine does not fail the test.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(taken);
  // Must come before `join`: `next` waits for room, and room comes only when the disk is let go,
  // so the other order would hang.
  diskIsSlow = false;
  next.join();
  writer.Finish();
}

TEST(Files, AWriteCanKeepTheFileItReplacesAndAnythingCanBeSetAside) {
  const std::string path = Device::HomeFolder() + "/kept";
  const std::string previous = Files::PreviousOf(path);
  ASSERT_TRUE(Files::WriteAtomically(path, "1", Files::Keep::Previous));
  // The first write replaced nothing, so there is no previous file yet.
  EXPECT_FALSE(Files::IsTaken(previous));
  ASSERT_TRUE(Files::WriteAtomically(path, "2", Files::Keep::Previous));
  Files::WriteInBackground(path, "3", {}, Files::Keep::Previous);
  EXPECT_EQ(Files::Read(path), "3");
  // "2" had replaced "1" as the current file and was then replaced by "3", so it is the one kept.
  // This holds even though the background write may still be pending.
  EXPECT_EQ(Files::Read(previous), "2");
  ASSERT_TRUE(Files::WriteAtomically(path, "4"));
  // Without `Keep::Previous` the write of "4" leaves the kept file alone: it still holds "2", not
  // the "3" just replaced.
  EXPECT_EQ(Files::Read(previous), "2");
  // The second argument limits the size: the file holds one byte, which is more than 0, so nothing
  // is given.
  EXPECT_FALSE(Files::Read(path, 0));

  // Whatever stands at a name keeps it: a folder is set aside too, and is not taken for a free name.
  std::filesystem::create_directories(path + ".damaged/inside");
  EXPECT_EQ(Files::SetAside(path), path + ".damaged2");
  EXPECT_EQ(Files::SetAside(path + ".damaged"), path + ".damaged.damaged");
  EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged.damaged/inside"));
  EXPECT_FALSE(Files::IsTaken(path));
  // The file was moved away above, so there is nothing left to set aside and the result is empty.
  EXPECT_FALSE(Files::SetAside(path));
}

// A mapped file keeps the bytes it had when mapped, once written over as the game writes, and after its
// last holder lets go of the mapping.
TEST(Files, AMappedFileHoldsItsBytesWhileItIsReplaced) {
  const std::string path = Device::HomeFolder() + "/mapped";
  ASSERT_TRUE(Files::WriteAtomically(path, "first"));
  std::optional<SharedBytes> mapped = Files::Map(path);
  ASSERT_TRUE(mapped);
  ASSERT_TRUE(Files::WriteAtomically(path, "second, longer"));
  Files::WriteInBackground(path, "third");
  // A second holder of the same mapping. Resetting `mapped` must not unmap the bytes that `kept`
  // still shows.
  const SharedBytes kept = *mapped;
  mapped.reset();
  EXPECT_EQ(kept.View(), "first");
  EXPECT_EQ(Files::Map(path)->View(), "third");

  ASSERT_TRUE(Files::WriteAtomically(path, ""));
  // An empty file is a case of its own, because the system refuses a mapping of length zero. It
  // must give an empty view, unlike a missing file or a folder, which give none.
  EXPECT_EQ(Files::Map(path)->View(), "");
  EXPECT_FALSE(Files::Map(path + ".missing"));
  EXPECT_FALSE(Files::Map(Device::HomeFolder()));
}

// Like a mapping, an open file reads the bytes it had when opened, whatever replaces it later.
TEST(Files, AFileReadInPartsGivesEachPartUpToItsEndWhileItIsReplaced) {
  const std::string path = Device::HomeFolder() + "/in parts";
  ASSERT_TRUE(Files::WriteAtomically(path, "first part, second part"));
  std::optional<Files::FileInParts> file = Files::OpenInParts(path);
  ASSERT_TRUE(file);
  ASSERT_TRUE(Files::WriteAtomically(path, "replaced"));
  // Eleven characters of "first part,", a space and eleven of "second part" make 23, so the second
  // part starts at offset 12.
  EXPECT_EQ(file->size, 23);
  std::string part(11, '.');
  EXPECT_EQ(file->read(12, part), 11);
  EXPECT_EQ(part, "second part");
  // From offset 18 there are 23 - 18 = 5 bytes left, fewer than `part` can hold. The count tells
  // how much was filled, and a read at the very end gives 0 rather than an error.
  EXPECT_EQ(file->read(18, part), 5);
  EXPECT_EQ(part.substr(0, 5), " part");
  EXPECT_EQ(file->read(23, part), 0);

  EXPECT_EQ(Files::OpenInParts(path)->size, 8);
  EXPECT_FALSE(Files::OpenInParts(path + ".missing"));
  EXPECT_FALSE(Files::OpenInParts(Device::HomeFolder()));
}

TEST(Preferences, OutlastAPauseWithTheirTypes) {
  Preferences::SetInt("level", -7);
  Preferences::SetFloat("volume", 1);
  Preferences::SetFloat("tenth", 0.1f);
  Preferences::SetString("name", "Zoë \"\n");
  // A lone lead byte is not valid UTF-8. It must not keep the other preferences from being saved.
  Preferences::SetString("cut", "\xc3");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  // Nothing here calls `Save`, so the pause itself has to store the preferences; below, `Quit` has
  // to do the same.
  FrameLoop::Pause(true);
  RereadPreferences();

  EXPECT_EQ(Preferences::GetInt("level"), -7);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "Zoë \"\n");
  // "level" holds an int, so asking for a string gives the fallback instead of a converted "-7".
  EXPECT_EQ(Preferences::GetString("level", "other type"), "other type");
  EXPECT_FALSE(Preferences::HasKey("gone"));

  Preferences::DeleteAll();
  FrameLoop::Quit();
  RereadPreferences();
  EXPECT_FALSE(Preferences::HasKey("level"));
}

TEST(Preferences, ANumberTooLargeForItsTypeReadsAsTheNearestThatFits) {
  // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, so `INT_MAX` shows that it is
  // clamped. The floats must end at the finite limits, not at infinity.
  Files::WriteAtomically(Device::HomeFolder() + "/preferences.json",
                         R"({"level": 4294967297, "low": -1e300, "volume": 1e300})");
  RereadPreferences();
  EXPECT_EQ(Preferences::GetInt("level"), INT_MAX);
  EXPECT_EQ(Preferences::GetFloat("low"), std::numeric_limits<float>::lowest());
  EXPECT_EQ(Preferences::GetFloat("volume"), std::numeric_limits<float>::max());
}

TEST(Preferences, EachDamagedFileIsSetAside) {
  const std::string path = Device::HomeFolder() + "/preferences.json";
  // The first text is cut off, while the second is sound JSON but not an object. Both count as
  // damage, and each gets a free name, so the second does not overwrite the first.
  for (const char* damaged : {R"({"level":)", "[1]"}) {
    Files::WriteAtomically(path, damaged);
    RereadPreferences();
    EXPECT_EQ(Preferences::GetInt("level", 3), 3);
  }
  EXPECT_EQ(Files::Read(path + ".damaged"), R"({"level":)");
  EXPECT_EQ(Files::Read(path + ".damaged2"), "[1]");

  // Far larger than any real preferences, and not read however sound.
  const std::string huge = R"({"level": 4, "pad": ")" + std::string(size_t{5} << 20, 'x') + "\"}";
  // This text would parse and give level 4, so the fallback 3 below shows that its size of over 5
  // MiB alone rules it out.
  Files::WriteAtomically(path, huge);
  RereadPreferences();
  EXPECT_EQ(Preferences::GetInt("level", 3), 3);
  EXPECT_EQ(Files::Read(path + ".damaged3"), huge);

  // The name is free because the huge file was set aside. A folder standing there is moved away in
  // the same manner.
  std::filesystem::create_directory(path);
  RereadPreferences();
  EXPECT_EQ(Preferences::GetInt("level", 3), 3);
  EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged4"));
}

TEST(Encoding, MatchesKnownValuesAndRefusesStrayCharacters) {
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(FromHex("00fF"), std::string("\0\xff", 2));
  // An odd length, a letter past f, a sign and a space. Common number parsers accept the last two,
  // so they are checked on their own.
  for (const char* text : {"0", "0g", "-1", " 1"}) EXPECT_FALSE(FromHex(text)) << text;

  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff", "Zm9v/w=="}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    // A line break at the end is accepted, while the stray characters below are not.
    EXPECT_EQ(FromBase64(std::string(text) + "\n"), bytes);
  }
  // In turn: padding one short, a single digit whose 6 bits cannot fill a byte, data after the
  // padding, a character outside the alphabet, and padding alone.
  for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Z!9v", "===="}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Json, RefusesNestingThatWouldOverflowTheStack) {
  EXPECT_ANY_THROW(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
  // The brackets here are inside a string that begins with an escaped quote. A depth check that
  // took that quote for the end of the string would count 1000 levels of nesting.
  EXPECT_NO_THROW(ParseJson("\"\\\"" + std::string(1000, '[') + "\""));
}

TEST(Json, ANumberTooLargeForItsFieldBecomesTheNearestThatFits) {
  const Json json = ParseJson(R"({"list": [3e9, 4294967297, -1e300, 7.9], "huge": 1e300})");
  std::vector<int> list;
  ReadMember(json, "list", list);
  // 3e9 is above 2147483647, 4294967297 would wrap to 1, and 7.9 loses its fraction instead of
  // being rounded to 8.
  EXPECT_THAT(list, testing::ElementsAre(INT_MAX, INT_MAX, INT_MIN, 7));
  EXPECT_EQ(ValueOf<int64_t>(json["huge"]), INT64_MAX);
  EXPECT_EQ(ValueOf<float>(json["huge"]), std::numeric_limits<float>::max());
  EXPECT_ANY_THROW(ValueOf<int>("7"));
}

// Boxes of pixels, y down, become fractions of the sprite, y up; one that reaches outside it is refused.
// The bytes of stored files that players keep: the library's compact print, bad UTF-8 replaced.
std::string LibraryPrint(const Json& json) {
  // -1 asks for no line breaks or indentation, and `false` leaves non-ASCII characters as they
  // are. Without `replace` the library throws on bad UTF-8.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TEST(Json, PrintsTextExactlyAsTheLibraryDoes) {
  // Besides plain and escaped text there are cut-off sequences, an overlong form, a surrogate and
  // a code point above U+10FFFF, which a UTF-8 check has to tell from valid characters.
  std::vector<std::string> texts = {"",
                                    "plain",
                                    "\"quoted\"",
                                    "back\\slash\\",
                                    "\x7f",
                                    "Zoë",
                                    "日本",
                                    "🙂",
                                    "\xc3",
                                    "a\xc3",
                                    "\xc3(",
                                    "\xe2\x82",
                                    "\xe2\x82\xac",
                                    "\xc0\xaf",
                                    "\xed\xa0\x80",
                                    "\xf4\x90\x80\x80",
                                    "\xff\xfe",
                                    "<a b=\"1\"/>\r\n",
                                    std::string("\0nul", 4)};
  for (int byte = 0; byte < 256; ++byte) texts.emplace_back(1, static_cast<char>(byte));
  // Random text, mostly plain, with the bytes that printing treats apart at every place of a long run.
  const std::string_view awkward =
      "\"\\/\b\f\n\r\t\x01\x1f\x7f\x80\xbf\xc3\xa9\xe2\x82\xac\xf0\x9f\x99\x82\xff";
  for (std::string& text : RandomTexts(awkward, 2000, 40, 4)) texts.push_back(std::move(text));

  for (const std::string& text : texts) {
    // Puts the text in as a key, a value, a list item and deeper down, since keys and values could
    // be printed by different paths.
    const Json json = {{text, text},
                       {"list", {text, 1, -2.5, 0.1f, true, nullptr, Json::object(), Json::array()}},
                       {"nested", {{"in", {{text, Json::array({text})}}}}}};
    ASSERT_EQ(PrintJson(json), LibraryPrint(json)) << testing::PrintToString(text);
    ASSERT_EQ(PrintJson(text), LibraryPrint(text)) << testing::PrintToString(text);
  }
  for (const Json& json :
       {Json(), Json(7), Json(1e300), Json::object(), Json::array(), Json::binary({1, 2})}) {
    EXPECT_EQ(PrintJson(json), LibraryPrint(json));
  }
}

TEST(Preferences, TheFileIsTheLibrarysPrintOfThemAfterSetsDeletesAndARereading) {
  const std::string path = Device::HomeFolder() + "/preferences.json";
  // `Save` may leave the writing to the background, so `FinishWriting` comes before the file is
  // read and compared.
  const auto expectFileHoldsThem = [&] {
    Preferences::Save();
    Files::FinishWriting();
    EXPECT_EQ(Files::Read(path), LibraryPrint(Preferences::All()));
  };
  Preferences::SetString("session", "<session score=\"12\"><slot position=\"(0, 1)\"/></session>\n");
  Preferences::SetString("name\t\"", "Zoë \xc3 \\");
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetInt("level", -7);
  expectFileHoldsThem();

  // From here the changes are made to preferences read from the file, not to those set above in
  // memory.
  RereadPreferences();
  Preferences::SetString("session", "<session/>");
  Preferences::DeleteKey("volume");
  Preferences::SetInt("after", 3);
  expectFileHoldsThem();
  // U+FFFD in UTF-8, which takes the place of the lone `\xc3` in the name.
  const std::string replaced = "\xef\xbf\xbd";
  // Preferences keep the order in which they were first set: "session" stays first though it was
  // set again, "volume" is gone and "after" comes last.
  EXPECT_EQ(Files::Read(path),
            R"({"session":"<session/>","name\t\"":"Zoë )" + replaced + R"( \\","level":-7,"after":3})");
}

TEST(SpriteAtlas, ReadsCoversUprightAndRefusesOneOutsideTheSprite) {
  const auto read = [](const std::string& cover) {
    const std::string atlas = R"({"pages":[{"file":"p"}],"sprites":[{"name":"s","page":0,"rect":[0,0,40,20],)"
                              R"("size":[40,20],"pivot":[0.5,0.5],"border":[0,0,0,0],"outline":[],)" +
                              cover + "}]}";
    // Each page gets a blank 64 by 64 texture whatever its file is called, large enough for the 40
    // by 20 sprite.
    return ReadSpriteAtlas(atlas, [](const std::string&) { return std::make_shared<Texture>(64, 64); }).at(0);
  };
  // For the first box x runs from 0 to 10/40 = 0.25, and y from 1 - 5/20 = 0.75 to 1. The second
  // reaches y = 15 + 5 = 20, exactly the sprite's edge, and is accepted; with height 6 it would
  // reach 21 and is refused below.
  const SpriteRef sprite = read(R"("cover":[[0,0,10,5],[10,15,30,5]],"coverWhenOpaque":[[0,0,40,20]])");
  EXPECT_THAT(sprite->cover,
              testing::ElementsAre(Rect{{0, 0.75f}, {0.25f, 1}}, Rect{{0.25f, 0}, {1, 0.25f}}));
  EXPECT_THAT(sprite->coverWhenOpaque, testing::ElementsAre(Rect{{0, 0}, {1, 1}}));
  EXPECT_TRUE(read(R"("other":1)")->cover.empty());
  EXPECT_THROW(read(R"("cover":[[10,15,30,6]])"), std::runtime_error);
}

TEST(Resources, AreFoundOnlyThroughTheIndex) {
  ASSERT_TRUE(Resources::IsAvailable());
  EXPECT_THAT(Resources::LoadText("Sounds/SFX/button_click"), testing::StartsWith("OggS"));
  EXPECT_THAT(Resources::List("Sounds"), testing::Contains("Sounds/SFX/button_click"));
  // A folder has to match by its whole name; "Sound" is merely the beginning of "Sounds".
  EXPECT_THAT(Resources::List("Sound"), testing::IsEmpty());
  // Neither the index itself nor a path with ".." can be asked for, even where the path would lead
  // back to a listed resource.
  for (const char* path : {"index", "index.json", "../Settings.json", "Sounds/../Sounds/SFX/button_click"}) {
    EXPECT_FALSE(Resources::FindText(path)) << path;
  }

  const SpriteRef money = Resources::LoadSprite("AllScene/icons/money");
  EXPECT_THAT(Resources::LoadAllSprites("AllScene"), testing::Contains(money));
  // The sprite lies in "icons", so a path that leaves that folder out finds nothing. `FindSprite`
  // does so quietly, while `LoadSprite` below is expected to report an error.
  EXPECT_FALSE(Resources::FindSprite("AllScene/money"));
  const ExpectErrors errors(1);
  EXPECT_FALSE(Resources::LoadSprite("AllScene/money"));
}

}  // namespace
}  // namespace tilenook
