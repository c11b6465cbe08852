/*
 * Asks the game's core objects single questions after a normal start: player status,
 * configuration, downloads, packages, online managers and a countdown bar. Most tests change the
 * live save or settings in place and call again, so the order of the lines matters. Where an
 * answer arrives by callback, the test also checks whether it came at once or on a later frame.
 */
#include "decor/decor_progress.h"
#include "engine/platform/device.h"
#include "frame/features_manager.h"
#include "frame/game_config.h"
#include "frame/settings.h"
#include "frame/testing/testing_manager.h"
#include "frame/utilities/display.h"
#include "services/localisation/phrase_table.h"
#include "services/packages/asset_bundle_manager.h"
#include "services/packages/content_loader.h"
#include "support/game/game_test.h"
#include "ui/widgets/timer_manager.h"

namespace tilenook {
namespace {

using CoreQueries = GameTest;

TEST_F(CoreQueries, APassLastsThirtyWholeDaysAndASecondRoomEndsTheSpenderStatus) {
  StartReturning();
  const Core& core = Core::Instance();
  auto& purchases = SaveManager::privateData().purchasedIAPs;
  // The two pass dates lie on either side of the limit: bought on 8 December it has lapsed, a day
  // later it still counts. The newer purchase of something else makes nobody premium.
  purchases = {{"monthly_pass", DateTime(2029, 12, 8)}, {"other", DateTime(2030, 1, 8)}};
  EXPECT_FALSE(core.IsPremiumUser());
  purchases[0].purchaseDate = DateTime(2029, 12, 9);
  EXPECT_TRUE(core.IsPremiumUser());

  EXPECT_TRUE(core.IsSpenderBaseOnStatus());
  // Without money spent, the status lasts until the second room, index 1, is unlocked; any
  // spending brings it back.
  SaveManager::publicData().roomUnlocked[1] = true;
  EXPECT_FALSE(core.IsSpenderBaseOnStatus());
  SaveManager::privateData().moneySpent = 1;
  EXPECT_TRUE(core.IsSpenderBaseOnStatus());

  // The call is wrapped in a lambda because the matcher has to run it to catch the exception.
  EXPECT_THAT([&] { core.featuresManager->IsUnlocked(FeaturesID::SendMagnifier); },
              testing::ThrowsMessage<std::out_of_range>(testing::EndsWith("Feature: SendMagnifier")));
  EXPECT_THAT(
      [&] { core.featuresManager->GetFeatureName(FeaturesID::Cat); },
      testing::ThrowsMessage<std::out_of_range>(testing::StrEq("Feature name not found! Feature: Cat")));
  PhraseTable::Add("EN", {{"feature_desc_2", "Storage opens later"}});
  EXPECT_EQ(core.featuresManager->GetLockedDescription(FeaturesID::Storage), "Storage opens later");
}

TEST_F(CoreQueries, TheSessionConfigurationIsTheBuiltInOneUnlessTheServerSentOne) {
  StartReturning();
  Do("hub");
  GameConfig& config = *Core::Instance().gameConfig;
  EXPECT_TRUE(config.GetSessionConfig().enableVisitDecor);
  EXPECT_EQ(config.GetSessionConfig().minDecorToSubmit, 4);
  EXPECT_TRUE(Settings::enableVisitDecor);
  // GetSessionConfig looks for the remote configuration on each call, so it takes effect without a
  // restart.
  config.remoteSessionConfig = SessionConfig{.enableVisitDecor = false, .minDecorToSubmit = 9};
  EXPECT_EQ(config.GetSessionConfig().minDecorToSubmit, 9);

  EXPECT_FALSE(TestingManager::IsTestingScene());
  const Core& core = Core::Instance();
  EXPECT_EQ(core.desktopMode, !Device::IsHandheld());
  EXPECT_EQ(Settings::enableFreeDecor, Settings::targetPlatform != TargetPlatform::Amazon);
  EXPECT_TRUE(core.overlayCanvasParent && core.topLayerCanvas && core.globalLogHandler);
}

TEST_F(CoreQueries, OnlyTheRoomsOwnMissingImagesAreToBeDownloaded) {
  StartReturning(
      R"({"private": {"db": [{"a": "1-1_x", "j": 2, "k": true}, {"a": "2-1_x", "j": 0, "k": true}]}})");
  // False marks a file still to be fetched. "done" drops out for that reason and "2-1_image"
  // because its record belongs elsewhere, while "icons" has no record in the save and is still
  // listed.
  SaveManager::playerData().freeDecorDownloadIdDict = {
      {"1-1_image", false}, {"2-1_image", false}, {"icons", false}, {"done", true}};
  EXPECT_THAT(Utilities::FreeDecorAssetCanDownload(2), testing::ElementsAre("1-1_image", "icons"));
}

TEST_F(CoreQueries, APackageThatIsOnlyCachedReportsItsName) {
  StartReturning();
  std::string name;
  AssetBundleManager::Instance().CacheBundle(GetBundleLocalPath("decor_3"), "",
                                             [&](float, const std::string& reported) { name = reported; });
  // The callback writes to `name` on some later frame, so frames are run until it matches or the
  // limit of 20 is hit.
  EXPECT_TRUE(driver->RunUntil([&] { return name == "decor_3"; }, 20));
}

TEST_F(CoreQueries, APackagesSpritesAreHandedOverOnALaterFrame) {
  StartReturning();
  size_t count = 0;
  const auto package = std::make_shared<Package>(Package{.sprites = {Core::Instance().Icon("gem")}});
  Core::Instance().StartRoutine(ContentLoader::LoadSpriteAssetFromBundle(
      package, [&](const auto&, const auto& sprites) { count = sprites.size(); }));
  // The callback must not run inside StartRoutine; a caller can finish its own setup first.
  EXPECT_EQ(count, 0);
  Wait(0.1);
  EXPECT_EQ(count, 1);
}

TEST_F(CoreQueries, TheOnlineManagersCountAsReadyOnlyOnceALevelIsWon) {
  StartReturning();
  int calls = 0;
  for (const int levelsWon : {0, 1}) {
    SaveManager::publicData().currentLevelPlayed = levelsWon;
    Core::Instance().InitInternetRequiredManagers([&] { ++calls; });
    // With no level won the callback comes at once but the flag stays false. After a win the flag
    // is set immediately and the second callback arrives only on a later frame, so the count is
    // still 1 here and becomes 2 after the wait.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Core::hasInitInternetRequiredManagers, levelsWon > 0);
  }
  Wait(0.1);
  EXPECT_EQ(calls, 2);
}

TEST_F(CoreQueries, ACountdownBarInASmallWindowReddensAsItEmpties) {
  StartReturning();
  Utilities::setFullScreen(false);
  auto& timer = TimerManager::Create(*Core::Instance().overlayCanvas, {{0, 300}, {600, 60}});
  Wait(0.1);
  const Rect pixels = Utilities::RectToScreenSpace(timer.GetNode().GetRect());
  // Canvas x 0 is the middle of the screen and has to map to the middle of the small window, not
  // of the full one.
  EXPECT_NEAR(pixels.Center().x, 512, 1);
  EXPECT_LT(pixels.max.y, 300);

  const Node& fill = timer.GetNode().Child("Fill Area/Fill");
  // The spark stays hidden until the first fill is set.
  EXPECT_FALSE(fill.Child("Spark").IsActive());
  // One value for each colour band: 0.3 is still a gain, 0.1 already gold and 0.05 a loss.
  for (const auto& [left, color] :
       {std::pair{0.3f, Palette::kGain}, {0.1f, Palette::kGold}, {0.05f, Palette::kLoss}}) {
    timer.SetFill(left);
    EXPECT_EQ(fill.Require<Image>().color, color);
    EXPECT_TRUE(fill.Child("Spark").IsActive());
  }
}

}  // namespace
}  // namespace tilenook
