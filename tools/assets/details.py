"""Writes Details.txt: assets/details.json with the number of normal levels and the source's revision."""

import json
import re
import subprocess

INPUTS = ["details.json"]
NORMAL_LEVEL = re.compile(r"M3/Leveling/\d+")


def stamp(source):
    """The commit that is checked out; empty without git, or when no repository tracks these sources."""

    def git(*arguments):
        return subprocess.run(["git", "-C", source, *arguments], capture_output=True, text=True, check=True).stdout

    try:
        return git("rev-parse", "HEAD").strip() if git("ls-files", "details.json") else ""
    except (OSError, subprocess.CalledProcessError):
        return ""


def run(step):
    path = step.source / "details.json"
    if not path.is_file():
        return
    details = {"levelCount": sum(bool(NORMAL_LEVEL.fullmatch(name)) for name in step.resources())}
    details |= json.loads(path.read_text())
    if commit := stamp(step.source):
        details["commitID"] = commit
    step.write_data("Details.txt", json.dumps(details, indent=2) + "\n")
