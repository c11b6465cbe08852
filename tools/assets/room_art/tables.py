"""The rows of the game's room, decor and prestige tables."""

import struct

from .geometry import Box
from .room import VIEW_HEIGHT, VIEW_WIDTH
from .sprites import outline_box, piece_box, shadow_box

PIXELS_PER_UNIT = 100
SIDE_MARGIN = 50  # furniture stays this far inside the view

# The game discounts list prices from this amount up, by a factor for each room.
DISCOUNT_FROM = 100
DISCOUNTS = {0: 0.5, 1: 0.5, 2: 0.35, 3: 0.2, 4: 0.2, 5: 0.25, 6: 0.3, 7: 0.75}

BUBBLE_LIFT = 40
BUBBLE_AREA = (370, 230, 1630, 960)  # left, top, right, bottom: clear of the buttons along the edges at 4:3
# The places of the shop's panel, in interface units, and what it then hides of the view.
PANEL_PLACES = {"0,-430": Box(535, 880, 1465, 1125), "0,380": Box(535, 20, 1465, 320)}


def as_float32(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def list_price(room_index, price):
    """The lowest list price for which the game charges `price`."""
    if price < DISCOUNT_FROM:
        return price
    factor = as_float32(DISCOUNTS.get(room_index, 1))
    listed = price
    while int(as_float32(listed * factor)) < price:
        listed += 1
    return listed


def world(x, y):
    return f"{(x - VIEW_WIDTH / 2) / PIXELS_PER_UNIT:g},{(VIEW_HEIGHT / 2 - y) / PIXELS_PER_UNIT:g}"


def placed(category, box):
    return [world(*box.moved(*at).centre) for at in category.at]


def bubble(category):
    """The centre of the category's bubble, and the side on which the thing then lies."""
    box = piece_box(category, 1).moved(*category.at[0])
    if category.bubble:
        x = category.bubble[0]
        return category.bubble, "Left" if x > box.right else "Right" if x < box.left else "Down"
    left, top, right, bottom = BUBBLE_AREA
    x, y = box.centre
    if category.kind == "hanging":
        return (x, box.bottom + 2 * BUBBLE_LIFT), "Up"
    if not left <= x <= right:
        return (left if x < left else right, min(y, bottom)), "Left" if x < left else "Right"
    return (x, min(max(box.top - BUBBLE_LIFT, y - 4 * BUBBLE_LIFT, top), bottom)), "Down"


def panel_place(category):
    box = piece_box(category, 1).moved(*category.at[0])
    return min(PANEL_PLACES, key=lambda place: box.overlap(PANEL_PLACES[place]))


def check_fits(room, category, variant):
    for at in category.at:
        box = piece_box(category, variant).moved(*at)
        spans_view = box.left <= 0 and box.right >= VIEW_WIDTH
        is_inside = SIDE_MARGIN <= box.left and box.right <= VIEW_WIDTH - SIDE_MARGIN and box.bottom <= VIEW_HEIGHT
        room.require(spans_view or is_inside, category.name,
                     f"{category.key}_{variant} leaves the view: x {box.left}..{box.right}, y up to {box.bottom}")


def decor_row(room, index, category, variant):
    check_fits(room, category, variant)
    is_backdrop = category.kind == "backdrop"
    centre, direction = bubble(category)
    return {
        "CategoryIdx": index,
        "VariantIdx": variant,
        "Category": category.name,
        "Class": category.kind,
        "UnlockStar": 0,
        "Price": list_price(room.index, category.price) if variant else 0,
        "Requirements": [f"decor_bought:{room.id}-{category.after} >= 1"] if variant and category.after else [],
        "RoomIdx": room.index,
        "Position": placed(category, piece_box(category, variant)),
        "DifferentSprite": False,
        "SortingOrder": [category.order] * len(category.at),
        "IconPosition": world(*centre),
        "LinePosition": [] if 0 in category.drawings else placed(category, outline_box(category)),
        "IconDirection": direction,
        "ShadowPosition": [] if is_backdrop else placed(category, shadow_box(category, variant)),
        "ShopPanelPosition": panel_place(category),
        "ScaleAnimation": not is_backdrop,
    }


def decor_rows(room):
    return [decor_row(room, index, category, variant)
            for index, category in enumerate(room.categories) for variant in category.drawings]


def client_row(room, previous, phrases):
    titles = [f"category_{category.key}" for category in room.categories]
    for key in (room.id.lower(), f"room_desc_{room.index}", f"client_{room.client}", *titles):
        room.require(key in phrases, "id", f'no English phrase "{key}"')
    return {
        "ClientSprite": f"{room.client}_card",
        "ClientName": f"client_{room.client}",
        "RoomIdx": room.index,
        "Room": room.id,
        "Desc": phrases[f"room_desc_{room.index}"],
        "Requirement": [f"all_decor_category_bought:{previous.id} >= 1"] if previous else [],
        "RequirementRoom": previous.index if previous else 0,
        "RequirementVersion": "",
        "RequirementVersionIOS": "",
        "RequirementVersionHuawei": "",
        "RoomType": "Regular",
    }


def prestige_rows(room):
    return [{
        "No": number,
        "Room": room.index,
        "Prestige": tier["points"],
        "RewardV2": tier["rewards"],
        "RewardAllDecorVariant": [room.all_variants_reward] if number == 1 else [],
    } for number, tier in enumerate(room.prestige, 1)]
