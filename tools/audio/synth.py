"""Building blocks for the effects: a mixable sound, oscillators and filters."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class Sound:
    """Mono samples. `a + b` mixes, `a * 0.5` scales and `a.at(0.2)` delays."""

    def __init__(self, samples):
        self.samples = samples

    def __add__(self, other):
        mixed = np.zeros(max(len(self.samples), len(other.samples)))
        mixed[: len(self.samples)] += self.samples
        mixed[: len(other.samples)] += other.samples
        return Sound(mixed)

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    def at(self, seconds):
        return Sound(np.concatenate([np.zeros(int(seconds * RATE)), self.samples]))

    def flutter(self, rate, depth=0.8):
        """Pulses the volume `rate` times a second."""
        t = np.arange(len(self.samples)) / RATE
        return self * (1 - depth * np.sin(np.pi * rate * t) ** 2)

    def room(self, seconds=0.5, wet=0.22):
        """Adds a small, dark reverberation."""
        response = noise(seconds, 1200, width=1.6) * decay(seconds)
        response /= np.sqrt(np.sum(response**2))
        size = len(self.samples) + len(response)
        tail = np.fft.irfft(np.fft.rfft(self.samples, size) * np.fft.rfft(response, size), size)
        return self + Sound(tail * wet).at(0.015)


def mix(sounds):
    return sum(sounds, Sound(np.zeros(0)))


def hz(pitch):
    """The frequency of a note name such as "C5" or "Ab4"; a number is already one."""
    if not isinstance(pitch, str):
        return pitch
    semitone = SEMITONES[pitch[0]] - pitch.count("b") + 12 * (int(pitch[-1]) - 4)
    return 440 * 2 ** ((semitone - 9) / 12)


def random(*key):
    """A generator seeded by its caller's numbers, so that no recipe depends on another."""
    return np.random.RandomState([int(number * 1000) for number in key])


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def decay(seconds, attack=0.003):
    """A struck envelope: a rounded attack, then an exponential fall to exactly zero."""
    t = times(seconds)
    rise = np.sin(np.minimum(t / attack, 1) * np.pi / 2) ** 2
    return rise * np.exp(-4.5 * t / seconds) * (1 - (t / seconds) ** 4)


def swell(seconds, peak=0.5):
    """A blown envelope that is loudest at the fraction `peak` of its length."""
    return np.sin(np.interp(times(seconds) / seconds, [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def glide(seconds, *pitches):
    """The frequency at each sample of a slide through evenly spaced pitches."""
    stops = np.linspace(0, seconds, len(pitches))
    return np.exp(np.interp(times(seconds), stops, np.log([hz(pitch) for pitch in pitches])))


def oscillator(frequencies, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(gain * np.sin(phase * (index + 1)) for index, gain in enumerate(harmonics))


def band(samples, centre, width):
    """Keeps a bell-shaped band, `width` octaves wide, around `centre`."""
    frequencies = np.maximum(np.fft.rfftfreq(len(samples), 1 / RATE), 1)
    gain = np.exp(-((np.log2(frequencies / centre) / width) ** 2))
    return np.fft.irfft(np.fft.rfft(samples) * gain, len(samples))


def noise(seconds, centre, width=0.9):
    """Band noise of about the strength of a full-scale sine."""
    white = random(seconds, centre).standard_normal(int(seconds * RATE))
    samples = band(white, centre, width)
    return samples * 0.45 / samples.std()


def swept_noise(seconds, *centres):
    """Noise whose band slides through `centres`, blended from half-octave bands."""
    path = 2 * np.log2(glide(seconds, *centres))
    steps = range(int(path.min()), int(path.max()) + 2)
    return sum(
        noise(seconds, 2 ** (step / 2), 0.6) * np.sqrt(np.maximum(0, 1 - abs(path - step)))
        for step in steps
    )
