"""Reads and checks one level source. The format is described in docs/levels.md."""

import re
from dataclasses import dataclass, field

from level_legend import COLORS, SYMBOLIC, Entry, source_lines
from step import BuildError

HOLE, EMPTY, COVERED = "-", "_", "="
MAX_SIZE = 12
PHYSICAL_COLORS = range(6)
# Offsets are (x, y) with y growing upward, as on the board.
SQUARE = [(0, -1), (1, 0), (1, -1)]
STEPS = {0: (1, 0), 1: (-1, 0), 2: (0, 1), 3: (0, -1)}
PIECE = re.compile(r"([A-Z]*|\.)([rgbypc?*]?)([<>^v]?)(\d*)(?:\((.*)\))?")


@dataclass
class Item:
    """A content, goal or extension with its parameter values."""

    entry: Entry
    values: dict = field(default_factory=dict)


@dataclass
class Cell:
    line: int
    items: list
    covered: bool = False

    def of_kind(self, kind):
        return [item for item in self.items if item.entry.kind == kind]


def parse_number(text, name, allowed):
    if not text.isdigit() or int(text) not in allowed:
        raise ValueError(f"{name} must be from {allowed[0]} to {allowed[-1]}, not '{text}'")
    return int(text)


def make_item(entry, given):
    """An item with the given parameter texts checked, and defaults for the others."""
    values = {name: SYMBOLIC[name][1] for name in entry.symbolic}
    values |= {name: allowed[0] for name, allowed in entry.ranges.items()}
    for name, text in given.items():
        if name in entry.ranges:
            values[name] = parse_number(text, name, entry.ranges[name])
        elif name not in entry.symbolic:
            raise ValueError(f"{entry.template} takes no {name}")
        elif text not in SYMBOLIC[name][0]:
            raise ValueError(f"{name} must be one of {' '.join(SYMBOLIC[name][0])}, not '{text}'")
        else:
            values[name] = SYMBOLIC[name][0][text]
    return Item(entry, values)


def footprint(chip):
    """The offsets of the further cells that a chip covers."""
    if "square" in chip.entry.flags:
        return SQUARE
    return [STEPS[chip.values["direction"]]] if "long" in chip.entry.flags else []


class LevelSource:
    def __init__(self, path, legend):
        self.path, self.legend, self.line = path, legend, 1
        self.rule = self.moves = self.colors = self.stars = self.bonus = self.wins = None
        self.width = self.height = 0
        self.cells, self.aliases = {}, {}
        self.goals, self.extensions, self.generators = [], [], {}
        try:
            self.read(list(source_lines(path)))
        except ValueError as error:
            raise BuildError(path, self.line, error) from None

    def read(self, lines):
        grid_at = next((i for i, (_, words) in enumerate(lines) if words == ["grid"]), len(lines))
        # Goals and generators refer to the grid, so they are read after it.
        header, grid = lines[:grid_at], lines[grid_at + 1 :]
        late = ("goal", "spawn", "generate")
        self.read_settings([line for line in header if line[1][0] not in late])
        for name in ("rule", "moves", "colors", "stars"):
            if getattr(self, name) is None:
                raise ValueError(f"'{name}' is missing")
        self.read_grid(grid)
        self.check_footprints()
        self.place_generators([line for line in header if line[1][0] == "spawn"])
        self.read_settings([line for line in header if line[1][0] in ("goal", "generate")])
        if not self.goals:
            raise ValueError("the level has no goal")

    def read_settings(self, lines):
        for self.line, (keyword, *words) in lines:
            setting = getattr(self, f"set_{keyword}", None)
            if not setting:
                raise ValueError(f"unknown setting '{keyword}'")
            if not words:
                raise ValueError(f"'{keyword}' needs a value")
            setting(words)

    def set_rule(self, words):
        self.rule = self.legend.find("rule", " ".join(words))

    def set_bonus(self, words):
        self.bonus = self.legend.find("bonus", " ".join(words))

    def set_extension(self, words):
        self.extensions.append(Item(self.legend.find("extension", " ".join(words))))

    def set_moves(self, words):
        self.moves = parse_number(" ".join(words), "moves", range(1, 1000))

    def set_colors(self, words):
        self.colors = parse_number(" ".join(words), "colors", range(1, 7))

    def set_stars(self, words):
        self.stars = [parse_number(word, "a star score", range(1, 1000000)) for word in words]
        if len(self.stars) != 3 or self.stars != sorted(self.stars):
            raise ValueError("stars takes three scores in rising order")

    def set_wins(self, words):
        self.wins = parse_number(" ".join(words), "wins", range(1, 101))

    def set_let(self, words):
        if len(words) != 3 or words[1] != "=":
            raise ValueError("expected 'let NAME = CELL'")
        self.aliases[words[0]] = words[2]

    def set_goal(self, words):
        entry, amounts = self.legend.find("goal", words[0]), words[1:]
        if any(goal.entry is entry for goal in self.goals):
            raise ValueError(f"the level already has the goal '{words[0]}'")
        if "per_color" in entry.flags:
            if not 1 <= len(amounts) <= self.colors:
                raise ValueError(f"expected from 1 to {self.colors} amounts, one per colour")
            values = {"count": len(amounts)}
            for index, amount in enumerate(amounts):
                values[f"count_{index}"] = parse_number(amount, "an amount", range(1, 1000))
            self.goals.append(Item(entry, values))
            return
        if len(amounts) != len(entry.ranges):
            raise ValueError(f"the goal '{words[0]}' takes: {' '.join(entry.ranges) or 'nothing'}")
        amounts = [str(self.count(entry.counts)) if text == "all" else text for text in amounts]
        self.goals.append(make_item(entry, dict(zip(entry.ranges, amounts))))

    def set_generate(self, words):
        entry = self.legend.find("content", words[0])
        if "generated" not in entry.flags:
            raise ValueError(f"generators cannot make {entry.template}")
        if len(words) < 2:
            raise ValueError("expected 'generate CODE PERCENT [COLUMN...]'")
        chance = parse_number(words[1], "the percentage", range(1, 101)) / 100
        columns = self.columns(words[2:]) if words[2:] else [x for x, _ in self.generators]
        for column in columns:
            found = [item for (x, _), item in self.generators.items() if x == column]
            if not found:
                raise ValueError(f"column {column} has no generator")
            for generator in found:
                generator.values[f"probability_{entry.template}"] = chance
                generator.values[f"condition_{entry.template}"] = 1

    def count(self, template):
        items = (item for cell in self.cells.values() for item in cell.items)
        return sum(item.entry.template == template for item in items)

    def columns(self, words):
        return [parse_number(word, "a column", range(self.width)) for word in words]

    def read_grid(self, rows):
        if not rows:
            raise ValueError("the grid is missing")
        self.width, self.height = len(rows[0][1]), len(rows)
        for row, (self.line, tokens) in enumerate(rows):
            if len(tokens) != self.width:
                raise ValueError(f"this row has {len(tokens)} cells, the first has {self.width}")
            if self.width > MAX_SIZE or row >= MAX_SIZE:
                raise ValueError(f"a board is at most {MAX_SIZE} cells wide and high")
            for x, token in enumerate(tokens):
                if token != HOLE:
                    self.cells[x, self.height - 1 - row] = self.read_cell(token)
        if not self.cells:
            raise ValueError("the grid has no cell")

    def read_cell(self, token):
        pieces = [piece for part in token.split("+") for piece in self.aliases.get(part, part).split("+")]
        items = [self.read_piece(piece) for piece in pieces if piece not in (EMPTY, COVERED)]
        cell = Cell(self.line, items, COVERED in pieces)
        chipless = EMPTY in pieces or cell.covered or any("bare" in item.entry.flags for item in items)
        if not chipless and not cell.of_kind("chip"):
            cell.items.insert(0, self.read_piece("."))
        if len(cell.of_kind("chip")) > (0 if chipless else 1) or len(cell.of_kind("block")) > 1:
            raise ValueError(f"'{token}' puts too many chips or blocks in one cell")
        return cell

    def read_piece(self, piece):
        match = PIECE.fullmatch(piece) if piece else None
        if not match:
            raise ValueError(f"cannot read '{piece}'")
        code, color, direction, number, named = match.groups()
        entry = self.legend.find("content", code or ".")
        given = {"color": color, "direction": direction, next(iter(entry.ranges), "number"): number}
        given = {name: text for name, text in given.items() if text}
        for pair in named.split(",") if named else []:
            name, _, given[name] = pair.partition("=")
        item = make_item(entry, given)
        self.check_colors(item)
        return item

    def check_colors(self, item):
        color = item.values.get("color")
        if color in PHYSICAL_COLORS and color >= self.colors:
            raise ValueError(f"'{list(COLORS)[color]}' is not one of the level's {self.colors} colours")
        if "unmasked" in item.entry.flags and color not in PHYSICAL_COLORS:
            if color != SYMBOLIC["color"][1] or item.values["layer"] > self.colors:
                raise ValueError(f"{item.entry.template} needs a colour, or one level colour per layer")

    def check_footprints(self):
        unclaimed = {position for position, cell in self.cells.items() if cell.covered}
        for (x, y), cell in self.cells.items():
            self.line = cell.line
            for chip in cell.of_kind("chip"):
                for dx, dy in footprint(chip):
                    if (x + dx, y + dy) not in unclaimed:
                        raise ValueError(f"{chip.entry.template} needs a '=' of its own at ({x + dx}, {y + dy})")
                    unclaimed.remove((x + dx, y + dy))
        for position in sorted(unclaimed):
            self.line = self.cells[position].line
            raise ValueError(f"nothing covers the '=' at {position}")

    def place_generators(self, lines):
        """Tops every column with a generator, or only the columns that 'spawn' lines name."""
        entry = self.legend.find("content", "G")
        columns = [] if lines else list(range(self.width))
        for self.line, (_, *words) in lines:
            columns += [] if words == ["none"] else self.columns(words)
        for column in columns:
            rows = [y for x, y in self.cells if x == column]
            if rows and not any(item.entry is entry for item in self.cells[column, max(rows)].items):
                self.cells[column, max(rows)].items.append(Item(entry))
        for position, cell in self.cells.items():
            self.generators |= {position: item for item in cell.items if item.entry is entry}
