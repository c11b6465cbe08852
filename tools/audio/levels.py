"""Loudness targets, and the measurements that set and check them."""

import numpy as np

from synth import RATE

# Decibels below full scale. An effect is judged by its loudest tenth of a second,
# music by its average. The more often a sound is heard, the lower it sits.
FAINT = -27
SOFT = -23
CLEAR = -19
BIG = -16
MUSIC = -28

PEAK_CEILING = -1.5
TOLERANCE = 1.5


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def weighted_power(samples):
    """Power per sample as a small speaker and an ear weigh it: less bass, more presence."""
    frequencies = np.fft.rfftfreq(len(samples), 1 / RATE)
    gain = frequencies / np.hypot(frequencies, 160)
    gain *= 1 + 0.6 * frequencies**2 / (frequencies**2 + 1800**2)
    channels = samples.reshape(len(samples), -1)
    weighted = np.fft.irfft(np.fft.rfft(channels, axis=0) * gain[:, None], len(samples), axis=0)
    return np.mean(weighted**2, axis=1)


def effect_loudness(samples):
    window = RATE // 10
    energy = np.cumsum(weighted_power(np.pad(samples, window)))
    return decibels(np.sqrt(np.max(energy[window:] - energy[:-window]) / window))


def music_loudness(samples):
    return decibels(np.sqrt(np.mean(weighted_power(samples))))


def level_faults(samples, loudness, target):
    if abs(loudness - target) > TOLERANCE:
        yield f"loudness is {loudness:.1f} dB, not {target}"
    peak = decibels(np.max(abs(samples)))
    if peak > PEAK_CEILING:
        yield f"peaks at {peak:.1f} dB"


def effect_faults(samples, target):
    yield from level_faults(samples, effect_loudness(samples), target)
    if max(abs(samples[0]), abs(samples[-1])) > 0.004:
        yield "clicks at an end"
    power = abs(np.fft.rfft(samples)) ** 2
    if power[np.fft.rfftfreq(len(samples), 1 / RATE) > 5000].sum() > 0.08 * power.sum():
        yield "is harsh: too much energy above 5 kHz"


def music_faults(samples):
    yield from level_faults(samples, music_loudness(samples), MUSIC)
    if np.max(abs(samples[0] - samples[-1])) > 0.01:
        yield "clicks where it loops"
    if decibels(samples[-RATE // 4 :].std()) < MUSIC - 24:
        yield "falls silent before it loops"
