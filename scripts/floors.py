#!/usr/bin/env python3
"""Draws the include graph between the floors of the game and fails on an include that reaches upward.

    scripts/floors.py [SRC]            names every upward include by file and line, and fails if there is one
    scripts/floors.py --graph [SRC]    prints how many includes run from each floor to each other, and from each top
                                       folder to each other
    scripts/floors.py --floors         prints the floors from the bottom up, a line each
    scripts/floors.py --floor-of FILE...  prints the floor of each file, a line each

The build asks the last two, and makes a target of each floor.

SRC is the game's source folder, src/ beside this script unless named.

FLOORS and APART name folders only. A file belongs to the floor of the longest folder in FLOORS that holds it; a file
may include its own floor's headers and those of the floors below. A top folder of src/ lies on one floor, which its
folders inside share or lie below, and an include from one top folder to another never reaches a higher floor.
docs/architecture.md draws the same order.
"""

import collections
import pathlib
import re
import sys

# From the bottom up, each floor with its folders. A file lies on the floor of the longest folder that holds it; a
# folder inside another lies on a floor below it, never above.
FLOORS = [
    ("base", ["base/"]),
    ("engine", ["engine/"]),
    ("framework", ["ecs/framework/", "ecs/generator/"]),
    # Plain C++ that knows neither scenes nor entities, much of it shared with the server: the rules, the computer's
    # judgement, the room protocol and the host of rooms, the backend's wire, and the plain values that components
    # hold.
    ("plain", ["rules/", "brain/", "protocol/", "rooms/", "wire/", "values/"]),
    # The schema's generated entity model and the contexts, over the framework.
    ("model", ["ecs/"]),
    # The controller, clock, timers and settings; the analytics outbox, the ad networks' clients, the debug log and
    # the base of the title data's readers.
    ("app", ["app/"]),
    # The kit, sound, language, windows, navigation, input and the ad screen that every screen uses.
    ("kit", ["kit/"]),
    # The room client and the room server in the process.
    ("transport", ["net/"]),
    ("backend", ["backend/"]),
    ("match", ["match/"]),
    ("meta", ["meta/", "social/", "ads/"]),
    # The screens of the shell, and the flow between them.
    ("screens", ["shell/", "debug/"]),
    # Matchmaking, coming back and watching, and the rematch put together with the room's own.
    ("online", ["online/"]),
    ("main", ["main/"]),
]

# Programs that stand apart from the game, each with the folders it may include. The game includes none of them.
APART = [
    # The plain values hold the operator's texts, for the keys that only the operator sets, which the server keeps from
    # the players.
    ("server/", ["base/", "rules/", "protocol/", "rooms/", "values/", "server/"]),
    ("tools/", ["base/", "engine/"]),
]

# Includes that still reach upward, each to be turned around. The check fails on any other, and on one of these that
# its file no longer makes, so that the list only shrinks.
OWED = set()

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".cpp"}


def floor_of(path):
    """The index of the floor of a path relative to src/, or None for a file of no floor."""
    best, best_length = None, -1
    for index, (_, folders) in enumerate(FLOORS):
        for folder in folders:
            if path.startswith(folder) and len(folder) > best_length:
                best, best_length = index, len(folder)
    return best


def top_folder(path):
    """The top folder of src/ that holds a path, with its slash."""
    return path.split("/", 1)[0] + "/"


def entry_faults():
    """Every entry of FLOORS and APART that names a file, and every folder inside another that lies above it."""
    entries = [(name, folder) for name, folders in FLOORS for folder in folders]
    entries += [(program, folder) for program, folders in APART for folder in folders + [program]]
    for name, folder in entries:
        if not folder.endswith("/"):
            yield f"scripts/floors.py: '{name}' names {folder}, which is not a folder: a floor lists folders only"
    for _, folders in FLOORS:
        for folder in folders:
            own, top = floor_of(folder), floor_of(top_folder(folder))
            if top is None:
                yield f"scripts/floors.py: src/{folder} lies in src/{top_folder(folder)}, which lies on no floor"
            elif own > top:
                yield (f"scripts/floors.py: src/{folder} lies on '{FLOORS[own][0]}', above its top folder's "
                       f"'{FLOORS[top][0]}'")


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
    yield from entry_faults()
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
    own_top, their_top = floor_of(top_folder(name)), floor_of(top_folder(included))
    if own_top is not None and their_top is not None and their_top > own_top:
        yield (f"src/{name}:{number}: includes {included}, whose top folder src/{top_folder(included)} lies on "
               f"'{FLOORS[their_top][0]}', above its own src/{top_folder(name)} on '{FLOORS[own_top][0]}'")


def graph(source_root):
    floors, tops = collections.Counter(), collections.Counter()
    for name, _, included in includes(source_root):
        if apart_from_the_game(name) or apart_from_the_game(included):
            continue
        own, theirs = floor_of(name), floor_of(included)
        if own is not None and theirs is not None and own != theirs:
            floors[own, theirs] += 1
        if top_folder(name) != top_folder(included) and (source_root / included).exists():
            tops[top_folder(name), top_folder(included)] += 1
    for (own, theirs), count in sorted(floors.items()):
        mark = "  UPWARD" if theirs > own else ""
        print(f"{FLOORS[own][0]:>12} -> {FLOORS[theirs][0]:<12} {count:4}{mark}")
    print()
    order = {folder: floor_of(folder) for pair in tops for folder in pair}
    for (own, theirs), count in sorted(tops.items(), key=lambda item: (order[item[0][0]], item[0][0],
                                                                         order[item[0][1]], item[0][1])):
        mark = "  UPWARD" if order[theirs] > order[own] else ""
        print(f"{own:>12} -> {theirs:<12} {count:4}{mark}")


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
