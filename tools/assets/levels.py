#!/usr/bin/env python3
"""Compiles the text grids of assets/levels to level files. Run by itself, it prints one level as XML."""

import re
import sys
from pathlib import Path
from xml.etree import ElementTree

sys.dont_write_bytecode = True

from level_legend import SYMBOLIC, Legend
from level_source import LevelSource
from step import BuildError

INPUTS = ["levels"]
NORMAL = "normal"
WEEKEND = re.compile(r"weekend_([1-5])")
FILE_NAME = re.compile(r"(\d+)(_B)?")


def add_item(parent, tag, item):
    element = ElementTree.SubElement(parent, tag, name=item.entry.template)
    for name, value in item.values.items():
        members = {"name": name, "value": 0, "coord": "(0, 0)"}
        members |= {member: default for member, (_, default) in SYMBOLIC.items()}
        members[name if name in SYMBOLIC else "value"] = value
        ElementTree.SubElement(element, "param", {member: str(text) for member, text in members.items()})


def session_element(level, number):
    attributes = dict(level_number=number, width=level.width, height=level.height)
    attributes |= {"bonus": level.bonus.template} if level.bonus else {}
    attributes |= zip(("first_star_score", "second_star_score", "third_star_score"), level.stars)
    attributes |= dict(moves_count=level.moves, color_count=level.colors, deepIndex="false")
    session = ElementTree.Element("session", {name: str(value) for name, value in attributes.items()})
    ElementTree.SubElement(session, "rule", name=level.rule.template)

    # From the bottom row up: chips move in this order, so each finds the cell below it already left.
    slots = ElementTree.SubElement(session, "slots")
    for x, y in sorted(level.cells, key=lambda position: position[::-1]):
        slot = ElementTree.SubElement(slots, "slot", position=f"({x}, {y})")
        for item in level.cells[x, y].items:
            add_item(slot, "content", item)
    for section, tag, items in (("goals", "goal", level.goals), ("extensions", "extension", level.extensions)):
        element = ElementTree.SubElement(session, section)
        for item in items:
            add_item(element, tag, item)
    return session


def as_text(element):
    ElementTree.indent(element, " ")
    return ElementTree.tostring(element, encoding="unicode") + "\n"


def compile_folder(folder, legend):
    """The `session` elements of a folder by number and variant suffix, in order."""
    sessions = {}
    for path in sorted(folder.glob("*.txt")):
        match = FILE_NAME.fullmatch(path.stem)
        if not match or (match[2] and folder.name != NORMAL):
            raise BuildError(path, None, "a level is named by its number, with _B for the variant of a normal one")
        key = int(match[1]), match[2] or ""
        if key in sessions:
            raise BuildError(path, None, "another file has this number")
        sessions[key] = session_element(LevelSource(path, legend), key[0])
    for number in range(1, max((number for number, _ in sessions), default=0) + 1):
        if (number, "") not in sessions:
            raise BuildError(folder, None, f"level {number} is missing")
    return dict(sorted(sessions.items()))


def event_outputs(folder):
    """The package of an event's folder, the text asset in it, and the data folder's own copy if it has one."""
    if folder.name == "daily":
        return "leveloftheday_level", "leveloftheday_level", None
    if match := WEEKEND.fullmatch(folder.name):
        return f"weeklyevent_level_{match[1]}", f"eventlevel_{match[1]}", "EventLevel.xml" if match[1] == "1" else None
    raise BuildError(folder, None, "a folder of levels is normal, daily or weekend_1 to weekend_5")


def write_event_levels(step, folder, legend):
    package, asset, copy = event_outputs(folder)
    leveling = ElementTree.Element("leveling")
    leveling.extend(compile_folder(folder, legend).values())
    step.write_package_asset(package, f"{asset}.xml", as_text(leveling), first=True)
    if copy:
        step.write_data(copy, as_text(leveling))


def run(step):
    if not (step.source / "levels").is_dir():
        return
    legend = Legend(step.source / "levels" / "legend.txt")
    normal = compile_folder(step.source / "levels" / NORMAL, legend)
    for (number, variant), session in normal.items():
        step.write_resource(f"M3/Leveling/{number}{variant}", ".xml", as_text(session))

    for folder in sorted((step.source / "levels").iterdir()):
        if folder.is_dir() and folder.name != NORMAL:
            write_event_levels(step, folder, legend)


def main(source, legend_file=Path(__file__).parents[2] / "assets" / "levels" / "legend.txt"):
    name = FILE_NAME.fullmatch(Path(source).stem)
    try:
        level = LevelSource(Path(source), Legend(Path(legend_file)))
    except BuildError as error:
        sys.exit(str(error))
    print(as_text(session_element(level, int(name[1]) if name else 1)), end="")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: levels.py LEVEL [LEGEND]")
    main(*sys.argv[1:])
