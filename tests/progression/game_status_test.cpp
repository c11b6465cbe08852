/*
 * Checks that additions to the shared status counter are announced one by one with their own
 * amounts, while the session's total sums them until a new session begins.
 */
#include "progression/game_status.h"

#include <gtest/gtest.h>

namespace tilenook {

TEST(GameStatus, AnnouncesAdditionsAndStartsEachLevelFromZero) {
  GameStatus& status = GameStatus::Instance();
  std::vector<int> announced;
  status.OnGameStatusAdd.Subscribe(Forever(), [&](Status, int value) { announced.push_back(value); });
  status.Add(Status::open_starbox, 1);
  status.Add(Status::open_starbox, 2);
  EXPECT_EQ(announced, (std::vector{1, 2}));
  EXPECT_EQ(status.CurrentSessionStatus(), (OrderedMap<Status, int>{{Status::open_starbox, 3}}));

  // A new session stores a zero entry per named status, not an empty map.
  status.NewGameSession();
  EXPECT_EQ(status.CurrentSessionStatus().size(), kStatusNames.size());
  EXPECT_EQ(status.CurrentSessionStatus().at(Status::open_starbox), 0);
}

}  // namespace tilenook
