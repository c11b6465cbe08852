"""Every picture that is derived from a room's drawings, as symbols for the atlas tool."""

from atlases import Covering
from sheets import Symbol

from .geometry import Box, path_data, round_corners, union
from .paint import PAPER, Painter, extent, solid
from .room import VIEW_HEIGHT, VIEW_WIDTH

VIEW = Box(0, 0, VIEW_WIDTH, VIEW_HEIGHT)
EDGE = 8  # room for a shape's lip and drop shadow
SHADOW_REACH = 44
OUTLINE_REACH = 24

VARIANT_ICON_SIDE = 160
CATEGORY_ICON_SIDE = 128
CARD_SIZE = [800, 450]
SKETCH_SIZE = [1600, 900]
RIM = 0.022  # of an icon's width; it keeps pale things visible on cream panels
SWATCHES = {"wall": (-260, -520, 520), "floor": (-190, 10, 380)}  # left, top, side

BOUGHT_SQUASH = 0.9  # as the game squashes a piece that is bought, before it bounces back

# Pixels per unit. Soft and large pictures need fewer.
SHADOW_SCALE = 0.33
BACKDROP_SCALE = 0.75
SKETCH_SCALE = 0.75


def piece_box(category, variant):
    """Where a sprite lies around the drawing's origin."""
    return extent(solid(category.drawings[variant])).grown(0 if category.kind == "backdrop" else EDGE)


def shadow_box(category, variant):
    shapes = category.drawings[variant]
    box = extent(solid(shapes))
    if category.kind == "standing":
        box = Painter({}).contact_shadow(shapes)[1]
    return union([box.grown(SHADOW_REACH), *(shape.box for shape in glows(shapes))]).grown(0)


def covering(piece, piece_box, shadow, shadow_box):
    """The piece over its shadow, which the game places by the centres of their boxes."""
    scale = [pixels / side for pixels, side in zip(piece.pixels, [piece_box.width, piece_box.height])]
    texel = [side / pixels for side, pixels in zip([shadow_box.width, shadow_box.height], shadow.pixels)]
    left = (shadow_box.left - piece_box.left) * scale[0]
    top = (shadow_box.top - piece_box.top) * scale[1]
    return Covering(piece, left, top, texel[0] * scale[0], texel[1] * scale[1], BOUGHT_SQUASH)


def outline_box(category):
    return extent(solid(category.drawings[1])).grown(OUTLINE_REACH)


def glows(shapes):
    """Light that spills beyond a thing goes into its shadow sprite, where it cannot be tapped."""
    return [shape for shape in shapes if shape.finish == "glow" and not shape.clip]


def without_glows(shapes):
    return [shape for shape in shapes if shape.finish != "glow" or shape.clip]


def rounded(box, radius):
    corners = [(box.left, box.top), (box.right, box.top), (box.right, box.bottom), (box.left, box.bottom)]
    return path_data(round_corners([*(("L", [corner]) for corner in corners), ("Z", [])], radius))


class RoomSprites:
    def __init__(self, room):
        self.room = room

    def pieces(self):
        """The furniture, its shadows and the shop's icons of it."""
        return [symbol for _, pictures in self.piece_sets() for symbol in pictures]

    def piece_sets(self):
        """(name, pieces) for the pieces that are shown together: each variant with its shadow, then the shop's
        icons."""
        icons = []
        for category in self.room.categories:
            for variant, shapes in category.drawings.items():
                name = f"{category.key}_{variant}"
                is_backdrop = category.kind == "backdrop"
                box = piece_box(category, variant)
                piece = self._symbol(name, box, lambda p: p.lit(without_glows(shapes)),
                                     scale=BACKDROP_SCALE if is_backdrop else 1)
                piece.covered = True
                pictures = [piece]
                if not is_backdrop:
                    shadow = self._symbol(f"{name}_shadow", shadow_box(category, variant),
                                          lambda p: self._shadow(p, category, shapes), scale=SHADOW_SCALE)
                    shadow.covered = True
                    shadow.covering = covering(piece, box, shadow, shadow_box(category, variant))
                    pictures.append(shadow)
                yield name, pictures
                if variant:
                    icons.append(self._icon(f"icons-{name}", category, shapes, VARIANT_ICON_SIDE))
        yield "icons", icons

    def outlines(self):
        for category in self.room.categories:
            if 0 not in category.drawings:
                yield self._symbol(f"{category.key}_line", outline_box(category),
                                   lambda p: p.outline(category.drawings[1]))

    def category_icons(self, prefix):
        for category in self.room.categories:
            yield self._icon(f"{prefix}{category.key}_icon", category, category.drawings[1], CATEGORY_ICON_SIDE)

    def card(self):
        def furnished(painter, category, shapes):
            shadow = self._shadow(painter, category, shapes) if category.kind != "backdrop" else ""
            return shadow + painter.lit(without_glows(shapes))

        return self._symbol(f"client_bg_{self.room.index}", VIEW, lambda p: self._scene(p, 1, furnished), CARD_SIZE)

    def sketch(self):
        return self._pencil_scene(f"sketch_{self.room.index}", 1, SKETCH_SIZE, SKETCH_SCALE)

    def bare_sketch(self, name):
        return self._pencil_scene(name, 0, CARD_SIZE, 1)

    def _pencil_scene(self, name, variant, size, scale):
        def draw(painter):
            scene = self._scene(painter, variant, lambda p, _, shapes: p.pencil(shapes))
            # Overlapping frames let the wash fade out into the paper.
            margin = "".join(f'<path d="{rounded(VIEW.grown(-10), 60)}" fill="none" stroke="{PAPER}" '
                             f'stroke-width="{width}" stroke-opacity=".4"/>' for width in range(30, 130, 10))
            return f'<path d="{rounded(VIEW, 0)}" fill="{PAPER}"/>{scene}{margin}'

        return self._symbol(name, VIEW, draw, size, scale)

    def _scene(self, painter, variant, draw):
        layers = []
        for category in sorted(self.room.categories, key=lambda category: category.order):
            for x, y in category.at if variant in category.drawings else []:
                shapes = [shape for shape in category.drawings[variant] if shape.box.moved(x, y).touches(VIEW)]
                layers.append(f'<g transform="translate({x} {y})">{draw(painter, category, shapes)}</g>')
        return "\n".join(layers)

    @staticmethod
    def _shadow(painter, category, shapes):
        shade = painter.contact_shadow(shapes)[0] if category.kind == "standing" else painter.cast_shadow(shapes)
        return shade + painter.lit(glows(shapes))

    def _icon(self, name, category, shapes, side):
        if close_up := category.icon or SWATCHES.get(category.key):
            left, top, width = close_up
            return self._close_up(name, Box(left, top, left + width, top + width), without_glows(shapes), side)
        box = extent(solid(shapes))
        if category.kind == "hanging":  # most of the cord is left out
            box = box._replace(top=box.bottom - max(box.width * 0.9, 170))
        x, y = box.centre
        frame = Box(x, y, x, y).grown(max(box.width, box.height) * 0.54)
        if category.kind == "lying":  # stretched, as if seen from above
            frame = frame._replace(top=y - box.height * 0.75, bottom=y + box.height * 0.75)
        return self._symbol(name, frame, lambda p: p.rim(shapes, frame.width * RIM) + p.lit(without_glows(shapes)),
                            [side, side])

    def _close_up(self, name, box, shapes, side):
        tile = rounded(box, box.width * 0.18)
        visible = [shape for shape in shapes if shape.box.touches(box)]
        return self._symbol(name, box.grown(box.width * 0.06),
                            lambda p: p.tile(tile, box.width * RIM, p.lit(visible)), [side, side])

    def _symbol(self, name, box, draw, size=None, scale=1):
        painter = Painter(self.room.materials)
        markup = draw(painter)
        size = size or [box.width, box.height]
        pixels = [round(side * scale) for side in size]
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels[0]}" height="{pixels[1]}" '
               f'viewBox="{box.left} {box.top} {box.width} {box.height}" preserveAspectRatio="none" '
               f'stroke-linecap="round" stroke-linejoin="round">{painter.defs()}{markup}</svg>')
        return Symbol(name, self.room.path, None, size, pixels, [0, 0, 0, 0], [0.5, 0.5], svg)
