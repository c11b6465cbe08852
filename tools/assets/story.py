"""The scripts of story/ become the two dialogue tables and the dialogue package. See docs/story.md."""

import json

from room_art.room import read_toml
from rooms import SHIPPED_ROOMS, as_json
from story_script.checks import check_event, check_every_room_ends, check_forced_moves
from story_script.script import read_script
from story_script.tables import make_tables, read_event_names, split_events

EVENT_IDS = "../src/progression/dialogue/dialogue_id.h"
LEVELS = "levels/normal"
INPUTS = ["story", "rooms", LEVELS, EVENT_IDS]

TABLES = "AllScene/data"
PACKAGE = "dialogue_data"  # the game remembers one dialogue package, so it holds every downloaded room's story


def portraits_for(step, event, rooms):
    """The shipped portraits, and those that come with the event's room."""
    folders = {"AllScene/Character"} | {f"client_{room['index']}" for id, room in rooms.items() if id == event.room}
    return {name for folder, _, name in (path.rpartition("/") for path in step.sprites()) if folder in folders}


def write_package(step, lines, events, rooms):
    available = {f"room_{room['index']}": True for room in rooms.values() if room["index"] >= SHIPPED_ROOMS}
    step.write_package_asset(PACKAGE, "dialogue_data.json", as_json(lines))
    step.write_package_asset(PACKAGE, "dialogue_event_data.json", as_json(events))
    step.write_package_asset(PACKAGE, "dialogue_detail_data.json", json.dumps(available))


def run(step):
    script = read_script(step.files("story", "*.story"))
    if not script:
        return
    rooms = {room["id"]: room for room in map(read_toml, step.files("rooms", "room.toml"))}
    header = step.source / EVENT_IDS
    shipped, packaged = split_events(script, read_event_names(header), header)
    events = shipped + packaged
    for event in events:
        check_event(event, portraits_for(step, event, rooms))
        check_forced_moves(event, step.source / LEVELS)
    for event in packaged:
        is_downloaded = rooms.get(event.room, {}).get("index", 0) >= SHIPPED_ROOMS
        event.require(is_downloaded, f"{event.name} is neither in DialogueID nor in a downloaded room")
    check_every_room_ends(events, rooms)

    line_rows, event_rows = make_tables(shipped, events, rooms, 1)
    step.write_resource(f"{TABLES}/dialogue_data", ".json", as_json(line_rows))
    step.write_resource(f"{TABLES}/dialogue_event_data", ".json", as_json(event_rows))
    write_package(step, *make_tables(packaged, events, rooms, len(line_rows) + 1), rooms)
