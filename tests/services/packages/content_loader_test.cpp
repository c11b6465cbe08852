/*
 * Runs the content loader against a loopback server or a data folder, to see which tables reach
 * the game, which are remembered and which are refused. A test publishes packages with a manifest,
 * downloads them and reads the tables, which are shared by the whole process. A further StartUp
 * shows what was stored, since it brings back remembered packages without a download. DownloadData
 * gives the number of data packages dealt with, or 0 in the cases where no usable manifest comes
 * from a server.
 */
#include "services/packages/content_loader.h"

#include <gmock/gmock.h>

#include "decor/tables/client_room_data.h"
#include "decor/tables/decor_data.h"
#include "decor/tables/prestige_reward_data.h"
#include "engine/storage/files.h"
#include "engine/storage/package_manifest.h"
#include "engine/storage/packages.h"
#include "engine/storage/preferences.h"
#include "frame/save/save_manager.h"
#include "frame/settings.h"
#include "progression/dialogue/dialogue_data.h"
#include "progression/dialogue/dialogue_event_data.h"
#include "services/localisation/phrase_table.h"
#include "services/packages/asset_bundle_manager.h"
#include "services/packages/stored_package.h"
#include "services/web/web_request_manager.h"
#include "support/expect_errors.h"
#include "support/game/content_fixture.h"

namespace tilenook {
namespace {

using testing::ElementsAre;

// The result -1 stands for a missing row and is not among the prices published here.
float PriceInRoom3() {
  const DecorRowRef row = DecorData::Instance().FindVariant(3, 0, 1);
  return row ? row->price : -1;
}

void Apply(std::vector<Package::Asset> texts) {
  ContentLoader::LoadBundleData("address", "hash", {.texts = std::move(texts)});
}

PackageRef FetchFont(bool checkOnly) {
  // The optional tells a callback that has not come yet from one that came with a null package.
  std::optional<PackageRef> delivered;
  ContentLoader::CheckAndDownloadFontAssets([&](const PackageRef& package) { delivered = package; }, {},
                                            checkOnly);
  EXPECT_TRUE(RunUntilOnline([&] { return delivered.has_value(); }));
  return delivered.value_or(nullptr);
}

TEST_F(ContentTest, DownloadedTablesApplyAtOnceAndAreThereAgainWithTheServerGone) {
  NamedBytes packages = Room3();
  packages.emplace_back(
      "dialogue_data",
      MakePackage({{"dialogue_data.json", R"([{"Text":"new"}])"},
                   {"dialogue_event_data.json", R"([{"Id":1,"DialogueStart":2,"DialogueEnd":2}])"},
                   {"dialogue_detail_data.json", R"({"room_3":true,"room_4":false})"},
                   {"en_localization_data.txt", "ok = Fine"},
                   {"xx_localization_data.txt", "ok = Xx"}}));
  packages.emplace_back(
      "rewards_data",
      MakePackage({{"notes.txt", "?"}, {"prestige_reward_data.json", R"([{"No":1,"Room":3}])"}}));
  // Room3 makes two packages, so this is the fifth, but a decor package is not data and
  // DownloadData counts four.
  packages.emplace_back("decor_3", MakePackage({}));
  Publish(packages);
  StartUp();
  EXPECT_EQ(DownloadData(), 4);
  EXPECT_EQ(SaveManager::publicData().roomUnlocked.size(), 4);
  EXPECT_EQ(SaveManager::privateData().dialogueShowed.size(), 2);

  const auto expectEverything = [] {
    EXPECT_EQ(PriceInRoom3(), 10);
    EXPECT_EQ(ClientRoomData::Instance().AllRows().size(), 4);
    EXPECT_EQ(DialogueData::Instance().AllRows().at(1)->text, "new");
    EXPECT_EQ(DialogueEventData::Instance().AllRows().at(1)->dialogueStart, 2);
    EXPECT_TRUE(DialogueEventData::Instance().IsRoomAvailable(3));
    EXPECT_FALSE(DialogueEventData::Instance().IsRoomAvailable(4));
    EXPECT_EQ(PrestigeRewardData::Instance().Rows.at(0)->room, 3);
    EXPECT_EQ(PhraseTable::GetTranslationText("ok"), "Fine");
    // A package may change the phrases of a known language but does not add a language.
    EXPECT_FALSE(PhraseTable::HasLanguage("XX"));
  };
  expectEverything();
  server.Stop();
  // Overwrites the downloaded phrase, so that "Fine" can only come back from the stored package.
  PhraseTable::Add("EN", {{"ok", "OK"}});
  StartUp();
  EXPECT_EQ(DownloadData(), 0);
  expectEverything();
}

TEST_F(ContentTest, AFailedUpdateIsCountedAndKeepsTheOldData) {
  Publish(Room3(10));
  DownloadData();
  const auto expectOldData = [] {
    // Both packages count, although decor_data_3 fails.
    EXPECT_EQ(DownloadData(), 2);
    EXPECT_EQ(PriceInRoom3(), 10);
    // The restart shows that the stored package was kept too, not just the table in memory.
    StartUp();
    EXPECT_EQ(PriceInRoom3(), 10);
  };

  Publish(Room3(20));
  // Has to come after Publish, which would serve the package again. The manifest still lists it
  // with its new hash.
  server.Serve("StandaloneLinux/decor_data_3", "", 404);
  expectOldData();

  // This time the package arrives whole, but its table is refused for the negative price. The
  // single error belongs to the download: had the package been remembered, the restart would
  // refuse it once more.
  Publish(Room3(-20));
  const ExpectErrors refusedTable(1);
  expectOldData();
}

TEST_F(ContentTest, OnlyAReadableManifestReplacesTheOldOne) {
  Publish(Room3());
  ASSERT_EQ(DownloadData(), 2);
  for (const std::string& answer : {std::string("<html>"), MakePackage({{"other.txt", "x"}})}) {
    server.Serve("StandaloneLinux/StandaloneLinux", answer);
    EXPECT_EQ(DownloadData(), 0);
    EXPECT_NE(AssetBundleManager::Instance().ManifestHash("client_data"), "");
  }
}

TEST_F(ContentTest, ARefusedManifestIsLoggedWithTheReason) {
  std::string log;
  Log::SetListener([&](LogLevel, std::string_view line) { log += std::string(line) + "\n"; });
  server.Serve(
      "StandaloneLinux/StandaloneLinux",
      MakePackage({{"assetbundlemanifest.txt", "client_data " + std::string(32, 'a') + "\n../x y\n"}}));
  EXPECT_EQ(DownloadData(), 0);
  // The listener holds a reference to log, so it is removed before log goes out of scope.
  Log::SetListener({});
  EXPECT_THAT(log, testing::HasSubstr("no readable manifest at " + server.Url() +
                                      "StandaloneLinux/StandaloneLinux: line 2 is not a plain name"));
}

// Nothing checks the manifest but the server that it comes from, while each package has its hash.
TEST_F(ContentTest, OnlyAPackageIsTakenFromAnotherServer) {
  LoopbackServer elsewhere;
  const NamedBytes packages = Room3(20);
  Publish(packages);
  elsewhere.Serve("decor_data_3", packages.back().second);
  server.Redirect("StandaloneLinux/decor_data_3", elsewhere.Url() + "decor_data_3");
  server.Serve("moved/StandaloneLinux", MakeManifest(packages));
  // The manifest may be redirected as well, but only within its own server.
  server.Redirect("StandaloneLinux/StandaloneLinux", server.Url() + "moved/StandaloneLinux");
  EXPECT_EQ(DownloadData(), 2);
  EXPECT_EQ(PriceInRoom3(), 20);

  elsewhere.Serve("StandaloneLinux", MakeManifest(Room3(30)));
  server.Redirect("StandaloneLinux/StandaloneLinux", elsewhere.Url() + "StandaloneLinux");
  EXPECT_EQ(DownloadData(), 0);
  // The manifest elsewhere was not even asked for: that redirect is not followed at all.
  EXPECT_THAT(elsewhere.Requests(),
              testing::ElementsAre(testing::Field(&LoopbackServer::Request::target, "/decor_data_3")));
}

// Rooms' pictures and the fonts may unpack to far more than data and levels; neither kind is kept beyond its
// bound.
TEST_F(ContentTest, EachKindOfPackageHasItsOwnBound) {
  struct Case {
    const char* name;
    size_t megabytes;
    bool taken;
  };
  // The sizes count unpacked bytes in steps of 1 << 20; a run of x packs into very little. So 6 MB
  // is too much for data and levels but not for decor and fonts, while 40 MB is too much for
  // client_3.
  for (const auto [name, megabytes, taken] :
       {Case{"client_data", 6, false}, Case{"weeklyevent_level_1", 6, false}, Case{"decor_3", 6, true},
        Case{"font", 6, true}, Case{"client_3", 40, false}}) {
    const std::string bytes = MakePackage({{"notes.txt", std::string(megabytes << 20, 'x')}});
    const std::string address = server.Url() + "StandaloneLinux/" + name;
    server.Serve(std::string("StandaloneLinux/") + name, bytes);
    std::optional<PackageRef> delivered;
    AssetBundleManager::Instance().DownloadBundle(address, PackageHashOf(bytes),
                                                  [&](float progress, const PackageRef& package) {
                                                    // Calls with less than 1 only report progress. The
                                                    // last one brings the outcome, which is null for a
                                                    // refused package.
                                                    if (progress == 1) delivered = package;
                                                  });
    ASSERT_TRUE(RunUntilOnline([&] { return delivered.has_value(); })) << name;
    EXPECT_EQ(*delivered != nullptr, taken) << name << ", " << megabytes << " MB";
    EXPECT_EQ(Packages::IsCached(address, PackageHashOf(bytes)), taken) << name;
  }
}

TEST_F(ContentTest, ManifestLoadsTakeTurnsAndEachGetsItsOwnResult) {
  Publish({});
  std::vector<bool> results;
  for (const char* path : {"missing", "StandaloneLinux/StandaloneLinux", "missing"}) {
    // The calls are made without waiting, with a failure on either side of the success, so a lost
    // turn or a mixed-up callback shows in the results.
    AssetBundleManager::Instance().Init(server.Url() + path, [&](bool loaded) { results.push_back(loaded); });
  }
  ASSERT_TRUE(RunUntilOnline([&] { return results.size() == 3; }));
  EXPECT_THAT(results, ElementsAre(false, true, false));
}

TEST_F(ContentTest, TheDataFolderBuildNeverAsksTheServerAndNeverHangs) {
  Publish(Room3(99));
  Ship({});
  StartUp();
  EXPECT_EQ(PriceInRoom3(), -1);

  NamedBytes packages = Room3(10);
  packages.emplace_back("lost_data", MakePackage({}));
  Ship(packages);
  // The manifest still lists lost_data, so the start has to get past a missing file and apply the
  // others.
  Files::Delete(Packages::LocalPath("lost_data"));
  StartUp();
  EXPECT_EQ(PriceInRoom3(), 10);

  bool refetched = false;
  EXPECT_EQ(DownloadData(), 0);
  ContentLoader::ReFetchAssetBundleManifest([&] { refetched = true; });
  EXPECT_TRUE(RunUntilOnline([&] { return refetched; }));
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(ContentTest, UnsoundTablesAreSkippedWholeAndNotRemembered) {
  // Among these are a file name without a room number, a row for room 4 in the file of room 3, a
  // category 2 with no category 1, a negative room, JSON that is cut short, and a dialogue that
  // starts at 2 but ends at 1.
  const std::vector<Package::Asset> unsound = {
      {"decor_data_x", DecorTable(3, 1)},
      {"decor_data_3", "[]"},
      {"decor_data_3", DecorTable(4, 1)},
      {"decor_data_1000000", DecorTable(1000000, 1)},
      {"decor_data_3", R"([{"RoomIdx":3,"VariantIdx":31}])"},
      {"decor_data_3", R"([{"RoomIdx":3,"VariantIdx":1},{"RoomIdx":3,"CategoryIdx":2,"VariantIdx":1}])"},
      {"decor_data_3", R"([{"RoomIdx":3},{"RoomIdx":3,"CategoryIdx":1,"VariantIdx":1}])"},
      {"client_data", RoomRows({3, -2})},
      {"client_data", R"({"RoomIdx":3})"},
      {"prestige_reward_data", R"([{"No":0}])"},
      {"dialogue_data", R"([{"Text":)"},
      {"dialogue_event_data", R"([{"Id":2,"DialogueStart":1,"DialogueEnd":1}])"},
      {"dialogue_event_data", R"([{"Id":1,"DialogueStart":2,"DialogueEnd":1}])"},
  };
  StartUp();
  const Json before = Preferences::All();
  for (const Package::Asset& table : unsound) {
    SCOPED_TRACE(table.name + table.bytes);
    const ExpectErrors errors(1);
    // Cleared each time, so that the answer below can only come from the second asset of this
    // round.
    DialogueEventData::Instance().AvailableDialogueRoom.clear();
    Apply({table, {"dialogue_detail_data", R"({"room_3":true})"}});
    EXPECT_TRUE(DialogueEventData::Instance().IsRoomAvailable(3)) << "the next asset must still be applied";
    // A package with a refused table is not remembered, even though its other table was applied.
    EXPECT_EQ(Preferences::All(), before);
  }
  EXPECT_EQ(DecorData::Instance().Data.size(), 3);
  EXPECT_EQ(PrestigeRewardData::Instance().Rows.at(0)->no, 1);
}

TEST_F(ContentTest, RoomFilesMergeByRoomOnceTwoHaveCome) {
  ClientRoomData& rooms = ClientRoomData::Instance();
  rooms.ExtensionRows = ClientRoomData::Parse(RoomRows({3, 4}, "Old"));
  const ClientRoomRowRef held = rooms.Find(4);

  // One file alone is held back, so the two old rows stay until a second file arrives.
  Apply({{"seasonal_client_data", RoomRows({9}, "Seasonal")}});
  EXPECT_EQ(rooms.ExtensionRows.size(), 2);
  Apply({{"client_data", RoomRows({4, 5})}});

  std::vector<std::string> merged;
  for (const auto& row : rooms.ExtensionRows) merged.push_back(std::to_string(row->roomIdx) + row->roomType);
  // Room 4 is replaced in its place, and new rooms follow in the order in which their files came.
  EXPECT_THAT(merged, ElementsAre("3Old", "4Regular", "9Seasonal", "5Regular"));
  // The merge puts in a new row instead of changing the old one, so a reference held across it
  // still reads the same.
  EXPECT_EQ(held->roomType, "Old");
  EXPECT_TRUE(rooms.CheckSeasonalRoom(9));
  EXPECT_FALSE(rooms.CheckSeasonalRoom(77));
  EXPECT_TRUE(rooms.isSeasonalRoom);
}

TEST_F(ContentTest, AStoredAddressCountsOnlyOnTheServerOrInTheDataFolder) {
  Settings::contentServer = "https://content.test/game/";
  // An address under the content server is used as it stands, unless .. leads out of the folder. A
  // bare path is cut down to its last part, which is looked for in the data folder, so /etc/passwd
  // becomes passwd there. Other schemes and hosts give an empty address.
  const NamedBytes cases = {
      {"https://content.test/game/StandaloneLinuxTest/font",
       "https://content.test/game/StandaloneLinuxTest/font"},
      {"https://content.test/game/../other/font", ""},
      {"https://content.test.evil.test/game/font", ""},
      {"file:///etc/passwd", ""},
      {"/etc/passwd", Packages::LocalPath("passwd")},
      {"/old/AssetBundles/..", ""},
  };
  for (const auto& [stored, used] : cases) {
    Preferences::SetString("font", stored);
    EXPECT_EQ(StoredPackage("font").Address(), used) << stored;
  }
}

TEST_F(ContentTest, TheTestWordInANameChoosesTheTestFolder) {
  Settings::testWord = "word";
  for (const auto& [name, folder] :
       {std::pair{"a_word_b", "StandaloneLinuxTest/"}, {"Word", "StandaloneLinux/"}}) {
    SaveManager::publicData().playerName = name;
    EXPECT_EQ(WebRequestManager::GetAssetBundleDownloadUriVPS("font"), server.Url() + folder + "font");
  }
  Settings::contentServer = "";
  EXPECT_EQ(DownloadData(), 0);
}

TEST_F(ContentTest, FontsAreFetchedOnRequestThenKeptUpToDate) {
  Publish({{"font", MakePackage({{"a.otf", "1"}})}});
  EXPECT_FALSE(FetchFont(false)) << "the first request only asks for the manifest";
  ASSERT_TRUE(RunUntilOnline([] { return AssetBundleManager::Instance().Manifest(); }));
  // With checkOnly, a font that was never fetched is not downloaded.
  EXPECT_FALSE(FetchFont(true));
  ASSERT_TRUE(FetchFont(false));

  Settings::extensionFontLoaded = true;
  EXPECT_FALSE(FetchFont(true));
  Publish({{"font", MakePackage({{"a.otf", "2"}})}});
  // Brings in the new manifest, whose changed hash tells the check that the font is out of date.
  DownloadData();
  ASSERT_TRUE(FetchFont(true));

  server.Stop();
  // With no font loaded, even a mere check delivers the stored package, here the second one,
  // without the server.
  Settings::extensionFontLoaded = false;
  const PackageRef offline = FetchFont(true);
  ASSERT_TRUE(offline);
  EXPECT_EQ(offline->fonts.at(0).bytes, "2");
}

}  // namespace
}  // namespace tilenook
