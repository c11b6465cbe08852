/*
 * Plays the service windows in a running game: a gift, the notification request, consent, two
 * kinds of download and the loading placeholders. SetUp starts the game as a returning player, so
 * a test's own changes to settings or services reach a game that is already running. The tests
 * then open a window, press its buttons through driver commands, and check callbacks, texts,
 * events and saved values.
 */
#include "engine/core/frame_time.h"
#include "engine/scene/scene.h"
#include "frame/settings.h"
#include "progression/amulets_manager.h"
#include "services/feedback/loading_placeholder_manager.h"
#include "services/packages/asset_bundle_manager.h"
#include "services/windows/gdpr_ui_controller.h"
#include "services/windows/w_claim_gift.h"
#include "services/windows/w_download_bundle.h"
#include "services/windows/w_download_decor.h"
#include "support/game/analytics_log.h"
#include "support/game/game_test.h"
#include "support/loopback_server.h"
#include "support/package_maker.h"

namespace tilenook {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

class ServiceWindowsTest : public GameTest {
 protected:
  void SetUp() override { StartReturning(); }
};

TEST_F(ServiceWindowsTest, AGiftIsMergedAndGrantedOnce) {
  int completions = 0;
  // Two gifts of the same kind are merged into one item: 3 + 2 = 5 hammers.
  auto& gift =
      OpenWindow("AllScene/WClaimGift", WClaimGiftData{{"3 hammer", "2 hammer"}, "", [&] { ++completions; }})
          .Require<WClaimGift>();
  EXPECT_EQ(Scene::FindAll("Item").size(), 1);
  Do("tap claim");
  // A second claim, made directly on the window, must neither grant nor complete again. Another 5
  // hammers would make the saved count 14 instead of 9.
  gift.OnButtonClick("claim");
  EXPECT_EQ(Saved().privateData.currentAmulet[0], 9);
  EXPECT_EQ(completions, 1);

  AmuletsManager& amulets = *Core::Instance().amuletsManager;
  // Gives the count that is left: 9 - 1 = 8.
  EXPECT_EQ(amulets.DecreaseCurrentAmuletOwned(AmuletID::Hammer), 8);
  EXPECT_EQ(amulets.GetName(AmuletID::DoubleDrill), "Double Drill");
}

TEST_F(ServiceWindowsTest, TheReminderReportsItsAnswer) {
  // Attached before the window opens so that its first event is caught. ElementsAre also fails on
  // an extra event or another order.
  const AnalyticsLog& log = AnalyticsLog::Attach();
  OpenWindow("AllScene/WNotificationRequest");
  Do("tap yes");
  EXPECT_THAT(log.names, ElementsAre("Ask Enable Notification", "Confirm Enable Notification"));
}

TEST_F(ServiceWindowsTest, ConsentStopsTimeUntilItIsAccepted) {
  // Held as a Ref, which can still be tested after the screen is gone, as the last line does.
  const Ref screen = Templates::Instantiate("AllScene/Consent Screen").Require<GDPRUIController>();
  bool accepted = false;
  screen->GDPRAccept.Subscribe(Forever(), [&] { accepted = true; });
  Do("tap terms");
  // Opening the terms is not consent, so time stays stopped.
  EXPECT_EQ(Time::Scale(), 0);
  Do("tap accept");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(accepted && !screen);
}

TEST_F(ServiceWindowsTest, ARoomDownloadShowsItsProgress) {
  auto& window = OpenWindow("AllScene/WDownloadDecor").Require<WDownloadDecor>();
  std::string calls;
  // The callbacks add to one string, which checks their order and also that cancel was not called.
  window.Init(nullptr, "Attic", [&] { calls += "download "; }, [&] { calls += "cancel "; });
  window.OnDownloadComplete = [&] { calls += "complete"; };
  Do("tap download");
  EXPECT_EQ(window.CurrentDownloadProgress(), 0);
  // The percentage is cut, not rounded: 0.999 reads as 99% and not 100%.
  window.OnDecorDataBundleDownload(3, 0.999f);
  EXPECT_EQ(window.CurrentDownloadProgress(), 0.999f);
  window.OnDecorDataBundleDownload(3, 1);
  EXPECT_EQ(window.CurrentDownloadProgress(), 1);
  EXPECT_THAT(Texts(), Contains("Downloading 99%"));
  EXPECT_EQ(calls, "download complete");
}

TEST_F(ServiceWindowsTest, AdditionalContentEndsWithAMessage) {
  bool completed = false;
  // std::any keeps the exact type it is given, so the lambda is wrapped in an Action rather than
  // passed as itself.
  OpenWindow("AllScene/WDownloadBundle", Action([&] { completed = true; }));
  Do("tap download");
  Do("until AllScene/WInfo");
  EXPECT_THAT(Texts(), Contains("Additional Data Download Completed!"));
  Do("tap pos");
  EXPECT_TRUE(completed);
}

TEST_F(ServiceWindowsTest, AdditionalContentGivesUpOnAStalledPackage) {
  LoopbackServer server;
  const NamedBytes packages = {{"a_data", MakePackage({})}, {"b_data", MakePackage({})}};
  const std::string platform = AssetBundleManager::GetPlatformName();
  server.Serve(platform + "/" + platform, MakeManifest(packages));
  server.Serve(platform + "/a_data", packages[0].second);
  // The first package arrives whole and this one hangs, so the download starts normally and then
  // stops partway.
  server.Stall(platform + "/b_data");
  Settings::contentServer = server.Url();
  Settings::targetPlatform = TargetPlatform::GooglePlay;

  OpenWindow("AllScene/WDownloadBundle");
  Do("tap download");
  ASSERT_TRUE(
      driver->RunUntil([&] { return testing::Value(Texts(), Contains(EndsWith("Downloading 25%"))); }, 20));
  // One second of frames now counts as kTimeout seconds of scaled time, so the timeout comes
  // within the wait below. The scale is raised only after 25% is on screen, or the timeout could
  // come before the first package had arrived.
  Time::SetScale(WDownloadBundle::kTimeout);
  Do("until AllScene/WInfo 5");
  EXPECT_THAT(Texts(), Contains("Download Error"));
}

TEST_F(ServiceWindowsTest, PlaceholdersCoverTheirRectanglesAndAreReused) {
  LoadingPlaceholderManager& manager = *Core::Instance().loadingPlaceholderManager;
  Node& plate = *Scene::Find("Greeting");
  const std::string first = manager.SetLoading({plate.GetRect()});
  const Node& placeholder = plate.Parent()->Child(plate.SiblingIndex() + 1);
  EXPECT_EQ(placeholder.FindRect()->WorldRect(), plate.GetRect().WorldRect());

  // Stopping hides the placeholder but does not destroy it; the reference above relies on that.
  manager.StopLoading(first);
  EXPECT_FALSE(placeholder.IsActive());
  manager.SetLoading({Scene::Find("settings")->GetRect()});
  manager.StopLoading(first);
  // There is still one placeholder: the second loading took the hidden node instead of making
  // another.
  EXPECT_THAT(Scene::FindAll("Loading Placeholder"), ElementsAre(&placeholder));
}

}  // namespace
}  // namespace tilenook
