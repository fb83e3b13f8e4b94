#!/usr/bin/env python3
"""Tests of the sanitizer pass's choice: everything when it fits, else the
whole joints and the calculation before the rest, never a label that does not
fit, and the programs the chosen tests start as the build's targets."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sanitizer_plan  # noqa: E402

# name, label, program; each test 10 s in the plain pass, verification 60 s.
TESTS = [
    ("verification_joints", "verification_run", "verify_joints"),
    ("Hand.Calc", "verification", "tests_verification"),
    ("Gk.One", "anschluss", "tests_anschluss"),
    ("Gk.Two", "anschluss", "tests_anschluss"),
    ("Read.One", "joint", "tests_joint"),
    ("posdoc_document_is_current", "joint", "posdoc"),
    ("Text.One", "core", "tests_core"),
    ("layers_check", "layers", "python3"),
]
TIMES = {name: 10.0 for name, _, _ in TESTS}
TIMES["verification_joints"] = 60.0
SOURCES = {"src": 100, "tests": {"verification": 0, "anschluss": 100, "joint": 50, "core": 50}}


def run(seconds_left, jobs=1, library_seconds=0.0):
    return sanitizer_plan.plan(TESTS, TIMES, SOURCES, seconds_left, library_seconds, jobs, 1.0)


class Plan(unittest.TestCase):
    def test_table(self):
        # seconds left, cores, library build of 100 files -> labels (None: all), targets
        cases = [
            # All tests take 130 s on one core.
            (130, 1, 0, None, []),
            (115, 1, 0, ["verification_run", "verification", "anschluss", "joint"],
             ["posdoc", "tests_anschluss", "tests_joint", "tests_verification", "verify_joints"]),
            # The whole joints take 60 s: the calculation's 20 s after them do
            # not fit, nor the smaller ones after that.
            (75, 1, 0, ["verification_run", "verification"], ["tests_verification", "verify_joints"]),
            # On four cores the longest test bounds: 60 s fit in 60 s.
            (60, 4, 0, None, []),
            # A test that does not fit by itself is passed over; the others share the cores.
            (50, 4, 0, ["verification", "anschluss", "joint", "core", "layers"], None),
            # The libraries took 0.3 s a file: the 100 files of the calculation's
            # tests cost 30 s more, the joint's 50 files 15 s.
            (110, 1, 30, ["verification_run", "verification", "joint"],
             ["posdoc", "tests_joint", "tests_verification", "verify_joints"]),
            # Nothing fits: the cheapest of the priority labels runs all the same.
            (5, 1, 0, ["verification"], ["tests_verification"]),
            (-3, 1, 0, ["verification"], ["tests_verification"]),
        ]
        for left, jobs, library, labels, targets in cases:
            with self.subTest(left=left, jobs=jobs, library=library):
                got_labels, got_targets, notes = run(left, jobs, library)
                self.assertEqual(got_labels, labels, notes)
                if targets is not None:
                    self.assertEqual(got_targets, targets)

    def test_plans_again_after_the_build(self):
        # After the build 90 s are left: the runs of the labels built fit
        # (60 + 10 + 20 s).
        built = ["verification_run", "verification", "joint"]
        labels, _, notes = sanitizer_plan.plan(TESTS, TIMES, SOURCES, 90, 30.0, 1, 1.0, set(built), True)
        self.assertEqual(labels, None, notes)
        # A build that ran long leaves 65 s: the whole joints' 60 s and nothing
        # after them that does not fit; the other labels are not run.
        labels, _, notes = sanitizer_plan.plan(TESTS, TIMES, SOURCES, 65, 30.0, 1, 1.0, set(built), True)
        self.assertEqual(labels, ["verification_run"], notes)
        labels, _, notes = sanitizer_plan.plan(TESTS, TIMES, SOURCES, 0, 30.0, 1, 1.0, set(built), True)
        self.assertEqual(labels, ["verification"], notes)

    def test_reports_every_label(self):
        _, _, notes = run(75)
        for label in ("verification_run", "anschluss", "core", "layers"):
            self.assertTrue(any(n.startswith(f"# {label}:") for n in notes), notes)

    def test_reads_ctest_reports(self):
        show = {"tests": [{"name": "A.b", "command": ["/b/tests_core", "--gtest_filter=A.b"],
                           "properties": [{"name": "LABELS", "value": ["core"]}]},
                          {"name": "layers_check", "command": ["/usr/bin/python3", "x.py"]}]}
        self.assertEqual(sanitizer_plan.tests_of(show), [("A.b", "core", "tests_core"), ("layers_check", "", "python3")])
        junit = '<testsuite><testcase name="A.b" time="1.5"/><testcase name="C.d" time="x"/></testsuite>'
        self.assertEqual(sanitizer_plan.times_of(junit), {"A.b": 1.5})


if __name__ == "__main__":
    unittest.main()
