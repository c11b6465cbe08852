#pragma once

#include <any>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/scene/node.h"
#include "player/lookout.h"

namespace tilenook {

// One run of the game, with a camera.
class Visit {
 public:
  // Pictures go to files that begin with `stem`; without one, nothing is drawn. Each adds a line to `list`:
  // its name, and then the windows that it shows.
  Visit(DriverOptions options, std::string stem, std::ostream& list);

  // Gives a new player a past, up to a room that lacks that many pieces, and stops on the title.
  void Return(int wins, int room, int piecesMissing);
  // Pictures each pop-up when asked to, and closes it.
  void EnterHub(bool picturesPopUps = false);
  void EnterLevel(int number);

  void Shoot(const std::string& name);
  // Each of these waits for the screen to settle, and takes a picture if it is given a name for it.
  void Tap(const std::string& object, const std::string& picture = "");
  void Back();
  void Await(const std::string& what, const std::string& picture = "");
  // Opens a window, pictures it under its own name, and closes it. `fill` runs in between.
  void ShootWindow(const std::string& path, const std::any& data = {}, const Builder& fill = {});
  // Also brings back the hub's buttons.
  void CloseWindows();

  Driver driver;
  // Looks over the screen each time that it settles, whether or not it is pictured.
  Lookout lookout;

 private:
  void Settle(const std::string& picture);

  std::string stem;
  std::ostream& list;
};

struct Tour {
  std::string_view name;
  int day = 0;  // from a Monday
  void (*walk)(Visit&) = nullptr;
};

const std::vector<Tour>& Tours();

}  // namespace tilenook
