"""Refuses game code that names a sound, a sprite or a phrase that does not exist, and sounds that no code names.

Only whole literals can be checked. Names that are put together at run time are left to the tests, where
a failed load is an error.
"""

import re

from phrases import read_language
from step import BuildError

INPUTS = ["../src", "languages", "audio"]

# Comments and character literals are matched only so that the quotes inside them are passed over.
TOKEN = re.compile(r'''//[^\n]*|/\*.*?\*/|'(?:\\.|[^\\'\n])'|"((?:\\.|[^\\"\n])*)"''', re.DOTALL)
CALL = re.compile(r"(\w+)\(\s*$")
CONTEXT = 60
# Follows a phrase key: its fallback, and the bracket that ends the call or the Phrase.
FALLBACK = re.compile(r'\s*,\s*"((?:\\.|[^\\"\n])*)"\s*([)}])')
PHRASE_KEY = re.compile(r"[a-z][a-z0-9_]*")
IN_LIST_OF_PAIRS = re.compile(r'(\{|"\},)\s*\{$')
# In a statement with one of these, {"key", "Text"} is a Phrase.
TAKES_PHRASE = re.compile(r"\b(Phrase|Kit::\w+|Show|Add[A-Z]\w*|WindowLook)\s*(\w+\s*)?[({=]")


class Catalogue:
    def __init__(self, step):
        self.phrases = read_language(step.source / "languages" / "EN")
        paths = step.sprites() | set(step.resources())
        folders = {path[:slash] for path in paths for slash, letter in enumerate(path) if letter == "/"}
        numbered_stems = {path.rstrip("0123456789") for path in paths}
        self.unnamed_sounds = {path for path in paths if path.startswith("Sounds/")}
        self.paths = paths | folders | numbered_stems
        # A top folder such as "AllScene" also prefixes the names of windows and templates.
        self.sprite_folders = {folder for atlases in step.earlier("atlases") for folder in atlases if "/" in folder}

    def note(self, text):
        """A stem names its whole numbered series."""
        if text.startswith("Sounds/"):
            self.unnamed_sounds = {path for path in self.unnamed_sounds if text not in (path, path.rstrip("0123456789"))}

    def fault(self, text, call, following):
        """What is wrong with a literal, given the function it is first argument of and the next sign."""
        is_partial = following == "+" or text.endswith(("/", "_")) or "{" in text
        if is_partial or text in self.paths or call.startswith("Find"):
            return None
        if text.startswith("Sounds/"):
            return f'no sound "{text}"'
        if call == "LoadSprite" or text.rpartition("/")[0] in self.sprite_folders:
            return f'no sprite "{text}"'
        return None


def is_phrase_key(code, token):
    before = code[max(0, token.start() - CONTEXT) : token.start()]
    call = CALL.search(before)
    if call and call[1] == "GetTranslationText":
        return code[token.end() : token.end() + CONTEXT].lstrip()[:1] in ",)"
    fallback = FALLBACK.match(code, token.end())
    if not (before.rstrip().endswith("{") and PHRASE_KEY.fullmatch(token[1]) and fallback and fallback[2] == "}"):
        return False
    if IN_LIST_OF_PAIRS.search(before):
        return False
    statement = code[code.rfind(";", 0, token.start()) + 1 : token.start()]
    return not PHRASE_KEY.fullmatch(fallback[1]) and bool(TAKES_PHRASE.search(statement))


def missing_phrase(code, token):
    """Translators work from the English files, so a key that is only in the code would stay English."""
    fallback = FALLBACK.match(code, token.end())
    return f"add to a file of assets/languages/EN: {token[1]} = {fallback[1] if fallback else '...'}"


def faults_in(path, catalogue):
    code = path.read_text(encoding="utf-8")
    for token in TOKEN.finditer(code):
        if not token[1]:
            continue
        catalogue.note(token[1])
        fault = None
        if token[1] not in catalogue.phrases and is_phrase_key(code, token):
            fault = missing_phrase(code, token)
        elif "/" in token[1]:
            call = CALL.search(code[max(0, token.start() - CONTEXT) : token.start()])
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
    if catalogue.unnamed_sounds:
        raise BuildError(step.source / "audio", None, "no code plays " + ", ".join(sorted(catalogue.unnamed_sounds)))
