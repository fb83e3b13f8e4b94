#!/usr/bin/env python3
"""Tests of the fixed-names check on small fixture trees, each in its own
temporary folder."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "fixed_names_check.py")


def run(files):
    with tempfile.TemporaryDirectory(prefix="fixed_names_check_") as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        p = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
        return p.returncode, p.stdout


class FixedNames(unittest.TestCase):
    def test_unique_names_and_the_helper_pass(self):
        rc, out = run({
            "tests/test_folder.h": 'std::string pattern = ::testing::TempDir() + "jc_" + tag;\n',
            "tests/a/a_test.cpp": (
                'TestFolder folder("a");\n'
                'std::string t = ::testing::TempDir() + "a_XXXXXX";\n'
                '// ::testing::TempDir() + "only in a comment"\n'
                'const char* tmp = std::getenv("TMPDIR");\n'
                'std::string p = std::string(tmp ? tmp : "/tmp") + "/v_XXXXXX";\n'
                'char made[] = "/tmp/detailXXXXXX";\n'
                'f("/tmp/a/b.txt");  // fixed-name-ok: only taken apart\n'
                'Expect({"TEMP", "/tmp"});\n'),
        })
        self.assertEqual(rc, 0, out)

    def test_each_fixed_name_is_named_with_its_line(self):
        rc, out = run({
            "tests/a/a_test.cpp": (
                'int x;\n'
                'std::string p = ::testing::TempDir() + "jc-model.txt";\n'
                'auto q = std::filesystem::temp_directory_path() / "jc-page.OLI";\n'
                'const char* t = std::getenv("TEMP");\n'
                'std::string r = std::string(t) + "/x.txt";\n'
                '\n\n'
                'Write_Png("/tmp/jc-shot.png");\n'
                'std::string s = std::string("/tmp") + "/name";\n'
                'tmpnam(buffer);\n'),
        })
        self.assertEqual(rc, 1, out)
        lines = [l.split(": ")[0] for l in out.splitlines() if l.startswith("tests/")]
        self.assertEqual(lines, ["tests/a/a_test.cpp:%d" % n for n in (2, 3, 4, 8, 9, 10)], out)

    def test_a_tree_without_tests_is_an_error(self):
        rc, out = run({"src/a.cpp": "int x;\n"})
        self.assertEqual(rc, 2, out)


if __name__ == "__main__":
    unittest.main()
