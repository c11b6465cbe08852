#pragma once

namespace tilenook {

// A kind of booster. The value is its position in BoosterData and in the saved counts.
enum class AmuletID { Hammer, Saw, Scraper, Shuffle, DoubleDrill, DoubleBomb, DoubleBattery };

}  // namespace tilenook
