/*
 * Calls the registration function of each obstacle in one fixed sequence. That sequence carries
 * meaning, so a new call belongs at the point where its obstacle should be set up, not simply at
 * the end.
 */
#include "content/obstacles/obstacles.h"

namespace tilenook {

void RegisterObstacles() {
  RegisterStoneChip();
  RegisterGiftBoxes();
  RegisterCrates();
  RegisterPiggyBank();
  RegisterPaperLantern();
  RegisterVase();
  RegisterDropItems();
  RegisterBalloon();
  RegisterIngredients();
  RegisterToaster();
  RegisterConcreteMixer();
  RegisterBubble();
  RegisterSponge();
  RegisterCage();
  RegisterFoam();
  RegisterSand();
  RegisterUndeadBlocker();
  RegisterFruits();
  RegisterGoldbarCement();
  RegisterTeaCup();
  RegisterPaintBucket();
  RegisterLightBulb();
  RegisterJewelleryBox();
  RegisterCuckooClock();
  RegisterVacuumCleaner();
  RegisterLavaLamp();
  RegisterCup();
  RegisterGiantPiggyBank();
  RegisterTreasureChest();
  RegisterBoltNut();
  RegisterCoinSafe();
  RegisterWallpaper();
  RegisterWoodConveyor();
  RegisterShooters();
}

}  // namespace tilenook
