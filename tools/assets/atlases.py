"""Turns symbols into pictures and pictures into atlases, through a cache that build folders can share."""

import json
import math
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from sheets import Symbol, read_sheet
from step import BuildError, digest, write_file

HERE = Path(__file__).resolve().parent
SYMBOLS_PER_RUN = 12
# A page is decoded whole, so a larger sprite is packed alone: it then takes memory only if it is shown.
MOST_PIXELS_TO_SHARE = 360 * 360


def cache_folder():
    chosen = os.environ.get("TILENOOK_ART_CACHE")
    user_cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    return Path(chosen) if chosen else user_cache / "tilenook" / "art"


def in_parallel(function, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(function, items))


@dataclass
class Covering:
    """A symbol that the game draws opaque over another, which lets the game leave out what it hides. Pixel
    (x, y) of the other lies at (left + x * scale_x, top + y * scale_y) of this one, which the game may squash
    upright about its centre down to `squash` of its height."""

    symbol: Symbol
    left: float
    top: float
    scale_x: float
    scale_y: float
    squash: float


@dataclass
class Atlas:
    sprite_names: list
    description: str  # the JSON that src/engine/storage/sprite_atlas.cpp reads
    pages: dict  # file name -> Path in the cache


class Studio:
    def __init__(self, tool, palette):
        self.tool = tool
        self.palette = palette
        self.cache = cache_folder() / digest(*sorted((HERE.parent / "atlas").glob("*.cpp")))[:12]
        self.cache.mkdir(parents=True, exist_ok=True)

    def symbols(self, sheets):
        """The symbols of several sheets, which share one set of names."""
        found = {}
        for symbol in (symbol for sheet in sheets for symbol in self._read(sheet)):
            first = found.setdefault(symbol.name, symbol)
            if first is not symbol:
                message = f'the sprite "{symbol.name}" is already defined at {first.path}:{first.line}'
                raise BuildError(symbol.path, symbol.line, message)
        return list(found.values())

    def picture(self, symbol):
        return self.cache / f"{digest(symbol.svg)}.png"

    def draw(self, symbols):
        """Makes sure that the `picture` of each symbol exists."""
        missing = list({symbol.svg: symbol for symbol in symbols if not self.picture(symbol).exists()}.values())
        runs = -(-len(missing) // SYMBOLS_PER_RUN)
        in_parallel(self._draw_batch, [missing[run::runs] for run in range(runs)])

    def atlases(self, sheet_groups, apart=()):
        """One atlas for each list of sheets. In a group whose index is in `apart`, each family of each sheet has
        pages of its own, so that what shows one family decodes no other."""
        groups = []
        for index, sheets in enumerate(sheet_groups):
            symbols = self.symbols(sheets)
            families = dict.fromkeys((symbol.path, symbol.family) for symbol in symbols)
            by_family = [[symbol for symbol in symbols if (symbol.path, symbol.family) == key] for key in families]
            groups.append(by_family if index in apart else [symbols])
        return self.pack(groups)

    def pack(self, groups):
        """One atlas for each group, which is a list of sets of symbols: no page holds symbols of two sets."""
        symbols = [symbol for sets in groups for members in sets for symbol in members]
        self.draw(symbols + [symbol.covering.symbol for symbol in symbols if symbol.covering])
        return in_parallel(self._atlas, groups)

    def run_tool(self, *arguments):
        return subprocess.run([self.tool, *arguments], capture_output=True, text=True, check=False)

    def _read(self, sheet):
        """Cutting a sheet up is slow enough to be worth caching too."""
        kept = self.cache / f"{digest(sheet, self.palette, HERE / 'sheets.py')}.json"
        if not kept.exists():
            write_file(kept, json.dumps([vars(symbol) | {"path": None} for symbol in read_sheet(sheet, self.palette)]))
        return [Symbol(**fields | {"path": sheet}) for fields in json.loads(kept.read_text())]

    def _draw_batch(self, symbols):
        with tempfile.TemporaryDirectory(dir=self.cache) as folder:
            files = [(Path(folder, f"{n}.svg"), Path(folder, f"{n}.png")) for n in range(len(symbols))]
            for symbol, (svg, _) in zip(symbols, files):
                svg.write_text(symbol.svg, encoding="utf-8")
            result = self.run_tool("render", *(file for pair in files for file in pair))
            for symbol, (_, png) in zip(symbols, files):
                if not png.exists() or (result.returncode and str(png) in result.stderr):
                    raise BuildError(symbol.path, symbol.line, f"cannot be drawn: {result.stderr.strip()}")
                png.replace(self.picture(symbol))

    def _source(self, symbol, folder):
        """The atlas tool's name for the symbol's picture, with its pictures in `folder`."""
        if not (covering := symbol.covering):
            return str(folder / self.picture(symbol).name)
        numbers = ",".join(f"{number:.6g}" for number in (covering.left, covering.top, covering.scale_x,
                                                           covering.scale_y, covering.squash))
        return f"{folder / self.picture(symbol).name}={folder / self.picture(covering.symbol).name}@{numbers}"

    def _pack(self, symbols):
        """The cache folder with the pages of these symbols and the tool's report on them."""
        sources = [self._source(symbol, self.cache) for symbol in symbols]
        packed = self.cache / digest(*(self._source(symbol, Path()) for symbol in symbols))
        if not (packed / "layout").exists():
            with tempfile.TemporaryDirectory(dir=self.cache) as folder:
                result = self.run_tool("pack", folder, *sources)
                if result.returncode:
                    raise BuildError(symbols[0].path, None, f"cannot be packed: {result.stderr.strip()}")
                packed.mkdir(exist_ok=True)
                for page in Path(folder).iterdir():
                    page.replace(packed / page.name)
                Path(folder, "layout").write_text(result.stdout)
                Path(folder, "layout").replace(packed / "layout")  # last: it marks the folder as whole
        return packed

    def _atlas(self, sets):
        symbols = [symbol for members in sets for symbol in members]
        large = [symbol for symbol in symbols if math.prod(symbol.pixels) > MOST_PIXELS_TO_SHARE]
        small = [[symbol for symbol in members if symbol not in large] for members in sets]
        pages, sprites, files = [], {}, {}
        for group in filter(None, [*small, *([symbol] for symbol in large)]):
            packed, first_page, unplaced = self._pack(group), len(pages), iter(group)
            for line in (packed / "layout").read_text().splitlines():
                kind, *words = line.split()
                values = [int(word) for word in words]
                if kind == "page":
                    name = f"sprites_{len(pages)}.png"
                    files[name] = packed / f"{len(pages) - first_page}.png"
                    pages.append({"file": name, "size": values})
                elif kind == "sprite":
                    symbol = next(unplaced)
                    sprites[symbol.name] = describe(symbol, first_page + values[0], *values[1:])
                elif kind in ("cover", "uncovered"):
                    if symbol.covered:
                        key = "cover" if kind == "cover" else "coverWhenOpaque"
                        sprites[symbol.name][key] = [values[i : i + 4] for i in range(0, len(values), 4)]
                else:
                    sprites[symbol.name]["outline"].append(values)
        names = [symbol.name for symbol in symbols]
        description = json.dumps({"pages": pages, "sprites": [sprites[name] for name in names]}, separators=(",", ":"))
        return Atlas(names, description, files)


def describe(symbol, page, x, y):
    """`rect`, `outline` and the covers are in pixels with y down; `size` and `border` in interface units. Without
    a `cover`, the whole rectangle is drawn; `coverWhenOpaque` leaves out what the covering symbol hides."""
    placed = dict(name=symbol.name, page=page, rect=[x, y, *symbol.pixels])
    return placed | dict(size=symbol.size, pivot=symbol.pivot, border=symbol.border, outline=[])
