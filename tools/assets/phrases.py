"""The topic files of languages/<CODE>/ are joined into the resource "Languages/<CODE>".

The English lines of the story are written in its scripts, and join the English phrases here. The game never
falls back from one language to another, so every other language must match English key for key.
"""

import re
from collections import namedtuple

from fonts import repertoire, shipped_characters
from step import BuildError
from story_script.script import phrases_of, read_script

INPUTS = ["languages", "story"]
SEPARATOR = " = "
COMMENT = " // "
# What the game fills in or obeys: slots, and tags.
MARK = re.compile(r"\{\d\}|\([xy]\)|\[PLAYER\]|<[^<>]*>")
FIRST_WIDE_CHARACTER = 0x2E80
# What the game draws nothing for: control characters, and the marks of width and direction.
INVISIBLE = re.compile("[\x00-\x1f\u200b-\u200f\ufeff]")

Phrase = namedtuple("Phrase", "text path line")


def read_language(folder):
    """Phrases by key. Two topics may both list a phrase, as long as they agree on its text."""
    phrases = {}
    for path in sorted(folder.glob("*.txt")):
        for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            if not line.strip() or line.startswith(("#", "//")):
                continue
            key, _, text = (part.strip() for part in line.partition(SEPARATOR))
            if not key or not text:
                raise BuildError(path, number, 'expected "key = text"')
            first = phrases.setdefault(key, Phrase(text, path, number))
            if first.text != text:
                raise BuildError(path, number, f'"{key}" has another text at {first.path}:{first.line}')
    return phrases


def shown(phrase):
    return phrase.text.rsplit(COMMENT, 1)[0]


def marks(phrase):
    return sorted(MARK.findall(shown(phrase)))


def differences(language, phrases, english):
    for key, original in english.items():
        if key not in phrases:
            yield BuildError(original.path, original.line, f'"{key}" is missing from languages/{language}')
    for key, phrase in phrases.items():
        if key not in english:
            yield BuildError(phrase.path, phrase.line, f'"{key}" is not an English key')
        elif marks(phrase) != marks(english[key]):
            wanted = " ".join(marks(english[key])) or "none"
            yield BuildError(phrase.path, phrase.line, f'"{key}" needs the slots and tags of English: {wanted}')


def undrawable(languages):
    """Japanese sets its wide characters in the font package; everything else needs a shipped font."""
    packaged = set(repertoire("euc_jp"))
    drawn = shipped_characters()
    for code, phrases in languages.items():
        for key, phrase in phrases.items():
            for letter in dict.fromkeys(INVISIBLE.sub("", shown(phrase))):
                if code == "JP" and ord(letter) >= FIRST_WIDE_CHARACTER:
                    if ord(letter) not in packaged:
                        yield BuildError(phrase.path, phrase.line, f'"{key}" has "{letter}", which the font package lacks')
                elif ord(letter) not in drawn:
                    yield BuildError(phrase.path, phrase.line, f'"{key}" has "{letter}", which no shipped font draws')


def run(step):
    folders = sorted({path.parent for path in step.files("languages", "*.txt")})
    languages = {folder.name: read_language(folder) for folder in folders}
    english = languages.get("EN", {})
    for key, text, line in phrases_of(read_script(step.files("story", "*.story"))):
        english[key] = Phrase(text, line.path, line.number)

    faults = [fault for code, phrases in languages.items() for fault in differences(code, phrases, english)]
    faults += undrawable(languages)
    if faults:
        raise BuildError(step.source / "languages", None, "\n".join(["translations to mend:", *map(str, faults)]))

    for code, phrases in languages.items():
        lines = (f"{key}{SEPARATOR}{phrase.text}\n" for key, phrase in phrases.items())
        step.write_resource(f"Languages/{code}", ".txt", "".join(lines))
