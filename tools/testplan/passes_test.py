#!/usr/bin/env python3
"""Tests of the closing line of scripts/test.sh: the sanitizer figure equals
the plain one only when every test ran there or is a window test that passed
in the plain pass; a shortfall, a failure or a spent budget fails the run."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import passes  # noqa: E402

SHOW = {"tests": [
    {"name": "Gk.One", "properties": [{"name": "LABELS", "value": ["anschluss"]}]},
    {"name": "WindowTest.Shows", "properties": [{"name": "RESOURCE_LOCK", "value": ["xvfb"]}]},
    {"name": "Grid.Cell(1)", "properties": []},
    {"name": "Sheets/GrviewWindow.Follows/2", "properties": []},
    {"name": "WindowTests.NotAWindowSuite", "properties": []},
]}


def junit(statuses):
    cases = "".join(f'<testcase name="{n}" status="{s}"/>' for n, s in statuses.items())
    return f"<testsuite>{cases}</testsuite>"


PLAIN = {"Gk.One": "run", "WindowTest.Shows": "run", "Grid.Cell(1)": "run"}
EVERY = {"Gk.One": "run", "Grid.Cell(1)": "run"}


class Line(unittest.TestCase):
    def test_plain_only_are_the_window_suites_by_exact_name(self):
        self.assertEqual(passes.plain_only(SHOW), ["WindowTest.Shows", "Sheets/GrviewWindow.Follows/2"])
        self.assertEqual(passes.exclude_expression(["Grid.Cell(1)"]), r"^Grid\.Cell\(1\)$")

    def test_table(self):
        left = passes.plain_only(SHOW)
        # sanitizer statuses (None: no report), note -> ok, words in the line
        cases = [
            (EVERY, "", True, "sanitizers: 3 passed, 0 failed (2 run under the sanitizers, 1 Xvfb window tests counted"),
            ({"Gk.One": "run"}, "", False, "FEWER than the plain pass: 1 of 2 ran under the sanitizers"),
            ({"Gk.One": "run", "Grid.Cell(1)": "fail"}, "", False, "sanitizers: 2 passed, 1 failed"),
            (None, "the budget of 60 s (JC_TEST_BUDGET) was spent in the sanitizer build", False,
             "0 of 2 ran under the sanitizers; the budget of 60 s"),
        ]
        for statuses, note, ok, words in cases:
            with self.subTest(statuses=statuses, note=note):
                s = passes.counts(junit(statuses)) if statuses is not None else (0, 0, 0, {})
                text, good = passes.line(passes.counts(junit(PLAIN)), s, left, 12, 0, note)
                self.assertEqual(good, ok, text)
                self.assertIn(words, text)
                self.assertTrue(text.startswith("plain: 3 passed, 0 failed; sanitizers: "), text)
                self.assertTrue(text.endswith("whole programs: 12") or not ok, text)

    def test_a_window_test_failed_in_the_plain_pass_counts_as_failed(self):
        plain = dict(PLAIN, **{"WindowTest.Shows": "fail"})
        text, good = passes.line(passes.counts(junit(plain)), passes.counts(junit(EVERY)),
                                 passes.plain_only(SHOW), 12, 0, "")
        self.assertFalse(good)
        self.assertIn("sanitizers: 2 passed, 1 failed", text)

    def test_failed_whole_programs_fail_the_line(self):
        text, good = passes.line(passes.counts(junit(PLAIN)), None, [], 11, 1, "")
        self.assertEqual(text, "plain: 3 passed, 0 failed; whole programs: 11, 1 failed")
        self.assertFalse(good)


class TestCommand(unittest.TestCase):
    def test_ci_runs_the_readmes_test_command(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        with open(os.path.join(root, ".ci", "run"), encoding="utf-8") as f:
            commands = [l.strip() for l in f if l.strip() and not l.startswith(("#", "set ", "cd "))]
        with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        self.assertEqual(len(commands), 1, commands)
        self.assertIn("    " + commands[0] + " ", readme)


if __name__ == "__main__":
    unittest.main()
