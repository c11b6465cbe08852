"""The topic files of languages/<CODE>/ are joined into the resource "Languages/<CODE>".

The English lines of the story are written in its scripts, and join the English phrases here.
"""

from step import BuildError
from story_script.script import phrases_of, read_script

INPUTS = ["languages", "story"]
SEPARATOR = " = "


def read_language(folder):
    """Phrases by key. Two topics may both list a phrase, as long as they agree on its text."""
    phrases = {}
    places = {}
    for path in sorted(folder.glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if not line.strip() or line.startswith(("#", "//")):
                continue
            key, _, text = (part.strip() for part in line.partition(SEPARATOR))
            if not key or not text:
                raise BuildError(path, number, 'expected "key = text"')
            if phrases.setdefault(key, text) != text:
                raise BuildError(path, number, f'"{key}" has another text at {places[key]}')
            places.setdefault(key, f"{path}:{number}")
    return phrases


def run(step):
    for folder in sorted({path.parent for path in step.files("languages", "*.txt")}):
        phrases = read_language(folder)
        if folder.name == "EN":
            phrases |= phrases_of(read_script(step.files("story", "*.story")))
        lines = (f"{key}{SEPARATOR}{text}\n" for key, text in phrases.items())
        step.write_resource(f"Languages/{folder.name}", ".txt", "".join(lines))
