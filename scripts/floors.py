#!/usr/bin/env python3
"""Draws the include graph between the floors of the game and fails on an include that reaches upward.

    scripts/floors.py [SRC]            names every upward include by file and line, and fails if there is one
    scripts/floors.py --graph [SRC]    prints how many includes run from each floor to each other
    scripts/floors.py --floors         prints the floors from the bottom up, a line each
    scripts/floors.py --floor-of FILE...  prints the floor of each file, a line each

The build asks the last two, and makes a target of each floor.

SRC is the game's source folder, src/ beside this script unless named.

A file belongs to the floor of the longest path in FLOORS that begins its name; a file may include its own floor's
headers and those of the floors below. docs/architecture.md draws the same order.
"""

import collections
import pathlib
import re
import sys

# From the bottom up. A path ending in "/" is a folder; any other names one file, with or without its extension.
FLOORS = [
    ("base", ["base/"]),
    ("engine", ["engine/"]),
    ("framework", ["ecs/framework/", "ecs/generator/"]),
    # Plain C++ that knows neither scenes nor entities, much of it shared with the server, and the plain types that
    # components hold.
    ("plain", [
        "match/rules/", "match/bot/brain/", "net/protocol/", "net/rooms/", "backend/wire/",
        "meta/collection/collection_records", "meta/collection/item_catalogue",
        "meta/progression/achievement_catalogue", "backend/playfab/operator_texts", "social/identity/guest_names",
        "ads/ad_types.h", "app/game_pages.h", "backend/facade/records.h",
        "backend/playfab/playfab_types.h", "match/bot/bot_types.h", "match/flow/flow_types.h", "match/flow/table_values",
        "meta/collection/collection_types.h", "meta/economy/economy_types.h",
        "meta/progression/progression_types.h", "meta/quests/quest_types.h", "meta/quests/battle_pass_type.h",
        "net/client/online_types.h",
        "shell/shell_types.h", "social/social_types.h",
    ]),
    # The schema, the code generated from it, and the contexts.
    ("model", ["ecs/"]),
    # The base of the title data's readers needs only the model.
    # The ad networks' clients, which the ad screen above hands what plays their ads.
    ("app", [
        "app/", "ads/analytics_service", "ads/analytics_outbox", "ads/analytics_sender", "ads/networks/", "debug/debug_service", "backend/facade/title_data_system.h",
    ]),
    # The kit, sound, language, windows and input that every screen uses.
    ("kit", [
        "shell/kit/", "shell/audio/", "shell/language/", "shell/windows/", "shell/navigation/", "shell/input/",
        "shell/helpers/", "shell/mascot/", "shell/shell_texts.h", "ads/screen/",
    ]),
    ("transport", ["net/client/", "net/server/"]),
    ("backend", ["backend/"]),
    ("match", ["match/"]),
    ("meta", ["meta/", "social/", "ads/"]),
    # The screens of the shell, and the flow between them.
    ("screens", [
        "shell/", "debug/", "app/scene_manager", "app/life_cycle", "app/meta_game_states", "app/menu_class",
    ]),
    # The online features put the rematch together with the room's own.
    ("net features", ["net/matchmaking/", "net/reconnect/", "net/spectate/", "net/client/online_features"]),
    ("main", ["main/"]),
]

# Programs that stand apart from the game, each with the folders it may include. The game includes none of them.
APART = [
    # The operator's texts, for the keys that only the operator sets, which the server keeps from the players.
    ("server/", ["base/", "match/rules/", "net/protocol/", "net/rooms/", "backend/playfab/operator_texts", "server/"]),
    ("tools/", ["base/", "engine/jpeg.h"]),
]

# Includes that still reach upward, each to be turned around. The check fails on any other, and on one of these that
# its file no longer makes, so that the list only shrinks.
OWED = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".cpp"}


def floor_of(path):
    """The index of the floor of a path relative to src/, or None for a file of no floor."""
    best, best_length = None, -1
    for index, (_, prefixes) in enumerate(FLOORS):
        for prefix in prefixes:
            matches = path.startswith(prefix) if prefix.endswith("/") else (
                path == prefix or path.rsplit(".", 1)[0] == prefix)
            if matches and len(prefix) > best_length:
                best, best_length = index, len(prefix)
    return best


def sources(source_root):
    """Each source file of the tree, by its name relative to src/."""
    for file in sorted(source_root.rglob("*")):
        if file.suffix in SOURCE_SUFFIXES and file.is_file():
            yield file.relative_to(source_root).as_posix(), file


def includes(source_root):
    """Each quoted include of the tree's sources: (file, line number, included path), all relative to src/."""
    for name, file in sources(source_root):
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                yield name, number, match.group(1)


def apart_from_the_game(name):
    """The entry of APART that holds a file, or None for a file of the game."""
    return next((apart for apart in APART if name.startswith(apart[0])), None)


def faults(source_root):
    """Every include against the order, as a line that names the file and the line."""
    for name, _ in sources(source_root):
        if floor_of(name) is None and not apart_from_the_game(name):
            yield f"src/{name}: lies on no floor: give its folder one in scripts/floors.py"
    seen = set()
    for name, number, included in includes(source_root):
        seen.add((name, included))
        program = apart_from_the_game(name)
        if program:
            if not any(included.startswith(prefix) for prefix in program[1]):
                yield f"src/{name}:{number}: includes {included}, which src/{program[0]} may not use"
        elif apart_from_the_game(included):
            yield f"src/{name}:{number}: includes {included}, of a program that the game never includes"
        else:
            yield from upward(name, number, included)
    for name, included in sorted(OWED - seen):
        if (source_root / name).exists():
            yield f"src/{name}: no longer includes {included}: strike it from the owed includes of scripts/floors.py"


def upward(name, number, included):
    own, theirs = floor_of(name), floor_of(included)
    if own is not None and theirs is not None and theirs > own and (name, included) not in OWED:
        yield (f"src/{name}:{number}: includes {included}, of the floor '{FLOORS[theirs][0]}', "
               f"above its own '{FLOORS[own][0]}'")


def graph(source_root):
    counts = collections.Counter()
    for name, _, included in includes(source_root):
        own, theirs = floor_of(name), floor_of(included)
        if own is not None and theirs is not None and own != theirs:
            counts[own, theirs] += 1
    for (own, theirs), count in sorted(counts.items()):
        mark = "  UPWARD" if theirs > own else ""
        print(f"{FLOORS[own][0]:>12} -> {FLOORS[theirs][0]:<12} {count:4}{mark}")


def main():
    arguments = sys.argv[1:]
    source_root = pathlib.Path(__file__).resolve().parent.parent / "src"
    if arguments[:1] == ["--floors"]:
        for name, _ in FLOORS:
            print(name.replace(" ", "_"))
        return 0
    if arguments[:1] == ["--floor-of"]:
        for file in arguments[1:]:
            floor = floor_of(pathlib.Path(file).resolve().relative_to(source_root).as_posix())
            print(FLOORS[floor][0].replace(" ", "_") if floor is not None else "none")
        return 0
    drawing = arguments[:1] == ["--graph"]
    arguments = arguments[drawing:]
    if arguments:
        source_root = pathlib.Path(arguments[0])
    if drawing:
        graph(source_root)
        return 0
    found = list(faults(source_root))
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"{len(found)} includes reach above their floor; docs/architecture.md gives the order",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
