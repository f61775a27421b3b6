#!/usr/bin/env python3
"""Keeps the floors of src/ standing on each other.

Every `#include "folder/..."` in src/ must point to a folder on the same floor or one beneath it. The floors, from the
bottom up, and the few includes that may point up anyway, are the table under "Layers" in docs/architecture.md; this
script reads that table, so the two cannot drift apart.

    tools/ladder/check.py [--report] [--src DIR] [--doc FILE]

It prints one line for each include that points up: the file and line, the include, and the rule it breaks. With
--report it only lists them, with a count of the pairs of folders, and exits 0.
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
    with open(doc_path, encoding="utf-8") as doc:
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
        cells = split_row(line)
        if header is None:
            names = [re.sub(r"[`*]", "", cell).strip().lower() for cell in cells]
            if "floor" not in names or "src/" not in names:
                raise LadderError(f'{doc_path}:{number}: the table under "Layers" needs the columns "floor" and "src/"')
            header = names
            continue
        if set(line.replace("|", "").strip()) <= set("-: "):
            continue
        row = dict(zip(header, cells))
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


def includes(src):
    """Every include under src that leads into src, as (file relative to src, line number, what it reaches relative
    to src, the include as written), found as the compiler finds it: a quoted name next to the file first, then from
    src, which is on the include path for quoted and angled names alike. So `"../app/x.h"` and `<app/x.h>` in a file
    count as `app/x.h`."""
    top = os.path.realpath(src)
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    quoted, angled = match.groups()
                    candidates = [os.path.join(root, quoted)] if quoted else []
                    candidates.append(os.path.join(src, quoted or angled))
                    for candidate in candidates:
                        reached = os.path.relpath(os.path.realpath(candidate), top).replace(os.sep, "/")
                        inside = reached != ".." and not reached.startswith("../")
                        if inside and (os.path.exists(candidate) or candidate == candidates[-1]):
                            yield relative, number, reached, match.group(0).strip()
                            break


def allowed(relative, target, exceptions):
    def under(path, prefix):
        return path == prefix or path.startswith(prefix if prefix.endswith("/") else prefix + "/")

    return any(under(relative, source) and under(target, to) for source, to in exceptions)


def check(src, doc):
    """The broken rules, as printable lines, and the upward pairs of folders with their counts."""
    floors, exceptions = read_ladder(doc)
    rank = {name: index for index, name in enumerate(floors)}
    faults = []
    pairs = collections.Counter()
    for relative, number, target, written in includes(src):
        parts = relative.split("/")
        if len(parts) < 2:
            continue  # main.cpp: the root of the program sees everything
        here, there = parts[0], target.split("/")[0]
        if here not in rank:
            faults.append(f"{src}/{relative}:{number}: the folder {here}/ is not a floor of the ladder in {doc}")
            continue
        if there not in rank or rank[there] <= rank[here] or allowed(relative, target, exceptions):
            continue
        pairs[(here, there)] += 1
        faults.append(
            f"{src}/{relative}:{number}: {written}: {here}/ (floor {rank[here] + 1}) stands below "
            f"{there}/ (floor {rank[there] + 1}) and may not include it; includes point down the ladder in {doc}"
        )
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
        print(f"ladder: {len(faults)} includes break the ladder", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
