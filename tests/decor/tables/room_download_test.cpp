/*
 * Checks how room 3's decor package and the client sprites are fetched from a test server, and
 * what is remembered when a download fails. The fixture tells two signals apart: announced counts
 * completion events, while ended counts attempts that are over, however they went. Tests put
 * packages on the server, mostly refresh the manifest with DownloadData, and then start the
 * download.
 */
#include "decor/tables/room_download.h"

#include <gmock/gmock.h>

#include "decor/tables/client_room_data.h"
#include "engine/storage/encoding.h"
#include "engine/storage/preferences.h"
#include "services/packages/stored_package.h"
#include "support/game/content_fixture.h"

namespace tilenook {
namespace {

class RoomDownloadTest : public ContentTest {
 protected:
  RoomDownloadTest() {
    RoomDownload::OnDownloadComplete.Subscribe(listener, [this](int) { ++announced; });
    // Progress reaches 1 after a failure too, so this shows that an attempt has ended and not that
    // it succeeded.
    download.DecorDataBundleDownload.Subscribe(listener,
                                               [this](int, float progress) { ended += progress == 1; });
  }

  static NamedBytes Room3With(const std::string& name, const std::string& package) {
    NamedBytes packages = Room3();
    packages.emplace_back(name, package);
    return packages;
  }

  void Download() {
    // Reset first, or an earlier attempt would satisfy the wait below at once.
    ended = 0;
    download.DownloadExtensionAsset();
    EXPECT_TRUE(RunUntilOnline([this] { return ended > 0; }));
    EXPECT_FALSE(download.IsDownloadingDecorAsset());
  }

  RoomDownload& download = RoomDownload::Of(3);
  Object listener;
  int announced = 0;
  int ended = 0;
};

TEST_F(RoomDownloadTest, OnlyASuccessIsAnnouncedAndRemembered) {
  EXPECT_TRUE(IsDecorDownloaded(2));
  Publish(Room3());
  DownloadData();
  Download();
  EXPECT_FALSE(IsDecorDownloaded(3)) << "the manifest lacks the package";

  Publish(Room3With("decor_3", MakePackage({{"a.txt", "1"}})));
  DownloadData();
  // A second request follows at once from Download; the two together must give a single
  // announcement.
  download.DownloadExtensionAsset();
  Download();
  EXPECT_TRUE(IsDecorDownloaded(3));

  Publish(Room3With("decor_3", MakePackage({{"a.txt", "2"}})));
  // The update fails on the server, so the package stored before has to stay usable and announced
  // has to stay at 1.
  server.Serve("StandaloneLinux/decor_3", "", 500);
  DownloadData();
  EXPECT_FALSE(IsDecorDownloaded(3)) << "a newer version is out";
  Download();
  EXPECT_TRUE(StoredPackage("decor", 3).IsCached());
  EXPECT_EQ(announced, 1);
}

TEST_F(RoomDownloadTest, FetchesAMissingManifestFirst) {
  // DownloadData is not called here, so the download has to get the manifest by itself.
  Ship(Room3With("decor_3", MakePackage({})));
  Download();
  EXPECT_TRUE(StoredPackage("decor", 3).IsCached());
  EXPECT_EQ(announced, 0);
}

TEST_F(RoomDownloadTest, ClientSpritesArriveWhateverBecomesOfOtherRooms) {
  const std::string onePixel =
      FromBase64(
          "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==")
          .value();
  const std::string atlas = R"({"pages":[{"file":"p.png"}],"sprites":[{"name":"client_bg_3","page":0,
      "rect":[0,0,1,1],"size":[200,100],"pivot":[0.5,0],"border":[0,0,0,0],"outline":[[0,0,0,1,1,1]]}]})";
  Publish({{"client_3", MakeZip({{"asset_list", "s.atlas"}, {"s.atlas", atlas}, {"p.png", onePixel}})},
           {"client_4", "not a package"}});
  DownloadData();

  ClientRoomData& rooms = ClientRoomData::Instance();
  rooms.ExtensionRows = ClientRoomData::Parse(RoomRows({3, 4, 5, -1}));
  int completions = 0;
  rooms.LoadExtensionAsset([&] { ++completions; });
  ASSERT_TRUE(RunUntilOnline([&] { return completions > 0; }));

  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Preferences::HasKey("client_hash_3"));
  // No hash is kept for a package that could not be read.
  EXPECT_FALSE(Preferences::HasKey("client_hash_4"));
  const SpriteRef sprite = rooms.FindClientSprite("client_bg_3");
  ASSERT_TRUE(sprite);
  // Outline points are fractions of the size with y downwards, turned into units of 100 pixels
  // around the pivot. For (0,0), x is (0 - 0.5) * 200 / 100 = -1 and y is (1 - 0) * 100 / 100 = 1.
  EXPECT_THAT(sprite->outline, testing::IsSupersetOf({Vec2(-1, 1), Vec2(-1, 0), Vec2(1, 0)}));
}

}  // namespace
}  // namespace tilenook
