#!/usr/bin/env python3
"""The counts of scripts/test.sh's passes and its closing line.

The sanitizer pass runs every test of the plain pass but the tests in a real
window under Xvfb (the suite WindowTest and the suites named ...Window, as
the whole-program runs leave them out): they ran once, in the plain pass,
and are counted in the sanitizer figure as such, by name, so that the two
figures are the same number or the run fails.

  passes.py plain-only TESTS.json
      prints the CTest -E expression of the tests the sanitizer pass leaves
      to the plain pass (empty line when there are none)
  passes.py line --plain P.xml --tests TESTS.json [--sanitizers S.xml]
      [--whole K] [--whole-failed F] [--note TEXT]
      prints the closing line; exit 1 when the sanitizer pass ran fewer
      tests than the plain pass (or none), or any test failed
"""

import argparse
import json
import re
import sys
import xml.etree.ElementTree as ET

# GoogleTest's full name: [Prefix/]Suite.Test[/N].
WINDOW_TEST = re.compile(r"^([^./]+/)?(WindowTest|[A-Za-z0-9_]*Window)\.")


def plain_only(show_only):
    """Names of the window tests, in the order CTest lists them."""
    return [t["name"] for t in show_only.get("tests", []) if WINDOW_TEST.match(t["name"])]


def exclude_expression(names):
    return "|".join("^" + re.escape(n) + "$" for n in names)


def counts(junit_text):
    """(passed, failed, skipped, {name: status}) of a CTest JUnit report."""
    passed = failed = skipped = 0
    names = {}
    for case in ET.fromstring(junit_text).iter("testcase"):
        status = case.get("status", "")
        name = case.get("name", "")
        names[name] = status
        if status == "run":
            passed += 1
        elif status == "fail":
            failed += 1
        else:
            skipped += 1
    return passed, failed, skipped, names


def read_counts(path):
    try:
        with open(path, encoding="utf-8") as f:
            return counts(f.read())
    except (OSError, ET.ParseError):
        return None


def line(plain, sanitizers, left_out, whole, whole_failed, note):
    """(closing line, ok). plain/sanitizers: counts() or None."""
    ok = True
    parts = []
    if plain is None:
        return "plain: no CTest report; the run failed", False
    p_pass, p_fail, p_skip, p_names = plain
    total = p_pass + p_fail + p_skip
    parts.append(f"plain: {p_pass} passed, {p_fail} failed" + (f", {p_skip} skipped" if p_skip else ""))
    ok = ok and p_fail == 0 and total > 0
    if sanitizers is not None or note:
        if sanitizers is None:
            s_pass = s_fail = s_skip = 0
            s_names = {}
        else:
            s_pass, s_fail, s_skip, s_names = sanitizers
        # A window test counts for the sanitizer pass only as what it did in
        # the plain pass: passed there and left out here, by name.
        kept = [n for n in left_out if n in p_names and n not in s_names]
        ran = s_pass + s_fail + s_skip
        s_pass += sum(1 for n in kept if p_names[n] == "run")
        s_fail += sum(1 for n in kept if p_names[n] == "fail")
        s_skip += sum(1 for n in kept if p_names[n] not in ("run", "fail"))
        s_total = s_pass + s_fail + s_skip
        text = f"sanitizers: {s_pass} passed, {s_fail} failed"
        if s_skip:
            text += f", {s_skip} skipped"
        if kept:
            text += (f" ({ran} run under the sanitizers, {len(kept)} Xvfb window tests counted"
                     " as they ran in the plain pass)")
        if s_total < total:
            text += (f"; FEWER than the plain pass: {s_total - len(kept)} of {total - len(kept)}"
                     " ran under the sanitizers")
            ok = False
        ok = ok and s_fail == 0
        if note:
            text += f"; {note}"
            ok = False
        parts.append(text)
    if whole is not None:
        parts.append(f"whole programs: {whole}" + (f", {whole_failed} failed" if whole_failed else ""))
        ok = ok and whole_failed == 0
    return "; ".join(parts), ok


def main(argv):
    a = argparse.ArgumentParser()
    sub = a.add_subparsers(dest="what", required=True)
    po = sub.add_parser("plain-only")
    po.add_argument("tests")
    ln = sub.add_parser("line")
    ln.add_argument("--plain", required=True)
    ln.add_argument("--tests", required=True)
    ln.add_argument("--sanitizers")
    ln.add_argument("--whole", type=int)
    ln.add_argument("--whole-failed", type=int, default=0)
    ln.add_argument("--note", default="")
    args = a.parse_args(argv)
    with open(args.tests, encoding="utf-8") as f:
        left_out = plain_only(json.load(f))
    if args.what == "plain-only":
        print(exclude_expression(left_out))
        return 0
    sanitizers = None
    if args.sanitizers:
        # A pass that left no report ran no test.
        sanitizers = read_counts(args.sanitizers) or (0, 0, 0, {})
    text, ok = line(read_counts(args.plain), sanitizers, left_out, args.whole, args.whole_failed, args.note)
    print(text)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
