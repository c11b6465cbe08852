"""The toy instruments and materials that the recipes are made of."""

import numpy as np

from synth import Sound, decay, glide, hz, mix, noise, oscillator, random, swell, swept_noise, times

# The C major pentatonic scale, which sits inside the keys of both music tracks.
SCALE = "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7".split()
HIGHEST_PARTIAL = 8000


def struck(default_seconds, *partials):
    """An instrument of (frequency ratio, gain, share of the length) partials."""

    def voice(pitch, seconds=default_seconds):
        def partial(ratio, gain, share):
            t = times(seconds * share)
            return Sound(np.sin(2 * np.pi * hz(pitch) * ratio * t) * decay(seconds * share) * gain)

        return mix(partial(*row) for row in partials if hz(pitch) * row[0] < HIGHEST_PARTIAL)

    return voice


marimba = struck(0.35, (1, 1, 1), (2, 0.08, 0.6), (4, 0.22, 0.25))
bell = struck(0.8, (1, 1, 1), (2, 0.25, 0.6), (3, 0.1, 0.35), (4.2, 0.05, 0.15))
pluck = struck(0.4, (1, 1, 1), (2, 0.5, 0.7), (3, 0.3, 0.45), (4, 0.15, 0.3), (5, 0.08, 0.2))
wood = struck(0.11, (1, 1, 1), (1.58, 0.5, 0.7), (2.57, 0.4, 0.45), (4.1, 0.18, 0.25))
china = struck(0.22, (1, 1, 1), (2.32, 0.35, 0.6), (4.25, 0.12, 0.3))
metal = struck(0.45, (1, 1, 1), (1.5, 0.5, 0.8), (2.76, 0.45, 0.6), (4.07, 0.2, 0.4), (5.4, 0.1, 0.3))


def blip(seconds, *pitches):
    """A struck slide: drops, boings and bubbles."""
    return Sound(oscillator(glide(seconds, *pitches), (1, 0.12)) * decay(seconds))


def pop(pitch, seconds=0.13):
    """A round pop that scoops up into its note."""
    scoop = 1 - 0.5 * np.exp(-times(seconds) / 0.007)
    return Sound(oscillator(hz(pitch) * scoop, (1, 0.15)) * decay(seconds))


def thump(frequency=150, seconds=0.18):
    """A soft drum, with overtones so that a phone's speaker can carry it."""
    path = glide(seconds, frequency * 1.7, frequency, frequency * 0.8, frequency * 0.7)
    return Sound(oscillator(path, (1, 0.4, 0.18)) * decay(seconds))


def whistle(seconds, *pitches, harmonics=(1, 0.1, 0.05), peak=0.35):
    """A slide whistle with a little vibrato."""
    path = glide(seconds, *pitches) * (1 + 0.005 * np.sin(2 * np.pi * 6 * times(seconds)))
    return Sound(oscillator(path, harmonics) * swell(seconds, peak))


def horn(pitch, seconds=0.22):
    return whistle(seconds, pitch, harmonics=(0.8, 0.5, 0.3, 0.14, 0.06), peak=0.12)


def motor(seconds, *pitches):
    return whistle(seconds, *pitches, harmonics=(0.6, 0.5, 0.4, 0.3, 0.2, 0.1)).flutter(28, 0.5)


def puff(centre, seconds=0.12):
    return Sound(noise(seconds, centre) * decay(seconds))


def whoosh(seconds, *centres, peak=0.45):
    return Sound(swept_noise(seconds, *centres) * swell(seconds, peak))


def run(voice, notes, step):
    """Plays space-separated notes `step` seconds apart; "-" is a rest."""
    return mix(voice(note).at(i * step) for i, note in enumerate(notes.split()) if note != "-")


def strum(voice, notes, seconds):
    """A lightly spread chord, about as loud as one note."""
    return run(lambda note: voice(note, seconds), notes, 0.014) * len(notes.split()) ** -0.5


def scatter(voice, pitches, count, seconds):
    """`count` strikes of random `pitches` that thin out and fade over `seconds`."""
    dice = random(count, seconds, hz(pitches[0]))

    def strike(index):
        progress = (index + dice.uniform(0, 0.6)) / count
        pitch = pitches[dice.randint(len(pitches))]
        return voice(pitch).at(seconds * progress**1.4) * (1 - 0.8 * progress)

    return mix(strike(index) for index in range(count))


def debris(voice, frequency, count=6, seconds=0.3):
    """Untuned pieces of a material falling."""
    return scatter(voice, [frequency * ratio for ratio in (1, 0.8, 1.19, 1.41, 1.66)], count, seconds)


def crunch(centre, count=8, seconds=0.2):
    return debris(lambda frequency: puff(frequency, 0.04), centre, count, seconds)


def bubbles(count, seconds):
    return scatter(lambda note: blip(0.07, hz(note) * 0.7, hz(note) * 1.3), SCALE[:7], count, seconds)


def sparkle(count=6, seconds=0.4):
    return scatter(lambda note: bell(note, 0.3), SCALE[6:], count, seconds) * 0.3


def coins(count, seconds):
    return scatter(china, ["E6", "G6", "A6", "C7"], count, seconds)


def boom(seconds=0.6, frequency=95):
    """A pillowy explosion."""
    air = Sound(swept_noise(seconds, 1100, 380, 200, 140) * decay(seconds))
    return thump(frequency, seconds) + air * 0.9


def rocket(seconds=0.55):
    trail = whoosh(seconds, 600, 2000, 1500, peak=0.2) + whistle(seconds, "G4", "G5", "C6") * 0.25
    return thump(200, 0.12) * 0.7 + trail


def fanfare(notes, step, chord, seconds=1.0):
    """A marimba run that lands on a ringing chord."""
    landing = strum(bell, chord, seconds) + sparkle(6, seconds / 2)
    return (run(marimba, notes, step) * 0.7 + landing.at(step * len(notes.split()))).room()
