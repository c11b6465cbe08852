"""Runs the built programs as a player or a script would. Usage: programs_test.py BIN_FOLDER [EMULATOR]

A cross build's BIN_FOLDER holds launchers, and its EMULATOR starts the installed copy."""

import json
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BIN, EMULATOR = Path(sys.argv[1]), sys.argv[2:]
del sys.argv[1:]
PATIENCE_SECONDS = 180


def drive(*commands, options=()):
    run = subprocess.run([BIN / "drive", *options], input="\n".join(commands), capture_output=True, text=True)
    return run.returncode, [json.loads(line) for line in run.stdout.splitlines()]


def environment(**changes):
    inherited = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    return {**inherited, "SDL_AUDIODRIVER": "dummy", "LC_ALL": "C", **changes}


class ProgramsTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.home = Path(folder.name)

    def start(self, command, **arguments):
        process = subprocess.Popen(command, **arguments)
        self.addCleanup(process.communicate)
        self.addCleanup(process.terminate)
        return process

    def test_the_game_says_in_one_line_why_it_cannot_start(self):
        cases = [(["--data", self.home / "nowhere"], "data is missing"), ([], "OpenGL ES 3 is not available")]
        for options, reason in cases:
            run = subprocess.run([BIN / "tilenook", "--home", self.home, *options], capture_output=True, text=True,
                                 env=environment(SDL_VIDEODRIVER="dummy"), timeout=PATIENCE_SECONDS)
            self.assertEqual(run.returncode, 1)
            self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
            self.assertIn(reason, run.stderr)

    def test_building_only_the_game_makes_its_data_too(self):
        commands = subprocess.check_output(["ninja", "-C", BIN.parent, "-t", "commands", "tilenook"], text=True)
        self.assertTrue("assets/build.py" in commands, "./play would start a game without data")

    def test_the_driver_answers_every_line_and_fails_when_one_does(self):
        status, answers = drive("until TitleScene", "dance", "wait 3", "back", "state")
        self.assertEqual([answer["ok"] for answer in answers], [True, False, True, True, True])
        self.assertEqual((answers[-1]["scene"], answers[-1]["windows"]), ("TitleScene", ["AllScene/WConfirmation"]))
        self.assertEqual(status, 1)

    def test_the_same_seed_and_clock_give_the_same_picture_however_often_it_was_drawn(self):
        options = ["--seed", "7", "--clock", "2030-01-08T10:00:00Z", "--size", "400x300"]
        first, second = self.home / "first.png", self.home / "second.png"
        drive("until TitleScene", "wait 3", f"shot {first}", options=options)
        drive("until TitleScene", "wait 1", f"shot {second}", "wait 2", f"shot {second}", options=options)
        self.assertTrue(first.read_bytes() == second.read_bytes())

    def install_and_move(self):
        subprocess.run(["cmake", "--install", BIN.parent, "--prefix", self.home / "installed"], check=True,
                       stdout=subprocess.DEVNULL)
        return (self.home / "installed").rename(self.home / "moved away")

    def test_a_player_leaves_the_real_window_of_an_installed_copy_by_key_and_mouse(self):
        copy = self.install_and_move()
        self.assertTrue((copy / "bin/tilenook").resolve().is_relative_to(copy.resolve()))
        entry = copy / "share/applications/tilenook.desktop"
        subprocess.run(["desktop-file-validate", entry], check=True)
        keys = dict(line.split("=", 1) for line in entry.read_text().splitlines() if "=" in line)
        self.assertTrue((copy / "bin" / keys["Exec"]).is_file())
        self.assertTrue((copy / "share/icons/hicolor/scalable/apps" / (keys["Icon"] + ".svg")).is_file())

        status, answers = drive("until TitleScene", "wait 3", "back", "until AllScene/WConfirmation", "screen")
        self.assertEqual(status, 0, answers)
        left, top, width, height = next(o["rect"] for o in answers[-1]["objects"] if o["name"] == "yes")

        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.PIPE, text=True)
        env = environment(DISPLAY=":" + server.stdout.readline().strip())
        game = self.start([*EMULATOR, copy / "bin/tilenook", "--home", self.home / "player"], env=env, cwd="/")

        # The title takes a while to come, so keep asking to leave and confirming.
        deadline = time.monotonic() + PATIENCE_SECONDS
        while game.poll() is None and time.monotonic() < deadline:
            subprocess.run(["xdotool", "mousemove", str(left + width // 2), str(top + height // 2), "key", "Escape",
                            "sleep", "1", "click", "1", "sleep", "1"], env=env, check=True)
        self.assertEqual(game.poll(), 0)
        self.assertTrue(any((self.home / "player").iterdir()), "nothing was saved")


if __name__ == "__main__":
    unittest.main()
