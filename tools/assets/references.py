"""Refuses game code that names a sound, a sprite or a phrase that does not exist.

Only whole literals can be checked. Names that are put together at run time are left to the tests, where
a failed load is an error.
"""

import re

from phrases import read_language
from step import BuildError

INPUTS = ["../src", "languages"]

# Comments and character literals are matched only so that the quotes inside them are passed over.
TOKEN = re.compile(r'''//[^\n]*|/\*.*?\*/|'(?:\\.|[^\\'\n])'|"((?:\\.|[^\\"\n])*)"''', re.DOTALL)
CALL = re.compile(r"(\w+)\(\s*$")
CONTEXT = 60


class Catalogue:
    def __init__(self, step):
        self.phrases = read_language(step.source / "languages" / "EN")
        paths = step.sprites() | set(step.resources())
        folders = {path[:slash] for path in paths for slash, letter in enumerate(path) if letter == "/"}
        numbered_stems = {path.rstrip("0123456789") for path in paths}
        self.paths = paths | folders | numbered_stems
        # A top folder such as "AllScene" also prefixes the names of windows and templates.
        self.sprite_folders = {folder for atlases in step.earlier("atlases") for folder in atlases if "/" in folder}

    def fault(self, text, call, following):
        """What is wrong with a literal, given the function it is first argument of and the next sign."""
        if call == "GetTranslationText":
            missing = following == ")" and text not in self.phrases
            return f'no English phrase "{text}", and no fallback' if missing else None
        is_partial = following == "+" or text.endswith(("/", "_")) or "{" in text
        if is_partial or text in self.paths or call.startswith("Find"):
            return None
        if text.startswith("Sounds/"):
            return f'no sound "{text}"'
        if call == "LoadSprite" or text.rpartition("/")[0] in self.sprite_folders:
            return f'no sprite "{text}"'
        return None


def faults_in(path, catalogue):
    code = path.read_text(encoding="utf-8")
    for token in TOKEN.finditer(code):
        if not token[1]:
            continue
        before = code[max(0, token.start() - CONTEXT) : token.start()]
        if "/" not in token[1] and "GetTranslationText" not in before:
            continue
        call = CALL.search(before)
        following = code[token.end() : token.end() + CONTEXT].lstrip()[:1]
        fault = catalogue.fault(token[1], call[1] if call else "", following)
        if fault:
            yield path, code.count("\n", 0, token.start()) + 1, fault


def run(step):
    catalogue = Catalogue(step)
    sources = [path.resolve() for path in step.files("../src") if path.suffix in (".h", ".cpp")]
    faults = [fault for path in sources for fault in faults_in(path, catalogue)]
    if faults:
        path, line, message = faults[0]
        raise BuildError(path, line, "\n".join([message, *(str(BuildError(*fault)) for fault in faults[1:])]))
