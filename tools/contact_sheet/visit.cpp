/*
 * Gives the tours their steps: bring a save to a chosen state, enter the hub or a level, tap,
 * wait, and take pictures. Return should come first, as it prepares the save that EnterHub and
 * EnterLevel start from. Most steps end in Settle, which waits, has the lookout check the screen
 * and then calls Shoot if a picture was named. Shoot also writes a line to the list, from which
 * the page is made later.
 */
#include "contact_sheet/visit.h"

#include <fmt/format.h>

#include <stdexcept>

#include "decor/decor_manager.h"
#include "decor/decor_scene_controller.h"
#include "drive/commands.h"
#include "drive/objects.h"
#include "engine/core/strings.h"
#include "engine/storage/json_io.h"
#include "frame/core.h"
#include "frame/save/save_manager.h"
#include "player/furnishing.h"
#include "player/player.h"
#include "ui/windows/window_controller.h"
#include "ui/windows/window_manager.h"

namespace tilenook {
namespace {

constexpr double kSettleSeconds = 2;
constexpr double kPatience = 30;

}  // namespace

// The list is kept by reference and must outlive the visit. An empty stem means that nothing is
// drawn.
Visit::Visit(DriverOptions options, std::string stem, std::ostream& list)
    : driver(std::move(options)), stem(std::move(stem)), list(list) {}

void Visit::Return(int wins, int room, int piecesMissing) {
  Player(driver).PlayUntil([] { return !FindObjects("accept").empty() || !FindObjects("play").empty(); });
  ListRooms(driver);
  // Seeded with the wins, so the furniture is chosen alike on all screens.
  Random taste(wins);
  PrivateData& own = SaveManager::privateData();
  for (int index = 0; index <= room; ++index) {
    MoveIntoRoom(driver, index);
    // Rooms before the last are bought complete. Return(22, 0, 5) leaves five categories of room 0
    // open.
    BuyFurniture(taste, Decor().GetTotalCategoryInRoom(index) - (index == room ? piecesMissing : 0));
    std::vector<bool>& claimed = own.prestigeRewardClaimed.at(index);
    claimed.assign(claimed.size(), index < room || piecesMissing == 0);
  }
  SaveManager::publicData().playerName = "Robin";
  SaveManager::publicData().currentLevelPlayed = wins;
  // Set after the shopping, so the pictures show these sums whatever the furniture cost.
  own.totalCoins = 1240;
  own.totalGems = 185;
  own.starBoxProgress = 1;
  for (int& count : own.currentAmulet) count = 3;
  MarkEveryDialogueShown(driver);
}

void Visit::EnterHub(bool picturesPopUps) {
  driver.Do("hub");
  const auto isOver = [] { return Player::IsHubIdle() && !DecorSceneController::Find()->isCheckingPopUp; };
  while (!isOver()) {
    // Wakes for a window as well as for the end, since a pop-up stays until it is closed below.
    if (!driver.RunUntil([&] { return isOver() || Windows().activeController; }, kPatience))
      throw std::runtime_error("The pop-ups do not end");
    if (isOver()) break;
    Settle(picturesPopUps ? std::string(LastSegment(Windows().OpenWindowPaths().back())) : "");
    CloseWindows();
  }
  Settle("");
}

void Visit::EnterLevel(int number) {
  // The save counts the levels already played, so level 25 needs 24.
  SaveManager::publicData().currentLevelPlayed = number - 1;
  // Filled up again each time, so losses earlier in a tour can't use up the lives.
  SaveManager::privateData().lives = 4;
  StartLevelAtOnce(driver);
  driver.RunUntil(Player::IsMoveDue, kPatience);
  Settle("");
}

void Visit::Shoot(const std::string& name) {
  if (!stem.empty()) driver.Do(fmt::format("shot {}{}.png", stem, name));
  // The line is written in a dry run too, so missing windows are found without drawing.
  list << name;
  if (Core::alreadyInit && Windows().activeController) list << ' ' << Windows().activeController->path;
  // This panel is not the active window, so it is looked for by its object and listed by hand.
  if (!FindObjects("EventPanel(Clone)").empty()) list << " AllScene/EventPanel";
  // Flushed at once, so the list keeps its lines if the process dies.
  list << '\n' << std::flush;
}

void Visit::Settle(const std::string& picture) {
  driver.Wait(kSettleSeconds);
  lookout.CheckScreen();
  if (!picture.empty()) Shoot(picture);
}

void Visit::Tap(const std::string& object, const std::string& picture) {
  // The quotes hold names with spaces together, such as "login bonus".
  if (driver.Do(fmt::format("tap \"{}\"", object))["tappable"] == false)
    throw std::runtime_error(object + " takes no tap");
  Settle(picture);
}

void Visit::Back() {
  driver.Do("back");
  Settle("");
}

void Visit::Await(const std::string& what, const std::string& picture) {
  driver.Do(fmt::format("until \"{}\"", what));
  Settle(picture);
}

void Visit::ShootWindow(const std::string& path, const std::any& data, const Builder& fill) {
  Node& window = Windows().ShowWindow(path, data);
  // Filled before Settle, so the wait covers the new content as well.
  if (fill) fill(window);
  Settle(std::string(LastSegment(path)));
  CloseWindows();
}

void Visit::CloseWindows() {
  Windows().CloseAllWindow();
  // The hub's buttons are brought back for the next tap. In a level there is no hub to find.
  if (DecorSceneController* hub = DecorSceneController::Find()) hub->TweenInAllUI();
  driver.Wait(1);
}

}  // namespace tilenook
