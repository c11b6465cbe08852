"""Kills the game at any moment of a sitting, and plays it on a disk that takes nothing.

Usage: bad_disk_test.py DRIVE KILLS [FIRST_SEED]. Each kill has a seed of its own, counted from FIRST_SEED (0), so
that runs with other first seeds kill at other moments and can go on side by side."""

import http.server
import json
import os
import random
import re
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from collections import Counter
from pathlib import Path

DRIVE = Path(sys.argv.pop(1))
KILLS = int(sys.argv.pop(1))
FIRST_SEED = int(sys.argv.pop(1)) if len(sys.argv) > 1 and sys.argv[1].isdigit() else 0
DATA = DRIVE.parent.parent / "data"
LONGEST_DELAY_SECONDS = 0.5
MOST_LEVELS = 20
MOST_TURNS_IN_ROOMS = 12  # each about six answers: a piece bought, a reward claimed or the next room entered
# Has a name, has seen the first dialogue and can pay for the furniture. Endless lives keep the bot playing;
# pop-ups wait until 2100.
FAR_OFF = 4102444800000
PLAYER = {"public": {"a": "Robin"}, "private": {"x": [True], "e": 10**7, "al": FAR_OFF, "bc": FAR_OFF, "ak": FAR_OFF}}
ONE_LEVEL = ["level", "autoplay", "record"]
# Where a write of the save may die: its new bytes are on the disk under a temporary name, the old save has a
# second name on its way to being the previous save, or it has become the previous one.
SAVE_STEPS = ["written", "linked", "kept"]


def wins_of(record):
    return record["public"]["b"] + record["private"]["ap"]  # levels, then challenges


def furniture_of(record):
    """Each piece owned, as (room, category, variant)."""
    return {(room, category, variant) for room, categories in enumerate(record["private"]["t"])
            for category, variants in enumerate(categories) for variant in range(32) if variants >> variant & 1}


def fill_disk():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))


class SlowServer(http.server.ThreadingHTTPServer):
    """Serves the packages in ten pieces, a fiftieth of a second apart, and counts the answers half sent."""
    daemon_threads = True

    def __init__(self):
        super().__init__(("127.0.0.1", 0), SlowAnswer)
        self.halfway = threading.Semaphore(0)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def url(self):
        return f"http://127.0.0.1:{self.server_address[1]}/"


class SlowAnswer(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        found = re.fullmatch(r"/StandaloneLinux(?:Test)?/(\w+)", self.path)
        file = DATA / "AssetBundles" / found[1] if found else None
        if not file or not file.is_file():
            return self.send_error(404)
        body = file.read_bytes()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        pieces = 10
        try:
            for piece in range(pieces):
                self.wfile.write(body[len(body) * piece // pieces:len(body) * (piece + 1) // pieces])
                self.wfile.flush()
                if piece == pieces // 2:
                    self.server.halfway.release()
                time.sleep(0.02)
        except OSError:
            pass  # the game was killed

    def log_message(self, *arguments):
        pass


class Killed(Exception):
    pass


class Sitting:
    """One run of the game, which answers command by command until it is killed or dies."""

    def __init__(self, command, chance, kill_after):
        self.chance = chance
        self.kill_after = kill_after
        self.answers = []
        self.stopped = False  # The game stopped answering: it died, by our hand or its own.
        self.game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True)

    def ask(self, command):
        try:
            print(command, file=self.game.stdin, flush=True)
        except BrokenPipeError:
            self.stop()
        if len(self.answers) >= self.kill_after:
            # Counting answers lets the game get as far on a slow machine as on a quick one.
            time.sleep(self.chance.uniform(0, LONGEST_DELAY_SECONDS))
            self.game.kill()
        line = self.game.stdout.readline()
        if not line.endswith("\n"):
            self.stop()
        self.answers.append(json.loads(line))
        return self.answers[-1]

    def stop(self):
        self.stopped = True
        raise Killed

    def end(self):
        self.game.kill()
        self.game.wait()
        for stream in self.game.stdin, self.game.stdout:
            try:
                stream.close()
            except BrokenPipeError:
                pass
        return self.game.returncode


class BadDiskTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        self.home = self.folder / "home"
        player = self.folder / "player.json"
        player.write_text(json.dumps(PLAYER))
        run = subprocess.run(self.command("--record", player), input=b"until TitleScene", capture_output=True)
        self.assertEqual(run.returncode, 0, run.stderr)

    def command(self, *options, home=None):
        return [DRIVE, "--home", home or self.home, "--clock", "2030-01-08T10:00:00Z", "--fps", "20", *options]

    def files(self):
        return {file.name: file.read_bytes() for file in self.home.iterdir()}

    def server_build(self):
        """A data folder whose game fetches its packages from a slow server of its own."""
        if not hasattr(self, "server"):
            self.server = SlowServer()
            self.addCleanup(self.server.server_close)
            self.addCleanup(self.server.shutdown)
            self.server_data = self.folder / "server_data"
            self.server_data.mkdir()
            for entry in DATA.iterdir():
                (self.server_data / entry.name).symlink_to(entry.resolve())
            for file, key, value in ("Details.txt", "targetPlatform", "GooglePlay"), \
                                     ("Settings.json", "contentServer", self.server.url()):
                settings = json.loads((DATA / file).read_text())
                settings[key] = value
                (self.server_data / file).unlink()
                (self.server_data / file).write_text(json.dumps(settings))
        return self.server_data

    # The kinds of sitting. Each plays until it is killed, and gives the answers that it got.

    def play_levels(self, chance, options=(), kill_after=2 + 3 * MOST_LEVELS):
        sitting = Sitting(self.command("--seed", str(chance.randrange(2**31)), *options), chance, kill_after)
        try:
            sitting.ask("until TitleScene")
            sitting.ask("record")
            for command in ONE_LEVEL * MOST_LEVELS:
                sitting.ask(command)
        except Killed:
            pass
        return sitting

    def play_deep(self, chance):
        """Killed after any number of levels."""
        sitting = self.play_levels(chance, kill_after=chance.randrange(2, 3 + 3 * 8))
        self.assertEqual(sitting.end(), -signal.SIGKILL)
        return sitting.answers

    def buy_furniture(self, chance):
        """Killed in a room while buying, or on the way to the next client's room once one is furnished."""
        sitting = Sitting(self.command("--seed", str(chance.randrange(2**31))), chance,
                          chance.randrange(2, 2 + 6 * MOST_TURNS_IN_ROOMS))
        try:
            sitting.ask("until TitleScene")
            sitting.ask("record")
            for _ in range(MOST_TURNS_IN_ROOMS):
                self.furnish(sitting, chance)
        except Killed:
            pass
        self.assertEqual(sitting.end(), -signal.SIGKILL)
        return sitting.answers

    def furnish(self, sitting, chance):
        """Does what a player would next: claims the prestige reward that the room offers, buys a piece, or moves
        on to the next room once this one is furnished. With every room furnished, plays a level."""
        sitting.ask("hub")
        tappable = {thing["name"]: thing["path"] for thing in sitting.ask("screen").get("objects", [])
                    if thing["tappable"]}
        bubbles = [name for name, path in tappable.items() if "/Bubbles/" in path]
        if "Claim Button" in tappable:
            sitting.ask("until Decor/WPrestige")  # open: a tap while the window grows is lost
            sitting.ask('tap "Claim Button"')
        elif bubbles:
            sitting.ask(f'tap "{chance.choice(bubbles)}"')
            sitting.ask(f'tap "Decor Selection Item {chance.randrange(3)}"')
            sitting.ask("tap confirm")
        elif not self.enter_next_room(sitting):
            for command in ONE_LEVEL:
                sitting.ask(command)
            return
        sitting.ask("record")

    @staticmethod
    def enter_next_room(sitting):
        """Taps the next client's card in the room list and enters. A room that is not yet downloaded only
        begins to download, so that it is entered at a later try."""
        room = [answer["record"] for answer in sitting.answers if "record" in answer][-1]["public"]["e"]
        card = f"Client Item {room + 1}"
        sitting.ask("tap changeroom")
        sitting.ask("until Decor/WChangeRoom 5")
        if not sitting.ask(f'tap "{card}"')["ok"]:  # the room was the last
            return False
        sitting.ask("wait 0.5")  # while the card glides to the middle
        return sitting.ask(f'tap "{card}/enter"')["ok"]

    def die_in_save(self, chance):
        """Dies at a step of writing the save: after its seal is on the disk, or while the old one is kept."""
        step = chance.choice(SAVE_STEPS)
        sitting = self.play_levels(chance, ["--die-in-save", f"{step}:{chance.randrange(1, 9)}"], kill_after=10**9)
        # Only the game itself kills it here, but `end` would kill one that is still alive as well.
        self.assertTrue(sitting.stopped, "the game did not die while saving")
        self.assertEqual(sitting.end(), -signal.SIGKILL)
        self.check_previous_save()
        return sitting.answers

    def check_previous_save(self):
        """The previous save, which stands in for a damaged one, is whole too."""
        if not (self.home / "playerData.sav.previous").exists():
            return
        home = self.folder / "without_the_save"
        shutil.rmtree(home, ignore_errors=True)
        shutil.copytree(self.home, home, symlinks=True)
        (home / "playerData.sav").unlink(missing_ok=True)
        run = subprocess.run(self.command(home=home), input="until TitleScene\nrecord", capture_output=True, text=True)
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        self.assertTrue(answers[0]["ok"], run.stderr[-2000:])
        self.assertEqual(answers[1]["record"]["public"]["a"], "Robin")
        self.assertEqual(list(home.glob("*.damaged*")), [])

    def download(self, chance):
        """Killed while a package is on its way. Some of those that arrived before are forgotten."""
        data = self.server_build()
        for package in (self.home / "packages").glob("*/*"):
            if chance.random() < 0.5:
                package.unlink()
        while self.server.halfway.acquire(blocking=False):
            pass
        commands = ["until TitleScene", "record", *ONE_LEVEL * 3]
        command = self.command("--data", data, "--seed", str(chance.randrange(2**31)))
        with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              text=True) as game:
            try:
                print(*commands, sep="\n", file=game.stdin, flush=True)
                for _ in range(chance.randrange(1, 6)):
                    if not self.server.halfway.acquire(timeout=5):
                        break  # every package it wanted has come
            finally:
                game.kill()
            lines = list(game.stdout)
        self.assertEqual(game.returncode, -signal.SIGKILL)
        return [json.loads(line) for line in lines if line.endswith("\n")]

    def test_every_start_after_a_kill_loads_a_whole_record(self):
        kinds = [self.play_deep, self.buy_furniture, self.die_in_save, self.download]
        reached, furnished, kills = 0, set(), Counter()
        # The last round is there to load what the one before it left.
        for seed in range(FIRST_SEED, FIRST_SEED + KILLS + 1):
            chance = random.Random(seed)
            sitting = chance.choice(kinds) if seed < FIRST_SEED + KILLS else self.play_deep
            answers = sitting(chance)
            kills[sitting.__name__] += 1
            self.assertEqual(list(self.home.glob("*.damaged*")), [], seed)
            records = [answer["record"] for answer in answers if "record" in answer]
            if not records:  # killed while it started, which the next round checks
                continue
            self.assertTrue(answers[0]["ok"], (seed, answers[0]))
            loaded = records[0]
            self.assertEqual(loaded["public"]["a"], "Robin", seed)
            self.assertGreaterEqual(wins_of(loaded), reached, f"a win was lost before round {seed}")
            self.assertEqual(furnished - furniture_of(loaded), set(), f"furniture was lost before round {seed}")
            reached, furnished = wins_of(records[-1]), furniture_of(records[-1])
        kills["play_deep"] -= 1
        bought = [room for room, _, variant in furnished if variant]  # the first variants come with the rooms
        print(f"{KILLS} kills from seed {FIRST_SEED} ({', '.join(f'{n} {kind}' for kind, n in kills.items())}), "
              f"{reached} levels won, {len(bought)} pieces of furniture bought in {len(set(bought))} of the rooms, "
              "nothing lost")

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
