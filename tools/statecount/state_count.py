#!/usr/bin/env python3
"""Counts the mutable variables defined at namespace scope in C++ sources.

A definition counts when it stands outside every function and class body
(inside namespaces and extern "C" blocks too), is not a declaration only
(extern), not a reference (an alias holds no state of its own) and not const,
constexpr or a pointer that is itself const. Each declarator of a definition
counts (`int a = 0, b = 0;` is two).

  state_count.py [--list] PATH...   (folders are searched for .cpp and .h)

Prints one line per folder given, then the total, each with how many of the
variables are locks (a mutex, a condition: they guard state and hold none a
reset could make fresh); --list adds each variable as FILE:LINE NAME.
"""
import os
import re
import sys

LOCKS = re.compile(r"(std::)?(recursive_|shared_|timed_)*(mutex|condition_variable(_any)?|once_flag)\b")
SKIP_FIRST = {"using", "typedef", "template", "friend", "extern", "static_assert",
              "namespace", "struct", "class", "enum", "union", "return"}
DROP_WORDS = {"static", "inline", "thread_local", "constinit", "volatile", "mutable"}


def strip_code(text):
    """Comments, strings and preprocessor lines become blanks (newlines kept)."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\n")
                    i += 2
                    continue
                i += 1
            continue
        if c in " \t":
            out.append(c)
            i += 1
            continue
        line_start = c == "\n"
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
            continue
        m = re.match(r'R"([^(]*)\(', text[i:i + 20]) if c == "R" else None
        if m:
            end = text.find(")" + m.group(1) + '"', i)
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        if c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


def split_top(text, sep):
    """Splits at `sep` outside (), [], {} and <>."""
    parts, depth, cur = [], 0, []
    for c in text:
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        if c == sep and depth == 0:
            parts.append("".join(cur))
            cur = []
        else:
            cur.append(c)
    parts.append("".join(cur))
    return parts


def declarator_name(decl):
    """The declared name of one declarator, or None for a function declaration."""
    head = re.split(r"[={]", decl, maxsplit=1)[0]
    head = re.sub(r"\[[^\]]*\]", "", head).strip()
    pointer = re.match(r"[^(]*\(\s*\*\s*([A-Za-z_]\w*)\s*\)\s*\(", head)
    if pointer:
        return pointer.group(1)  # a pointer to a function
    if "(" in head:
        inner = head[head.index("(") + 1:]
        if not re.match(r"\s*[-0-9\"'&]", inner):
            return None
        head = head[:head.index("(")].strip()
    m = re.search(r"([A-Za-z_][A-Za-z0-9_:]*)\s*$", head)
    return m.group(1) if m else None


def is_mutable(type_and_first):
    """Whether the first declarator's type leaves the object writable."""
    words = type_and_first
    if "&" in words.split("=")[0]:
        return False
    if "*" in words:
        after = words[words.rindex("*") + 1:]
        return not re.search(r"\bconst\b", after)
    return not re.search(r"\b(const|constexpr)\b", words)


def classify(stmt, function_types):
    """The names a namespace-scope statement defines as mutable variables."""
    stmt = re.sub(r"\[\[[^\]]*\]\]", "", stmt).strip()
    alias = re.match(r"using\s+(\w+)\s*=\s*[^(]*\((?!\s*\*).*\)\s*$", stmt, re.S)
    if alias:
        function_types.add(alias.group(1))  # declarations of this type are functions
    words = stmt.split()
    if not words or words[0] in SKIP_FIRST or "operator" in stmt:
        return []
    while words and words[0] in DROP_WORDS:
        words = words[1:]
    if not words or re.search(r"\bconstexpr\b", " ".join(words)):
        return []
    if words[0] in function_types:
        return []
    body = " ".join(words)
    decls = split_top(body, ",")
    first = decls[0]
    pointer = re.match(r"[^(=]*\(\s*\*\s*([A-Za-z_]\w*)\s*\)\s*\(", first)
    if pointer:
        return [pointer.group(1)]  # a pointer to a function
    if not re.search(r"[A-Za-z_>*&]\s+[*&]*\s*[A-Za-z_][A-Za-z0-9_:]*\s*(\[|=|\{|\(|$)", first):
        return []
    if not is_mutable(first):
        return []
    names = []
    name = declarator_name(first)
    if name is None:
        return []
    names.append(name)
    for d in decls[1:]:
        n = declarator_name(d)
        if n and not re.search(r"\bconst\b", d):
            names.append(n)
    return names


def scan(text):
    """(line, name) of each mutable namespace-scope variable of one source."""
    code = strip_code(text)
    found = []
    function_types = set()
    scopes = []  # True for a namespace or linkage block
    stmt, stmt_line = [], 1
    line = 1
    i, n = 0, len(code)
    while i < n:
        c = code[i]
        if c == "\n":
            line += 1
        at_ns = all(scopes)
        if not at_ns:
            if c == "{":
                scopes.append(False)
            elif c == "}":
                scopes.pop()
                if all(scopes):
                    stmt, stmt_line = [], line
            i += 1
            continue
        if c == "{":
            head = "".join(stmt).strip()
            if re.search(r"(\bnamespace\b[\w:\s]*|\bextern\s*\"\"\s*)$", head):
                scopes.append(True)
                stmt, stmt_line = [], line
            elif re.match(r"(template\s*<.*>\s*)?(struct|class|union|enum)\b", head) and "=" not in head:
                scopes.append(False)
            elif ")" in head and "=" not in head:
                scopes.append(False)  # a function body
            else:
                depth, j = 1, i + 1  # an initializer: part of the statement
                while j < n and depth:
                    if code[j] == "{":
                        depth += 1
                    elif code[j] == "}":
                        depth -= 1
                    elif code[j] == "\n":
                        line += 1
                    j += 1
                stmt.append(" {} ")
                i = j
                continue
        elif c == "}":
            scopes.pop()
            stmt, stmt_line = [], line
        elif c == ";":
            text = "".join(stmt)
            kind = "lock" if LOCKS.match(re.sub(r"^\s*(static|inline)\s+", "", text.strip())) else "state"
            for name in classify(text, function_types):
                found.append((stmt_line, name, kind))
            stmt, stmt_line = [], line
        else:
            if not "".join(stmt).strip() and not c.isspace():
                stmt_line = line
            stmt.append(c)
        i += 1
    return found


def sources(path):
    if os.path.isfile(path):
        yield path
        return
    for root, _, files in os.walk(path):
        for f in sorted(files):
            if f.endswith((".cpp", ".h")):
                yield os.path.join(root, f)


def main(argv):
    listing = "--list" in argv
    paths = [a for a in argv if a != "--list"]
    total = locks_total = 0
    for p in paths:
        count, locks, files = 0, 0, 0
        for f in sorted(sources(p)):
            with open(f, encoding="utf-8", errors="replace") as fh:
                hits = scan(fh.read())
            if hits:
                files += 1
            count += len(hits)
            locks += sum(1 for h in hits if h[2] == "lock")
            if listing:
                for ln, name, kind in hits:
                    print(f"{f}:{ln} {name}" + (" (lock)" if kind == "lock" else ""))
        total += count
        locks_total += locks
        print(f"{p}: {count} in {files} files, of them {locks} locks")
    print(f"total: {total}, of them {locks_total} locks")


if __name__ == "__main__":
    main(sys.argv[1:])
