"""Power-ups, their combinations, and the boosters."""

from levels import BIG, CLEAR, FAINT, SOFT
from synth import mix
from voices import bell, blip, boom, bubbles, crunch, debris, fanfare, marimba, metal, motor, pop
from voices import puff, rocket, run, sparkle, strum, thump, whistle, whoosh, wood


def created(notes):
    return (whoosh(0.2, 600, 2000) * 0.4 + run(marimba, notes, 0.05) + sparkle(3, 0.15).at(0.15)).room()


def charge(seconds):
    rise = whistle(seconds, "C4", "C6", peak=0.75) + whistle(seconds, "G4", "G6", peak=0.75) * 0.4
    return rise.flutter(18, 0.6)


def saw_strokes():
    """The blade winds up for a second, then bites along the row."""
    strokes = mix(whoosh(0.2, *((900, 1500), (1300, 750))[i % 2]).at(i * 0.19) for i in range(5))
    bite = motor(0.5, "G3", "C4", "G3") * 0.7 + debris(wood, 520, 7, 0.3) * 0.6
    return strokes.flutter(45, 0.6) + bite.at(0.92)


EFFECTS = {
    "rocket_create": (CLEAR, lambda: created("C5 G5 C6")),
    "rocket_fire": (CLEAR, rocket),
    "bomb_create": (CLEAR, lambda: thump(170) * 0.7 + created("G4 C5 E5 G5")),
    "bomb_explode": (CLEAR + 1, lambda: (boom() + crunch(900, 6, 0.3) * 0.3).room()),
    "battery_create": (CLEAR, lambda: created("C5 E5 G5 C6 E6") + charge(0.35) * 0.3),
    "battery_fire": (CLEAR, lambda: (charge(0.6) * 0.6 + sparkle(8, 0.5).at(0.4)).room()),
    "battery_spark": (FAINT, lambda: blip(0.14, "G6", "G5").flutter(50, 0.5)),
    "battery_hit": (FAINT + 2, lambda: pop("C6", 0.09) + puff(1800, 0.06) * 0.4),
    "mix_charge": (CLEAR, lambda: (charge(0.45) + whoosh(0.45, 300, 1800, peak=0.8)).room()),
    "mix_rockets": (BIG, lambda: (rocket(0.7) + rocket().at(0.09) + strum(bell, "C5 G5", 0.6) * 0.4).room()),
    "mix_rocket_bomb": (BIG, lambda: (boom() + rocket(0.8).at(0.05) + rocket().at(0.16) * 0.7).room()),
    "mix_battery": (BIG, lambda: charge(0.6) * 0.5 + fanfare("C5 D5 E5 G5 A5 C6", 0.07, "G5 E6")),
    "mix_batteries": (BIG, lambda: (boom(1.3, 70) + strum(bell, "C4 G4 E5 C6", 1.5) + sparkle(14, 1)).room(1)),
    "BombDestroying02": (BIG, lambda: (boom(1, 75) + boom().at(0.13) * 0.5 + crunch(800, 9, 0.6) * 0.3).room(0.8)),
    "booster_select": (SOFT, lambda: run(pop, "E5 A5", 0.06)),
    "booster_generate": (CLEAR, lambda: pop("C5") + created("E5 A5 C6 E6") * 0.7),
    "Hammer": (CLEAR + 1, lambda: (thump(140, 0.28) + wood("C4", 0.2) + puff(1200, 0.06) * 0.6).room()),
    "saw": (CLEAR, saw_strokes),
    "scraper": (CLEAR, lambda: whoosh(1.1, 600, 1000, 1900, peak=0.7).flutter(33, 0.6) + metal("G5").at(1) * 0.4),
    "Shuffle": (CLEAR, lambda: whoosh(1, 350, 1400, 600, 1800, 500) + run(marimba, "C5 G5 D5 A5 E5 C6 G5 D6 C6", 0.09) * 0.4),
    "extra_moves": (CLEAR, lambda: (run(pop, "C5 D5 E5 G5 A5", 0.08) + bell("C6").at(0.4)).room()),
}
