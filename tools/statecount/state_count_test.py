#!/usr/bin/env python3
"""Tests of the state count on small sources: what counts as a mutable
namespace-scope variable and what does not."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import state_count  # noqa: E402

CASES = [
    # (what, source, names counted, of them locks)
    ("plain definitions, two declarators", "int a = 0, b = 1;\nstd::string s;\n", ["a", "b", "s"], 0),
    ("inside named and unnamed namespaces", "namespace x {\nnamespace {\nint n;\n}\n}\n", ["n"], 0),
    ("a template type with commas", "std::map<std::pair<int, int>, std::vector<int>> m;\n", ["m"], 0),
    ("a brace initializer", "std::atomic<int> n{0};\nint t[3] = {1, 2, 3};\n", ["n", "t"], 0),
    ("a pointer to const data is itself writable", 'const char* name = "x";\n', ["name"], 0),
    ("a pointer to a function", "void (*hook)(int) = nullptr;\n", ["hook"], 0),
    ("locks are counted and named", "std::mutex m;\nstd::recursive_mutex r;\nstd::condition_variable c;\n",
     ["m", "r", "c"], 3),
    ("constants", "const int a = 1;\nconstexpr int b = 2;\ninline constexpr int c = 3;\n"
     "const char* const d = \"\";\nstatic const double e = 1;\n", [], 0),
    ("declarations and references", "extern int a;\nint& b = a;\nint (&c)[5] = t;\nusing T = int;\n", [], 0),
    ("functions and their bodies", "int f(int x);\nint g() { int local = 0; static int kept; return local; }\n",
     [], 0),
    ("declarations through a function type", "using Fn = double(int n);\nFn first, second;\n", [], 0),
    ("class bodies and members", "struct S {\n  int member = 0;\n  static int count;\n};\nS s;\n", ["s"], 0),
    ("comments, strings and directives", '// int a;\n/* int b; */\n#define X int c;\nconst char* t = "int d;";\n',
     ["t"], 0),
]


class StateCount(unittest.TestCase):
    def test_cases(self):
        for what, source, names, locks in CASES:
            with self.subTest(what):
                hits = state_count.scan(source)
                self.assertEqual([h[1] for h in hits], names)
                self.assertEqual(sum(1 for h in hits if h[2] == "lock"), locks)

    def test_lines_are_those_of_the_definitions(self):
        hits = state_count.scan("// a\n\nint a;\nnamespace {\n\nbool b =\n    true;\n}\n")
        self.assertEqual([(h[0], h[1]) for h in hits], [(3, "a"), (6, "b")])


if __name__ == "__main__":
    unittest.main()
