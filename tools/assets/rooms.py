"""Room descriptions and drawings become the decor tables and sprites. See docs/rooms.md."""

import json

from art import write_folder
from atlases import Studio
from phrases import read_language
from room_art.room import read_room
from room_art.sprites import RoomSprites
from room_art.tables import client_row, decor_rows, prestige_rows

INPUTS = ["rooms", "languages/EN/rooms.txt"]

SHIPPED_ROOMS = 3  # the game expects exactly these in its own table; later ones travel in packages
TABLES = "DecorScene/data"


def read_rooms(step):
    rooms = [read_room(path.parent) for path in step.files("rooms", "room.toml")]
    rooms.sort(key=lambda room: room.index)
    for position, room in enumerate(rooms):
        room.require(room.index == position, "index", f"rooms are numbered from 0 without gaps: expected {position}")
    return rooms


def as_json(rows):
    return "[\n" + ",\n".join(json.dumps(row) for row in rows) + "\n]\n"


def write_tables(step, rooms):
    def write(name, rows, is_shipped):
        if is_shipped:
            step.write_resource(f"{TABLES}/{name}", ".json", as_json(rows))
        else:
            step.write_package_asset(name, f"{name}.json", as_json(rows), first=True)

    phrases = {key: phrase.text for key, phrase in read_language(step.source / "languages" / "EN").items()}
    clients = [client_row(room, previous, phrases) for room, previous in zip(rooms, [None, *rooms])]
    write("client_data", clients[:SHIPPED_ROOMS], True)
    write("client_data", clients[SHIPPED_ROOMS:], False)
    write("seasonal_client_data", [], False)  # downloaded rows are merged only once a second room table is in
    write("prestige_reward_data", [row for room in rooms for row in prestige_rows(room)], True)
    for room in rooms:
        write(f"decor_data_{room.index}", decor_rows(room), room.index < SHIPPED_ROOMS)


def write_package(step, package, atlas):
    """Under names of its own, since the art step may add a client's portraits to the same package."""
    for name, page in atlas.pages.items():
        step.write_package_asset(package, f"room_{name}", page, listed=False)
    description = json.loads(atlas.description)
    for page in description["pages"]:
        page["file"] = f"room_{page['file']}"
    step.write_package_asset(package, "room_sprites.atlas", json.dumps(description))


def sprite_groups(room):
    """(writer, resource folder or package, share, symbols) for each set of a room's sprites. Sprites of one
    folder and share may be packed on one page. A room shows one variant of each thing, so each variant has a
    share of its own."""
    sprites, index = RoomSprites(room), room.index
    pieces = list(sprites.piece_sets())
    if index >= SHIPPED_ROOMS:
        yield write_package, f"client_{index}", "", [sprites.card()]
        yield from ((write_package, f"decor_{index}", share, pictures) for share, pictures in pieces)
        yield write_package, f"decor_{index}", "", [*sprites.outlines(), *sprites.category_icons(""), sprites.sketch()]
        return
    yield from ((write_folder, f"DecorScene/decor_{index}", share, pictures) for share, pictures in pieces)
    yield write_folder, f"DecorScene/decor_{index}_line", "", sprites.outlines()
    yield write_folder, "DecorScene/sketch", "", [sprites.sketch()]
    yield write_folder, "AllScene/AllScene/decor", "", sprites.category_icons(f"decor_{index}-")
    yield write_folder, "AllScene/RoomBG", "", [sprites.card()]
    if index == 0:
        yield write_folder, "AllScene/RoomBG", "", [sprites.bare_sketch("room_default")]


def write_sprites(step, rooms):
    groups = {}
    for write, owner, share, symbols in (group for room in rooms for group in sprite_groups(room)):
        groups.setdefault((write, owner), {}).setdefault(share, []).extend(symbols)
    studio = Studio(step.atlas_tool, step.source / "art" / "palette.svg")
    for (write, owner), atlas in zip(groups, studio.pack([list(shares.values()) for shares in groups.values()])):
        write(step, owner, atlas)
        step.record["sprites"] += [f"{owner}/{name}" for name in atlas.sprite_names]


def run(step):
    rooms = read_rooms(step)
    if rooms:
        write_tables(step, rooms)
        write_sprites(step, rooms)
