#pragma once

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "progression/status.h"

namespace tilenook {

// Counts what the player does from the start of one level to the next. Nothing here is saved.
class GameStatus {
 public:
  static GameStatus& Instance();

  // Sets every kind to 0.
  void NewGameSession();
  void Add(Status status, int value);
  // Before the first level it holds only the kinds that were added to.
  const OrderedMap<Status, int>& CurrentSessionStatus() const { return gameStatus; }

  // Raised with the value added, not the total.
  Event<Status, int> OnGameStatusAdd;

 private:
  OrderedMap<Status, int> gameStatus;
};

}  // namespace tilenook
