"""Writes the index through which the game finds every resource."""

import json

from step import BuildError

INPUTS = []


def merged(maps):
    result = {}
    for path, file in (entry for entries in maps for entry in entries.items()):
        if path in result:
            raise BuildError(path, None, "two steps make this resource")
        result[path] = file
    return result


def run(step):
    index = {"files": merged(step.earlier("resources")), "atlases": merged(step.earlier("atlases"))}
    step.write_data("resources/index.json", json.dumps(index, indent=0, sort_keys=True))
