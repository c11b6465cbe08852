#include "content/obstacles/obstacles.h"

namespace tilenook {

void RegisterObstacles() {
  RegisterStoneChip();
  RegisterGiftBoxes();
  RegisterCrates();
  RegisterPiggyBank();
  RegisterUndeadBlocker();
  RegisterFruits();
  RegisterGoldbarCement();
  RegisterTeaCup();
  RegisterPaintBucket();
  RegisterLightBulb();
  RegisterJewelleryBox();
  RegisterCuckooClock();
}

}  // namespace tilenook
