#pragma once

// The count of days on which the player came, which the login calendar rewards.
namespace tilenook {

// The count has reached the first day whose reward is not claimed.
bool IsLoginRewardDue();

// Counts today, unless it is counted already or a reward is waiting. Needs the server's time.
void CheckLoginBonus();

}  // namespace tilenook
