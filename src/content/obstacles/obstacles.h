#pragma once

namespace tilenook {

// Every obstacle, with its goal and its reaction. A level's obstacles are set up in this order.
void RegisterObstacles();

void RegisterStoneChip();
void RegisterGiftBoxes();
void RegisterCrates();
void RegisterPiggyBank();
void RegisterPaperLantern();
void RegisterVase();
void RegisterDropItems();
void RegisterBalloon();
void RegisterIngredients();
void RegisterToaster();
void RegisterConcreteMixer();
void RegisterBubble();
void RegisterSponge();
void RegisterCage();
void RegisterFoam();
void RegisterSand();
void RegisterUndeadBlocker();
void RegisterFruits();
void RegisterGoldbarCement();
void RegisterTeaCup();
void RegisterPaintBucket();
void RegisterLightBulb();
void RegisterJewelleryBox();
void RegisterCuckooClock();
void RegisterVacuumCleaner();
void RegisterLavaLamp();
void RegisterCup();
void RegisterGiantPiggyBank();
void RegisterTreasureChest();
void RegisterBoltNut();
void RegisterCoinSafe();
void RegisterWallpaper();
void RegisterWoodConveyor();
void RegisterShooters();

}  // namespace tilenook
