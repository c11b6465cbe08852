"""Materials that any obstacle can use, then each obstacle's own sounds."""

from levels import CLEAR, FAINT, SOFT
from voices import bell, blip, bubbles, china, coins, crunch, debris, marimba, metal, motor, pluck
from voices import pop, puff, run, sparkle, thump, whistle, whoosh, wood


def knock(voice, pitch):
    return voice(pitch) + puff(1300, 0.035) * 0.5


def smash(voice, pitch, pieces):
    """A knock, then pieces that ring around the frequency `pieces`."""
    return knock(voice, pitch) + thump() * 0.6 + debris(voice, pieces).at(0.04) * 0.5


def stone(pitch):
    return wood(pitch, 0.06) + puff(800, 0.09)


def squish(pitch):
    return blip(0.16, pitch, "G3") + whoosh(0.16, 1700, 500, peak=0.15) * 0.7 + bubbles(3, 0.12) * 0.3


def rip(seconds):
    return whoosh(seconds, 900, 2300, peak=0.6).flutter(55) + crunch(1600, 7, seconds) * 0.5


def creak(*pitches):
    return motor(0.22, *pitches) * 0.45


def ratchet(notes):
    return run(lambda note: metal(note, 0.07), notes, 0.05)


def cuckoo():
    return whistle(0.16, "G5") + whistle(0.26, "E5").at(0.17)


def oink():
    return motor(0.12, "A3", "E4", "C4") + motor(0.16, "C4", "G4", "D4").at(0.12)


MATERIALS = {
    "wood_hit": (SOFT, lambda: knock(wood, "E4") + crunch(1100, 3, 0.08) * 0.4),
    "wood_break": (SOFT + 2, lambda: smash(wood, "C4", 480) + crunch(1200) * 0.4),
    "stone_break": (SOFT + 2, lambda: smash(stone, "E4", 620) + puff(450, 0.35) * 0.6),
    "glass_hit": (SOFT, lambda: knock(china, "E6")),
}

EFFECTS = MATERIALS | {
    "giftbox_destroy": (SOFT + 2, lambda: pop("E5") + crunch(1500) * 0.6 + sparkle(3, 0.15).at(0.05)),
    "generate_giftbox": (SOFT, lambda: puff(700) * 0.7 + blip(0.22, "C4", "G5") + sparkle(4, 0.2).at(0.1)),
    "ironcrate_destroy": (CLEAR, lambda: smash(metal, "A3", 440)),
    "piggybank_hit": (SOFT, lambda: knock(china, "G5") + oink().at(0.03) * 0.6),
    "piggybank_destroy": (CLEAR, lambda: smash(china, "E5", 950) + coins(7, 0.4).at(0.1) * 0.5),
    "paperlantern_change": (FAINT, lambda: whoosh(0.2, 900, 1500) * 0.6 + marimba("A5", 0.2).at(0.08)),
    "paperlantern_destroy": (SOFT + 2, lambda: puff(600, 0.2) + crunch(1500) + bell("A5", 0.4) * 0.4),
    "pineapple_destroy": (SOFT + 2, lambda: wood("A4") * 0.7 + squish("A5")),
    "goldbarcement_break": (SOFT + 2, lambda: smash(stone, "D4", 520) + china("G6") * 0.15),
    "goldbarcement_collect": (CLEAR, lambda: stone("G4") * 0.6 + run(metal, "G5 C6", 0.08) + sparkle(4, 0.25)),
    "durian_open": (SOFT + 2, lambda: crunch(800, 5, 0.12) + wood("D4") + pop("A4").at(0.08)),
    "durian_destroy": (SOFT + 2, lambda: thump() * 0.6 + squish("D5")),
    "teacup_open": (SOFT, lambda: run(china, "A5 E6", 0.07)),
    "teacup_destroy": (SOFT + 2, lambda: smash(china, "A5", 1400) + bubbles(4, 0.2) * 0.4),
    "paintbucket_open": (SOFT, lambda: pop("E4") + metal("C5", 0.22).at(0.03) * 0.6),
    "paintbucket_destroy": (SOFT + 2, lambda: metal("E4", 0.2) * 0.6 + squish("G5") + bubbles(6, 0.3) * 0.4),
    "lightbulb_hit": (SOFT, lambda: wood("C6", 0.04) + whistle(0.2, "C5", "G5").flutter(40, 0.4) * 0.5),
    "lightbulb_destroy": (SOFT + 2, lambda: pop("G5") + debris(china, 1800, 5, 0.2) * 0.4),
    "chest_open": (SOFT, lambda: creak("G3", "E4") + run(bell, "E6 G6", 0.07).at(0.12) * 0.4),
    "chest_close": (SOFT, lambda: creak("E4", "G3") + (wood("D4") + thump(180, 0.1) * 0.6).at(0.17)),
    "jewellery_collect": (SOFT + 2, lambda: wood("G4") * 0.6 + run(china, "C6 E6 G6 C7", 0.05)),
    "cuckooclock_show": (SOFT, lambda: wood("C5") * 0.8 + cuckoo().at(0.04)),
    "cuckooclock_destroy": (CLEAR, lambda: smash(wood, "D4", 560) + whistle(0.45, "G5", "A5", "C5").flutter(16) * 0.5),
    "balloon_move": (FAINT, lambda: whistle(0.24, "E4", "G4", "D5") + whoosh(0.24, 600, 1200) * 0.4),
    "balloon_collect": (SOFT + 2, lambda: puff(1200, 0.06) + pop("C5") + run(bell, "- G5 D6", 0.06) * 0.5),
    "cactus_collect": (SOFT + 2, lambda: thump(210) * 0.6 + run(pluck, "G4 C5 G5", 0.07)),
    "ingredient_collect": (SOFT + 2, lambda: blip(0.12, "G5", "G4") + run(marimba, "- E5 A5", 0.08)),
    "vacuumcleaner_fill": (FAINT + 2, lambda: whoosh(0.18, 500, 1800, peak=0.8) + pop("A4", 0.08).at(0.15)),
    "vacuumcleaner_activate": (CLEAR, lambda: motor(1, "C3", "G3", "C4", "A3") + whoosh(1, 400, 1500, 900)),
    "lavalamp_break_lamp": (SOFT, lambda: knock(china, "D6") * 0.7 + blip(0.16, "G3", "G4").at(0.03)),
    "lavalamp_destroy": (CLEAR, lambda: smash(china, "G5", 1300) + bubbles(9, 0.5) * 0.7),
    "cupstack_hit": (SOFT, lambda: pop("D5", 0.07) + run(china, "G5 D6", 0.04) * 0.6),
    "cupstack_destroy": (CLEAR, lambda: thump() * 0.6 + debris(china, 900, 11, 0.5)),
    "treasurechest_hit": (SOFT + 2, lambda: knock(wood, "C4") + thump() * 0.5 + coins(3, 0.14).at(0.04) * 0.25),
    "treasurechest_destroy": (CLEAR, lambda: smash(wood, "A3", 420) + sparkle(7, 0.4).at(0.08)),
    "boltnut_move": (SOFT, lambda: ratchet("C5 D5 E5 G5 A5")),
    "boltnut_destroy": (SOFT + 2, lambda: ratchet("E5 G5 A5") + (pop("C5") + metal("C6") * 0.6).at(0.15)),
    "vase_paint": (SOFT, lambda: whoosh(0.2, 700, 1700) * 0.7 + china("G5", 0.35).at(0.06)),
    "vase_destroy": (SOFT + 2, lambda: smash(china, "D5", 1100)),
    "coinsafe_open": (FAINT, lambda: ratchet("G4 C5") + creak("A3", "E4").at(0.06)),
    "coinsafe_close": (FAINT, lambda: creak("E4", "A3") + metal("C4", 0.16).at(0.14)),
    "coinsafe_destroy": (CLEAR, lambda: knock(metal, "C4") + thump() * 0.6 + coins(8, 0.45).at(0.06) * 0.5),
    "concrete_shoot": (SOFT, lambda: crunch(500, 5, 0.15) * 0.7 + blip(0.2, "G3", "G4").at(0.06)),
    "toaster_pop": (SOFT, lambda: blip(0.25, "C4", "C5").flutter(30, 0.5) + bell("E6", 0.45).at(0.05) * 0.5),
    "bubble_pop": (SOFT, lambda: blip(0.07, "E5", "G6") + puff(2000, 0.025) * 0.3),
    "bubble_shoot": (SOFT, lambda: blip(0.18, "C4", "C6") + bubbles(3, 0.15).at(0.07) * 0.5),
    "generate_bubble": (SOFT + 2, lambda: squish("E5") * 0.6 + bubbles(10, 0.5)),
    "cage_break": (SOFT + 2, lambda: knock(metal, "E5") + debris(lambda pitch: metal(pitch, 0.1), 900) * 0.6),
    "foam_generate": (SOFT, lambda: whoosh(0.4, 500, 1300) * 0.6 + bubbles(8, 0.35)),
    "foam_destroy": (SOFT, lambda: puff(1900, 0.22) * 0.6 + bubbles(5, 0.14)),
    "sand_destroy": (SOFT, lambda: whoosh(0.3, 2000, 900, peak=0.12) + crunch(1700, 10, 0.22) * 0.5),
    "wallpaper_rip": (SOFT, lambda: rip(0.26)),
    "wallpaper_destroy": (SOFT + 2, lambda: rip(0.42) + whoosh(0.3, 1400, 500).at(0.28) * 0.7),
    "woodconveyor_break": (SOFT, lambda: knock(wood, "G4") + run(wood, "- D4", 0.06) + crunch(1000, 4, 0.1) * 0.5),
    "woodconveyor_destroy": (SOFT + 2, lambda: smash(wood, "G3", 360) + debris(wood, 600, 7, 0.45) * 0.4),
}
