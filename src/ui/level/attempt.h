#pragma once

#include <string_view>

#include "ui/kit/kit.h"

// What the windows around an attempt at a level have in common.
namespace tilenook {

void CountLoss();
// Counts the attempt as lost and leads on: home when nothing is left to pay another with, otherwise to the
// booster offer or the retry window.
void RouteAfterGivingUp();
// In the level-testing build this is the pre-level window.
void ShowRetryWindow();

// What losing this kind of level costs: a broken heart, a broken token or a loss mark.
Image& AddLossPicture(Node& parent, const Place& place);

// Tells analytics of moves that were bought, or earned with an ad.
void LogMovesBought();
void LogMovesFromAd();

}  // namespace tilenook
