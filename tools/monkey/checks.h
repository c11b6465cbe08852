#pragma once

namespace tilenook {

class Driver;

// Throws for a balance below zero, a dim without a window, or a hub whose play button does not come back.
// More random input might well hide these again.
void RequireSoundAtRest(Driver& driver);

// From wherever the game stands, plays on until another level has begun and taken a move. Throws when the
// player is stranded.
void FindWayIntoLevel(Driver& driver);

}  // namespace tilenook
