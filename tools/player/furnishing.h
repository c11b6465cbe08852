#pragma once

#include "engine/core/random.h"

// Short cuts that write rooms straight into the record of a player who is on the title.

namespace tilenook {

class Driver;

// Comes first.
void ListRooms(Driver& driver);
// Downloads and unlocks the room, and makes it the current one.
void MoveIntoRoom(Driver& driver, int room);
// In the current room, in an order that the shop allows.
void BuyFurniture(Random& random, int pieces);

}  // namespace tilenook
