#!/usr/bin/python3
"""Renders the game's music and effects into assets/audio, or checks the rendered files.

assets/audio/README.md names the packages that this needs; building the game does not install them.
"""

import argparse
import subprocess
import sys
from fnmatch import fnmatch
from pathlib import Path

import numpy as np

import levels
from music import loop_length, render_loop
from recipes import EFFECTS
from synth import RATE

SOUNDS = Path(__file__).resolve().parents[2] / "assets/audio/Sounds"
SCORES = sorted(SOUNDS.glob("*.abc"))
LEAD_IN = 128  # Samples of silence that keep the encoder's pre-echo off the first one.


def effect_path(name):
    return SOUNDS / "SFX" / f"{name}.ogg"


def encode(samples, gain_decibels, path):
    levelled = samples * 10 ** (gain_decibels / 20)
    if np.max(abs(levelled)) >= 1:
        raise ValueError(f"{path.name} would clip")
    raw = ["--raw", f"--raw-chan={samples.ndim}", f"--raw-rate={RATE}"]
    # A fixed stream serial makes the same samples give the same bytes.
    command = ["oggenc", "--quiet", "--quality=4", "--serial=1", *raw, "-o", path, "-"]
    subprocess.run(command, input=np.round(levelled * 32767).astype("<i2").tobytes(), check=True)


def decode(path):
    raw = subprocess.check_output(["oggdec", "--quiet", "--raw", "-o", "-", path])
    return np.frombuffer(raw, "<i2") / 32768


def trim(samples):
    """Drops the inaudible end of the tail and fades what is left."""
    audible = np.flatnonzero(abs(samples) > np.max(abs(samples)) / 1000)
    kept = samples[: audible[-1]]
    fade = np.minimum(np.arange(len(kept))[::-1] / (0.01 * RATE), 1)
    return np.pad(kept * fade, LEAD_IN)


def render(pattern):
    for name, (target, recipe) in EFFECTS.items():
        if fnmatch(name, pattern):
            samples = trim(recipe().samples)
            encode(samples, target - levels.effect_loudness(samples), effect_path(name))
    for score in SCORES:
        if fnmatch(score.stem, pattern):
            samples = render_loop(score)
            encode(samples, levels.MUSIC - levels.music_loudness(samples), score.with_suffix(".ogg"))


def faults():
    """Yields (file, fault) for everything that is wrong with the rendered files."""
    effects = {effect_path(name): target for name, (target, _) in EFFECTS.items()}
    tracks = {score.with_suffix(".ogg"): score for score in SCORES}
    present = set(SOUNDS.rglob("*.ogg"))
    for path in sorted(present | effects.keys() | tracks.keys()):
        if path not in present:
            yield path, "is not rendered"
        elif path in effects:
            yield from ((path, fault) for fault in levels.effect_faults(decode(path), effects[path]))
        elif path in tracks:
            samples = decode(path).reshape(-1, 2)
            yield from ((path, fault) for fault in levels.music_faults(samples))
            if len(samples) != loop_length(tracks[path]):
                yield path, "is not as long as its score"
        else:
            yield path, "has no recipe or score"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", nargs="?", default="*", help="names to render, such as 'chip_*'")
    parser.add_argument("--check", action="store_true", help="only measure the rendered files")
    arguments = parser.parse_args()
    if not arguments.check:
        render(arguments.pattern)
    found = [f"{path.name}: {fault}" for path, fault in faults()]
    print("\n".join(found) or f"{len(EFFECTS)} effects and {len(SCORES)} tracks are in order")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
