#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace tilenook {

class ISlotContent;

// What something breaks into: pieces of one shape from M3/effects.
struct Debris {
  std::string shape = "shard";  // or splinter, sliver, scrap, droplet, puff, spark
  std::vector<Color> colors;    // none stands for the colour of the content
  int count = 8;
  float size = 0.32f;
  float gravity = 20;  // with 0 they drift apart and stop

  static Debris Wood() { return {"splinter", {Color::Hex(0xeab26e), Color::Hex(0xb9773a)}, 8, 0.55f}; }
  static Debris Metal() { return {"sliver", {Color::Hex(0xdfe8f8), Color::Hex(0x93a3bd)}, 8, 0.36f}; }
  static Debris Rock() { return {"shard", {Color::Hex(0xd5d2d8), Color::Hex(0x9c9aa8)}, 9, 0.36f}; }
  static Debris Dust() { return {"puff", {Color::Hex(0xfff6e3).WithAlpha(0.8f)}, 4, 0.6f, 0}; }
  static Debris Glitter() { return {"spark", {Color(), Color::Hex(0xffd75e)}, 7, 0.45f, 0}; }
  static Debris Paper(std::vector<Color> colors) { return {"scrap", std::move(colors), 9, 0.34f, 9}; }
  static Debris Splash(std::vector<Color> colors) { return {"droplet", std::move(colors), 12, 0.22f}; }
};

// Throws the pieces from the cells that a content covers.
void Scatter(const std::vector<Debris>& debris, const ISlotContent& source);
// The same from one point of it.
void Scatter(const std::vector<Debris>& debris, const ISlotContent& source, Vec2 point, float spread = 1);

}  // namespace tilenook
