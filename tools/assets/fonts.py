"""Copies the game's fonts from the system's font packages."""

from pathlib import Path

from step import BuildError

INPUTS = []

MPLUS = Path("/usr/share/fonts/opentype/mplus")
NOTO = Path("/usr/share/fonts/truetype/noto")

SHIPPED = [MPLUS / "Mplus1-ExtraBold.otf", NOTO / "NotoSans-Bold.ttf", NOTO / "NotoSansArabic-Bold.ttf"]
# The package "font": fallbacks for the languages that ask for a language pack.
LANGUAGE_PACK = [MPLUS / "Mplus1-Bold.otf", NOTO / "NotoSansThai-Bold.ttf"]


def run(step):
    for font in SHIPPED + LANGUAGE_PACK:
        if not font.is_file():
            raise BuildError(font, None, "missing; install fonts-mplus and fonts-noto-core")
    for font in SHIPPED:
        step.write_data(f"fonts/{font.name}", font)
    for font in LANGUAGE_PACK:
        step.write_package_asset("font", font.name, font)
