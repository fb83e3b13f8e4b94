#!/usr/bin/env python3
"""Fixed-names check: no test names a file of its own in the shared temporary
folder.

Test processes run side by side and a test program may run a test twice in
one process (--gtest_repeat), all in one temporary folder; a fixed name there
is met by another process or by the test's own earlier run. A test writes into
a folder of its own (tests/test_folder.h). Reported as "file:line: ..." with
the exit status 1, in the files of tests/:

  - ::testing::TempDir() or std::filesystem::temp_directory_path() outside the
    helper, unless the line makes a unique name with mkdtemp's XXXXXX;
  - getenv("TMPDIR"), getenv("TEMP"), getenv("TMP") or getenv("TEST_TMPDIR"),
    unless XXXXXX follows within three lines;
  - a literal "/tmp/..." without XXXXXX, and "/tmp" joined to a name;
  - tmpnam(), which hands out names another process may take first.

A line that is no file name (an expected setting, a path taken apart) says so
with "fixed-name-ok:" and why in a comment on the line.

Usage: fixed_names_check.py [--root DIR]
  --root   repository root (default: two folders above this script)
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".inc")
# The helper itself makes its folders under TempDir().
HELPERS = {"tests/test_folder.h"}
UNIQUE = "XXXXXX"
ALLOW = "fixed-name-ok:"
# How many lines after an environment read may make the unique name.
ENV_REACH = 3

TEMP_CALL = re.compile(r"\bTempDir\s*\(\s*\)|\btemp_directory_path\s*\(")
TEMP_ENV = re.compile(r'getenv\s*\(\s*"(TMPDIR|TEMP|TMP|TEST_TMPDIR)"\s*\)')
TMP_NAME = re.compile(r'"/tmp/[^"]*"')
TMP_JOINED = re.compile(r'"/tmp"\s*\)?\s*\+')
TMPNAM = re.compile(r"\b(tmpnam|tempnam)\s*\(")


def code_of(line):
    """The line without a trailing // comment (outside string literals)."""
    out, in_str, i = [], False, 0
    while i < len(line):
        c = line[i]
        if in_str:
            if c == "\\":
                out.append(line[i:i + 2])
                i += 2
                continue
            if c == '"':
                in_str = False
        elif c == '"':
            in_str = True
        elif line.startswith("//", i):
            break
        out.append(c)
        i += 1
    return "".join(out)


def problems_of(rel, lines):
    found = []
    for n, line in enumerate(lines, 1):
        if ALLOW in line:
            continue
        stripped = line.lstrip()
        if stripped.startswith("//") or stripped.startswith("*") or stripped.startswith("/*"):
            continue
        code = code_of(line)
        if TEMP_CALL.search(code) and UNIQUE not in code and rel not in HELPERS:
            found.append((n, "a fixed name under the temporary folder; use TestFolder, "
                             "Test_Own_Folder() or Picture_File() (tests/test_folder.h)"))
        m = TEMP_ENV.search(code)
        if m and not any(UNIQUE in l for l in lines[n - 1:n + ENV_REACH]):
            found.append((n, 'getenv("%s") without a unique name made from it (mkdtemp XXXXXX); '
                             "use TestFolder (tests/test_folder.h)" % m.group(1)))
        for lit in TMP_NAME.findall(code):
            if UNIQUE not in lit:
                found.append((n, "the fixed name %s; use TestFolder (tests/test_folder.h)" % lit))
        if TMP_JOINED.search(code) and UNIQUE not in code:
            found.append((n, 'a fixed name joined to "/tmp"; use TestFolder (tests/test_folder.h)'))
        if TMPNAM.search(code):
            found.append((n, "tmpnam hands out a name another process may take first; use TestFolder"))
    return found


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    args = parser.parse_args(argv)
    tests = os.path.join(args.root, "tests")
    if not os.path.isdir(tests):
        print("fixed_names_check: no folder %s" % tests)
        return 2
    count = 0
    for folder, dirs, files in os.walk(tests):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, args.root).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                lines = f.read().split("\n")
            for n, text in problems_of(rel, lines):
                print("%s:%d: %s" % (rel, n, text))
                count += 1
    if count:
        print("fixed_names_check: %d fixed name(s) in the shared temporary folder" % count)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
