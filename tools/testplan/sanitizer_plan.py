#!/usr/bin/env python3
"""What the sanitizer pass of scripts/test.sh builds and runs within the time
left: every test when it fits, else the tests by label in the order of
PRIORITY (the whole joints and the calculation first), each taken while its
estimate still fits and passed over when it does not. When none fits, the
cheapest of the PRIORITY labels is taken all the same: a pass that runs no
test would pass without checking anything.

Estimates from what ran before: a label's tests take their CTest times of
the plain pass (from CTest's JUnit report) times --test-factor, spread over
the cores (but never less than its longest test); a test program's build
takes the time per source file of the sanitizer build of the libraries just
made (--library-seconds for the files of src/ and tools/) for the files of
its test folder. Once the programs are built (--built), only the runs count:
the pass plans again with the time the build really left, among the labels
it built (--only a|b), so that a build that took longer than foreseen
shortens the run instead of the half hour running over.

  sanitizer_plan.py --root R --tests TESTS.json --junit TIMES.xml \\
      --seconds-left S --library-seconds B --jobs N [--test-factor F] \\
      [--built] [--only a|b]

prints "ALL", or "LABELS a|b", "TARGETS t1 t2", then one "#" line per label
with its estimate (taken or left out).
"""

import argparse
import json
import os
import sys
import xml.etree.ElementTree as ET

# The whole joints against their hand calculations, then the calculation and
# the record it reads, then the rest bottom up to the platform.
PRIORITY = ["verification_run", "verification", "anschluss", "joint", "shell", "elements", "members",
            "sections", "material", "nad", "oli", "core", "platform", "render"]


def tests_of(show_only):
    """Per test: name, labels, the program it starts (basename)."""
    out = []
    for t in show_only.get("tests", []):
        labels = []
        for p in t.get("properties", []):
            if p.get("name") == "LABELS":
                labels = list(p.get("value", []))
        cmd = t.get("command") or []
        out.append((t["name"], labels[0] if labels else "", os.path.basename(cmd[0]) if cmd else ""))
    return out


def times_of(junit_text):
    times = {}
    root = ET.fromstring(junit_text)
    for case in root.iter("testcase"):
        try:
            times[case.get("name")] = float(case.get("time", "0"))
        except ValueError:
            pass
    return times


def count_sources(folder):
    n = 0
    for _, _, files in os.walk(folder):
        n += sum(1 for f in files if f.endswith((".cpp", ".c")))
    return n


def plan(tests, times, sources, seconds_left, library_seconds, jobs, test_factor, only=None, built=False):
    """(labels or None for all, targets, notes)."""
    labels = {}
    for name, label, program in tests:
        if only is not None and label not in only:
            continue
        entry = labels.setdefault(label, {"seconds": 0.0, "longest": 0.0, "programs": set()})
        t = times.get(name, 0.0)
        entry["seconds"] += t
        entry["longest"] = max(entry["longest"], t)
        if program and not program.startswith(("python", "cmake")):
            entry["programs"].add(program)
    per_file = library_seconds / max(1, sources["src"])

    def run_estimate(entries):
        seconds = sum(e["seconds"] for e in entries)
        longest = max([e["longest"] for e in entries] or [0.0])
        return test_factor * max(seconds / max(1, jobs), longest)

    def build_estimate(label):
        return 0.0 if built else per_file * sources["tests"].get(label, 0)

    everything = sum(build_estimate(l) for l in labels) + run_estimate(labels.values())
    notes = [f"# everything: about {everything:.0f} s, {seconds_left:.0f} s left"]
    if everything <= seconds_left:
        return None, [], notes
    order = [l for l in PRIORITY if l in labels] + sorted(l for l in labels if l not in PRIORITY)
    chosen, used = [], 0.0
    for label in order:
        cost = build_estimate(label) + run_estimate([labels[l] for l in chosen + [label]]) - \
            run_estimate([labels[l] for l in chosen])
        if used + cost <= seconds_left:
            chosen.append(label)
            used += cost
            notes.append(f"# {label}: about {cost:.0f} s, taken")
        else:
            notes.append(f"# {label}: about {cost:.0f} s, left out")
    if not chosen:
        floor = min((l for l in order if l in PRIORITY), default=None,
                    key=lambda l: build_estimate(l) + run_estimate([labels[l]]))
        if floor is not None:
            chosen.append(floor)
            notes.append(f"# {floor}: taken over the time, so that the pass runs tests at all")
    targets = sorted({p for l in chosen for p in labels[l]["programs"]})
    return [l for l in chosen if l], targets, notes


def main(argv):
    a = argparse.ArgumentParser()
    a.add_argument("--root", required=True)
    a.add_argument("--tests", required=True)
    a.add_argument("--junit", required=True)
    a.add_argument("--seconds-left", type=float, required=True)
    a.add_argument("--library-seconds", type=float, required=True)
    a.add_argument("--jobs", type=int, required=True)
    a.add_argument("--test-factor", type=float, default=3.0)
    a.add_argument("--built", action="store_true")
    a.add_argument("--only", default=None)
    args = a.parse_args(argv)
    only = None if args.only is None else set(args.only.split("|"))
    with open(args.tests, encoding="utf-8") as f:
        tests = tests_of(json.load(f))
    try:
        with open(args.junit, encoding="utf-8") as f:
            times = times_of(f.read())
    except (OSError, ET.ParseError):
        times = {}
    tests_root = os.path.join(args.root, "tests")
    sources = {"src": count_sources(os.path.join(args.root, "src")) + count_sources(os.path.join(args.root, "tools")),
               "tests": {d: count_sources(os.path.join(tests_root, d)) for d in os.listdir(tests_root)
                         if os.path.isdir(os.path.join(tests_root, d))}}
    labels, targets, notes = plan(tests, times, sources, args.seconds_left, args.library_seconds, args.jobs,
                                  args.test_factor, only, args.built)
    if labels is None:
        print("ALL")
    else:
        print("LABELS " + "|".join(labels))
        print("TARGETS " + " ".join(targets))
    for n in notes:
        print(n)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
