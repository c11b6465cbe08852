"""Reads a sheet of room drawings into flat lists of shapes. docs/rooms.md describes the notation."""

import dataclasses
import functools
import math
import random

from sheets import parse
from step import BuildError

from . import geometry

FINISHES = {"soft", "round", "flat", "seam", "glow"}
TONES = {"light": 0.3, "dark": -0.3}
LAYOUTS = {"pair", "clip", "plan"}
INHERITED = ("stroke-width", "stroke-dasharray", "opacity", "rx")
VARIATION = 0.11
MIRROR = geometry.parse_transform("scale(-1 1)")


@dataclasses.dataclass(eq=False)
class Shape:
    segments: list
    material: str
    finish: str
    tone: float
    opacity: float
    line_width: float  # 0 for a filled shape
    dashes: str
    clip: "Shape | None"

    @functools.cached_property
    def box(self):
        return geometry.bounds(self.segments).grown(self.line_width / 2)

    @functools.cached_property
    def data(self):
        return geometry.path_data(self.segments)


@dataclasses.dataclass(frozen=True)
class Style:
    """What an element hands down to its children."""
    matrix: tuple = geometry.parse_transform("")
    floor_matrix: "tuple | None" = None  # places the projected floor plan, inside a "plan" group
    material: str = ""
    finish: str = ""
    tone: float = 0
    vary: bool = False
    turn: int = 0  # sum of the repeat counters, which picks one of "a/b/c"
    clip: "Shape | None" = None
    attributes: dict = dataclasses.field(default_factory=dict)


class Sheet:
    """The symbols of some SVG files, which may use each other's parts."""

    def __init__(self, paths, materials):
        self.materials = materials
        self.elements = {element.get("id"): (path, element) for path in paths
                         for element in parse(path).iter() if element.get("id")}

    def __contains__(self, name):
        return name in self.elements

    def shapes(self, name):
        path, element = self.elements[name]
        self.random = random.Random(name)
        try:
            return self._read(element, Style())
        except (KeyError, ValueError) as error:
            raise BuildError(path, element.line, f'in "{name}": {error}') from None

    def _read(self, element, outer):
        words = element.get("class", "").split()
        count, _, step = element.get("data-repeat", "1").partition(" ")
        placement, step = geometry.parse_transform(element.get("transform", "")), geometry.parse_transform(step)
        shapes = []
        for side in [outer.matrix] + [geometry.multiply(outer.matrix, MIRROR)] * ("pair" in words):
            matrix, floor_matrix = geometry.multiply(side, placement), outer.floor_matrix
            if "plan" in words:
                matrix, floor_matrix = Style.matrix, matrix
            for turn in range(outer.turn, outer.turn + int(count)):
                style = dataclasses.replace(outer, matrix=matrix, floor_matrix=floor_matrix, turn=turn)
                shapes += self._content(element, self._styled(element, words, style), "clip" in words)
                matrix = geometry.multiply(matrix, step)
        return shapes

    def _styled(self, element, words, style):
        changes = {"attributes": style.attributes | {k: v for k, v in element.items() if k in INHERITED}}
        for choices in (word.split("/") for word in words):
            word = choices[style.turn % len(choices)]
            if word in self.materials:
                changes.update(material=word, tone=0)
            elif word in FINISHES:
                changes["finish"] = word
            elif word in TONES:
                changes["tone"] = changes.get("tone", style.tone) + TONES[word]
            elif word == "vary":
                changes["vary"] = True
            elif word not in LAYOUTS:
                raise ValueError(f'"{word}" is neither a material nor a finish')
        return dataclasses.replace(style, **changes)

    def _content(self, element, style, clips):
        tag = element.tag
        if tag == "use":
            return self._read(self.elements[element.attrib["href"].lstrip("#")][1], style)
        if tag not in ("g", "symbol"):
            return [self._shape(tag, element, style)]
        shapes = []
        for index, child in enumerate(element):
            shapes += self._read(child, style)
            if clips and index == 0:
                style = dataclasses.replace(style, clip=shapes[0])
        return shapes

    def _shape(self, tag, element, style):
        if not style.material:
            raise ValueError(f"a {tag} has no material")
        segments = geometry.mapped(_outline(tag, element, float(style.attributes.get("rx", 0))),
                                   lambda point: geometry.transform(style.matrix, point))
        if style.floor_matrix:
            segments = geometry.mapped(
                segments, lambda point: geometry.transform(style.floor_matrix, geometry.lay_on_floor(point)))
        a, b, c, d, _, _ = style.matrix
        line_width = float(style.attributes.get("stroke-width", 2.5 if style.finish == "seam" else 0))
        tone = style.tone + (round(self.random.random() * 4) / 2 - 1) * VARIATION * style.vary
        return Shape(segments, style.material, style.finish, tone, float(style.attributes.get("opacity", 1)),
                     line_width * math.sqrt(abs(a * d - b * c)), style.attributes.get("stroke-dasharray", ""),
                     style.clip)


def _outline(tag, element, corner_radius):
    if tag == "path":
        segments = geometry.parse_path(element.attrib["d"])
        return geometry.round_corners(segments, corner_radius) if corner_radius else segments
    if tag not in ("circle", "ellipse"):
        raise ValueError(f"<{tag}> is not supported")
    radii = [element.attrib[name] for name in (("r", "r") if tag == "circle" else ("rx", "ry"))]
    return geometry.ellipse(*map(float, (element.get("cx", 0), element.get("cy", 0), *radii)))
