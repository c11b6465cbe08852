"""What a script must keep to, so that no dialogue can leave the player stuck."""

import re
from itertools import pairwise

from story_script.tables import BOOSTER_TUTORIALS

STARTED_BY_WINDOWS = {"DoubleDrill_Tutorial", "DoubleBomb_Tutorial", "DoubleBattery_Tutorial", "DailyLogin_Tutorial"}
FIRST_LINE_WITH_ROOM = 4  # counted from 0; a hub that starts earlier in the opening hides its room

TAP_RULE = re.compile(r"^rule\s+tap\b", re.MULTILINE)
HAPPENING = re.compile(
    r"scene_loaded|window_(opened|closed)|headstart_booster_selected|booster_used"
    r"|(hammer|saw|scraper|shuffle)_(tweened|booster_clicked)|generated_bomb_landing|chip_matched"
    r"|bomb_(mix_)?triggered|bubble_destroyed|(sketch_button|play_button|star_box|change_room_button)_clicked"
    r"|prestige_filled|paper_roll_anim_complete|show_transformation_complete|decor_bought"
    r"|decor_shop_selection_showed|client_room_button_showed|enter_or_download_click|claim_task_reward"
)
ACTION = re.compile(
    r"show_transformation|tween_in_ui|hide_highlight|valentine_special_ending|bought_living_room_sofa"
    r"|light_up_fireplace|disable_wchangeroom_scrollview|(show|hide)_tooltip|tween_(hammer|saw|scraper|shuffle)"
)


def check_line(line, portraits):
    line.require(line.portrait in portraits, f'no portrait "{line.portrait}"')
    for name in filter(None, (line["AppearTrigger"], line["HideTrigger"])):
        line.require(HAPPENING.fullmatch(name), f'the game never raises "{name}"')
    for name in filter(None, (line["ShowAction"], line["HideAction"])):
        line.require(ACTION.fullmatch(name), f'nothing listens for "{name}"')


def check_flow(event):
    first, last = event.lines[0], event.lines[-1]
    first.require(not first["AppearTrigger"], "a first line shows at once, so it cannot wait")
    last.require(last["HideTrigger"] or not last["ForceClickObject"], 'a last line that forces a tap needs "until"')
    for line, following in pairwise(event.lines):
        trigger = following["AppearTrigger"]
        if line["HideTrigger"] or line["ForceClickObject"]:
            following.require(trigger, 'the line before cannot be tapped away, so this one needs "after"')
            following.require(trigger != line["HideTrigger"], f'"{trigger}" would hide this line as it shows')


def check_start(event):
    places = [c for c in event.conditions if c in ("hub", "window") or c.startswith("level ")]
    event.require(len(places) == 1, 'an event needs exactly one of "hub", "level N" and "window"')
    event.require(
        (places == ["window"]) == (event.name in STARTED_BY_WINDOWS),
        f'"window" is for exactly these: {", ".join(sorted(STARTED_BY_WINDOWS))}',
    )


def check_opening(event):
    event.require(not event.lines[0].is_tutorial, "the opening begins with a conversation, so that it is never skipped")
    reloads = [
        line["HideTrigger"] == "change_room_button_clicked" and following["AppearTrigger"] == "scene_loaded"
        for line, following in pairwise(event.lines[FIRST_LINE_WITH_ROOM:])
    ]
    event.require(any(reloads), "the opening must enter the room through the room list, on its fifth line or later")


def check_booster_tutorial(event):
    _, level, action = BOOSTER_TUTORIALS[event.name]
    first = event.lines[0]
    event.require(event.conditions == [f"level {level}"], f"this booster is unlocked on level {level}")
    first.require(first["HideAction"] == action, f'the booster is handed over by "leaving {action}"')
    first.require(not first["AboveWindow"], "the hand-over's own background must get the next tap")


def check_ending(event):
    transforms = [
        line["HideAction"] == "show_transformation" and following["AppearTrigger"] == "show_transformation_complete"
        for line, following in pairwise(event.lines)
    ]
    event.require(any(transforms), 'an ending sends "show_transformation" and goes on after it is complete')


def check_event(event, portraits):
    event.require(event.lines, "an event needs a line")
    for line in event.lines:
        check_line(line, portraits)
    check_flow(event)
    check_start(event)
    if event.name == "Game_Opening":
        check_opening(event)
    if event.name in BOOSTER_TUTORIALS:
        check_booster_tutorial(event)
    if "finished" in event.conditions:
        check_ending(event)


def check_forced_moves(event, levels):
    """Only the tap rule keeps to the cells that a line allows. `levels` is the folder of the normal levels."""
    forcing = [line for line in event.lines if any(path.startswith("Slot_") for path in line["ForceClickObject"])]
    if not forcing:
        return
    numbers = [int(match[1]) for condition in event.conditions if (match := re.fullmatch(r"level (\d+)", condition))]
    sources = [path for number in numbers for path in levels.glob(f"{number:03}*.txt")]
    is_tapped = sources and all(TAP_RULE.search(path.read_text(encoding="utf-8")) for path in sources)
    forcing[0].require(is_tapped, 'a forced move needs a level with "rule tap"')


def check_every_room_ends(events, rooms):
    for room in rooms:
        story = [event for event in events if event.room == room]
        endings = [event for event in story if "finished" in event.conditions]
        (story or events)[-1].require(len(endings) == 1, f'{room} needs exactly one "finished" event')
