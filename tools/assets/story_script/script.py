"""The script format: events, their lines, and the stage directions under a line."""

import re
from dataclasses import dataclass, field

from step import BuildError

EVENT = re.compile(r"== (\w+): (.+)")
LINE = re.compile(r"([A-Z]\w*)(?: (?!tip:|texts:)([a-z]+))?(?: (tip|texts))?: (.+)")
CELLS = re.compile(r"Slot_(\d+)(?:\.\.(\d+))?x(\d+)(?:\.\.(\d+))?")
POSITION = re.compile(r"-?\d+,-?\d+")
CHAT_MARK = "@<<"
BESIDE_THE_BOARD = "730,-150"

# A direction names the columns that its value goes to.
TEXT_DIRECTIONS = {
    "after": "AppearTrigger",
    "until": "HideTrigger",
    "showing": "ShowAction",
    "leaving": "HideAction",
    "point": "ArrowDirection",
    "at": "Position",
}
PATH_DIRECTIONS = {
    "allow": ["ForceClickObject"],
    "arrow": ["Arrow"],
    "frame": ["Highlight"],
    "show": ["Arrow", "Highlight"],
    "tap": ["ForceClickObject", "Arrow", "Highlight"],
}


@dataclass
class Placed:
    path: object
    number: int

    def require(self, condition, message):
        if not condition:
            raise BuildError(self.path, self.number, message)


@dataclass
class Line(Placed):
    speaker: str
    text: str
    row: dict  # the columns of the line table

    def __getitem__(self, column):
        return self.row.get(column, "")

    @property
    def is_tutorial(self):
        return self["Mode"] != "Dialog"

    @property
    def portrait(self):
        return self["Char_1"] + (f"_{self['Char_1_Exp']}_pose" if self["Char_1_Exp"] else "")


@dataclass
class Event(Placed):
    name: str
    room: str
    conditions: list
    lines: list = field(default_factory=list)


def expand_cells(path):
    """Slot_3..4x0 stands for Slot_3x0 and Slot_4x0."""
    cells = CELLS.fullmatch(path)
    if not cells:
        return [path]
    left, right, bottom, top = cells.groups()
    columns, rows = range(int(left), int(right or left) + 1), range(int(bottom), int(top or bottom) + 1)
    return [f"Slot_{x}x{y}" for y in rows for x in columns]


def add_direction(place, line, direction):
    word, _, value = direction.strip().partition(" ")
    place.require(word == "above" or value, f'"{word}" needs a value')
    place.require(word != "at" or POSITION.fullmatch(value), 'a position is "x,y"')
    place.require(word != "point" or value in ("left", "right", "up", "down"), f'an arrow cannot point "{value}"')
    if word == "above":
        line.row["AboveWindow"] = True
    elif word in TEXT_DIRECTIONS:
        line.row[TEXT_DIRECTIONS[word]] = value
    else:
        place.require(word in PATH_DIRECTIONS, f'"{word}" is not a direction')
        place.require(line.is_tutorial, "only a tip can point at things")
        for column in PATH_DIRECTIONS[word]:
            line.row.setdefault(column, []).extend(expand_cells(value))


def make_line(place, event, cast, text):
    match = LINE.fullmatch(text)
    place.require(match, 'expected "Name [expression] [tip|texts]: words"')
    speaker, expression, kind, words = match.groups()
    place.require(speaker in cast, f"{speaker} is not in the cast")
    row = {
        "Mode": "Tutorial" if kind == "tip" else "Dialog",
        "Char_1": cast[speaker],
        "Char_1_Exp": expression or "",
        "CharName": f"character_{cast[speaker]}",
        "Text_Key": f"story_{event.name.lower()}_{len(event.lines) + 1}",
        "Text": CHAT_MARK + words if kind == "texts" else words,
    }
    # Under a window, a conversation could never be tapped on.
    row |= {"Position": BESIDE_THE_BOARD} if kind == "tip" else {"AboveWindow": True}
    return Line(place.path, place.number, speaker, words, row)


def read_file(path, cast):
    events, room = [], ""
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        place = Placed(path, number)
        words = text.split()
        if not words or text.startswith("#"):
            continue
        if words[0] == "cast" and len(words) == 3:
            cast[words[1]] = words[2]
        elif words[0] == "room" and len(words) == 2:
            room = words[1]
        elif heading := EVENT.fullmatch(text):
            events.append(Event(path, number, heading[1], room, heading[2].split(", ")))
        elif text.startswith(" "):
            place.require(events and events[-1].lines, "directions belong under a line")
            for direction in text.split(";"):
                add_direction(place, events[-1].lines[-1], direction)
        else:
            place.require(events, 'a line belongs under "== Event_Name: conditions"')
            events[-1].lines.append(make_line(place, events[-1], cast, text))
    return events


def read_script(paths):
    """The events of all files, in the order written."""
    cast = {}
    return [event for path in paths for event in read_file(path, cast)]


def phrases_of(events):
    """Each phrase's key and English text, with the line that it comes from."""
    for line in (line for event in events for line in event.lines):
        yield line["CharName"], line.speaker, line
        yield line["Text_Key"], line.text, line
