#pragma once

namespace tilenook {

// Every obstacle, with its goal and its reaction. A level's obstacles are set up in this order.
void RegisterObstacles();

void RegisterStoneChip();
void RegisterGiftBoxes();
void RegisterCrates();
void RegisterPiggyBank();
void RegisterUndeadBlocker();
void RegisterFruits();
void RegisterGoldbarCement();
void RegisterTeaCup();
void RegisterPaintBucket();
void RegisterLightBulb();
void RegisterJewelleryBox();
void RegisterCuckooClock();

}  // namespace tilenook
