/*
 * Checks what must survive a scene change and what must end with it, together with the input
 * block, the reports of screen changes and the screenshots, which all hang on Core. A load goes
 * through a loading screen, clears the old scene's windows and delayed calls, and asks canProceed
 * before the scene is exchanged. Most results appear only after some frames, so the tests wait
 * before they look.
 */
#include "engine/audio/audio.h"
#include "engine/platform/screen.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "frame/device/device_change.h"
#include "frame/device/screenshot.h"
#include "progression/dialogue/dialogue_channels.h"
#include "support/expect_errors.h"
#include "support/game/game_test.h"
#include "ui/windows/w_info.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

using CoreTest = GameTest;

TEST_F(CoreTest, ASceneChangeClearsUpWaitsForPermissionAndDropsOtherRequests) {
  StartReturning();
  Core& core = Core::Instance();
  std::vector<std::string> steps;
  DialogueChannels::DialogueEvent.Subscribe(core, [&](const std::string& event) {
    if (event == "scene_loaded") steps.push_back(event);
  });
  // Both calls are due at the same moment, but the scene change removes the one without an id.
  // Only the one marked "global" appears in the steps.
  DelayedCall(0.1f, [&] { steps.emplace_back("local"); });
  DelayedCall(0.1f, [&] { steps.emplace_back("global"); }).SetId("global");
  Windows().ShowInfo({.message = "Hello"});
  // The reference turns false once the node is destroyed, which tells whether the old scene still
  // exists.
  const Ref<Node> oldScene = Scene::FindWithTag("GameController");

  bool allowed = false;
  // The condition reads a local variable by reference, so the test itself decides when the load
  // may go on.
  core.LoadScene(SceneID::TitleScene,
                 {.canProceed = [&] { return allowed; }, .onComplete = [&] { steps.emplace_back("first"); }});
  // Arrives while the first load is waiting and is dropped along with its callback: "second" must
  // not appear in the steps.
  core.LoadScene(SceneID::TitleScene, {.onComplete = [&] { steps.emplace_back("second"); }});
  Wait(3);
  // As long as permission is withheld the old scene stays alive behind the loading screen, but its
  // windows are closed already.
  EXPECT_TRUE(oldScene && core.loadingScreen->IsActive());
  EXPECT_TRUE(Windows().OpenWindowPaths().empty());

  allowed = true;
  Wait(1);
  EXPECT_THAT(steps, testing::ElementsAre("global", "first", "scene_loaded"));
  EXPECT_FALSE(oldScene || core.isLoadingScene || core.loadingScreen->IsActive());
  EXPECT_EQ(Audio::CurrentMusic(), "Sounds/BGM_Menu");
}

TEST_F(CoreTest, AThrowingCallbackDoesNotLockTheScenes) {
  StartReturning();
  // One error for each of the two changes below. Whether the callback throws before or after the
  // exchange, the loading state and its screen must be cleared.
  const ExpectErrors thrown(2);
  for (const SceneChange& change :
       {SceneChange{.onComplete = [] { throw std::runtime_error("late"); }},
        SceneChange{.canProceed = []() -> bool { throw std::runtime_error("early"); }}}) {
    Core::Instance().LoadScene(SceneID::TitleScene, change);
    Wait(2);
    EXPECT_FALSE(Core::Instance().isLoadingScene || Core::Instance().loadingScreen->IsActive());
  }
}

TEST_F(CoreTest, TheInputBlockOutlastsASceneChangeAndSparesOpenedObjects) {
  StartReturning();
  Core& core = Core::Instance();
  // Asks the driver for the objects anew on each call, so the answer reflects the state at that
  // moment.
  const auto isTappable = [&](const std::string& name) {
    const Json screen = Do("screen");
    return std::any_of(screen["objects"].begin(), screen["objects"].end(), [&](const Json& object) {
      return object["name"] == name && object["tappable"] == true;
    });
  };
  // Set before the load, so the block has to take hold of objects that do not exist yet.
  core.SetBlockInput(true);
  core.LoadScene(SceneID::TitleScene);
  Wait(2);
  EXPECT_FALSE(isTappable("play"));

  core.SetUnblockableObject(*Scene::Find("play"));
  Wait(0.1);
  // Blocking once more must not take away the exception made for "play".
  core.SetBlockInput(true);
  EXPECT_TRUE(isTappable("play"));
  EXPECT_FALSE(isTappable("settings"));
  core.ClearUnblockableObjects();
  EXPECT_FALSE(isTappable("play"));

  Node& canvas = *Scene::Find("UI Canvas");
  // The interface is inactive while the block ends, so its objects have to be released all the
  // same or they would stay dead once shown.
  canvas.SetActive(false);
  core.SetBlockInput(false);
  canvas.SetActive(true);
  EXPECT_TRUE(isTappable("settings")) << "though it was hidden when the block ended";
}

TEST_F(CoreTest, AnOpenedObjectOutsideTheInterfaceGoesBackWhole) {
  StartReturning();
  Core& core = Core::Instance();
  const int unblockable = Layers::FromName("Unblockable");
  const int own = Layers::FromName("Test Layer");
  for (const bool clearAll : {false, true}) {
    Node& cell = Node::Create("Cell");
    Node& chip = cell.AddChild("Chip");
    // The child sits on another layer than its parent, so each node's own layer has to be
    // remembered. Restoring both from the parent would lose it.
    chip.layer = own;
    core.SetUnblockableObject(cell);
    Wait(0.1);
    EXPECT_EQ(cell.layer, unblockable);
    EXPECT_EQ(chip.layer, unblockable);
    // Both ways of ending the exception are tried, each with a fresh cell.
    if (clearAll) {
      core.ClearUnblockableObjects();
    } else {
      core.RemoveUnblockableObject(cell);
    }
    EXPECT_EQ(cell.layer, Layers::kDefault);
    EXPECT_EQ(chip.layer, own) << "or it stays tappable through every later block";
    cell.Destroy();
  }
}

TEST_F(CoreTest, EachNewScreenSizeIsReportedOnce) {
  StartReturning();
  int changes = 0;
  int resizes = 0;
  int turns = 0;
  Core::Instance().onResolutionChanged.Subscribe(Forever(), [&] { ++changes; });
  DeviceChange::OnResolutionChange.Subscribe(Forever(), [&] { ++resizes; });
  DeviceChange::OnOrientationChange.Subscribe(Forever(), [&] { ++turns; });
  Screen::SetSize(1024, 768);
  Wait(1);
  EXPECT_EQ(changes, 1);
  // The first new size is reported as a resize without a turn. Swapping width and height then
  // counts as both.
  EXPECT_EQ(std::pair(resizes, turns), std::pair(1, 0));
  Screen::SetSize(768, 1024);
  Wait(1);
  EXPECT_EQ(std::pair(resizes, turns), std::pair(2, 1));
}

TEST_F(CoreTest, AScreenshotCompletesEvenWhenItCannotBeWritten) {
  StartReturning();
  std::string name;
  Screenshot& screenshot = *Core::Instance().screenshot;
  int taken = 0;
  screenshot.ScreenshotTaken.Subscribe(Forever(), [&] { ++taken; });
  const auto take = [&] {
    // Cleared so that a name left by the earlier call cannot pass for a new one.
    name.clear();
    screenshot.TakeScreenshot([&](const std::string& fileName) { name = fileName; });
    Wait(1);
    // The test clock fixes the time except for the last digit of the seconds, which depends on how
    // long the steps before took.
    EXPECT_THAT(name, testing::MatchesRegex(R"(Screenshot 08-01-2030_10-00-0.\.jpg)"));
  };
  const std::string cache = options.home + "/cache";
  // A file of that name keeps the cache folder from being created, so the write fails. The
  // callback must still receive a name.
  Files::WriteAtomically(cache, "a file in the folder's place");
  {
    const ExpectErrors failedWrite(1);
    take();
  }
  Files::Delete(cache);
  take();
  // Decoding the file proves that a readable image of the full screen width was written.
  EXPECT_EQ(Bitmap::Decode(Files::Read(cache + "/" + name).value()).value().width, options.width);
  // The attempt that could not be written counts as taken as well.
  EXPECT_EQ(taken, 2);
  EXPECT_TRUE(screenshot.GetLastScreenshotSprite());
  screenshot.ClearLastScreenshotTextureData();
  EXPECT_FALSE(screenshot.GetLastScreenshotSprite());
}

}  // namespace
}  // namespace tilenook
