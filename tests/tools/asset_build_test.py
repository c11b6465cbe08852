"""Runs the real asset build over tiny source trees. Usage: asset_build_test.py ATLAS_TOOL"""

import json
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools/assets/build.py"
ATLAS_TOOL = sys.argv.pop(1)
PALETTE = '<svg><defs><linearGradient id="red"><stop stop-color="red"/></linearGradient></defs></svg>'


def sheet(*symbols):
    return "\n".join(["<svg>", *symbols, "</svg>"])


def square(name, side=40, attributes="", fill="url(#red)"):
    shape = f'<rect width="{side}" height="{side}" fill="{fill}"/>'
    return f'<symbol id="{name}" viewBox="0 0 {side} {side}" {attributes}>{shape}</symbol>'


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.root / "data"
        self.write("assets/art/palette.svg", PALETTE)

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def build(self, out="data", succeeds=True):
        arguments = ["--source", self.root / "assets", "--out", self.root / out, "--atlas-tool", ATLAS_TOOL]
        environment = os.environ | {"TILENOOK_ART_CACHE": str(self.root / f"{out}-cache")}
        result = subprocess.run([sys.executable, BUILD, *arguments], env=environment, capture_output=True, text=True)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stderr

    def sprites(self, folder):
        atlas = json.loads((self.data / "resources" / folder / "sprites.atlas").read_text())
        return {sprite["name"]: sprite for sprite in atlas["sprites"]}

    def test_sprites_keep_apart_and_keep_their_size_in_units(self):
        crowd = [square(f"s{side}", side) for side in range(200, 500, 7)]
        special = [square("huge", 1000), square("coarse", 80, 'data-scale="0.5" data-pivot="0 1"')]
        self.write("assets/art/ui/a.svg", sheet(*crowd, *special))
        self.build()

        sprites = self.sprites("ui")
        self.assertEqual([sprites["coarse"][key] for key in ("size", "pivot")], [[80, 80], [0, 1]])
        self.assertEqual(sprites["coarse"]["rect"][2:], [40, 40])
        self.assertEqual([name for name in sprites if sprites[name]["page"] == sprites["huge"]["page"]], ["huge"])
        placed = [(sprite["page"], *sprite["rect"]) for sprite in sprites.values()]
        for index, (page, x, y, width, height) in enumerate(placed):
            for other_page, other_x, other_y, other_width, other_height in placed[:index]:
                gap = max(other_x - x - width, x - other_x - other_width, other_y - y - height, y - other_y - other_height)
                self.assertTrue(page != other_page or gap >= 8)

    def test_each_family_of_obstacles_has_pages_of_its_own(self):
        families = [square("a1", attributes='data-family="a"'), square("b1", attributes='data-family="b"'),
                    square("a2", attributes='data-family="a"')]
        self.write("assets/art/M3/obstacles/mixed.svg", sheet(*families))
        self.write("assets/art/M3/obstacles/plain.svg", sheet(square("c1"), square("c2")))
        self.write("assets/art/ui/a.svg", sheet(square("d1", attributes='data-family="a"'), square("d2")))
        self.build()

        page = {name: sprite["page"] for name, sprite in self.sprites("M3/obstacles").items()}
        self.assertEqual(page["a1"], page["a2"])
        self.assertEqual(page["c1"], page["c2"])
        self.assertEqual(len({page["a1"], page["b1"], page["c1"]}), 3)
        ui = self.sprites("ui")
        self.assertEqual(ui["d1"]["page"], ui["d2"]["page"])

    def test_the_details_count_normal_levels_and_follow_the_commit(self):
        def git(*arguments):
            command = ["git", "-C", self.root, "-c", "user.name=A", "-c", "user.email=a@example.org", *arguments]
            return subprocess.run(command, capture_output=True, text=True, check=True).stdout.strip()

        def details():
            self.build()
            return json.loads((self.data / "Details.txt").read_text())

        for name in ("1", "2", "2_B"):
            self.write(f"assets/resources/M3/Leveling/{name}.xml", "<session/>")
        self.write("assets/details.json", '{"commitID": "none"}')
        self.assertEqual(details(), {"levelCount": 2, "commitID": "none"})
        git("init")
        git("add", "assets")
        for message in ("first", "second"):
            git("commit", "--allow-empty", "-m", message)
            self.assertEqual(details()["commitID"], git("rev-parse", "HEAD"))

    def test_an_outline_leaves_out_gaps_and_shadows(self):
        posts = '<path d="M0 0h20v120H0zM100 0h20v120h-20z"/><rect width="120" height="120" opacity=".3"/>'
        self.write("assets/art/room/a.svg", sheet(f'<symbol id="curtains" viewBox="0 0 120 120">{posts}</symbol>'))
        self.build()
        columns = [sorted(set(polygon[::2])) for polygon in self.sprites("room")["curtains"]["outline"]]
        self.assertEqual(columns, [[0, 20], [100, 120]])

    def test_a_cover_holds_what_is_visible_and_leaves_out_wide_margins_and_what_a_piece_hides(self):
        def svg(side, shapes):
            return f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}">{shapes}</svg>'

        pictures = {
            "posts": svg(200, '<path d="M20 100h40v80H20zM150 100h20v80h-20z"/>'),
            "full": svg(100, '<rect width="100" height="100" rx="10"/>'),
            "shadow": svg(160, '<rect width="160" height="160" fill-opacity=".3"/>'),
            "piece": svg(100, '<rect width="100" height="100" fill="#fff"/>'),
        }
        folder = self.root / "pictures"
        (folder / "pages").mkdir(parents=True)
        for name, text in pictures.items():
            (folder / f"{name}.svg").write_text(text)
        files = [folder / f"{name}.{kind}" for name in pictures for kind in ("svg", "png")]
        subprocess.run([ATLAS_TOOL, "render", *files], check=True)
        # The piece lies 30 pixels in from the shadow's corner, and may be squashed to 0.9 of its height.
        shadow_under_piece = f"{folder}/shadow.png={folder}/piece.png@-30,-30,1,1,0.9"
        sources = [folder / "posts.png", folder / "full.png", shadow_under_piece]
        packed = subprocess.run([ATLAS_TOOL, "pack", folder / "pages", *sources], capture_output=True, text=True,
                                check=True).stdout
        sprites = []
        for kind, *numbers in (line.split() for line in packed.splitlines()):
            if kind == "sprite":
                sprites.append({})
            elif kind in ("cover", "uncovered"):
                values = [int(number) for number in numbers]
                sprites[-1][kind] = [values[i : i + 4] for i in range(0, len(values), 4)]
        posts, full, shadow = sprites

        def inside(boxes, x, y):
            return any(left <= x < left + width and top <= y < top + height for left, top, width, height in boxes)

        for x, y in ((17, 97), (62, 182), (147, 140), (172, 140)):
            self.assertTrue(inside(posts["cover"], x, y), (x, y))
        for x, y in ((100, 140), (40, 50)):
            self.assertFalse(inside(posts["cover"], x, y), (x, y))
        self.assertEqual(full, {})
        self.assertNotIn("cover", shadow)
        self.assertFalse(inside(shadow["uncovered"], 80, 80))
        self.assertTrue(inside(shadow["uncovered"], 80, 31))  # bared when the piece is squashed
        self.assertTrue(inside(shadow["uncovered"], 10, 80))
        self.assertNotIn("uncovered", posts)

    def test_a_rebuild_follows_edits_and_removals_like_a_fresh_build(self):
        self.write("assets/art/ui/a.svg", sheet(square("a")))
        self.write("assets/packages/room_data/art.svg", sheet(square("b")))
        self.write("assets/packages/room_data/extra.txt", "1")
        self.write("assets/packages/room_data/room_data.json", "[]")
        self.write("assets/packages/old/old.txt", "1")
        self.write("assets/resources/old.txt", "1")
        self.build()
        self.write("assets/art/palette.svg", PALETTE.replace('color="red"', 'color="blue"'))
        self.write("assets/packages/room_data/extra.txt", "22")
        for path in ("assets/packages/old/old.txt", "assets/resources/old.txt", "data/resources/ui/sprites_0.png"):
            (self.root / path).unlink()
        self.build()
        self.build("fresh")

        def contents(folder):
            return {path.relative_to(folder): hash(path.read_bytes()) for path in folder.rglob("*") if path.is_file()}

        self.assertEqual(contents(self.data), contents(self.root / "fresh"))
        with zipfile.ZipFile(self.data / "AssetBundles/room_data") as package:
            self.assertEqual(package.read("asset_list").split(), [b"room_data.json", b"sprites.atlas", b"extra.txt"])

    def test_faults_are_refused_with_file_and_line(self):
        self.write("assets/art/ui/icons/a.svg", sheet(square("star1")))
        self.write("assets/languages/EN/a.txt", "ok = OK\nnew = New\n")
        self.write(
            "src/sound.cpp",
            '// "Sounds/gone"\nf(\'"\', "ui/icons/star1", "ui/icons/star" + n, FindSprite("ui/icons/x"));\n'
            'GetTranslationText("ok"); GetTranslationText("ok", "OK");\n',
        )
        faults = {
            "assets/art/ui/icons/twin.svg": sheet(square("star1")),
            "assets/art/ui/icons/paint.svg": sheet(square("b", fill="url(#teal)")),
            "assets/art/ui/icons/broken.svg": "<svg>\n</g>",
            "assets/languages/EN/b.txt": "ok = OK\nok = Fine\n",
            "assets/resources/table.json": "[\n,]",
            "src/play.cpp": '\nPlaySound("Sounds/gone");',
            "src/show.h": '\nconstexpr auto kIcon = "ui/icons/gone";',
            "src/say.cpp": '\nGetTranslationText("gone");',
        }
        for path, text in faults.items():
            with self.subTest(path):
                self.write(path, text)
                message = self.build(succeeds=False)
                (self.root / path).unlink()
                self.assertIn(f"{path}:2: ", message)
        self.build()

        self.write("assets/audio/Sounds/pop_1.ogg", "")
        self.assertIn("no code plays Sounds/pop_1", self.build(succeeds=False))
        self.write("src/play.cpp", 'PlaySound("Sounds/pop_");')
        self.build()

    def test_a_translation_must_match_english(self):
        self.write("assets/languages/EN/a.txt", "ok = OK // not {1}\nday = <color=red>Day</color> {0}\n")
        sound = "ok = はい\nday = {0}<color=red>日目</color>\n"
        for old, new, complaint in [
            ("ok = はい", "", 'EN/a.txt:1: "ok" is missing from languages/JP'),
            ("ok = はい", "ok = はい\nko = いいえ", 'JP/a.txt:2: "ko" is not an English key'),
            ("{0}", "{1}", 'JP/a.txt:2: "day" needs the slots and tags'),
            ("</color>", "", 'JP/a.txt:2: "day" needs the slots and tags'),
            ("はい", "你好", 'JP/a.txt:1: "ok" has "你"'),
        ]:
            with self.subTest(complaint):
                self.write("assets/languages/JP/a.txt", sound.replace(old, new))
                self.assertIn(complaint, self.build(succeeds=False))
        self.write("assets/languages/JP/a.txt", sound)
        self.build()

    def test_every_letter_needs_a_font_that_ships(self):
        self.write("assets/languages/EN/a.txt", "ok = OK\nday = Day {0}\n")
        sound = {"VI": "Được // stacked marks", "UK": "Добре, м’ята", "TR": "Tamam, İyi", "CS": "Dobře", "PL": "Dzień"}
        for code, text in sound.items():
            self.write(f"assets/languages/{code}/a.txt", f"ok = {text}\nday = {code} {{0}}\n")
        self.build()
        self.write("assets/languages/UK/a.txt", "ok = Добре\nday = День {0} \U0001F642\n")
        self.assertIn('UK/a.txt:2: "day" has "\U0001F642", which no shipped font draws', self.build(succeeds=False))


if __name__ == "__main__":
    unittest.main()
