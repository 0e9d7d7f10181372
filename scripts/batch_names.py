#!/usr/bin/env python3
"""Fails on a name that a file of a batched target declares where the other files of its batch would meet it.

    scripts/batch_names.py TARGET STAMP FILE...         a test program's files; touches STAMP if all is well
    scripts/batch_names.py --game TARGET STAMP FILE...  a floor's files of the game, by the rule at the end

A target built in batches (CMake's unity build) compiles a dozen of its files as one. There two files that declare the
same helper, even each in an unnamed namespace, stop the build, and a helper that differs from another only in its
parameters quietly becomes an overload of it, called by the wrong file. So each file declares what it has inside a
namespace named after itself: `namespace undo_test` in undo_test.cpp. Outside it a file defines only the members of
classes declared elsewhere (a qualified name) and what its own header, the .h of its name beside it, declares; it may
declare a class ahead and a function of C. A `using` there, and an unnamed namespace, would reach every file after it.

The game's files keep their helpers in unnamed namespaces, or static, beside the members that use them. In a floor
built in batches, what a file declares for itself alone (a helper in an unnamed namespace or static, a constant, a type
or alias of its own, a function that no header it includes names) may not share its name with another file's of the
same floor, in whatever batch either falls, since the batches change as files come and go. Nor may a file leave a
`using namespace` at namespace scope or a macro of its own defined at its end: both would reach every file after it.
"""

import functools
import pathlib
import re
import sys

IDENTIFIER = re.compile(r"[A-Za-z_]\w*")


def blank_out(text):
    """The text with its comments, literals and preprocessor lines turned to spaces, its line breaks kept."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c)
            i += 1
            continue
        if line_start and c == "#":
            # A directive runs to the end of its line, and on past a backslash at the end.
            while i < n and not (text[i] == "\n" and text[i - 1] != "\\"):
                out.append("\n" if text[i] == "\n" else " ")
                i += 1
            continue
        line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                out.append(" ")
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.extend("\n" if ch == "\n" else " " for ch in text[i:end])
            i = end
            continue
        raw = c in "uULR" and re.match(r'(?:u8|[uUL])?R"([^()\\\s]{0,16})\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            end = text.find(")" + raw.group(1) + '"', i + raw.end())
            end = n if end < 0 else end + len(raw.group(1)) + 2
            out.append('""')
            out.extend("\n" if ch == "\n" else " " for ch in text[i + 2:end])
            i = end
            continue
        if c in "\"'":
            # A digit separator is no literal: 1'000.
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n - 1) - i - 1) + c)
            i = j + 1
            continue
        out.append(c)
        if c == "\n":
            line_start = True
        i += 1
    return "".join(out)


def past_body(text, i, line):
    """From just inside a body's opening brace at `i`, on `line`, to just past its closing brace, and past the
    semicolon that ends a class: the index and the line reached."""
    depth = 1
    while i < len(text) and depth:
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        line += text[i] == "\n"
        i += 1
    rest = re.match(r"\s*;", text[i:])
    if rest:
        line += rest.group(0).count("\n")
        i += rest.end()
    return i, line


def declared_name(head):
    """The name that a declaration at namespace scope declares, as written: qualified or not."""
    head = re.sub(r"\[\[.*?\]\]", " ", head)
    kind = re.match(r"\s*(?:template\s*<.*>\s*)?(?:class|struct|union|enum(?:\s+class)?)\s+([\w:]+)", head, re.S)
    if kind:
        # A specialization is named with its arguments: one for another type is another name.
        rest = head[kind.end():].lstrip()
        if not re.match(r"\s*template\s*<", head) or not rest.startswith("<"):
            return kind.group(1)
        depth = 0
        for k, ch in enumerate(rest):
            depth += {"<": 1, ">": -1}.get(ch, 0)
            if depth == 0:
                return kind.group(1) + re.sub(r"\s+", "", rest[:k + 1])
        return kind.group(1)
    depth, cut = 0, len(head)
    # Before the parameters of a function, or the value of a variable; template arguments are skipped.
    for k, ch in enumerate(head):
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth -= 1
        elif depth <= 0 and ch in "(=":
            cut = k
            break
    words = re.findall(r"(?:::)?[A-Za-z_~][\w]*(?:\s*<[^;{}]*?>)?(?:\s*::\s*~?[A-Za-z_]\w*(?:\s*<[^;{}]*?>)?)*",
                       head[:cut])
    return re.sub(r"\s+", "", words[-1]) if words else ""


def own_header_names(path):
    header = path.with_suffix(".h")
    return set(IDENTIFIER.findall(blank_out(header.read_text()))) if header.exists() else set()


def check_file(path):
    """The faults of one file, as messages."""
    stem = path.stem
    text = blank_out(path.read_text())
    header = own_header_names(path)
    faults = []
    # For each open brace at namespace scope, the names it opens: "" for an unnamed namespace, None for extern "C".
    scopes = []
    head, head_line = "", 1
    i, n, line = 0, len(text), 1

    def inside_own():
        return any(stem in names for names in scopes)

    # What an unnamed namespace holds is named by the namespace's own fault.
    def inside_unnamed():
        return any("" in names for names in scopes)

    def judge(statement, at):
        words = statement.split()
        if not words or inside_own() or inside_unnamed():
            return
        if words[0] in ("extern", "static_assert") or re.fullmatch(r"(class|struct|union)\s+\w+", statement.strip()):
            return
        if words[0] == "using":
            faults.append(f"{path}:{at}: `{' '.join(words)}` outside namespace {stem}")
            return
        name = declared_name(statement)
        if "::" in name.lstrip(":") or name.split("<")[0].lstrip(":~") in header:
            return
        faults.append(f"{path}:{at}: {name or statement.strip()} is declared outside namespace {stem}")

    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
        if not head.strip():
            head_line = line
        if c == ";":
            judge(head, head_line)
            head = ""
        elif c == "{":
            opener = re.fullmatch(r"\s*(?:inline\s+)?namespace\s*([\w:]*)\s*", head)
            if opener:
                names = opener.group(1).split("::") if opener.group(1) else [""]
                if names == [""] and not inside_own() and not inside_unnamed():
                    faults.append(f"{path}:{head_line}: an unnamed namespace outside namespace {stem}")
                scopes.append(names)
                head = ""
            elif re.fullmatch(r'\s*extern\s+""\s*', head):
                scopes.append([None])
                head = ""
            else:
                judge(head, head_line)
                i, line = past_body(text, i + 1, line)
                head = ""
                continue
        elif c == "}":
            if scopes:
                scopes.pop()
            head = ""
        else:
            head += c
        i += 1
    return faults


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
DEFINE = re.compile(r"^\s*#\s*define\s+(\w+)", re.M)
UNDEF = re.compile(r"^\s*#\s*undef\s+(\w+)", re.M)
SOURCE_ROOT = pathlib.Path("src")


@functools.cache
def blanked(path):
    """A file's text and the same blanked out, read once however many files include it."""
    raw = path.read_text()
    return raw, blank_out(raw)


@functools.cache
def words_of(path):
    """The words of a header of the game, or none for a header that is not there."""
    return frozenset(IDENTIFIER.findall(blanked(path)[1])) if path.exists() else frozenset()


def included_names(raw):
    """The words of the headers of the game that a file includes by quotes."""
    names = set()
    for header in INCLUDE.findall(raw):
        names |= words_of(SOURCE_ROOT / header)
    return names


def headers_reached(files):
    """Every header of the game that the files include, themselves or through other headers."""
    reached, waiting = set(), list(files)
    while waiting:
        for header in INCLUDE.findall(waiting.pop().read_text()):
            path = SOURCE_ROOT / header
            if path not in reached and path.exists():
                reached.add(path)
                waiting.append(path)
    return reached


def own_names(path, header=False):
    """What a file of the game declares for itself alone, as (qualified name, line, statement of an alias), and the
    faults of what it leaves behind; of a header, all that it declares at namespace scope."""
    raw, text = blanked(path)
    included = set() if header else included_names(raw)
    names, faults = [], []
    opened = []  # for each open namespace its name: "" for an unnamed one, None for extern "C"
    head, head_line = "", 1
    i, n, line = 0, len(text), 1

    def judge(statement, at, has_body):
        statement = re.sub(r"\[\[.*?\]\]", " ", statement).strip()
        words = statement.split()
        if not words or words[0] in ("extern", "static_assert", "friend"):
            return
        # Literals bring only suffixes, which no file can declare as its own.
        if words[0] == "using" and len(words) > 1 and words[1] == "namespace" and not words[2].endswith("literals"):
            if not header:
                faults.append(f"{path}:{at}: `{' '.join(words)}` at namespace scope reaches the files after it")
            return
        if not has_body and re.fullmatch(r"(class|struct|union|enum(\s+class)?)\s+\w+", statement):
            return  # declared ahead
        alias = re.match(r"(?:using|namespace)\s+(\w+)\s*=", statement)
        if alias:
            names.append(("::".join(part for part in opened if part) + "::" + alias.group(1), at, statement))
            return
        if words[0] == "using" or re.fullmatch(r"[A-Z][A-Z0-9_]*\s*\(.*\)", statement, re.S):
            return  # a name brought in, or a macro's doing
        if words[0] == "typedef":
            names.append(("::".join(part for part in opened if part) + "::" + IDENTIFIER.findall(statement)[-1], at,
                          statement))
            return
        name = declared_name(statement)
        bare = name.split("<")[0].lstrip(":~")
        if not bare or "::" in re.sub(r"<.*>", "", name) or "operator" in statement.split("(")[0]:
            return
        kind = re.match(r"\s*(?:template\s*<.*>\s*)?(class|struct|union|enum)\b", statement, re.S)
        local = "" in opened or words[0] in ("static", "constexpr", "const") or "static" in words[:3]
        if kind:
            local = local or has_body
        if local or header or bare not in included:
            names.append(("::".join(part for part in opened if part) + "::" + name, at, None if local else ""))

    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
        if not head.strip():
            head_line = line
        if c == ";":
            judge(head, head_line, False)
            head = ""
        elif c == "{":
            opener = re.fullmatch(r"\s*(?:inline\s+)?namespace\s*([\w:]*)\s*", head)
            if opener:
                opened.append(opener.group(1))
                head = ""
            elif re.fullmatch(r'\s*extern\s+""\s*', head):
                opened.append(None)
                head = ""
            elif head.count("(") > head.count(")"):
                # A brace among the parameters, as in `done = {}`, opens no body.
                depth = 1
                head += c
                i += 1
                while i < n and depth:
                    depth += {"{": 1, "}": -1}.get(text[i], 0)
                    line += text[i] == "\n"
                    head += text[i]
                    i += 1
                continue
            else:
                start = head_line
                statement = head
                i, line = past_body(text, i + 1, line)
                judge(statement, start, True)
                head = ""
                continue
        elif c == "}":
            if opened:
                opened.pop()
            head = ""
        else:
            head += c
        i += 1

    undone = set(UNDEF.findall(raw))
    for match in [] if header else DEFINE.finditer(raw):
        if match.group(1) not in undone:
            at = raw.count("\n", 0, match.start()) + 1
            faults.append(f"{path}:{at}: the macro {match.group(1)} is not undefined at the end of the file")
    return names, faults


def check_game(files):
    """The faults of a floor's files: names of their own that two of them share, or one shares with a header that any
    of them includes, and what each leaves behind."""
    faults, first = [], {}
    declared = {}
    for header in sorted(headers_reached(files)):
        for name, at, _ in own_names(header, header=True)[0]:
            declared.setdefault(name, (header, at))
    for path in files:
        names, left = own_names(path)
        faults.extend(left)
        for name, at, statement in names:
            # A function that a header declares and this file defines is the header's own.
            if name in declared and statement != "" and declared[name][0] != path.with_suffix(".h"):
                faults.append(f"{path}:{at}: {name} is declared by {declared[name][0]}:{declared[name][1]} as well")
                continue
            key = name
            if key in first and first[key][0] != path and not (statement and statement == first[key][2]):
                faults.append(f"{path}:{at}: {name} is declared by {first[key][0]}:{first[key][1]} as well")
            first.setdefault(key, (path, at, statement))
    return faults


def main(arguments):
    game = arguments[:1] == ["--game"]
    arguments = arguments[1:] if game else arguments
    target, stamp, files = arguments[0], pathlib.Path(arguments[1]), [pathlib.Path(f) for f in arguments[2:]]
    faults, stems = [], {}
    if game:
        faults = check_game(files)
    for path in [] if game else files:
        if path.stem in stems:
            faults.append(f"{path}: shares its name with {stems[path.stem]}, and so its namespace")
        stems[path.stem] = path
        faults.extend(check_file(path))
    if faults and game:
        print("\n".join(faults), file=sys.stderr)
        print(f"{target} compiles its files in batches: a name that a file declares for itself alone is renamed, or "
              "put in a namespace of the file's own, where another file of the floor has it too "
              "(scripts/batch_names.py says what else)", file=sys.stderr)
        return 1
    if faults:
        print("\n".join(faults), file=sys.stderr)
        print(f"{target} compiles its files a dozen to one: each keeps its declarations in a namespace named after "
              "itself (scripts/batch_names.py says what else it may have)", file=sys.stderr)
        return 1
    stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
