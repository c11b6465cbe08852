"""Outlines as lists of ("M" | "L" | "C" | "Z", points) segments, and the maps that move them."""

import math
import re
from typing import NamedTuple

NUMBER = r"-?(?:\d+\.?\d*|\.\d+)"
ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2}
CIRCLE_HANDLE = 0.5523

# The one perspective of every floor: how far the eye is above the floor, and in front of the origin.
EYE_HEIGHT = 600
EYE_DISTANCE = 2200


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    def grown(self, margin):
        return Box(math.floor(self.left - margin), math.floor(self.top - margin),
                   math.ceil(self.right + margin), math.ceil(self.bottom + margin))

    def moved(self, x, y):
        return Box(self.left + x, self.top + y, self.right + x, self.bottom + y)

    def overlap(self, other):
        """The area that both cover."""
        return (max(0, min(self.right, other.right) - max(self.left, other.left))
                * max(0, min(self.bottom, other.bottom) - max(self.top, other.top)))

    def touches(self, other):
        return (self.left < other.right and other.left < self.right
                and self.top < other.bottom and other.top < self.bottom)


def union(boxes):
    lefts, tops, rights, bottoms = zip(*boxes)
    return Box(min(lefts), min(tops), max(rights), max(bottoms))


def numbers(text):
    return [float(number) for number in re.findall(NUMBER, text)]


def between(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def bend(start, corner, end, pull):
    return "C", [between(start, corner, pull), between(end, corner, pull), end]


def parse_path(text):
    """Reads SVG path data. Arcs are not supported."""
    segments = []
    here = start = handle = (0, 0)
    for letter, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", text):
        command, values = letter.upper(), numbers(arguments)
        if command == "Z":
            segments.append(("Z", []))
            here = start
            continue
        count = ARGUMENT_COUNTS.get(command)
        if not count or not values or len(values) % count:
            raise ValueError(f'cannot read path command "{letter}{arguments}"')
        for first in range(0, len(values), count):
            x, y = here if letter.islower() else (0, 0)
            step = values[first:first + count]
            points = [(x + dx, y + dy) for dx, dy in zip(step[::2], step[1::2])]
            if command in "HV":
                points = [(x + step[0], here[1]) if command == "H" else (here[0], y + step[0])]
            if command in "ST":
                points.insert(0, between(handle, here, 2))
            if command in "QT":
                segments.append(bend(here, *points, 2 / 3))
            elif command in "CS":
                segments.append(("C", points))
            elif command == "M" and first == 0:
                segments.append(("M", points))
                start = points[0]
            else:
                segments.append(("L", points))
            here, handle = points[-1], points[-2:][0]
    return segments


def ellipse(x, y, rx, ry):
    # Eight arcs rather than four, so that it stays true when laid on the floor.
    def at(angle, reach=1):
        return x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)

    step = math.pi / 4
    arcs = [bend(at(i * step), at((i + 0.5) * step, 1 / math.cos(step / 2)), at((i + 1) * step), 0.6403)
            for i in range(8)]
    return [("M", [at(0)]), *arcs, ("Z", [])]


def round_corners(segments, radius):
    """Rounds every corner of closed, straight-sided outlines."""
    rounded, corners = [], []
    for command, points in segments:
        corners += points[-1:]
        if command != "Z":
            continue
        for i, corner in enumerate(corners):
            start, end = (between(corner, other, min(0.5, radius / (math.dist(corner, other) or 1)))
                          for other in (corners[i - 1], corners[(i + 1) % len(corners)]))
            rounded += [("L" if i else "M", [start]), bend(start, corner, end, CIRCLE_HANDLE)]
        rounded.append(("Z", []))
        corners = []
    if corners:
        raise ValueError("only a closed path can have rounded corners")
    return rounded


def parse_transform(text):
    """The matrix (a, b, c, d, e, f) of an SVG transform list."""
    matrix = (1, 0, 0, 1, 0, 0)
    for name, arguments in re.findall(r"(\w+)\(([^)]*)\)", text):
        values = numbers(arguments)
        angle = math.radians(values[0])
        matrix = multiply(matrix, {
            "translate": (1, 0, 0, 1, values[0], values[1] if values[1:] else 0),
            "scale": (values[0], 0, 0, values[-1], 0, 0),
            "rotate": (math.cos(angle), math.sin(angle), -math.sin(angle), math.cos(angle), 0, 0),
            "skewX": (1, 0, math.tan(angle), 1, 0, 0),
            "skewY": (1, math.tan(angle), 0, 1, 0, 0),
        }[name])
    return matrix


def multiply(outer, inner):
    a, b, c, d, _, _ = outer
    g, h, i, j, x, y = inner
    return a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, *transform(outer, (x, y))


def transform(matrix, point):
    a, b, c, d, e, f = matrix
    return a * point[0] + c * point[1] + e, b * point[0] + d * point[1] + f


def lay_on_floor(point):
    """Projects a point of a floor plan, whose y runs towards the viewer."""
    scale = 1 / max(0.2, 1 - point[1] / EYE_DISTANCE)
    return point[0] * scale, EYE_HEIGHT * (scale - 1)


def mapped(segments, move):
    return [(command, [move(point) for point in points]) for command, points in segments]


def bounds(segments):
    samples = []
    for command, points in segments:
        if command == "C":
            for t in (0.25, 0.5, 0.75):
                row = [start, *points]
                while len(row) > 1:
                    row = [between(a, b, t) for a, b in zip(row, row[1:])]
                samples += row
        if points:
            start = points[-1]
            samples.append(start)
    xs, ys = zip(*samples)
    return Box(min(xs), min(ys), max(xs), max(ys))


def path_data(segments):
    return "".join(command + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) for command, points in segments)
