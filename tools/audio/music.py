"""Renders an ABC score to a seamless stereo loop."""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth import RATE

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
BEATS_PER_SECTION = 32
SYNTH_SETTINGS = {
    "synth.chorus.active": 0,
    "synth.reverb.room-size": 0.55,
    "synth.reverb.damp": 0.5,
    "synth.reverb.level": 0.6,
}


def loop_length(score):
    """The length in samples, from the header's tempo and its order of eight-bar sections."""
    text = score.read_text()
    tempo = int(re.search(r"^Q:1/4=(\d+)", text, re.M)[1])
    sections = len(re.search(r"^P:(\w+)", text, re.M)[1])
    return round(sections * BEATS_PER_SECTION * 60 / tempo * RATE)


def perform(score):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        report = subprocess.check_output(["abc2midi", score, "-o", midi], text=True)
        if re.search("Error|Warning", report):
            raise ValueError(f"{score}:\n{report}")
        settings = [f"-o{name}={value}" for name, value in SYNTH_SETTINGS.items()]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", *settings, *output, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def render_loop(score):
    """Folds what rings on after the last bar into the first, so that the join is unheard."""
    samples, length = perform(score), loop_length(score)
    loop, tail = samples[:length], samples[length:]
    loop[: len(tail)] += tail * np.linspace(1, 0, len(tail))[:, None] ** 0.25
    return loop
