"""Chips, goals, banners and the end of a level."""

from functools import partial

from levels import BIG, CLEAR, FAINT, SOFT
from voices import SCALE, bell, blip, fanfare, horn, marimba, pluck, pop, puff, run, sparkle, strum
from voices import thump, whistle, whoosh, wood


def chip_pop(note):
    return pop(note) + marimba(note, 0.22) * 0.35 + puff(1500, 0.03) * 0.25


def star(chord):
    return (thump(200) * 0.4 + strum(bell, chord, 0.9) + sparkle(4, 0.3).at(0.08)).room()


def victory():
    tune = "G4 C5 E5 G5 - E5 A5 - G5 - D6 -"
    lead_in = run(horn, tune, 0.11) * 0.5 + run(marimba, tune, 0.11) * 0.6
    bass = run(pluck, "C3 - - C4 - - F3 - - G3 - - C3", 0.11) * 0.7
    landing = strum(horn, "C4 G4 E5", 1.1) * 0.7 + strum(bell, "G5 C6 E6", 1.6) + sparkle(10, 0.9)
    return (lead_in + bass + landing.at(1.32)).room(0.9)


def defeat():
    """A gentle sigh rather than a scolding."""
    sigh = run(lambda note: marimba(note, 0.6), "E5 D5 C5 Ab4", 0.24)
    rest = strum(pluck, "C3 G3 E4 G4", 1.4) + whistle(0.9, "G4") * 0.25
    return (sigh + strum(pluck, "F3 C4", 0.7).at(0.48) * 0.5 + rest.at(1.05)).room(0.9)


EFFECTS = {
    **{f"chip_pop_{i + 1}": (SOFT, partial(chip_pop, note)) for i, note in enumerate(SCALE[:6])},
    "chip_press": (FAINT, lambda: pop("G4", 0.07)),
    "chip_land": (FAINT - 4, lambda: thump(260, 0.06) + wood("G4", 0.04) * 0.3),
    "chip_swap": (FAINT, lambda: whoosh(0.15, 700, 1600) + blip(0.12, "G4", "E5") * 0.6),
    "chip_refused": (SOFT, lambda: blip(0.12, "E4", "D4") + blip(0.18, "D4", "A3").at(0.11)),
    "chip_hint": (FAINT - 2, lambda: run(bell, "G5 C6", 0.12).room()),
    "chip_shuffle": (SOFT, lambda: whoosh(0.6, 500, 1500, 700) + run(wood, "C5 G5 D5 A5 E5 C6 G5", 0.07)),
    "goal_preview": (CLEAR, lambda: whoosh(0.35, 400, 1600) * 0.5 + fanfare("C5 E5", 0.1, "G5 D6", 0.7).at(0.15)),
    "goal_fly": (FAINT, lambda: whoosh(0.3, 800, 2200) + whistle(0.25, "E5", "C6") * 0.3),
    "goal_complete": (CLEAR, lambda: run(bell, "G5 C6 E6", 0.07).room()),
    "star_1": (CLEAR, lambda: star("C5 G5 C6")),
    "star_2": (CLEAR, lambda: star("E5 A5 E6")),
    "star_3": (CLEAR, lambda: star("G5 C6 E6 G6")),
    "get_star": (BIG, lambda: star("C5 G5 C6 E6") + run(bell, "- - G6 C7", 0.08) * 0.35),
    "banner_1": (CLEAR, lambda: fanfare("C5 E5", 0.07, "E5 G5", 0.6)),
    "banner_2": (CLEAR, lambda: fanfare("C5 E5 G5", 0.07, "G5 C6", 0.7)),
    "banner_3": (CLEAR, lambda: fanfare("C5 E5 G5 A5 C6", 0.06, "G5 C6 E6")),
    "moves_low": (CLEAR, lambda: run(marimba, "A5 E5 - A5 E5", 0.11).room()),
    "bonus_start": (BIG, lambda: run(horn, "G4 G4 C5 E5", 0.1) * 0.5 + fanfare("G4 G4 C5 E5", 0.1, "C5 G5 C6")),
    "bonus_convert": (SOFT, lambda: blip(0.1, "C5", "C6") + bell("E6", 0.25).at(0.04) * 0.4),
    "level_complete": (BIG, victory),
    "level_failed": (CLEAR, defeat),
}
