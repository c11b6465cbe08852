/*
 * Loads asset packages from a loopback server and from the data folder, and checks what is cached,
 * what is refused and that pictures can be read again later. Load steps the loading routine by
 * hand until it ends and returns the package of the last report, which is empty if loading failed.
 * A package is known by its address together with the hash of its bytes, so many tests pair right
 * and wrong hashes. The last tests go below this, to Package::FromBytes and to the manifest that
 * lists names and hashes.
 */
#include "engine/storage/packages.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_memory.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/package_manifest.h"
#include "support/loopback_server.h"
#include "support/package_maker.h"
#include "support/pixels.h"
#include "support/temp_folder.h"

namespace tilenook {
namespace {

constexpr size_t kMostBytes = 32 << 20;

// Checks on the way that every report but the last is below 1 and without a package.
PackageRef Load(const std::string& address, const std::string& hash) {
  PackageRef result;
  int finalReports = 0;
  const Routine load =
      Packages::Load(address, hash,
                     [&](float progress, PackageRef package) {
                       // Nothing may be reported once progress has reached 1.
                       EXPECT_EQ(finalReports, 0);
                       // The last report may come without a package, which is how a failure
                       // arrives; callers check the result.
                       EXPECT_TRUE(progress == 1 || (progress >= 0 && progress < 1 && !package));
                       finalReports += progress == 1;
                       result = std::move(package);
                     },
                     {.maxBytes = kMostBytes});
  EXPECT_TRUE(RunUntilOnline([&] { return !load.Step(); }));
  EXPECT_EQ(finalReports, 1);
  return result;
}

// Two versions of one package, told apart by their hashes.
class PackagesTest : public testing::Test {
 protected:
  const std::string first = MakePackage({{"b.json", "one"}, {"font.otf", "glyphs"}, {"tables/a.txt", "two"}});
  const std::string second = MakePackage({{"b.json", "changed"}});
  const std::string firstHash = PackageHashOf(first);
  const std::string secondHash = PackageHashOf(second);
};

TEST_F(PackagesTest, EachVersionIsDownloadedOnceAndThenNeedsNoServer) {
  LoopbackServer server;
  const std::string address = server.Url() + "rooms";
  server.Serve("rooms", first);
  ASSERT_TRUE(Load(address, firstHash));
  server.Serve("rooms", second);
  ASSERT_TRUE(Load(address, secondHash));
  // From here on a load can succeed only from the cache.
  server.Stop();

  const PackageRef package = Load(address, firstHash);
  ASSERT_TRUE(package);
  EXPECT_EQ(package->name, "rooms");
  // Texts are named without folder or ending: "tables/a.txt" becomes "a".
  EXPECT_THAT(package->texts,
              testing::ElementsAre(testing::FieldsAre("b", "one"), testing::FieldsAre("a", "two")));
  EXPECT_THAT(package->fonts, testing::ElementsAre(testing::FieldsAre("font", "glyphs")));

  Packages::DropOtherVersions(address, secondHash);
  EXPECT_FALSE(Packages::IsCached(address, firstHash));
  EXPECT_TRUE(Packages::IsCached(address, secondHash));
  // The hash alone is not enough: the same version under another address does not count as cached.
  EXPECT_FALSE(Packages::IsCached(server.Url() + "other", secondHash));
}

TEST_F(PackagesTest, NothingIsKeptFromAServerThatMisbehaves) {
  LoopbackServer server;
  server.Serve("web_page", "<html>Please sign in</html>");
  // A sound package, but not the one asked for, so only the comparison of hashes can turn it down.
  server.Serve("other_version", second);
  server.Stall("half", first);
  // The stalled transfer never finishes, so the wait has to be short for the test to end soon.
  HttpTransfer::SetPatience(1);

  for (const char* name : {"missing", "web_page", "other_version", "half"}) {
    EXPECT_FALSE(Load(server.Url() + name, firstHash)) << name;
    EXPECT_FALSE(Packages::IsCached(server.Url() + name, firstHash)) << name;
  }
}

TEST_F(PackagesTest, ACachedCopyThatHasGoneBadIsDownloadedAgain) {
  LoopbackServer server;
  server.Serve("rooms", first);
  ASSERT_TRUE(Load(server.Url() + "rooms", firstHash));
  // The copy is kept in the background, and only what goes through Files waits for it.
  Files::FinishWriting();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Device::HomeFolder())) {
    // Cuts the stored files to 20 bytes, so they are still found but no longer hold the package.
    if (entry.is_regular_file()) std::filesystem::resize_file(entry.path(), 20);
  }
  EXPECT_TRUE(Load(server.Url() + "rooms", firstHash));
  // One request for the first load and one for the repair. A single request would mean that the
  // damaged copy was used.
  EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(PackagesTest, APathFollowsTheDataFolderAndLeadsNowhereElse) {
  const TempFolder folder;
  Device::SetDataFolder(folder.Path() + "/old");
  // The address is made once and used with both folders, so it has to be resolved anew at each use
  // and not hold the old path.
  const std::string address = Packages::LocalPath("rooms");
  Files::WriteAtomically(address, first);
  ASSERT_TRUE(Load(address, firstHash));

  std::filesystem::rename(folder.Path() + "/old", folder.Path() + "/new");
  Device::SetDataFolder(folder.Path() + "/new");
  EXPECT_TRUE(Packages::IsCached(address, firstHash));
  EXPECT_FALSE(Packages::IsCached(address, secondHash));
  EXPECT_TRUE(Load(address, firstHash));

  Files::WriteAtomically(folder.Path() + "/outside", second);
  // The bytes match the hash, so what is refused here is the place alone.
  EXPECT_FALSE(Load(folder.Path() + "/outside", secondHash));
}

// A package on disk keeps none of its pictures' bytes: they are read again from the file that was opened,
// even once it has been replaced.
TEST_F(PackagesTest, APackageOnDiskReadsItsPicturesAgainAsTheyWereWhenOpened) {
  const TempFolder folder;
  Device::SetDataFolder(folder.Path());
  // Builds a package with one sprite cut from a picture of a single colour, so the colour on
  // screen tells which file it was read from.
  const auto withPage = [](Pixel colour) {
    const std::string atlas = R"({"pages":[{"file":"page.png"}],"sprites":[{"name":"square","page":0,)"
                              R"("rect":[0,0,4,4],"size":[400,400],"pivot":[0.5,0.5],"border":[0,0,0,0],)"
                              R"("outline":[]}]})";
    return MakeZip(
        {{"asset_list", "s.atlas"}, {"s.atlas", atlas}, {"page.png", Bitmap(4, 4, colour).EncodePng()}});
  };
  const std::string address = Packages::LocalPath("rooms");
  const std::string red = withPage(kRed);
  Files::WriteAtomically(address, red);
  const PackageRef package = Load(address, PackageHashOf(red));
  ASSERT_TRUE(package);
  ASSERT_EQ(package->sprites.size(), 1);

  Screen::SetSize(400, 400);
  Node::Create("Camera").Add<Camera>().orthographicSize = 2;
  Node::Create("Square").Add<SpriteRenderer>().sprite = package->sprites[0];
  EXPECT_EQ(PixelAt({}), kRed);
  Files::WriteAtomically(address, withPage(kBlue));
  // Without this the square could still be drawn from the decoded red picture, and the file would
  // not be read again.
  TextureMemory::GiveBackAll();
  EXPECT_EQ(TextureMemory::DecodedCount(), 0);
  // The address now leads to the blue package, so red can come only from the file opened at the
  // start.
  EXPECT_EQ(PixelAt({}), kRed);
}

TEST(Package, RefusesHostileZips) {
  const std::string sound = MakePackage({{"a.txt", std::string(1 << 20, 'x')}});
  ASSERT_TRUE(Package::FromBytes("", sound, kMostBytes));
  // The text alone takes the whole 1048576 bytes allowed, so the list of assets beside it goes
  // over the limit.
  EXPECT_ANY_THROW(Package::FromBytes("", sound, 1 << 20)) << "it unpacks to a little more than that";
  // An entry's unpacked size stands 24 bytes into its record of the zip's directory.
  const auto withStatedSize = [&](std::string_view size) {
    // Overwrites four bytes in place, so the rest of the zip stays as it was. The views are made
    // with an explicit length, since the sizes contain zero bytes that would otherwise end the
    // text early.
    return std::string(sound).replace(sound.find("PK\1\2") + 24, 4, size.data(), 4);
  };
  std::string repeated;
  // The entry is a single byte, but listed 5000 times, so the repetition has to be refused for
  // itself and not for the size it adds up to.
  for (int i = 0; i < 5000; ++i) repeated += "a.txt\n";

  // The stated sizes are little-endian: the first claims 1 byte for an entry of 1048576, the
  // second 0xf0000000 bytes, close to 4 GB.
  const NamedBytes hostile = {
      {"cut short", sound.substr(0, sound.size() / 2)},
      {"no list", MakeZip({{"a.txt", "x"}})},
      {"lists what it lacks", MakeZip({{"asset_list", "../../etc/passwd"}})},
      {"lists one entry without end", MakeZip({{"asset_list", repeated}, {"a.txt", "x"}})},
      {"understates a size", withStatedSize({"\1\0\0\0", 4})},
      {"claims gigabytes", withStatedSize({"\0\0\0\xf0", 4})},
      {"a page that is no picture",
       MakePackage({{"s.atlas", R"({"pages":[{"file":"s.atlas"}],"sprites":[]})"}})},
  };
  for (const auto& [fault, bytes] : hostile)
    EXPECT_ANY_THROW(Package::FromBytes("", bytes, kMostBytes)) << fault;
}

TEST(PackageManifest, TakesOnlyPlainNamesWithHashes) {
  const std::string hash(32, 'a');
  const auto read = [](const std::string& text) {
    std::string fault;
    return PackageManifest::Read({.texts = {{"assetbundlemanifest", text}}}, fault);
  };
  EXPECT_EQ(read("decor_3 " + hash + "\n").value().HashOf("decor_3"), hash);
  // In turn: a path as a name, a hash one character too long, a path inside a hash of the right
  // length (3 + 29 = 32), a name without a hash, and a name listed twice.
  for (const std::string& text : {"../x " + hash, "x " + hash + "a", "x ../" + hash.substr(3),
                                  std::string("x"), "x " + hash + "\nx " + hash}) {
    EXPECT_FALSE(read(text)) << text;
  }
}

TEST(PackageManifest, EveryBuiltPackageLoadsAtItsListedVersion) {
  std::string fault;
  const auto manifest = PackageManifest::Read(*Load(Packages::LocalPath("Android"), ""), fault).value();
  EXPECT_NE(manifest.HashOf("font"), "");
  // Loading with the listed hash also catches a manifest that no longer matches the packages
  // beside it.
  for (const auto& [name, hash] : manifest.entries)
    EXPECT_TRUE(Load(Packages::LocalPath(name), hash)) << name;
}

}  // namespace
}  // namespace tilenook
