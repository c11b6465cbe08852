"""Runs the level compiler over small level folders."""

import sys
import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace
from xml.etree import ElementTree

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/assets"))

import levels
from step import BuildError, Step

LEGEND = """
rule tap Tap
chip . Plain color
modifier G Generator
chip V Vacuum color direction fill=1..99 priority=0..9 long
chip L Lamp color layer=1..6 square unmasked
chip T Chest booster generated
block B Bubble
block U Rock bare
goal colors ColorGoal per_color
goal Bubble BubbleGoal count=1..99 counts=Bubble
"""
HEADER = "rule tap\nmoves 9\ncolors 3\nstars 1 2 3\n"
SIMPLE = HEADER + "goal colors 5\ngrid\n. .\n"


class LevelsTest(unittest.TestCase):
    def build(self, files):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        files = {f"levels/{name}.txt": text for name, text in (files | {"legend": LEGEND}).items()}
        for name, text in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)
        options = SimpleNamespace(source=self.root, out=self.root / "out", scratch=self.root / "scratch", atlas_tool="")
        levels.run(Step("levels", options, []))

    def test_cells_and_goals_say_all_that_the_grid_does(self):
        settings = "let W = Vg>12(priority=2)\ngoal Bubble all\ngenerate T 25 1\nspawn 0 1\n"
        self.build({"normal/1": HEADER + settings + "grid\n- W =\nB T(booster=bomb)+B U\n"})
        session = ElementTree.parse(self.root / "out/resources/M3/Leveling/1.xml").getroot()

        def describe(item):
            name = lambda param: param.get("name")
            values = (f"{name(param)}={param.get(name(param), param.get('value'))}" for param in item)
            return " ".join([item.get("name"), *values])

        cells = {slot.get("position"): [describe(item) for item in slot] for slot in session.find("slots")}
        generator = "Generator probability_Chest=0.25 condition_Chest=1"
        expected = {
            "(0, 0)": ["Plain color=100", "Bubble", "Generator"],
            "(1, 0)": ["Chest booster=1", "Bubble"],
            "(2, 0)": ["Rock"],
            "(1, 1)": ["Vacuum color=1 direction=0 fill=12 priority=2", generator],
            "(2, 1)": [],
        }
        self.assertEqual(list(cells.items()), list(expected.items()))
        self.assertEqual([describe(goal) for goal in session.find("goals")], ["BubbleGoal count=2"])

    def test_a_fault_is_refused_with_its_line(self):
        cases = [
            ("rule chain\ngrid\n.", 5, "unknown rule"),
            ("goal Crate 3\ngrid\n.", 5, "unknown goal"),
            ("extension Wind\ngrid\n.", 5, "unknown extension"),
            ("colors 7\ngrid\n.", 5, "colors must be"),
            ("goal colors 1 1 1 1\ngrid\n.", 5, "one per colour"),
            ("goal Bubble all\ngrid\n.", 5, "count must be"),
            ("generate B 5\ngrid\n.", 5, "cannot make"),
            ("grid\n.\nZ", 7, "unknown content"),
            ("grid\n. .\n.", 7, "this row has 1"),
            ("grid\n.\ny", 7, "3 colours"),
            ("grid\nr+T", 6, "too many"),
            ("grid\nTr", 6, "takes no color"),
            ("grid\nV100 =", 6, "fill must be"),
            ("grid\nV< =", 6, "needs a '='"),
            ("grid\nL =\n= .", 6, "needs a '='"),
            ("grid\nL4 =\n= =", 6, "one level colour per layer"),
            ("grid\n.\n=", 7, "nothing covers"),
            ("grid\n" + ". " * 13, 6, "at most 12"),
            ("grid\n.", 6, "no goal"),
        ]
        for text, line, message in cases:
            with self.subTest(text), self.assertRaisesRegex(BuildError, f"1.txt:{line}: .*{message}"):
                self.build({"normal/1": HEADER + text})

    def test_normal_levels_are_resources_and_event_levels_packed(self):
        names = "normal/01", "normal/02", "normal/02_B", "weekend_1/2", "weekend_1/1", "weekend_4/1", "daily/1"
        self.build({name: SIMPLE for name in names})
        self.assertTrue((self.root / "out/resources/M3/Leveling/2_B.xml").is_file())
        stages = ElementTree.parse(self.root / "out/EventLevel.xml").getroot()
        self.assertEqual([stage.get("level_number") for stage in stages], ["1", "2"])
        for asset in ("weeklyevent_level_4/eventlevel_4", "leveloftheday_level/leveloftheday_level"):
            self.assertTrue((self.root / f"scratch/levels/{asset}.xml").is_file())

        with self.assertRaisesRegex(BuildError, "level 2 is missing"):
            self.build({"normal/1": SIMPLE, "normal/3": SIMPLE})


if __name__ == "__main__":
    unittest.main()
