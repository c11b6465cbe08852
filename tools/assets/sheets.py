"""Reads SVG sheets, and cuts each top-level symbol out as a document of its own."""

import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree
from xml.parsers import expat

from step import BuildError

LARGEST_SIDE = 4096
URL_REFERENCE = re.compile(r"""url\(\s*['"]?#([^'")\s]+)""")
FRAME_ATTRIBUTES = {"id", "width", "height", "viewBox", "x", "y"}


@dataclass
class Symbol:
    name: str
    path: Path
    line: int
    size: list  # in interface units
    pixels: list
    border: list
    pivot: list
    svg: str  # holds only what the symbol uses, so editing its neighbours does not change it
    family: str = ""  # in a sheet whose families have pages of their own
    covered: bool = False  # whether the game draws only the parts that hold visible pixels
    covering: object = None  # a Covering: what the game draws opaque over this one


class Element(ElementTree.Element):
    line = None


def parse(path):
    """Parses without resolving name spaces, and keeps each element's line."""
    builder = ElementTree.TreeBuilder(element_factory=Element)
    parser = expat.ParserCreate()

    def start(tag, attributes):
        builder.start(tag, attributes).line = parser.CurrentLineNumber

    def text(data):
        if data.strip():
            builder.data(data)

    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = text
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise BuildError(path, error.lineno, expat.ErrorString(error.code)) from None
    return builder.close()


def ids_in(root):
    """As in a browser, the first element with an id is the one it names."""
    return {element.get("id"): element for element in reversed(list(root.iter())) if element.get("id")}


def references_of(element):
    for name, value in element.attrib.items():
        if name in ("href", "xlink:href") and value.startswith("#"):
            yield value[1:]
        elif "url(" in value:
            yield from URL_REFERENCE.findall(value)
    if element.tag == "style":
        yield from URL_REFERENCE.findall(element.text or "")


def with_dependencies(path, elements, known):
    """The elements, followed by everything they refer to, however indirectly."""
    needed = list(elements)
    present = {name for element in needed for name in ids_in(element)}
    for outer in needed:
        for element in outer.iter():
            if element.tag == "feDropShadow":
                raise BuildError(path, element.line, "feDropShadow is not drawn; blur a copy of the shape")
            for name in references_of(element):
                if name in present:
                    continue
                if name not in known:
                    raise BuildError(path, element.line, f'nothing has the id "{name}"')
                needed.append(known[name])
                present.update(ids_in(known[name]))
    return needed


def numbers(path, element, attribute, count, default=""):
    try:
        values = [float(word) for word in element.get(attribute, default).replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise BuildError(path, element.line, f"{attribute} needs {count} number(s)")
    return values


def cut_out(path, root, symbol, shared, known):
    name = symbol.get("id")
    if not name or "/" in name:
        raise BuildError(path, symbol.line, 'a symbol needs an id without "/"')
    if known[name].tag != "symbol":
        raise BuildError(path, symbol.line, f'the id "{name}" is already taken at line {known[name].line}')
    size = numbers(path, symbol, "viewBox", 4)[2:]
    (scale,) = numbers(path, symbol, "data-scale", 1, "1")
    pixels = [round(side * scale) for side in size]
    if not all(0 < side <= LARGEST_SIDE for side in pixels):
        raise BuildError(path, symbol.line, f"a sprite is 1 to {LARGEST_SIDE} pixels a side; see data-scale")
    border = numbers(path, symbol, "data-border", 4, "0 0 0 0")
    if border[0] + border[2] > size[0] or border[1] + border[3] > size[1]:
        raise BuildError(path, symbol.line, "data-border is larger than the sprite")
    pivot = numbers(path, symbol, "data-pivot", 2, "0.5 0.5")

    attributes = {key: value for key, value in root.attrib.items() if key not in FRAME_ATTRIBUTES}
    attributes.update({"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"})
    attributes.update(width=str(pixels[0]), height=str(pixels[1]), preserveAspectRatio="none")
    document = ElementTree.Element("svg", attributes, viewBox=f"0 0 {size[0]} {size[1]}")
    ElementTree.SubElement(document, "defs").extend(with_dependencies(path, [symbol, *shared], known))
    ElementTree.SubElement(document, "use", href=f"#{name}", width=str(size[0]), height=str(size[1]))
    svg = ElementTree.tostring(document, encoding="unicode")
    return Symbol(name, path, symbol.line, size, pixels, border, pivot, svg, symbol.get("data-family", ""))


def read_sheet(path, palette_path):
    """The sheet's sprites, in order. An id that the sheet does not define is looked up in the palette."""
    root = parse(path)
    known = ids_in(parse(palette_path)) | ids_in(root)
    styles = list(root.iter("style"))
    return [cut_out(path, root, symbol, styles, known) for symbol in root.findall("symbol")]
