"""Checks the built story against what the game relies on, and the step's refusals. Usage: story_test.py DATA_FOLDER"""

import json
import shutil
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path
from unittest.mock import Mock

ROOT = Path(__file__).resolve().parents[2]
DATA = Path(sys.argv.pop(1))
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / "tools/assets"))

import story
from step import BuildError


def table(name):
    with zipfile.ZipFile(DATA / "AssetBundles/dialogue_data") as package:
        downloaded = json.loads(package.read(f"{name}.json"))
    return json.loads((DATA / f"resources/AllScene/data/{name}.json").read_text()) + downloaded


def step_over(scripts):
    """The real sources, with other scripts and with the portraits that the real story uses."""
    portraits = {
        f"AllScene/Character/{row['Char_1']}" + (f"_{row['Char_1_Exp']}_pose" if row["Char_1_Exp"] else "")
        for row in table("dialogue_data")
    }
    folders = {"story": scripts, "rooms": ROOT / "assets/rooms"}
    return Mock(
        source=ROOT / "assets",
        files=lambda folder, pattern: sorted(folders[folder].rglob(pattern)),
        sprites=lambda: portraits,
    )


class StoryTest(unittest.TestCase):
    def test_every_event_leads_to_its_own_lines_and_their_phrases(self):
        lines, events = table("dialogue_data"), table("dialogue_event_data")
        english = (DATA / "resources/Languages/EN.txt").read_text().splitlines()
        for position, event in enumerate(events):
            self.assertEqual(event["Id"], position)
            for number, line in enumerate(lines[event["DialogueStart"] - 1 : event["DialogueEnd"]], 1):
                self.assertIn(f"story_{event['Events'].lower()}_{number} = {line['Text'].removeprefix('@<<')}", english)
        self.assertEqual([events[id]["DialogueStart"] for id in (10, 11, 13, 14)], [43, 46, 50, 53])

    def test_a_script_that_could_leave_the_player_stuck_is_refused_with_its_place(self):
        cases = [
            ("0_opening", "after decor_shop_selection_showed; ", "", 'needs "after"'),
            ("0_opening", "after prestige_filled", "after decor_bought", "would hide this line"),
            ("0_opening", "; until window_opened", "", 'needs "until"'),
            ("0_opening", "until play_button_clicked", "until play_clicked", "never raises"),
            ("0_opening", "after scene_loaded", "after window_closed", "through the room list"),
            ("0_opening", "Star_Box_Tutorial: hub, ", "Star_Box_Tutorial: ", "exactly one of"),
            ("1_levels", "Game_Saw_Tutorial: level 14", "Game_Saw_Tutorial: level 13", "unlocked on level 14"),
            ("1_levels", "\n\n== Game_Saw", "\nRaz: Bye.\n  after chip_matched\n\n== Game_Saw", "before line 46"),
            ("1_levels", "Mix_Bomb_Tutorial: level 7", "Mix_Bomb_Tutorial: level 6", 'with "rule tap"'),
            ("2_living_room", "bought Rug", "bought Carpet", 'no category "Carpet"'),
            ("2_living_room", "Maribel wow", "Maribel cross", "no portrait"),
            ("3_bedroom", "    leaving show_transformation\n", "", "an ending sends"),
        ]
        for name, old, new, message in cases:
            with self.subTest(message), tempfile.TemporaryDirectory() as temporary:
                scripts = Path(shutil.copytree(ROOT / "assets/story", Path(temporary, "story")))
                script = scripts / f"{name}.story"
                script.write_text(script.read_text().replace(old, new))
                with self.assertRaisesRegex(BuildError, rf"{name}.story:\d+: .*{message}"):
                    story.run(step_over(scripts))


if __name__ == "__main__":
    unittest.main()
