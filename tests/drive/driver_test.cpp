/*
 * Sends text commands to a Driver and checks both its answers and what reaches the game.
 * BuildScene sets up two red buttons and a Witness, and their clicks, pauses and quitting all go
 * into one list, so their order can be compared. Run is used where a command is expected to fail,
 * since its answer carries ok and error.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/json_io.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "support/expect_errors.h"
#include "support/pixels.h"

namespace tilenook {
namespace {

using testing::ElementsAre;

std::vector<std::string> happenings;

// Quits on the back command and notes pauses with the wall clock's time, which shows how far a
// skip has moved it.
class Witness : public Component {
  void OnUpdate() override {
    if (Input::ConsumeBack()) App::Quit();
  }
  void OnApplicationPause(bool paused) override {
    happenings.push_back((paused ? "pause " : "resume ") + WallClock::UtcNow().Format("HH:mm:ss"));
  }
  void OnApplicationQuit() override { happenings.emplace_back("quit"); }
};

void AddPanel(Node& canvas, const std::string& name, float x) {
  Node& button = canvas.AddChild(name).AddChild("Ok Button");
  button.GetRect().SetSize({250, 125}).SetAnchoredPosition({x, 250});
  button.Add<Image>().color = {1, 0, 0, 1};
  // The name is captured by value, because the parameter refers to a string that may be gone when
  // the click comes.
  button.Add<Button>().onClick.Subscribe(button, [name] { happenings.push_back(name); });
  button.AddChild("Label").Add<Text>("<color=#ffffff>Ok</color>");
}

void BuildScene() {
  Node& canvas = Node::Create("Canvas");
  canvas.Add<ScreenCanvas>("Default", 0);
  canvas.Add<Witness>();
  AddPanel(canvas, "Left", -500);
  AddPanel(canvas, "Right", 500);
}

class DriverTest : public testing::Test {
 protected:
  Driver driver{{.clock = DateTime(2030, 1, 8, 10), .start = BuildScene}};
};

TEST_F(DriverTest, TapsByPathNameOrPixelAndNotThroughACover) {
  driver.Do("tap Right/Ok Button");
  // Both panels have a button of this name; the left one was added first and gets the tap.
  driver.Do("tap Ok Button");
  driver.Do("tap 960 200");
  EXPECT_THAT(happenings, ElementsAre("Right", "Left", "Right"));

  // Added last and stretched over the canvas, the cover lies above the buttons and takes their
  // taps.
  Scene::Find("Canvas")->AddChild("Cover").Add<Image>().GetRect().Stretch();
  EXPECT_EQ(driver.Do("tap Ok Button")["tappable"], false);
  EXPECT_EQ(happenings.size(), 3);
}

TEST_F(DriverTest, TheScreenListAgreesWithTheShot) {
  Scene::Find("Right")->SetLocalScale(0);
  const Json objects = driver.Do("screen")["objects"];
  ASSERT_EQ(objects.size(), 2) << objects;
  // The canvas is shown at 0.64 of its units: 250 by 125 becomes 160 by 80, and the centre is at
  // 640 - 500 * 0.64 = 320 across and 360 - 250 * 0.64 = 200 down.
  EXPECT_EQ(objects[0]["rect"], Json({240, 160, 160, 80}));
  EXPECT_EQ(objects[0]["tappable"], true);
  EXPECT_EQ(objects[1]["text"], "Ok");

  const std::string file = Device::HomeFolder() + "/shot.png";
  driver.Do("shot " + file);
  // If the shot cannot be read, a blank bitmap of full size keeps the lookups in range and the
  // test fails on the colour.
  const Bitmap shot = Bitmap::Decode(Files::Read(file).value_or("")).value_or(Bitmap(1280, 720));
  EXPECT_EQ(shot.At(241, 161), kRed);
  EXPECT_NE(shot.At(238, 158), kRed);
}

TEST_F(DriverTest, TimePassesByWaitingOrInAPause) {
  DelayedCall(5, [] { Node::Create("Level 2"); });
  EXPECT_EQ(driver.Run("until \"Level 2\" 2")["ok"], false);
  // Skipping moves the wall clock by an hour but not the game's time, so the delayed call still
  // has 3 of its 5 seconds to go.
  driver.Do("skip 3600");
  EXPECT_EQ(Scene::Find("Level 2"), nullptr);
  driver.Do("until \"Level 2\"");
  driver.Do("back");
  EXPECT_THAT(happenings, ElementsAre("pause 10:00:02", "resume 11:00:02", "quit"));
  EXPECT_EQ(driver.Run("tap 1 1")["error"], "The game has quit");
}

TEST_F(DriverTest, BadCommandsAndLoggedErrorsFailOnlyTheirOwnAnswer) {
  for (const char* line :
       {"dance", "wait", "wait soon", "wait -1", "tap", "tap Nobody", "tap 5000 1", "drag 1 2 3"}) {
    EXPECT_EQ(driver.Run(line)["ok"], false) << line;
  }
  const ExpectErrors one(1);
  DelayedCall(0.5f, [] { throw std::runtime_error("broken"); });
  EXPECT_EQ(driver.Run("wait 1")["ok"], false);
  // The refused commands above are not counted as errors; only the exception is, and this later
  // answer succeeds again.
  EXPECT_EQ(driver.Do("state")["errors"], 1);
}

}  // namespace
}  // namespace tilenook
