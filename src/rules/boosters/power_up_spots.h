#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace tilenook {

class Slot;
enum class LevelSpendingType;

// A kind of power-up that can be put on the board.
struct PowerUpKind {
  // From "drill", "bomb" or "battery"; a drill's direction is drawn by chance. Null for any other word.
  static const PowerUpKind* Draw(std::string_view word);

  const char* content;
  const char* picture;
  LevelSpendingType headStartCounter;
  LevelSpendingType bonusCounter;
};

// The plain chips that power-ups may replace, each given out once, and the effects shown on them.
class PowerUpSpots {
 public:
  static constexpr const char* kEffectTemplate = "Effects/SpawnBoosters";
  static void BuildEffect(Node& node);

  PowerUpSpots();

  // A random one, or null when none is left.
  Slot* Take();
  // Puts a power-up on a spot that was taken.
  void Place(const PowerUpKind& kind, Slot& spot);
  // Lets a power-up sink onto a random spot; ends at once when there is none.
  Routine Drop(PowerUpKind kind);
  // Waits for the effects to play out, and removes them.
  Routine Finish();

 private:
  Node& ShowEffect(const Slot& spot);

  std::vector<Ref<Slot>> spots;
  std::vector<Ref<Node>> effects;
};

}  // namespace tilenook
