#!/usr/bin/env python3
"""Layers check: every include of src/ and tests/ follows the level table.

A file of folder F (src/F/... or tests/F/...) may include headers of its own
folder, of every folder at a lower level, and the folders or single headers the
table's last column names for F. Anything else is reported as
"file:line: ..." with both folders and their levels; the exit status is 1 then.

Usage: layers_check.py [--root DIR] [--table FILE]
  --root   repository root (default: two folders above this script)
  --table  the level table (default: ROOT/docs/layers.md)
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".inc")
# The folders whose sub-folders are the level table's folders.
TREES = ("src", "tests")

ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*`([A-Za-z0-9_]+)`\s*\|(.*)\|\s*$")
NAME = re.compile(r"`([^`]+)`")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class Table:
    def __init__(self):
        self.level = {}          # folder -> level
        self.folders_also = {}   # folder -> set of folders it may also use
        self.headers_also = {}   # folder -> set of single headers ("core/codepage.h")


def read_table(path):
    """The level table, or a list of problems when it cannot be used."""
    table = Table()
    problems = []
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        return None, [f"{path}: cannot read the level table ({e.strerror})"]
    for no, line in enumerate(lines, 1):
        m = ROW.match(line)
        if not m:
            continue
        level, folder, rest = int(m.group(1)), m.group(2), m.group(3)
        if folder in table.level:
            problems.append(f"{path}:{no}: folder {folder} is listed twice")
            continue
        table.level[folder] = level
        table.folders_also[folder] = set()
        table.headers_also[folder] = set()
        for name in NAME.findall(rest):
            if "/" in name:
                table.headers_also[folder].add(name)
            else:
                table.folders_also[folder].add(name)
    if not table.level:
        problems.append(f"{path}: no rows of the form | level | `folder` | may also use |")
    for folder, others in table.folders_also.items():
        for other in sorted(others):
            if other not in table.level:
                problems.append(f"{path}: {folder} may use {other}, which is not in the table")
    return table, problems


def folder_of(rel):
    """(tree, folder) of a path relative to the root, or None outside the trees."""
    parts = rel.replace(os.sep, "/").split("/")
    if len(parts) >= 3 and parts[0] in TREES:
        return parts[0], parts[1]
    return None


def target_of(root, src_file, spelled, quoted, table):
    """(folder, header as named from src/) that an include reaches, or None
    for a header outside the project (the standard library, lp_solve ...)."""
    if quoted:
        # The compiler looks beside the including file first.
        beside = os.path.normpath(os.path.join(os.path.dirname(src_file), spelled))
        if os.path.isfile(beside):
            rel = os.path.relpath(beside, root)
            where = folder_of(rel)
            if where is None:
                return None
            parts = rel.replace(os.sep, "/").split("/")
            return where[1], "/".join(parts[1:])
    first = spelled.split("/", 1)[0]
    if "/" in spelled and first in table.level:
        return first, spelled
    return None


def allowed(table, folder, target, header):
    if target == folder:
        return True
    if table.level[target] < table.level[folder]:
        return True
    if target in table.folders_also[folder]:
        return True
    return header in table.headers_also[folder]


def check(root, table):
    """Problems found, each "file:line: text"."""
    problems = []
    for tree in TREES:
        base = os.path.join(root, tree)
        if not os.path.isdir(base):
            continue
        for folder in sorted(os.listdir(base)):
            path = os.path.join(base, folder)
            if not os.path.isdir(path):
                continue
            if folder not in table.level:
                problems.append(f"{tree}/{folder}/: folder {folder} is not in the level table")
                continue
            for dirpath, dirnames, filenames in os.walk(path):
                dirnames.sort()
                for name in sorted(filenames):
                    if name.endswith(SOURCE_SUFFIXES):
                        problems.extend(check_file(root, os.path.join(dirpath, name), folder, table))
    return problems


def check_file(root, path, folder, table):
    problems = []
    rel = os.path.relpath(path, root).replace(os.sep, "/")
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except OSError as e:
        return [f"{rel}: cannot read ({e.strerror})"]
    for no, line in enumerate(lines, 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        spelled = m.group(2).strip()
        reached = target_of(root, path, spelled, m.group(1) == '"', table)
        if reached is None:
            continue
        target, header = reached
        if allowed(table, folder, target, header):
            continue
        mine, theirs = table.level[folder], table.level[target]
        where = "above it" if theirs > mine else "beside it"
        problems.append(f"{rel}:{no}: {folder} (level {mine}) includes {spelled} of {target} "
                        f"(level {theirs}), {where}")
    return problems


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Checks the includes against the level table.")
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--table", default=None)
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    table_path = args.table or os.path.join(root, "docs", "layers.md")
    table, problems = read_table(table_path)
    if table is not None and not problems:
        problems = check(root, table)
    for p in problems:
        print(p)
    if problems:
        print(f"layers check: {len(problems)} problem(s); the levels are in {os.path.relpath(table_path, root)}",
              file=sys.stderr)
        return 1
    print(f"layers check: every include of {' and '.join(TREES)} follows {os.path.relpath(table_path, root)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
