"""Buttons, windows, balances, rewards, the story and decorating."""

from levels import BIG, CLEAR, FAINT, SOFT
from voices import bell, blip, china, coins, crunch, fanfare, horn, marimba, motor, pluck, pop, puff
from voices import run, sparkle, strum, thump, whistle, whoosh, wood


def harp(notes, step):
    return run(lambda note: pluck(note, 0.8), notes, step)


def transformation():
    sweep = harp("C4 E4 G4 A4 C5 D5 E5 G5 A5 C6 D6 E6", 0.065) * 0.5 + whoosh(1, 400, 2400) * 0.2
    glow = strum(bell, "C5 G5 D6 E6", 1.7) + strum(horn, "C4 G4 E5", 1.5) * 0.35
    return (sweep + (glow + sparkle(16, 1.3)).at(0.8)).room(1.1, 0.3)


def chest_opening():
    lid = wood("C4") + motor(0.25, "G3", "G4") * 0.35
    return lid + fanfare("C5 E5 G5 A5", 0.06, "G5 C6 E6", 1.2).at(0.12)


CONTROLS = {
    "button_click": (SOFT, lambda: pop("G5", 0.07) + wood("C5", 0.05) * 0.5),
    "button_denied": (SOFT, lambda: run(lambda note: pluck(note, 0.16), "D4 A3", 0.1)),
    "window_appears": (SOFT, lambda: whoosh(0.2, 500, 1500) * 0.5 + run(pop, "- C5 G5", 0.06)),
    "counter_tick": (FAINT - 2, lambda: wood("C6", 0.04)),
    "whoosh_in": (FAINT + 2, lambda: whoosh(0.32, 400, 1800, peak=0.65)),
    "whoosh_out": (FAINT + 2, lambda: whoosh(0.32, 1800, 400, peak=0.3)),
}

REWARDS = {
    "coin_found_1": (SOFT + 2, lambda: (run(china, "G6 C7", 0.06) + coins(5, 0.3).at(0.12) * 0.5).room()),
    "coin_tick": (FAINT, lambda: china("G6", 0.12)),
    "money_spent_2": (SOFT + 2, lambda: wood("G4") * 0.7 + run(china, "C7 A6 G6 E6 C6", 0.05)),
    "life_gain": (CLEAR, lambda: (run(pop, "C4 G4", 0.12) + strum(bell, "E5 C6", 0.7).at(0.24)).room()),
    "life_lost": (SOFT, lambda: (china("A5") * 0.4 + whistle(0.5, "E5", "D5", "A4", peak=0.15)).room()),
    "purchase": (CLEAR, lambda: coins(5, 0.2) * 0.5 + fanfare("G5 C6", 0.08, "E6 G6", 0.8)),
    "collect_energy": (CLEAR, lambda: (blip(0.25, "C5", "C6") + run(bell, "- G5 C6 G6", 0.06) * 0.6).room()),
    "prize_tween": (SOFT, lambda: pop("E5") + bell("E6", 0.22).at(0.03) * 0.4),
    "win_prize": (BIG, lambda: fanfare("G4 C5 E5 G5 E5 G5", 0.085, "E5 C6 E6", 1.3) + harp("C3 - G3 C4", 0.17) * 0.5),
    "task_complete": (CLEAR, lambda: fanfare("E5 G5", 0.09, "C6 E6", 0.7)),
    "unlock": (CLEAR, lambda: run(wood, "G5 C5", 0.07) + fanfare("D5 G5 A5", 0.06, "D6 G6").at(0.16)),
    "generate_star": (SOFT + 2, lambda: (whistle(0.3, "C5", "C6") * 0.4 + sparkle(7, 0.4).at(0.1)).room()),
    "tween_star": (SOFT + 2, lambda: (whoosh(0.3, 800, 2200) * 0.4 + run(bell, "G5 A5 C6 G6", 0.05)).room()),
    "starbox_open": (BIG, chest_opening),
    "wheel_start": (CLEAR, lambda: whoosh(0.9, 300, 1500, peak=0.7) * 0.6 + run(marimba, "C4 - - E4 - G4 - C5 E5 G5 C6", 0.07)),
    "wheel_tick": (FAINT + 2, lambda: wood("A5", 0.045) + puff(2000, 0.015) * 0.4),
    "card_open": (SOFT, lambda: whoosh(0.16, 900, 2400, peak=0.75) + (wood("E5", 0.06) + pop("A5") * 0.6).at(0.14)),
}

STORY = {
    "phone_message": (SOFT, lambda: pop("A5") + bell("E6", 0.35).at(0.08) * 0.7),
    "phone_send": (FAINT + 2, lambda: blip(0.14, "G4", "G5", "C6") + whoosh(0.14, 900, 2000) * 0.3),
    "scroll_open": (SOFT, lambda: whoosh(0.6, 700, 1900, 1100).flutter(19, 0.5) + crunch(1600, 10, 0.5) * 0.5),
    "choose_decor": (SOFT + 2, lambda: (thump(220, 0.1) * 0.6 + run(pluck, "E5 A5", 0.06) + sparkle(3, 0.2)).room()),
    "show_furniture": (SOFT + 2, lambda: (thump(170) + pop("C5").at(0.03) + sparkle(5, 0.3).at(0.07)).room()),
    "room_glimmerset": (BIG, transformation),
}

EFFECTS = CONTROLS | REWARDS | STORY
