# Tutorials in and before levels. Those that name cells rely on the board of their level.

== Game_Tutorial: level 1
Raz happy tip: Tap two or more touching tiles of one colour to clear them!
    allow Slot_3..4x2..3; frame Slot_3..4x2..3; arrow Slot_4x3; point down
Raz tip: Lovely! Collect everything shown here to win the level...
    after chip_matched; show Goals Panel; point left
Raz happy tip: ...before your moves run out. Any left over turn into coins. Over to you!
    show Moves Panel; point left

== Game_Drill_Tutorial: level 2
Raz tip: Big groups leave a present behind. Five tiles or more make a DRILL!
    allow Slot_3..4x0..2; frame Slot_3..4x0..2; arrow Slot_4x2; point down
Raz happy tip: Tap the drill to clear its whole line!
    after generated_bomb_landing; allow Slot_3..4x0; show t:CrossGrayBomb; point down; until bomb_triggered

== Game_Bomb_Tutorial: level 3
Raz tip: Seven tiles or more make a BOMB. Go on, tap them!
    allow Slot_3..4x0..3; frame Slot_3..4x0..3; arrow Slot_4x3; point down
Raz wow tip: Tap the bomb to clear everything around it. Mind your ears!
    after generated_bomb_landing; allow Slot_3..4x0; show t:GrayBomb; point down; until bomb_triggered

== Game_Battery_Tutorial: level 5
Raz wow tip: Look at that! Nine tiles or more make a BATTERY.
    allow Slot_3..5x0..2; frame Slot_3..5x0..2; arrow Slot_4x2; point down
Raz happy tip: Tap the battery to zap every tile of its colour!
    after generated_bomb_landing; allow Slot_3..5x0; show BatteryBomb; point down; until bomb_triggered

== Game_Mix_Bomb_Tutorial: level 7
Raz thinking tip: Two power-ups side by side? Tap either one to mix them!
    allow Slot_3..4x2; frame Slot_3..4x2; arrow Slot_4x2; point down; until bomb_mix_triggered
Raz wow tip: Now that's how to clear a room! Every pair does something different.
    after bomb_triggered

== Game_Hammer_Tutorial: level 8
Raz happy tip: Every designer needs a toolbox. Here, have my lucky HAMMER!
    leaving tween_hammer; frame Hammer; at -730,-150
Raz tip: Tap the hammer to pick it up.
    after hammer_tweened; tap Hammer; point right; at -730,-150
Raz happy tip: Now tap any tile to smash it. Tools never cost a move!
    after hammer_booster_clicked; allow t:Slot; until booster_used; at -730,-150

== Game_Saw_Tutorial: level 14
Raz happy tip: You've earned another tool. Meet the SAW!
    leaving tween_saw; frame Saw; at -730,-150
Raz tip: Tap the saw to pick it up.
    after saw_tweened; tap Saw; point right; at -730,-150
Raz happy tip: Now tap a tile to cut through its whole row!
    after saw_booster_clicked; allow t:Slot; until booster_used; at -730,-150

== Game_Trawel_Tutorial: level 18
Raz happy tip: This SCRAPER has outlived six kinds of wallpaper. It's yours!
    leaving tween_scraper; frame Scraper; at -730,-150
Raz tip: Tap the scraper to pick it up.
    after scraper_tweened; tap Scraper; point right; at -730,-150
Raz happy tip: Now tap a tile to strip its whole column!
    after scraper_booster_clicked; allow t:Slot; until booster_used; at -730,-150

== Game_Shuffle_Tutorial: level 19
Raz thinking tip: When nothing looks right, move it all around. Have a SHUFFLE!
    leaving tween_shuffle; frame Shuffle; at -730,-150
Raz tip: Tap the shuffle to pick it up.
    after shuffle_tweened; tap Shuffle; point right; at -730,-150
Raz happy tip: Now tap anywhere on the board for a fresh start!
    after shuffle_booster_clicked; allow t:Slot; until booster_used; at -730,-150

== DoubleDrill_Tutorial: window, from level 16
Raz happy tip: Fancy a head start? Pick this to begin a level with two DRILLS!
    show Booster Double Drill; point down; above; at -730,-150

== DoubleBomb_Tutorial: window, from level 22
Raz happy tip: Pick this to begin with two BOMBS. Best not tell the neighbours.
    show Booster Double Bomb; point down; above; at -730,-150

== DoubleBattery_Tutorial: window, from level 28
Raz wow tip: Two BATTERIES from the very first move! Save these for a hard level.
    show Booster Double Battery; point down; above; at -730,-150

== DailyLogin_Tutorial: window
Raz happy tip: There's a gift under every card. Pick one, and come back tomorrow for another!
    show Card 2; point up; above; at -730,-150

== Game_Blocker_Gift_Box_Tutorial: level 11
Raz happy tip: Presents! Clear tiles next to a GIFT BOX to unwrap it.
    frame GiftBox

== Game_Blocker_Crate_Tutorial: level 13
Raz tip: Moving day leaves CRATES everywhere. Clear tiles next to them to break them up.
    frame Crate

== Game_Blocker_Cactus_Tutorial: level 17
Raz thinking tip: Never grab a CACTUS. Clear the tiles under it and let it drop to the bottom.
    frame Cactus

== Game_Blocker_Bubble_Tutorial: level 21
Raz happy tip: BUBBLES! Clear the tile inside one to pop it.
    frame Bubble

== Game_Blocker_LayeredCrate_Tutorial: level 25
Raz worried tip: Someone packed these CRATES very well. Each hit takes off just one layer.
    frame Crate

== Game_Blocker_ColoredGiftbox_Tutorial: level 30
Raz thinking tip: Fussy presents! Only tiles of their own colour will open these GIFT BOXES.
    frame ColorGiftBox

== Game_Cage: level 34
Raz worried tip: Those poor tiles are locked in! Clear tiles next to a CAGE to break it.
    frame Cage

== Game_Blocker_Toaster_Tutorial: level 39
Raz happy tip: Breakfast time! Clear tiles next to a TOASTER and out pops a slice.
    frame Toaster

== Game_Blocker_Piggybank_Tutorial: level 43
Raz thinking tip: A PIGGY BANK won't crack for ordinary tiles. Hit it with a power-up!
    frame PiggyBank

== Game_Blocker_LightBulb_Tutorial: level 48
Raz wow tip: I've had an idea! Clear tiles next to a LIGHT BULB twice to collect it.
    frame LightBulb

== Game_Blocker_ColoredCrate_Tutorial: level 52
Raz tip: These CRATES are colour-coded. Break each with tiles of its own colour.
    frame ColorCrate

== Game_Blocker_Foam_Tutorial: level 57
Raz worried tip: Too much soap! Clear tiles next to the FOAM on every move, or it will spread.
    frame Foam

== Game_Blocker_Cups_Tutorial: level 62
Raz happy tip: Each tile you clear next to the CUPS knocks one down. Big groups work best!
    frame Cup

== Game_Blocker_Vase_Tutorial: level 67
Raz thinking tip: Clear tiles next to a VASE to paint it, then use that same colour again.
    frame Vase
