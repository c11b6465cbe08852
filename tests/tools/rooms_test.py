"""Checks the built rooms against the game's rules, and the step's refusals. Usage: rooms_test.py DATA_FOLDER"""

import json
import shutil
import struct
import sys
import tempfile
import tomllib
import unittest
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DATA = Path(sys.argv.pop(1))
SOURCES = ROOT / "assets/rooms"
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools/assets"))

from room_art.room import read_room
from room_art.tables import decor_rows
from step import BuildError

MONEY_AT_START, MONEY_PER_WIN = 55, 80  # with star boxes and other rewards
DISCOUNTS = (0.5, 0.5, 0.35, 0.2)


def packaged(package, name):
    with zipfile.ZipFile(DATA / "AssetBundles" / package) as archive:
        return archive.read(name)


def rows_of(room):
    name = f"decor_data_{room}"
    return json.loads((DATA / f"resources/DecorScene/data/{name}.json").read_bytes() if room < 3
                      else packaged(name, f"{name}.json"))


def sprite_names(room):
    folders = (f"DecorScene/decor_{room}", f"DecorScene/decor_{room}_line", "AllScene/AllScene/decor")
    atlases = ([(DATA / "resources" / folder / "sprites.atlas").read_bytes() for folder in folders] if room < 3
               else [packaged(f"decor_{room}", "room_sprites.atlas")])
    return {sprite["name"] for atlas in atlases for sprite in json.loads(atlas)["sprites"]}


def paid(row):
    def single(value):
        return struct.unpack("f", struct.pack("f", value))[0]

    return row["Price"] if row["Price"] < 100 else int(single(row["Price"] * single(DISCOUNTS[row["RoomIdx"]])))


class RoomsTest(unittest.TestCase):
    def test_every_sprite_that_a_row_leads_to_exists(self):
        for room in range(len(DISCOUNTS)):
            wanted = set()
            for row in rows_of(room):
                category = row["Category"].lower()
                piece = f"{category}_{row['VariantIdx']}"
                wanted |= {piece, f"decor_{room}-{category}_icon" if room < 3 else f"{category}_icon"}
                wanted |= {f"{piece}_shadow" for _ in row["ShadowPosition"]}
                wanted |= {f"{category}_line" for _ in row["LinePosition"]}
                wanted |= {f"icons-{piece}"} if row["VariantIdx"] else set()
            self.assertEqual(wanted - sprite_names(room), set())

    def test_the_player_pays_the_described_prices_at_the_intended_pace(self):
        costs = []
        for room, path in enumerate(sorted(SOURCES.glob("*/room.toml"))):
            described = {name: entry["price"] for name, entry in tomllib.loads(path.read_text())["categories"].items()}
            self.assertEqual({row["Category"]: paid(row) for row in rows_of(room) if row["VariantIdx"]}, described)
            costs.append(sum(described.values()))
        self.assertAlmostEqual((costs[0] - MONEY_AT_START) / MONEY_PER_WIN, 20, delta=2)
        self.assertAlmostEqual((sum(costs) - MONEY_AT_START) / MONEY_PER_WIN, 105, delta=6)

    def test_the_first_win_and_nothing_less_buys_the_sofa(self):
        for row in (row for row in rows_of(0) if row["VariantIdx"] and not row["Requirements"]):
            self.assertEqual(row["Category"], "Sofa")
            self.assertTrue(MONEY_AT_START < paid(row) <= MONEY_AT_START + 50)

    def test_faulty_sources_are_refused_with_their_place(self):
        cases = [
            ("room.toml", "Side_Table_Decor =", '"Side-Table" =', r'room.toml:\d+: .*joined by "_"'),
            ("room.toml", "Sofa = {", 'Sofa = { after = "Rug",', r"room.toml:\d+: Sofa can never be unlocked"),
            ("room.toml", 'after = "Sofa"', 'after = "Settee"', r'room.toml:\d+: .*waits for "Settee"'),
            ("room.toml", "points = 17", "points = 18", r"room.toml:\d+: .*number of categories"),
            ("room.toml", "2 hammer", "2 hammers", r"room.toml:\d+: .*not a reward"),
            ("room.toml", "[[1030, 850]]", "[[1800, 850]]", r"room.toml:\d+: sofa_0 leaves the view"),
            ("furniture.svg", '"sofa_2"', '"settee_2"', r'room.toml:\d+: no drawing "sofa_2"'),
            ("furniture.svg", "coral soft", "korall soft", r'furniture.svg:\d+: in "sofa_1": "korall"'),
        ]
        for file, old, new, message in cases:
            with self.subTest(new), tempfile.TemporaryDirectory() as temporary:
                folder = Path(shutil.copytree(SOURCES, Path(temporary, "rooms")), "0_living_room")
                (folder / file).write_text((folder / file).read_text().replace(old, new))
                with self.assertRaisesRegex(BuildError, message):
                    decor_rows(read_room(folder))


if __name__ == "__main__":
    unittest.main()
