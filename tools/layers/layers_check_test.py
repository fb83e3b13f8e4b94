#!/usr/bin/env python3
"""Tests of the layers check on small fixture trees, each in its own
temporary folder."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "layers_check.py")

TABLE = """# Levels

| level | folder | may also use |
|---|---|---|
| 0 | `render` | `core/codepage.h` |
| 2 | `core` | |
| 3 | `oli` | |
| 7 | `members` | |
| 7 | `elements` | `members` |
"""


class FixtureTree:
    """A repository root with a level table and the given files."""

    def __init__(self, files, table=TABLE):
        self._dir = tempfile.TemporaryDirectory(prefix="layers_check_")
        self.root = self._dir.name
        self.write("docs/layers.md", table)
        for name, text in files.items():
            self.write(name, text)

    def write(self, name, text):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def run(self):
        p = subprocess.run([sys.executable, CHECK, "--root", self.root], capture_output=True, text=True)
        return p.returncode, p.stdout

    def close(self):
        self._dir.cleanup()


# A tree that follows the table: downward, own folder, a permitted sideways
# folder, the one permitted header, relative fixture includes, system headers.
GOOD = {
    "src/core/codepage.h": "#pragma once\n",
    "src/core/text.h": "#pragma once\n#include <string>\n",
    "src/core/text.cpp": '#include "core/text.h"\n#include "text.h"\n#include <lpsolve/lp_lib.h>\n',
    "src/render/page.cpp": '#include "core/codepage.h"\n#include "render/page.h"\n',
    "src/render/page.h": "#pragma once\n",
    "src/oli/doc.cpp": '#include "core/text.h"\n#include "render/page.h"\n',
    "src/members/check.h": "#pragma once\n",
    "src/elements/bolt.cpp": '#include "members/check.h"\n#include "oli/doc.h"\n',
    "tests/core/fixture.h": "#pragma once\n",
    "tests/oli/doc_test.cpp": '#include "../core/fixture.h"\n#include "oli/doc.h"\n',
}


class LayersCheckTest(unittest.TestCase):
    def check(self, extra, table=TABLE):
        files = dict(GOOD)
        files.update(extra)
        tree = FixtureTree(files, table)
        try:
            return tree.run()
        finally:
            tree.close()

    def test_a_tree_that_follows_the_table_passes(self):
        status, out = self.check({})
        self.assertEqual(status, 0, out)

    def test_includes_that_break_the_table_name_file_line_and_both_folders(self):
        cases = [
            # (file, text, expected line of the report)
            ("src/core/up.cpp", '#include <cstdio>\n\n#include "oli/doc.h"\n',
             "src/core/up.cpp:3: core (level 2) includes oli/doc.h of oli (level 3), above it"),
            ("src/members/side.cpp", '#include "elements/bolt.h"\n',
             "src/members/side.cpp:1: members (level 7) includes elements/bolt.h of elements (level 7), beside it"),
            ("src/render/up.h", '#pragma once\n#include "core/text.h"\n',
             "src/render/up.h:2: render (level 0) includes core/text.h of core (level 2), above it"),
            ("tests/core/up_test.cpp", '#include "../oli/doc_fixture.h"\n',
             "tests/core/up_test.cpp:1: core (level 2) includes ../oli/doc_fixture.h of oli (level 3), above it"),
            ("src/core/angle.cpp", "#include <oli/doc.h>\n",
             "src/core/angle.cpp:1: core (level 2) includes oli/doc.h of oli (level 3), above it"),
        ]
        for name, text, expected in cases:
            with self.subTest(name=name):
                extra = {name: text, "tests/oli/doc_fixture.h": "#pragma once\n", "src/oli/doc.h": "#pragma once\n",
                         "src/elements/bolt.h": "#pragma once\n"}
                status, out = self.check(extra)
                self.assertEqual(status, 1, out)
                self.assertIn(expected, out.splitlines())
                self.assertEqual(len(out.splitlines()), 1, out)

    def test_a_folder_outside_the_table_fails(self):
        status, out = self.check({"src/joint/joint.cpp": '#include "core/text.h"\n'})
        self.assertEqual(status, 1)
        self.assertIn("src/joint/: folder joint is not in the level table", out)

    def test_a_table_that_names_an_unknown_folder_fails(self):
        status, out = self.check({}, TABLE + "| 8 | `drawings` | `nowhere` |\n")
        self.assertEqual(status, 1)
        self.assertIn("drawings may use nowhere, which is not in the table", out)

    def test_a_folder_listed_twice_fails(self):
        status, out = self.check({}, TABLE + "| 9 | `core` | |\n")
        self.assertEqual(status, 1)
        self.assertIn("folder core is listed twice", out)


if __name__ == "__main__":
    unittest.main()
