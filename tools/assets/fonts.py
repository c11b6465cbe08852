"""Copies the game's fonts from the system's font packages, and cuts the language pack out of them."""

import ctypes
from pathlib import Path

from step import BuildError

INPUTS = []

MPLUS = Path("/usr/share/fonts/opentype/mplus")
NOTO = Path("/usr/share/fonts/truetype/noto")

SHIPPED = [MPLUS / "Mplus1-ExtraBold.otf", NOTO / "NotoSans-Bold.ttf", NOTO / "NotoSansArabic-Bold.ttf"]
THAI = NOTO / "NotoSansThai-Bold.ttf"
CJK = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")
JAPANESE_FACE, KOREAN_FACE = 0, 1
KOREAN_PARTS = 3
DROPPED_TABLES, NO_HINTING = 3, 1  # from hb-subset.h
NO_CHARACTER = 0xFFFFFFFF  # HB_SET_VALUE_INVALID, where a walk through a set starts


def repertoire(encoding):
    """The everyday characters of a language: those that its national two-byte encoding can write."""
    high = range(0xA1, 0xFF)
    letters = (bytes([row, cell]).decode(encoding, "ignore") for row in high for cell in high)
    return sorted({ord(letter) for letter in "".join(letters)})


def harfbuzz(function, *arguments):
    call = getattr(ctypes.CDLL("libharfbuzz-subset.so.0"), function)
    call.restype = ctypes.c_void_p
    return ctypes.c_void_p(call(*arguments))


def shipped_characters():
    """Every character that some shipped font draws."""
    characters = harfbuzz("hb_set_create")
    for font in SHIPPED:
        face = harfbuzz("hb_face_create", harfbuzz("hb_blob_create_from_file", bytes(font)), 0)
        harfbuzz("hb_face_collect_unicodes", face, characters)
    found, code = set(), ctypes.c_uint32(NO_CHARACTER)
    next_character = ctypes.CDLL("libharfbuzz-subset.so.0").hb_set_next
    while next_character(characters, ctypes.byref(code)):
        found.add(code.value)
    return found


def subset(path, face_index, characters):
    """One face of a font collection with only these characters, as the bytes of a font file."""
    face = harfbuzz("hb_face_create", harfbuzz("hb_blob_create_from_file", bytes(path)), face_index)
    request = harfbuzz("hb_subset_input_create_or_fail")
    wanted = harfbuzz("hb_subset_input_unicode_set", request)
    harfbuzz("hb_set_add_sorted_array", wanted, (ctypes.c_uint32 * len(characters))(*characters), len(characters))
    # Without the substitutions, the variant glyphs that they lead to stay out too.
    harfbuzz("hb_set_add", harfbuzz("hb_subset_input_set", request, DROPPED_TABLES), int.from_bytes(b"GSUB", "big"))
    harfbuzz("hb_subset_input_set_flags", request, NO_HINTING)
    cut = harfbuzz("hb_subset_or_fail", face, request)
    if not cut:
        raise BuildError(path, None, "cannot be cut down")
    length = ctypes.c_uint()
    data = harfbuzz("hb_blob_get_data", harfbuzz("hb_face_reference_blob", cut), ctypes.byref(length))
    return ctypes.string_at(data, length.value)


def language_pack():
    """The package "font", under the names that the game looks for."""
    yield "SourceHanSans-Japanese.otf", subset(CJK, JAPANESE_FACE, repertoire("euc_jp"))
    hangul = [code for code in repertoire("euc_kr") if 0x3130 <= code <= 0x318F or 0xAC00 <= code <= 0xD7A3]
    for part in range(KOREAN_PARTS):
        yield f"SourceHanSans-Korean{part + 1}.otf", subset(CJK, KOREAN_FACE, hangul[part::KOREAN_PARTS])
    yield "Noto-Thai.ttf", THAI


def run(step):
    for font in [*SHIPPED, THAI, CJK]:
        if not font.is_file():
            raise BuildError(font, None, "missing; install fonts-mplus, fonts-noto-core and fonts-noto-cjk")
    for font in SHIPPED:
        step.write_data(f"fonts/{font.name}", font)
    for name, content in language_pack():
        step.write_package_asset("font", name, content)
