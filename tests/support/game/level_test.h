#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/field/slot.h"
#include "board/session/session_info.h"
#include "support/game/game_test.h"

namespace tilenook {

// Plays a small fixed board in the real match-3 scene:
//
//   Play(R"(goal Crate all
//           grid
//           g b CR2
//           r r CR)");
//   Tap(0, 0);
//   EXPECT_EQ(Board(), "_ _ Crate:2 / g b _");
class LevelTest : public GameTest {
 protected:
  // Starts a level in the format of docs/levels.md and waits for its first move. Unless the text says
  // otherwise it has the tap rule, 20 moves, 6 colours, no generators and a goal that is out of reach.
  // A board without a move is shuffled or lost, so leave a spare pair somewhere.
  void Play(std::string_view source);
  // The level file that such a text compiles to.
  std::string Compile(std::string_view source) const;

  // Both go on until the rule waits for the next move, or the level has been won or lost.
  void Tap(int x, int y);
  void Swap(int2 from, int2 to);
  void Settle();

  // The rows from the top, separated by " / ". A plain chip is the letter of its colour as the grid has it,
  // any other content its template's name with ":" and its layers where it has some; a block follows after
  // "+". Modifiers are left out.
  static std::string Board();
  static Slot& At(int x, int y) { return *Ref(Slot::HasSlot(x, y)); }
  static SessionInfo& Level() { return *SessionInfo::current; }
  static int Moves() { return Level().GetMovesCount(); }
  // The amounts that the goals still need.
  std::vector<int> Goals() { return Do("state")["goals"]; }

  // Change these before Play.
  std::string record = "{}";  // merged over the returning player's
  std::string extraLegend;    // lines for templates that the test registers in `options.configure`
};

}  // namespace tilenook
