#!/usr/bin/env python3
"""Builds the game's read-only data folder from the asset sources. See docs/assets.md."""

import argparse
import importlib
import json
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from step import BuildError, Step, digest, write_file

# Modules of this folder, in the order they run. A step sees what the steps before it made.
STEPS = [
    "art",
    "audio",
    "fonts",
    "phrases",
    "plain_files",
    "rooms",
    "story",
    # Steps that compile sources into resources and package assets go here.
    "levels",
    "details",
    "packages",
    "index",
    "references",
]

TOOLS = Path(__file__).resolve().parent.parent


def fingerprint(paths):
    """Changes whenever one of the files, or a file under one of the folders, does."""
    files = [str(path) for path in paths if path.is_file()]
    files += [os.path.join(folder, name) for path in paths for folder, _, names in os.walk(path) for name in names]
    stats = ((file, os.stat(file)) for file in sorted(files))
    return digest(*(f"{file} {stat.st_mtime_ns} {stat.st_size}" for file, stat in stats))


def is_current(state, inputs, earlier):
    return (
        state is not None
        and state["inputs"] == inputs
        and state["earlier"] in (None, earlier)
        and all(map(os.path.exists, state["record"]["files"]))
    )


def run_steps(options, states):
    """Runs the steps that are out of date, and updates their entries in `states`."""
    code = fingerprint([TOOLS / "assets", TOOLS / "atlas"])
    records = []
    earlier = ""
    for name in STEPS:
        module = importlib.import_module(name)
        inputs = code + fingerprint([options.source / folder for folder in module.INPUTS])
        inputs += module.stamp(options.source) if hasattr(module, "stamp") else ""
        if not is_current(states.get(name), inputs, earlier):
            if name in states:
                states[name]["inputs"] = None  # a failure halfway leaves its files in doubt
            step = Step(name, options, records)
            module.run(step)
            states[name] = dict(inputs=inputs, earlier=earlier if step.looked_back else None, record=step.record)
        records.append(states[name]["record"])
        earlier = digest(earlier, json.dumps(records[-1]))


def written_files(states):
    return {file for state in states.values() for file in state["record"]["files"]}


def build(options):
    state_file = options.scratch / "steps.json"
    states = json.loads(state_file.read_text()) if state_file.exists() else {}
    before = written_files(states)
    try:
        run_steps(options, states)
    finally:
        states = {name: state for name, state in states.items() if name in STEPS}
        for file in before - written_files(states):
            Path(file).unlink(missing_ok=True)
        write_file(state_file, json.dumps(states))


def main():
    def absolute(text):
        return Path(text).resolve()

    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=absolute, required=True, help="the assets folder")
    parser.add_argument("--out", type=absolute, required=True, help="the data folder to fill")
    parser.add_argument("--atlas-tool", type=absolute, required=True, help="the program built from tools/atlas")
    options = parser.parse_args()
    options.scratch = options.out.with_name(options.out.name + "-scratch")
    try:
        build(options)
    except BuildError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
