"""The legend: the table that maps the short names of level grids to board templates."""

import re
from dataclasses import dataclass, field

from step import BuildError

CONTENT_KINDS = ("chip", "block", "modifier")
KINDS = CONTENT_KINDS + ("goal", "rule", "bonus", "extension")

OPEN_COLOR = 100
COLORS = {"r": 0, "g": 1, "b": 2, "y": 3, "p": 4, "c": 5, "?": 101, "*": 102}
DIRECTIONS = {">": 0, "<": 1, "^": 2, "v": 3}
BOOSTERS = {"battery": 0, "bomb": 1, "horizontal": 2, "vertical": 3, "random": 4}
# Parameters that take a symbol rather than a number, with the value they have when left out.
SYMBOLIC = {"color": (COLORS, OPEN_COLOR), "direction": (DIRECTIONS, 0), "booster": (BOOSTERS, 4)}
FLAGS = ("square", "long", "bare", "generated", "unmasked", "per_color")


@dataclass
class Entry:
    kind: str
    template: str
    symbolic: list = field(default_factory=list)
    ranges: dict = field(default_factory=dict)
    flags: set = field(default_factory=set)
    counts: str = ""


def source_lines(path):
    """Yields the number and the words of each line that holds more than a comment."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if words := line.split("#")[0].split():
            yield number, words


def read_option(entry, option):
    if option in SYMBOLIC:
        entry.symbolic.append(option)
    elif option in FLAGS:
        entry.flags.add(option)
    elif match := re.fullmatch(r"(\w+)=(\d+)\.\.(\d+)", option):
        entry.ranges[match[1]] = range(int(match[2]), int(match[3]) + 1)
    elif option.startswith("counts="):
        entry.counts = option.removeprefix("counts=")
    else:
        raise ValueError(f"unknown option '{option}'")


class Legend:
    def __init__(self, path):
        self.tables = {kind: {} for kind in KINDS if kind not in CONTENT_KINDS}
        self.tables["content"] = {}
        for number, words in source_lines(path):
            try:
                self.add(words)
            except ValueError as error:
                raise BuildError(path, number, error) from None

    def add(self, words):
        if len(words) < 3 or words[0] not in KINDS:
            raise ValueError(f"expected a kind ({', '.join(KINDS)}), a name and a template")
        kind, name, template, *options = words
        if kind in CONTENT_KINDS and not re.fullmatch(r"[A-Z]+|\.", name):
            raise ValueError(f"the code '{name}' must be capital letters")
        table = self.tables["content" if kind in CONTENT_KINDS else kind]
        if name in table:
            raise ValueError(f"'{name}' already stands for {table[name].template}")
        table[name] = Entry(kind, template)
        for option in options:
            read_option(table[name], option)

    def find(self, table, name):
        if name not in self.tables[table]:
            raise ValueError(f"unknown {table} '{name}'")
        return self.tables[table][name]
