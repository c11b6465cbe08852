"""Paints shapes as plain SVG: lit from the top left, as a shadow, as an outline or in pencil."""

from . import geometry

HIGHLIGHT = (1, 0.98, 0.9)
SHADE = (0.6, 0.42, 0.5)
SHADOW = "#3d1f45"
PENCIL = "#6b4a52"
PAPER = "#fff6e3"
TILE = "#d9c6e8"

# Per finish: the gradient's element, its direction and its (offset, tone) stops.
GRADIENTS = {
    "": ("linearGradient", 'x2=".15" y2="1"', ((0, 0.17), (1, -0.1))),
    "flat": ("linearGradient", 'x2="0" y2="1"', ((0, 0.06), (1, -0.05))),
    "soft": ("radialGradient", 'cx=".4" cy=".25" r=".85"', ((0, 0.26), (0.55, 0.04), (1, -0.2))),
    "round": ("linearGradient", "", ((0, -0.04), (0.28, 0.32), (0.62, 0), (1, -0.3))),
}


def toned(colour, tone):
    """A "#rrggbb" colour warmed towards the light (tone > 0) or deepened towards plum."""
    channels = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    # The gain and the power keep a colour rich, where mixing alone would grey it.
    if tone > 0:
        gain = min(1 + tone * 0.45, 1 / max(channels))
        channels = [c * gain + (light - c * gain) * tone * 0.7 for c, light in zip(channels, HIGHLIGHT)]
    else:
        channels = [c ** (1 - tone * 0.4) * (1 + tone * (1 - shade)) for c, shade in zip(channels, SHADE)]
    return "#" + "".join(f"{round(255 * c):02x}" for c in channels)


def solid(shapes):
    """The shapes that make up a thing's silhouette."""
    return [shape for shape in shapes if shape.finish != "glow" and not shape.clip]


def extent(shapes):
    return geometry.union(shape.box for shape in shapes if not shape.clip)


class Painter:
    """Returns SVG markup and collects the definitions that it refers to."""

    def __init__(self, materials):
        self.materials = materials
        self.definitions = {}

    def defs(self):
        return "<defs>" + "\n".join(f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
                                    for (tag, attributes, content), name in self.definitions.items()) + "</defs>"

    def lit(self, shapes):
        return "\n".join(self._finished(shape, self._lit(shape)) for shape in shapes)

    def contact_shadow(self, shapes):
        """The pool of shade under something whose front feet are at y = 0, and its box."""
        feet = extent([shape for shape in solid(shapes) if shape.box.bottom > -45])
        x, rx = feet.centre[0] + 6, feet.width * 0.56 + 16
        ry = min(40, 8 + rx * 0.17)
        fill = self._fade(SHADOW, ((0, 0.46), (0.62, 0.33), (1, 0)))
        return (f'<ellipse cx="{x}" cy="{-ry * 0.3:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"/>',
                geometry.Box(x - rx, -ry * 1.3, x + rx, ry * 0.7))

    def cast_shadow(self, shapes):
        """The soft shadow that something throws on the surface behind it."""
        blur = self._define("filter", 'x="-30%" y="-30%" width="160%" height="160%"',
                            '<feGaussianBlur stdDeviation="6"/>')
        silhouette = self._silhouette(shapes, SHADOW)
        return f'<g transform="translate(5 8)" opacity=".26" filter="url(#{blur})">{silhouette}</g>'

    def outline(self, shapes):
        """A pale ghost with a dashed, glowing edge."""
        box = extent(solid(shapes)).grown(30)
        area = f'x="{box.left}" y="{box.top}" width="{box.width}" height="{box.height}"'
        outside = self._define("mask", f'maskUnits="userSpaceOnUse" {area}',
                               f'<rect {area} fill="#fff"/>{self._silhouette(shapes, "#000", 2)}')
        stripes = self._define("pattern", 'width="22" height="22" patternUnits="userSpaceOnUse" '
                               'patternTransform="rotate(38)"', '<path d="M0 0h15v22H0z" fill="#fff"/>')
        blur = self._define("filter", f'filterUnits="userSpaceOnUse" {area}', '<feGaussianBlur stdDeviation="5"/>')
        edge = self._silhouette(shapes, f"url(#{stripes})", 12)
        return (f'<g mask="url(#{outside})"><g opacity=".7" filter="url(#{blur})">'
                f'{self._silhouette(shapes, "#e8922e", 15)}</g>{edge}</g>'
                f'<g opacity=".3">{self._silhouette(shapes, "#fff", 2)}</g>')

    def pencil(self, shapes):
        """Pencil lines over a thin wash of colour."""
        strokes = []
        for shape in (shape for shape in shapes if shape.finish != "glow"):
            colours = self._colours(shape)
            wash = toned(colours[len(colours) // 2], 0.8)
            if shape.finish == "seam":
                markup = self._line(shape, PENCIL, 1.5, 'stroke-opacity=".4"')
            elif shape.line_width:
                markup = self._line(shape, PENCIL, shape.line_width + 3) * (shape.finish != "flat")
                markup += self._line(shape, wash, shape.line_width - 1)
            else:
                weight = 0.25 if shape.finish == "flat" else 0.9
                markup = (f'<path d="{shape.data}" fill="{wash}" stroke="{PENCIL}" stroke-width="2.6" '
                          f'stroke-opacity="{weight}"/>')
            strokes.append(self._finished(shape, markup))
        return "\n".join(strokes)

    def rim(self, shapes, width):
        return f'<g opacity=".55">{self._silhouette(shapes, PENCIL, width)}</g>'

    def tile(self, data, rim_width, markup):
        return (f'<path d="{data}" fill="{TILE}" stroke="{PENCIL}" stroke-opacity=".55" '
                f'stroke-width="{rim_width * 1.4:.1f}"/>{self._clipped(data, markup)}')

    def _clipped(self, data, markup):
        clip = self._define("clipPath", "", f'<path d="{data}"/>')
        return f'<g clip-path="url(#{clip})">{markup}</g>'

    def _define(self, tag, attributes, content):
        return self.definitions.setdefault((tag, attributes, content), f"d{len(self.definitions)}")

    def _colours(self, shape):
        colours = self.materials[shape.material]
        return [toned(colour, shape.tone) for colour in ([colours] if isinstance(colours, str) else colours)]

    def _finished(self, shape, markup):
        if shape.opacity < 1:
            markup = f'<g fill-opacity="{shape.opacity}" stroke-opacity="{shape.opacity}">{markup}</g>'
        return self._clipped(shape.clip.data, markup) if shape.clip else markup

    def _fade(self, colour, stops):
        content = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, alpha in stops)
        return f"url(#{self._define('radialGradient', '', content)})"

    def _gradient(self, shape):
        colours = self._colours(shape)
        if len(colours) > 1:
            tag, direction, _ = GRADIENTS["flat"]
            stops = [(i / (len(colours) - 1), colour) for i, colour in enumerate(colours)]
        else:
            tag, direction, tones = GRADIENTS[shape.finish]
            stops = [(at, toned(colours[0], tone)) for at, tone in tones]
        content = "".join(f'<stop offset="{at}" stop-color="{colour}"/>' for at, colour in stops)
        return f"url(#{self._define(tag, direction, content)})"

    def _lit(self, shape):
        colour = self._colours(shape)[-1]
        if shape.finish == "glow":
            return f'<path d="{shape.data}" fill="{self._fade(colour, ((0, 0.8), (0.45, 0.34), (1, 0)))}"/>'
        if shape.finish == "seam":
            return self._line(shape, toned(colour, -0.42), shape.line_width)
        if shape.finish == "flat":
            return (self._line(shape, colour, shape.line_width) if shape.line_width
                    else f'<path d="{shape.data}" fill="{self._gradient(shape)}"/>')
        return self._rod(shape, colour) if shape.line_width else self._body(shape, colour)

    def _rod(self, shape, colour):
        width = shape.line_width
        return (self._line(shape, toned(colour, -0.5), width + 1)
                + self._line(shape, colour, width * 0.7, _shifted(-width * 0.1, -width * 0.1))
                + self._line(shape, toned(colour, 0.35), width * 0.2, _shifted(-width * 0.2, -width * 0.2)))

    def _body(self, shape, colour):
        """A drop shadow, a darker lip below and to the right, the face, and a rim of light."""
        lip = min(8 if shape.finish == "soft" else 5, min(shape.box.width, shape.box.height) * 0.14)
        path = f'<path d="{shape.data}"'
        face = (f'{path} fill="{self._gradient(shape)}" {_shifted(-lip * 0.4, -lip)}/>'
                f'{path} fill="none" stroke="{toned(colour, 0.6)}" stroke-opacity="{0.55 * shape.opacity}" '
                f'stroke-width="{lip * 0.5:.1f}" {_shifted(lip * 0.45, lip * 0.6)}/>')
        return (f'{path} fill="{SHADOW}" fill-opacity="{0.15 * shape.opacity}" {_shifted(lip * 0.4, lip * 0.8)}/>'
                f'{path} fill="{toned(colour, -0.36)}" stroke="{toned(colour, -0.52)}" stroke-width="2"/>'
                + self._clipped(shape.data, face))

    def _silhouette(self, shapes, paint, margin=0):
        return "".join(f'<path d="{shape.data}" fill="{"none" if shape.line_width else paint}" stroke="{paint}" '
                       f'stroke-width="{shape.line_width + margin:.1f}"/>' for shape in solid(shapes))

    @staticmethod
    def _line(shape, colour, width, extra=""):
        dashes = f' stroke-dasharray="{shape.dashes}"' if shape.dashes else ""
        return f'<path d="{shape.data}" fill="none" stroke="{colour}" stroke-width="{width:.1f}"{dashes} {extra}/>'


def _shifted(x, y):
    return f'transform="translate({x:.1f} {y:.1f})"'
