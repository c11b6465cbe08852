/*
 * Supplies the help line, picture and phrase key shown for the game's obstacles. Columns() ties
 * four column names to the row's fields, and the constructor adds the rows as bare text cells in
 * that same order. Nothing is computed here, so ids, sprites and keys have to be spelled exactly
 * as the rest of the game spells them.
 */
#include "services/tables/game_helper_data.h"

namespace tilenook {

std::vector<Column> GameHelperDataRow::Columns() {
  // All four fields are strings, so two swapped cells would still compile and load as text. Moving
  // a pair here means moving that cell in all 41 rows.
  return {{"Id", &id}, {"Sprite", &sprite}, {"Description", &description}, {"Key", &key}};
}

// A key is the id in lower case with "_helper" after it, as BigCactus gives bigcactus_helper;
// row31 is the one exception.
GameHelperData::GameHelperData() {
  // clang-format off
  Add("row1", {"BigCactus", "big_cactus",
      "To collect decorative BIG CACTUS such as this one, bring it to the bottom!", "bigcactus_helper"});
  // The sprite does not follow from the id by a rule: BigCactus has big_cactus, but Cactus has
  // small_cactus. That is why each row spells it out.
  Add("row2", {"Cactus", "small_cactus", "To collect decorative CACTUS such as this one, bring it to the bottom!",
      "cactus_helper"});
  Add("row3", {"Crate", "crate_1", "Tap tiles around a CRATE to break it!", "crate_helper"});
  Add("row4", {"Toaster", "toaster", "Tap tiles around a TOASTER to collect Toast! Yum!", "toaster_helper"});
  // The text speaks of a colour match in general, while the sprite is that of a single colour,
  // red. Row8 does the same.
  Add("row5", {"ColorCrate", "red_crate", "Make a color match next to a COLORED CRATE to collect it!",
      "colorcrate_helper"});
  Add("row6", {"IronCrate", "iron_crate", "You can only remove a IRON CRATE with a Drill or Bomb!",
      "ironcrate_helper"});
  Add("row7", {"GiftBox", "gift_box", "Tap tiles next to a GIFT BOX to collect it", "giftbox_helper"});
  Add("row8", {"ColorGiftBox", "red_gift_box", "Make a color match next to a COLORED GIFTBOX to collect it!",
      "colorgiftbox_helper"});
  Add("row9", {"LightBulb", "light_bulb_on", "Make 2 matches around a LIGHT BULB to collect it!",
      "lightbulb_helper"});
  Add("row10", {"PiggyBank", "piggy_bank", "You can only remove a PIGGYBANK with a Drill or Bomb!",
      "piggybank_helper"});
  Add("row11", {"GiantPiggyBank", "giant_piggy_bank_3",
      "Hit GIANT PIGGYBANK with a Drill or Bomb 3 times to remove it!", "giantpiggybank_helper"});
  Add("row12", {"Foam", "foam_tile", "Tap tiles around FOAM before it spreads!", "foam_helper"});
  Add("row13", {"Cup", "cup", "Tap tiles around CUPS to knock them down!", "cup_helper"});
  Add("row14", {"Vase", "white_vase", "Tap tiles around a VASE to paint it and then make a color match!",
      "vase_helper"});
  Add("row15", {"Bubble", "bubble", "Tap tiles in BUBBLE to collect them", "bubble_helper"});
  Add("row16", {"Cage", "cage", "Tap tiles around a CAGE to break it!", "cage_helper"});
  // The id and the key say "jewellery" but the sprite says "jewelry"; evening out the spelling
  // would change a name that is looked up.
  Add("row17", {"JewelleryBox", "jewelry_box_1", "Hit JEWELLERY BOX 2 times in a row to remove it!",
      "jewellerybox_helper"});
  Add("row18", {"LavaLamp", "lava_lamp_icon", "Make a color match for each LAVA LAMP to remove it!",
      "lavalamp_helper"});
  Add("row19", {"VacuumCleaner", "vacuum_cleaner_red", "Tap same color tiles to activate VACUUM CLEANER!",
      "vacuumcleaner_helper"});
  Add("row20", {"CoinSafe", "coin_safe_icon", "Hit COIN SAFE when it is open to collect its coin!",
      "coinsafe_helper"});
  // Numbers such as this 9 are only words in the sentence. No field holds them, so a change to the
  // obstacle's rule has to be repeated in the text.
  Add("row21", {"Sponge", "sponge", "Hit SPONGE to generate 9 Bubbles!", "sponge_helper"});
  Add("row22", {"PaintBucket", "paint_bucket", "Hit PAINT BUCKET to open it up!", "paintbucket_helper"});
  Add("row23", {"Pineapple", "pineapple_3", "Hit PINEAPPLE 3 times to break it open!", "pineapple_helper"});
  Add("row24", {"BubbleShooter", "bubble_shooter_icon", "Tap tiles around a BUBBLE SHOOTER to generate bubbles!",
      "bubbleshooter_helper"});
  Add("row25", {"SantaClausBag", "santa_claus_bag", "Tap tiles around a SANTA CLAUS BAG to generate gift boxes!",
      "santaclausbag_helper"});
  Add("row26", {"CuckooClock", "cuckoo_clock", "Hit CUCKOO CLOCK 2 times in a row to remove it!",
      "cuckooclock_helper"});
  // The number that ends a sprite name is not the hit count: goldbar_cement_3 goes with 4 hits,
  // while pineapple_3 goes with 3.
  Add("row27", {"GoldbarCement", "goldbar_cement_3", "Hit GOLDBAR CEMENT 4 times to claim the gold bar!",
      "goldbarcement_helper"});
  Add("row28", {"WoodConveyor", "wood_conveyor", "Hit all bolts in WOOD CONVEYOR to destroy it!",
      "woodconveyor_helper"});
  Add("row29", {"ConcreteMixer", "concrete_mixer", "Tap tiles around a CONCRETE MIXER to generate cement blocks!",
      "concretemixer_helper"});
  Add("row30", {"PaperLantern", "paper_lantern", "Tap same color tiles around a PAPER LANTERN to destroy it!",
      "paperlantern_helper"});
  // The key is treasurebox_helper although the id is TreasureChest, so building the key from the
  // id would miss this row.
  Add("row31", {"TreasureChest", "treasure_chest_3", "Hit TREASURE BOX 3 times to unlock bombs inside!",
      "treasurebox_helper"});
  Add("row32", {"Wallpaper", "wallpaper_tile", "Make 5 matches next to WALLPAPER to destroy all that linked to it",
      "wallpaper_helper"});
  Add("row33", {"Balloon", "balloon", "Collect BALLOON by bringing it to the bottom", "balloon_helper"});
  Add("row34", {"Durian", "durian_full", "Crack DURIAN with Rocket or Bomb and tap tiles around to destroy it!",
      "durian_helper"});
  Add("row35", {"TeaCup", "tea_cup", "Open up the BOX and destroy the TEACUP by making a match around it",
      "teacup_helper"});
  Add("row36", {"BoltNut", "bolt_nut_preview", "Make 4 matches around a BOLT & NUT to collect it!",
      "boltnut_helper"});
  Add("row37", {"Sand", "sand_target_counter", "Make a match around SAND to remove it!", "sand_helper"});
  Add("row38", {"Fireworks", "fireworks_closed", "Hit the BOX to open and then launch FIREWORKS!",
      "fireworks_helper"});
  Add("row39", {"TeddyBear", "teddy_bear", "Make a color match around GIFTBOX to destroy the TEDDYBEAR in it!",
      "teddybear_helper"});
  // The word in capitals is for the player and need not match the id: ChainLink is called CHAIN
  // here, and BoltNut is BOLT & NUT in row36.
  Add("row40", {"ChainLink", "chain_link_slot", "You can only destroy CHAIN with Drill or Bomb!",
      "chainlink_helper"});
  Add("row41", {"CleaningBucket", "cleaning_bucket", "Hit CLEANING BUCKET 5 times to remove it!",
      "cleaningbucket_helper"});
  // clang-format on
}

}  // namespace tilenook
