"""Kills the game in mid-play, and plays it on a disk that takes nothing. Usage: bad_disk_test.py DRIVE KILLS"""

import json
import os
import random
import resource
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

DRIVE = sys.argv.pop(1)
KILLS = int(sys.argv.pop(1))
LONGEST_DELAY_SECONDS = 0.5
# Has a name and has seen the first dialogue. Endless lives keep the bot playing; pop-ups wait until 2100.
FAR_OFF = 4102444800000
PLAYER = {"public": {"a": "Robin"}, "private": {"x": [True], "al": FAR_OFF, "bc": FAR_OFF, "ak": FAR_OFF}}
ONE_LEVEL = ["level", "autoplay", "record"]


def wins_of(record):
    return record["public"]["b"] + record["private"]["ap"]  # levels, then challenges


def fill_disk():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))


class BadDiskTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.home = Path(folder.name) / "home"
        player = Path(folder.name) / "player.json"
        player.write_text(json.dumps(PLAYER))
        run = subprocess.run(self.command("--record", player), input=b"until TitleScene", capture_output=True)
        self.assertEqual(run.returncode, 0, run.stderr)

    def command(self, *options):
        return [DRIVE, "--home", self.home, "--clock", "2030-01-08T10:00:00Z", "--fps", "20", *options]

    def files(self):
        return {file.name: file.read_bytes() for file in self.home.iterdir()}

    def start_and_kill(self, seed):
        """Gives the record that the game started with, and the last one that it reported before it died."""
        chance = random.Random(seed)
        with subprocess.Popen(self.command("--seed", str(seed)), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True) as game:
            try:
                print("until TitleScene", "record", *ONE_LEVEL * 20, sep="\n", file=game.stdin, flush=True)
                # Counting answers lets the game get as far on a slow machine as on a quick one.
                lines = [game.stdout.readline() for _ in range(2 + chance.randrange(len(ONE_LEVEL) + 1))]
                time.sleep(chance.uniform(0, LONGEST_DELAY_SECONDS))
            finally:
                game.kill()
            lines += game.stdout
        self.assertEqual(game.returncode, -signal.SIGKILL)
        answers = [json.loads(line) for line in lines if line.endswith("\n")]
        self.assertTrue(answers[0]["ok"], answers[0])
        records = [answer["record"] for answer in answers if "record" in answer]
        return records[0], records[-1]

    def test_every_start_after_a_kill_loads_a_whole_record(self):
        reached = 0
        # The last round is there to load what the one before it left.
        for seed in range(KILLS + 1):
            loaded, last = self.start_and_kill(seed)
            self.assertEqual(list(self.home.glob("*.damaged*")), [], seed)
            self.assertEqual(loaded["public"]["a"], "Robin", seed)
            self.assertGreaterEqual(wins_of(loaded), reached, f"a win was lost before round {seed}")
            reached = wins_of(last)
        print(f"{KILLS} kills, {reached} levels won")

    def check_play_goes_on(self, prefix=(), **arguments):
        before = self.files()
        commands = ["until TitleScene", *ONE_LEVEL, "level", "record"]
        run = subprocess.run([*prefix, *self.command()], input="\n".join(commands), capture_output=True, text=True,
                             **arguments)
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        self.assertEqual(len(answers), len(commands), run.stderr)
        self.assertEqual(wins_of(answers[-1]["record"]), 1)
        complaints = {line.split(" /")[0] for line in run.stderr.splitlines() if line.startswith(("error", "exception"))}
        self.assertEqual(complaints, {"error: Cannot write"})
        self.assertEqual(self.files(), before)

    def test_on_a_full_disk_the_game_goes_on_and_the_old_files_stay(self):
        self.check_play_goes_on(preexec_fn=fill_disk)

    def test_on_a_read_only_disk_the_game_goes_on_and_the_old_files_stay(self):
        self.home.chmod(0o555)
        # Root may write anywhere until it gives up that right.
        self.check_play_goes_on(["setpriv", "--bounding-set=-dac_override", "--inh-caps=-dac_override"]
                                if os.geteuid() == 0 else [])


if __name__ == "__main__":
    unittest.main()
