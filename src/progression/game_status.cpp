/*
 * Keeps one shared set of counts by kind, zeroed for each session.
 */
#include "progression/game_status.h"

namespace tilenook {

GameStatus& GameStatus::Instance() {
  static GameStatus instance;
  return instance;
}

void GameStatus::NewGameSession() {
  gameStatus.clear();
  for (size_t kind = 0; kind < kStatusNames.size(); ++kind) gameStatus[static_cast<Status>(kind)] = 0;
}

void GameStatus::Add(Status status, int value) {
  // The count changes before the event, so listeners that read the session counts see this
  // addition.
  gameStatus[status] += value;
  OnGameStatusAdd.Raise(status, value);
}

}  // namespace tilenook
