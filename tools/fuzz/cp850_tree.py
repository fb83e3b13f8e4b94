#!/usr/bin/env python3
"""Copies what the fuzz build compiles into a tree of its own, the C++ sources
converted from UTF-8 to code page 850.

clang knows no execution character set but UTF-8, while the program's texts
are code page 850 inside the program (g++ converts them with -fexec-charset).
clang copies the bytes of a literal as they stand, so a source already in
code page 850 gives the same bytes as g++ does. A character code page 850
lacks can only stand in a comment (g++ would refuse it in a literal) and
becomes '?'. Files that did not change are left alone, so that a second run
rebuilds nothing.

    cp850_tree.py SOURCE_ROOT TARGET_ROOT
"""

import os
import sys

# What a configure and a build of the fuzz drivers read.
PARTS = ["CMakeLists.txt", "cmake", "docs/layers.md", "src", "tools"]
SOURCES = (".cpp", ".h", ".hpp", ".cc")


def converted(path):
    with open(path, "rb") as f:
        data = f.read()
    if not path.endswith(SOURCES):
        return data
    return data.decode("utf-8").encode("cp850", errors="replace")


def put(source, target):
    data = converted(source)
    try:
        with open(target, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as f:
        f.write(data)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    root, out = argv[1], argv[2]
    for part in PARTS:
        start = os.path.join(root, part)
        if os.path.isfile(start):
            put(start, os.path.join(out, part))
            continue
        for folder, dirs, files in os.walk(start):
            dirs[:] = [d for d in dirs if not d.startswith(".")]
            for name in files:
                source = os.path.join(folder, name)
                put(source, os.path.join(out, os.path.relpath(source, root)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
