#!/usr/bin/env python3
"""Keeps the floors of src/ standing on each other.

Every include in src/ must reach a file on the same floor or one beneath it. The floors, from the bottom up, and the
few includes that may point up anyway, are the table under "Layers" in docs/architecture.md; this script reads that
table, so the two cannot drift apart.

    tools/ladder/check.py [--report] [--src DIR] [--doc FILE]

It reads every file under src/ as the preprocessor does (joined lines, comments, `%:`, `#include_next`, `#import`)
and finds each include as the compiler does, next to the file first and then from src/, which is on the include path.
It prints one line for each include that points up, leaves src/, reaches a file on no floor or goes through a macro of
src/: the file and line, the include, and the rule it breaks. It fails too on a folder of src/ that the table leaves
out, on an exception that allows nothing, and on a loop between floors, which only exceptions could make. With
--report it only lists what points up, with a count of the pairs of folders, and exits 0.
"""

import argparse
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
CELL_PATH = re.compile(r"`([^`]+)`")
ARROW = re.compile(r"`([^`]+)`\s*(?:→|->)\s*`([^`]+)`")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")


class LadderError(Exception):
    pass


def split_row(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def read_ladder(doc_path):
    """The folders from the bottom up, and the allowed exceptions as (from prefix, to prefix) pairs.

    The table is the first one under the heading "## Layers" whose header row has the columns "floor" and "src/".
    """
    with open(doc_path, encoding="utf-8-sig") as doc:
        lines = doc.read().splitlines()
    try:
        start = next(i for i, line in enumerate(lines) if line.strip() == "## Layers")
    except StopIteration:
        raise LadderError(f'{doc_path}: no heading "## Layers"')
    floors = []
    exceptions = []
    header = None
    for number, line in enumerate(lines[start + 1 :], start + 2):
        if line.startswith("## "):
            break
        if not line.lstrip().startswith("|"):
            if header is not None:
                break
            continue
        if "<!--" in line or "-->" in line:
            raise LadderError(f"{doc_path}:{number}: a comment in the table hides what it says")
        cells = split_row(line)
        if header is None:
            names = [re.sub(r"[`*]", "", cell).strip().lower() for cell in cells]
            if "floor" not in names or "src/" not in names:
                raise LadderError(f'{doc_path}:{number}: the table under "Layers" needs the columns "floor" and "src/"')
            header = names
            continue
        if set(line.replace("|", "").strip()) <= set("-: "):
            continue
        if len(cells) != len(header):
            raise LadderError(f"{doc_path}:{number}: a row of {len(cells)} cells under a header of {len(header)}")
        row = dict(zip(header, cells))
        if row["floor"].strip("`* ") != str(len(floors) + 1):
            raise LadderError(f"{doc_path}:{number}: the floors are numbered 1, 2, 3... from the bottom up, and this "
                              f"row should be floor {len(floors) + 1}")
        folder = CELL_PATH.search(row.get("src/", ""))
        if not folder:
            raise LadderError(f"{doc_path}:{number}: a floor without a folder in backticks")
        name = folder.group(1).strip("/")
        if "/" in name or name in floors:
            raise LadderError(f"{doc_path}:{number}: {name!r} is not one new top-level folder")
        floors.append(name)
        for source, target in ARROW.findall(row.get("may also include", "")):
            if not source.startswith(name + "/") and source != name:
                raise LadderError(f"{doc_path}:{number}: the exception {source} -> {target} must start in {name}/")
            exceptions.append((source, target))
    if not floors:
        raise LadderError(f'{doc_path}: the table under "Layers" lists no floor')
    return floors, exceptions


DIRECTIVE = re.compile(r"^\s*(?:#|%:)\s*(include_next|include|import)\b\s*(.*)$")
OPERAND = re.compile(r'^(?:"([^"]*)"|<([^>]*)>)')
DEFINE = re.compile(r"^\s*(?:#|%:)\s*define\s+([A-Za-z_]\w*)")
RAW_STRING = re.compile(r'(?:u8|[uUL])?R"([^()\\\s]{0,16})\(')


def logical_lines(text):
    """The lines as the preprocessor reads its directives, each with the number of the line where it starts: a line
    ending in a backslash joined to the next, and each comment one space, as if it had stood on one line."""
    chars, lines = [], []
    number = 1
    i, n = 0, len(text)
    while i < n:
        if text[i] == "\\" and text.startswith("\n", i + 1):
            number += 1
            i += 2
            continue
        chars.append(text[i])
        lines.append(number)
        if text[i] == "\n":
            number += 1
        i += 1
    text = "".join(chars)
    out, at = [], []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            out.append(" ")
            at.append(lines[i])
            i = n if end < 0 else end + 2
        elif c in "\"'":
            raw = RAW_STRING.match(text, i - 1) if c == '"' and i > 0 and text[i - 1] == "R" else None
            if raw:
                end = text.find(")" + raw.group(1) + '"', i)
                end = n if end < 0 else end + len(raw.group(1)) + 2
            else:
                end = i + 1
                while end < n and text[end] != c and text[end] != "\n":
                    end += 2 if text[end] == "\\" else 1
                end = min(end + 1, n)
            out.append(text[i:end])
            at.extend(lines[i:end])
            i = end
        else:
            out.append(c)
            at.append(lines[i])
            i += 1
    text = "".join(out)
    start = 0
    for line in text.split("\n"):
        yield (at[start] if start < len(at) else number), line
        start += len(line) + 1


def read_source(path):
    with open(path, encoding="utf-8-sig", errors="replace") as source:
        return source.read()


def read_tree(src):
    """Every file under src, as its path and its logical lines."""
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(root, name)
            yield root, path, list(logical_lines(read_source(path)))


def includes(src):
    """Every include under src, as (file relative to src, line number, the include as written, what it reaches
    relative to src or None when it reaches nothing of src, what is wrong with it or None).

    Every file is read, whatever its name. An include is found as the compiler finds it: a quoted name next to the
    file first, then from src, which is on the include path for quoted and angled names alike. So `"../app/x.h"` and
    `<app/x.h>` count as `app/x.h`, and a name that leads out of src/ through `..` or a link is a fault."""
    top = os.path.realpath(src)
    tree = list(read_tree(src))
    # The names that files of src/ define, which an include may not go through.
    defined = {match.group(1) for _, _, lines in tree for _, line in lines if (match := DEFINE.match(line))}
    for root, path, lines in tree:
        relative = os.path.relpath(path, src).replace(os.sep, "/")
        for number, line in lines:
            match = DIRECTIVE.match(line)
            if not match:
                continue
            written = f"#{match.group(1)} {match.group(2).strip()}"
            operand = OPERAND.match(match.group(2).strip())
            if not operand:
                macro = re.match(r"[A-Za-z_]\w*", match.group(2).strip())
                if macro is None or macro.group(0) in defined:
                    yield relative, number, written, None, "an include through a macro of src/ cannot be checked"
                continue
            quoted, angled = operand.groups()
            name_included = quoted if quoted is not None else angled
            candidates = [os.path.join(root, name_included)] if quoted is not None else []
            candidates.append(os.path.join(src, name_included))
            for candidate in candidates:
                if not os.path.exists(candidate):
                    continue
                reached = os.path.relpath(os.path.realpath(candidate), top).replace(os.sep, "/")
                if reached == ".." or reached.startswith("../"):
                    yield relative, number, written, None, "it leads out of src/"
                else:
                    yield relative, number, written, reached, None
                break
            else:
                # Nothing of src/ by that name: a library's header, unless the name climbs out of a folder.
                if quoted is not None and name_included.startswith(".."):
                    yield relative, number, written, None, "it leads out of src/"


def allowed(relative, target, exceptions):
    def under(path, prefix):
        return path == prefix or path.startswith(prefix if prefix.endswith("/") else prefix + "/")

    return next(((source, to) for source, to in exceptions if under(relative, source) and under(target, to)), None)


def loop_of(edges):
    """A loop in the graph of folders, as a list of folders, or None."""
    state = {}

    def visit(node, path):
        state[node] = "open"
        for after in sorted(edges.get(node, ())):
            if state.get(after) == "open":
                return path[path.index(after) :] + [after] if after in path else [node, after]
            if after not in state:
                found = visit(after, path + [after])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def check(src, doc):
    """The broken rules, as printable lines, and the upward pairs of folders with their counts."""
    floors, exceptions = read_ladder(doc)
    rank = {name: index for index, name in enumerate(floors)}
    faults = []
    pairs = collections.Counter()
    edges = collections.defaultdict(set)
    used = set()
    for name in floors:
        if not os.path.isdir(os.path.join(src, name)):
            faults.append(f"{doc}: the ladder lists {name}/, which {src}/ does not hold")
    for entry in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, entry)) and entry not in rank:
            faults.append(f"{src}/{entry}/: the folder is not a floor of the ladder in {doc}")
        elif not os.path.isdir(os.path.join(src, entry)) and entry != "main.cpp":
            faults.append(f"{src}/{entry}: a file directly in {src}/ stands on no floor; only main.cpp may")
    for relative, number, written, target, wrong in includes(src):
        where = f"{src}/{relative}:{number}: {written}"
        parts = relative.split("/")
        if len(parts) < 2:
            continue  # main.cpp, the root of the program, sees everything; any other file here is a fault above
        here = parts[0]
        if here not in rank:
            continue
        if wrong:
            faults.append(f"{where}: {wrong}")
            continue
        there = target.split("/")[0]
        if there not in rank:
            faults.append(f"{where}: {target} stands on no floor of the ladder in {doc}")
            continue
        if there != here:
            edges[here].add(there)
        if rank[there] <= rank[here]:
            continue
        pairs[(here, there)] += 1
        exception = allowed(relative, target, exceptions)
        if exception:
            used.add(exception)
            continue
        faults.append(
            f"{where}: {here}/ (floor {rank[here] + 1}) stands below "
            f"{there}/ (floor {rank[there] + 1}) and may not include it; includes point down the ladder in {doc}"
        )
    for source, target in exceptions:
        if (source, target) not in used:
            faults.append(f"{doc}: the exception {source} -> {target} allows no include of {src}/; take it out")
    loop = loop_of(edges)
    if loop:
        faults.append(f"{doc}: the folders include each other in a loop: {' -> '.join(loop)}")
    return faults, pairs


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    top = os.path.normpath(os.path.join(here, "..", ".."))
    parser = argparse.ArgumentParser(description="Fails on an include in src/ that points up the ladder.")
    parser.add_argument("--src", default=os.path.join(top, "src"))
    parser.add_argument("--doc", default=os.path.join(top, "docs", "architecture.md"))
    parser.add_argument("--report", action="store_true", help="list what points up, and succeed anyway")
    args = parser.parse_args(argv)
    src = os.path.relpath(args.src)
    doc = os.path.relpath(args.doc)
    try:
        faults, pairs = check(src, doc)
    except (LadderError, OSError) as error:
        print(f"ladder: {error}", file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    if args.report:
        for (low, high), count in sorted(pairs.items(), key=lambda item: -item[1]):
            print(f"{low} -> {high}: {count}")
        print(f"{len(pairs)} pairs of folders point up, in {sum(pairs.values())} includes")
        return 0
    if faults:
        print(f"ladder: {len(faults)} faults, above", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
