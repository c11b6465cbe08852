/*
 * Sets a heart's opacity from the player's lives on each update.
 */
#include "ui/lives/heart.h"

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "services/profile/user.h"

namespace tilenook {

void Heart::OnCreate() { GetNode().Require<Image>().color.a = 1; }

void Heart::OnUpdate() {
  if (!CurrentUser::main) return;
  CurrentUser& user = *CurrentUser::main;
  float& alpha = GetNode().Require<Image>().color.a;
  // Hearts count from 0: with 3 lives and more to refill, 0 to 2 are opaque, 3 shows the progress
  // to the next life and 4 is invisible.
  if (user.lifeSystem.IsFull() || number < user[ItemID::life]) {
    alpha = 1;
  } else {
    alpha = number == user[ItemID::life] ? user.GetLifeProgression() : 0;
  }
}

}  // namespace tilenook
