"""Numbers the events, turns their conditions into requirements and lays their lines out in the line table."""

import re
from itertools import count

from step import BuildError

HUB, LEVEL, FROM_CODE = "currentscene:DecorScene", "currentscene:Match3Scene", "CHECK_FROM_CODE"

# The level rule knows a booster's tutorial by the line it starts at. Each: that line, its level, its action.
BOOSTER_TUTORIALS = {
    "Game_Hammer_Tutorial": (43, 8, "tween_hammer"),
    "Game_Saw_Tutorial": (46, 14, "tween_saw"),
    "Game_Trawel_Tutorial": (50, 18, "tween_scraper"),
    "Game_Shuffle_Tutorial": (53, 19, "tween_shuffle"),
}


def read_event_names(header):
    """The names of DialogueID, which are numbered from 0 without gaps."""
    return re.findall(r"^ +(\w+)(?: = \d+)?,$", header.read_text(encoding="utf-8"), re.MULTILINE)


def split_events(events, names, header):
    """The shipped events in the order of their ids, and the others as written."""
    by_name = {}
    for event in events:
        event.require(by_name.setdefault(event.name, event) is event, f"{event.name} is written twice")
    if missing := [name for name in names if name not in by_name]:
        raise BuildError(header, None, f"no script for {', '.join(missing)}")
    return [by_name[name] for name in names], [event for event in events if event.name not in names]


def requirements_of(event, events, rooms):
    """`events` is every event by id, and `rooms` every room's description by its id."""
    requirements = []
    for condition in event.conditions:
        word, _, value = condition.rpartition(" ")
        if condition in ("hub", "finished") or word in ("bought", "lacks"):
            event.require(event.room in rooms, f'"{condition}" needs a "room" line that names a room')
        if condition == "hub":
            requirements += [HUB, f"currentroom:{event.room}"]
        elif condition == "window":
            requirements.append(FROM_CODE)
        elif condition == "finished":
            requirements.append(f"all_decor_category_bought:{event.room} >= 1")
            # Events are tried in the order of their ids, and an ending must come last.
            later = list(enumerate(events))[events.index(event) + 1 :]
            requirements += [f"dialogue_shown:{n}" for n, other in later if other.room == event.room]
        elif word == "level" and value.isdigit():
            requirements += [LEVEL, f"game_level:= {int(value) - 1}"]
        elif word == "from level" and value.isdigit():
            requirements.append(f"game_level:>= {int(value) - 1}")
        else:
            event.require(word in ("bought", "lacks"), f'"{condition}" is not a condition')
            event.require(value in rooms[event.room]["categories"], f'{event.room} has no category "{value}"')
            requirements.append(f"decor_bought:{event.room}-{value} {'>= 1' if word == 'bought' else '= 0'}")
    return requirements


def place_lines(events, first_position):
    """Each event's first line by its name, and the lines by their position. Others fill in around the boosters'."""
    starts, lines = {}, {}

    def is_free(start, event):
        return not any(start + offset in lines for offset in range(len(event.lines)))

    for event in sorted(events, key=lambda event: event.name not in BOOSTER_TUTORIALS):
        if event.name in BOOSTER_TUTORIALS:
            start = BOOSTER_TUTORIALS[event.name][0]
            event.require(is_free(start, event), f"the tutorial before this one must end before line {start}")
        else:
            start = next(start for start in count(first_position) if is_free(start, event))
        starts[event.name] = start
        lines.update(enumerate(event.lines, start))
    return starts, lines


def make_tables(part, events, rooms, first_position):
    """The line rows and the event rows of a part of the events."""
    starts, lines = place_lines(part, first_position)
    positions = range(first_position, max(lines, default=0) + 1)
    line_rows = [{"No": n} | (lines[n].row if n in lines else {}) for n in positions]
    event_rows = [
        {
            "Id": events.index(event),
            "Events": event.name,
            "Requirement": requirements_of(event, events, rooms),
            "DialogueStart": starts[event.name],
            "DialogueEnd": starts[event.name] + len(event.lines) - 1,
            "Skippable": event.lines[0].is_tutorial,
        }
        for event in part
    ]
    return line_rows, event_rows
