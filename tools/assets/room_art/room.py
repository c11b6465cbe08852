"""A room's description (room.toml), read and checked."""

import re
import tomllib
from dataclasses import dataclass, field

from step import BuildError

from .drawing import Sheet

# Descriptions use the pixels of a 16:9 view, y down. Walls and floors meet at BACKDROP_ORIGIN.
VIEW_WIDTH, VIEW_HEIGHT = 2000, 1125
BACKDROP_ORIGIN = [1000, 760]
VARIANTS = (1, 2, 3)
KINDS = ("standing", "mounted", "hanging", "lying", "backdrop")

NAME = re.compile(r"[A-Za-z]+(_[A-Za-z]+)*")
REWARD = re.compile(r"[1-9]\d* (money|gem|lives|hammer|saw|scraper|shuffle"
                    r"|double_(drill|bomb|battery)|infinite_(life|drill|bomb|battery))")


@dataclass
class Category:
    name: str
    price: int  # what the player pays for each variant
    order: int
    variants: list  # their names
    after: str = ""  # the category whose purchase unlocks this one
    kind: str = "standing"
    at: list = field(default_factory=lambda: [BACKDROP_ORIGIN])
    bubble: list = None
    icon: list = None  # left, top and side of a close-up, in the drawing
    drawings: dict = field(default_factory=dict)  # variant -> shapes; 0 is the shabby "before"

    @property
    def key(self):
        return self.name.lower()


@dataclass
class Room:
    path: object
    materials: dict
    index: int
    id: str
    client: str
    all_variants_reward: str
    prestige: list
    categories: list

    def require(self, condition, word, message):
        """Fails at the first line of the description that starts with, or else holds, the word."""
        if not condition:
            lines = self.path.read_text(encoding="utf-8").splitlines()
            found = [n for n, line in enumerate(lines, 1) if line.lstrip('"').startswith(word)]
            found += [n for n, line in enumerate(lines, 1) if word in line]
            raise BuildError(self.path, found[0] if found else None, message)


def read_toml(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise BuildError(path, None, str(error)) from None


def read_room(folder):
    path = folder / "room.toml"
    fields = read_toml(path)
    try:
        fields["categories"] = [Category(name, **entry) for name, entry in fields["categories"].items()]
        room = Room(path, read_toml(folder.parent / "materials.toml"), **fields)
    except (KeyError, TypeError) as error:
        raise BuildError(path, None, f"a key is missing or unknown: {error}") from None
    room.require(NAME.fullmatch(room.id), "id", 'a room\'s id is words joined by "_"')
    check_categories(room)
    check_prestige(room)
    read_drawings(room, Sheet([folder.parent / "parts.svg", *sorted(folder.glob("*.svg"))], room.materials))
    return room


def check_categories(room):
    unlocked_by = {category.name: category.after for category in room.categories}
    for category in room.categories:
        name = category.name
        room.require(NAME.fullmatch(name), name, f'"{name}": a category\'s name is words joined by "_"')
        room.require(category.kind in KINDS, name, f"{name}: the kind is one of {', '.join(KINDS)}")
        room.require(category.price > 0, name, f"{name} needs a price")
        room.require(len(category.variants) == len(VARIANTS), name, f"{name} needs {len(VARIANTS)} variants")
        earlier = name
        for _ in room.categories:
            earlier = unlocked_by.get(earlier, earlier)
        room.require(not earlier, name, f'{name} can never be unlocked: it waits for "{earlier}"')


def check_prestige(room):
    points = [tier["points"] for tier in room.prestige]
    room.require(points and points == sorted(set(points)) and points[-1] == len(room.categories), "prestige",
                 f"the tiers' points must rise to the number of categories, {len(room.categories)}")
    for tier in room.prestige[:-1]:
        room.require(len(tier["rewards"]) == 1, "prestige", "only the last tier can show several rewards")
    for reward in [room.all_variants_reward, *(reward for tier in room.prestige for reward in tier["rewards"])]:
        room.require(REWARD.fullmatch(reward), reward, f'"{reward}" is not a reward')


def read_drawings(room, sheet):
    for category in room.categories:
        for variant in (0, *VARIANTS):
            name = f"{category.key}_{variant}"
            is_optional = variant == 0 and category.kind != "backdrop"
            room.require(name in sheet or is_optional, category.name, f'no drawing "{name}"')
            if name in sheet:
                category.drawings[variant] = sheet.shapes(name)
