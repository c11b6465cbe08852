#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace tilenook {

class Driver;
class Node;

struct Target {
  std::string path;
  Vec2 pixel;
};

// Finds things to touch, by lot, and touches them. Every input is written to the log.
class Finger {
 public:
  using Filter = std::function<bool(const Node&)>;

  Finger(Driver& driver, Random& random) : driver(driver), random(random) {}

  // Something that would react to a tap now.
  std::optional<Target> FindControl(const Filter& filter);
  // A cell of the board that nothing covers or blocks.
  std::optional<Target> FindCell();
  Target Anywhere();

  void Tap(const Target& target);
  void Drag(const Target& from, Vec2 to);
  // About as far as the next cell of a board.
  void Swipe(const Target& from);
  // A move that the board allows, mostly the best. False when the board does not wait for one.
  bool Move();
  // A command of the driver.
  void Do(const std::string& command);

 private:
  Driver& driver;
  Random& random;
};

// The path of the window on top, or nothing.
std::string TopWindow();

}  // namespace tilenook
