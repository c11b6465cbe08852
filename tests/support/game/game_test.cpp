/*
 * Runs the game inside the test process through a Driver. Start creates the driver with a save
 * record and waits for the title; the other helpers then send it commands or open windows.
 * EarlierRun plays a previous session in a forked child, whose files stay on disk while its memory
 * is lost, so it has to come before Start.
 */
#include "support/game/game_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "support/expect_errors.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr double kStartSeconds = 60;
constexpr double kTitleAnimationSeconds = 0.6;

}  // namespace

GameTest::GameTest() {
  options.home = Device::HomeFolder();
  // A fixed date and time, so that results do not depend on the day of the run.
  options.clock = DateTime(2030, 1, 8, 10);
}

void GameTest::Start(std::string_view record) {
  options.record = record;
  driver = std::make_unique<Driver>(options);
  const auto titleIsUp = [] {
    return Scene::CurrentName() == "TitleScene" && !Core::Instance().isLoadingScene;
  };
  if (!driver->RunUntil(titleIsUp, kStartSeconds)) throw std::runtime_error("The title did not appear");
  Wait(kTitleAnimationSeconds);
}

void GameTest::StartReturning(std::string_view changes) {
  Json record = ParseJson(kReturningPlayer);
  record.merge_patch(ParseJson(changes));
  Start(PrintJson(record));
}

void GameTest::EarlierRun(const Action& play, Ending ending) {
  ASSERT_FALSE(driver) << "The game is already running in this process";
  // Output still in the buffers would be copied by the fork and printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RunGuarded(play);
    if (driver && ending == Ending::Quit) driver->Quit();
    Files::FinishWriting();  // A kill comes once the disk is quiet.
    std::fflush(nullptr);
    // Leaves without the exit handlers and static destructors copied from the parent. The parent
    // learns of failed checks and unexpected errors from this status alone.
    _exit(HasFailure() || ExpectErrors::Unexpected() > 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0) << "The earlier run failed";
}

std::vector<std::string> GameTest::Texts() {
  std::vector<std::string> texts;
  const Json screen = Do("screen");
  for (const Json& object : screen["objects"]) {
    if (object.contains("text") && object["text"].is_string() && object["text"] != "")
      texts.push_back(object["text"]);
  }
  return texts;
}

Node& GameTest::OpenWindow(const std::string& path, const std::any& data) {
  Node& window = Windows().ShowWindow(path, data);
  Do("until " + path);
  return window;
}

}  // namespace tilenook
