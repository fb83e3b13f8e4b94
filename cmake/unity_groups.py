#!/usr/bin/env python3
"""The unity batches of the targets: which sources are compiled as one.

A unity build compiles several .cpp files as one translation unit, so a
name a file defines for itself alone (in an unnamed namespace, `static` or
`const` at namespace scope, a macro, a test, what a using-directive opens)
may not appear in another file
of its batch or in a header that file includes: a redefinition, an
ambiguity, or a shadowed name under -Wshadow (an error here). This reads
each source with comments and literals blanked, collects those names, and
packs the files in order into batches of at most BATCH in
which no two files meet that way. The reading is rough and errs on the side
of a clash: a needless split costs a little build time, a missed clash
breaks the build.

  unity_groups.py BATCH CACHE SPEC OUT
SPEC holds "target source" lines; OUT gets "batch source" lines, the batch
named after its target. CACHE keeps each source's names between
configurations, keyed by its time and size and this script's.
"""
import json
import os
import re
import sys

BLANK = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
DIRECTIVE = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.M)
ATTRIBUTE = re.compile(r"\[\[.*?\]\]", re.S)
TOKEN = re.compile(r"[A-Za-z_]\w*|::|\d[\w.]*|\S")
IDENT = re.compile(r"[A-Za-z_]\w*$")
NOT_NAMES = {"const", "constexpr", "static", "inline", "extern", "thread_local", "volatile", "mutable",
             "unsigned", "signed", "long", "short", "int", "char", "double", "float", "bool", "void",
             "auto", "struct", "class", "enum", "union", "typename", "template", "noexcept", "override",
             "final", "operator", "return", "decltype", "consteval", "constinit", "using", "namespace",
             "typedef", "friend", "virtual", "explicit", "std", "size_t"}
TEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "INSTANTIATE_TEST_SUITE_P", "TYPED_TEST_SUITE"}


def skip_template(t):
    while t and t[0] == "template":
        depth, k = 0, 1
        while k < len(t):
            depth += {"<": 1, ">": -1}.get(t[k], 0)
            if depth == 0 and t[k] == ">":
                break
            k += 1
        t = t[k + 1:]
    return t


def declared(t):
    """(name, kind) of one statement at namespace scope; kind "function" or
    "object" (a variable or a type); None when it declares nothing named."""
    t = skip_template(t)
    if not t:
        return None
    if t[0] in ("struct", "class", "union", "enum"):
        rest = [x for x in t[1:] if x not in ("class", "struct")]
        return (rest[0], "object") if rest and IDENT.match(rest[0]) else None
    if t[0] == "using":
        return (t[1], "object") if len(t) > 2 and t[2] == "=" else None
    if t[0] == "typedef":
        names = [x for x in t if IDENT.match(x) and x not in NOT_NAMES]
        return (names[-1], "object") if names else None
    for k, x in enumerate(t):
        if x in ("(", "=", "{", "[", ";"):
            j = k - 1
            while j >= 0 and not IDENT.match(t[j]):
                j -= 1
            if j < 0 or t[j] in NOT_NAMES:
                return None
            return (t[j], "function" if x == "(" else "object")
    return None


def test_name(t):
    """The class a test macro defines (suite and name), or None."""
    if len(t) > 4 and t[0] in TEST_MACROS and t[1] == "(" and t[3] == ",":
        return t[0] + ":" + t[2] + ":" + t[4]
    return None


def read(text):
    """The file's own names, every name it mentions, its includes."""
    macros = re.findall(r"^[ \t]*#[ \t]*define[ \t]+(\w+)", text, re.M)
    code = ATTRIBUTE.sub(" ", DIRECTIVE.sub(" ", BLANK.sub(" ", text)))
    tokens = TOKEN.findall(code)
    names = set(macros)
    # The names declared in each named namespace, and the namespaces a
    # using-directive at namespace scope opens: in a batch they stay open
    # for the files after it.
    members = {}
    usings = set()
    scopes = []  # "anon", "ns:NAME" (a named namespace) or "other"
    statement = []
    namespace = None
    after_body = False

    def note(stmt):
        if not stmt:
            return
        if stmt[:2] == ["using", "namespace"]:
            opened = [x for x in stmt[2:] if IDENT.match(x)]
            if opened and opened[0] != "std":
                usings.add(opened[-1])
            return
        if scopes and scopes[-1].startswith("ns:"):
            d = declared(stmt)
            if d:
                members.setdefault(scopes[-1][3:], set()).add(d[0])
        test = test_name(stmt)
        if test:
            names.add(test)
            return
        local = bool(scopes) and scopes[-1] == "anon"
        if stmt[0] == "static":
            stmt, local = stmt[1:], True
        # A const object at namespace scope is the file's own too.
        if ("const" in stmt or "constexpr" in stmt) and "extern" not in stmt:
            local = True
        if local:
            d = declared(stmt)
            if d:
                names.add(d[0])

    for tok in tokens:
        at_namespace_scope = "other" not in scopes
        if not at_namespace_scope:
            if tok == "{":
                scopes.append("other")
            elif tok == "}":
                scopes.pop()
                if "other" not in scopes:
                    after_body = True
            continue
        if namespace is not None:
            if tok == "{":
                idents = [x for x in namespace if IDENT.match(x)]
                scopes.append("ns:" + idents[-1] if idents else "anon")
                namespace, statement = None, []
            elif tok in (";", "="):
                namespace, statement = None, []
            else:
                namespace.append(tok)
            continue
        if after_body:
            # After a body at namespace scope a new statement begins, unless
            # ";" ends a class or an initialiser.
            after_body = False
            if tok != ";":
                statement = []
        if tok == "namespace" and not statement:
            namespace = []
        elif tok == "{":
            note(statement)
            statement = ["{"]
            scopes.append("other")
        elif tok == "}":
            if scopes:
                scopes.pop()
            statement = []
        elif tok == ";":
            if statement[:1] != ["{"]:
                note(statement)
            statement = []
        else:
            statement.append(tok)
    idents = {x for x in tokens if IDENT.match(x)}
    includes = re.findall(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', text, re.M)
    return {"names": sorted(names), "tokens": sorted(idents), "includes": includes,
            "members": {k: sorted(v) for k, v in members.items()}, "usings": sorted(usings)}


def header(path, roots, memo):
    """A project header with the project headers it includes: the names
    they mention, and the names declared in each named namespace."""
    if path in memo:
        return memo[path]
    memo[path] = (set(), {})
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            info = read(f.read())
    except OSError:
        return memo[path]
    memo[path] = with_headers(path, info, roots, memo)
    return memo[path]


def with_headers(path, info, roots, memo):
    """The names a file and the project headers it includes mention, and the
    names declared in each named namespace there."""
    found = set(info["tokens"])
    members = {k: set(v) for k, v in info["members"].items()}
    for inc in info["includes"]:
        target = resolve(inc, os.path.dirname(path), roots)
        if target:
            t, m = header(target, roots, memo)
            found |= t
            for k, v in m.items():
                members.setdefault(k, set()).update(v)
    return found, members


def resolve(inc, here, roots):
    for d in [here] + roots:
        p = os.path.normpath(os.path.join(d, inc))
        if os.path.isfile(p):
            return p
    return None


def meet(a, b):
    # A file-local name of one file that the other file or its headers name
    # at all: a redefinition, an ambiguity or a shadowed name.
    return bool(a["name_set"] & b["token_set"]) or bool(b["name_set"] & a["token_set"])


def file_info(path, cache, fresh, reader, roots, memo):
    """A source's own names (with what its using-directives open) and every
    name it and its headers mention."""
    st = os.stat(path)
    key = [st.st_mtime_ns, st.st_size, reader]
    entry = cache.get(path)
    if not entry or entry["key"] != key:
        with open(path, encoding="utf-8", errors="replace") as f:
            entry = dict(read(f.read()), key=key)
    fresh[path] = entry
    tokens, members = with_headers(path, entry, roots, memo)
    own = set(entry["names"])
    for ns in entry["usings"]:
        own |= members.get(ns, set())
    return {"name_set": own, "token_set": tokens}


def pack(infos, batch):
    """Batches of at most `batch` files, in order, no two of which meet."""
    groups = []
    for path, info in infos:
        for g in groups:
            if len(g) < batch and not any(meet(info, other) for _, other in g):
                g.append((path, info))
                break
        else:
            groups.append([(path, info)])
    return groups


def main():
    batch, cache_path, spec, out = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    try:
        with open(cache_path, encoding="utf-8") as f:
            cache = json.load(f)
    except (OSError, ValueError):
        cache = {}
    # A new reading of this script counts as a change of every file.
    me = os.stat(__file__)
    reader = f"{me.st_mtime_ns}:{me.st_size}"
    # Project headers are found beside the source or under src/ and tests/.
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    roots = [os.path.join(top, "src"), os.path.join(top, "tests"), top]
    memo, fresh, targets = {}, {}, {}
    with open(spec, encoding="utf-8") as f:
        for line in f:
            target, _, path = line.rstrip("\n").partition(" ")
            if path:
                targets.setdefault(target, []).append(path)
    lines = []
    for target, sources in targets.items():
        infos = [(p, file_info(p, cache, fresh, reader, roots, memo)) for p in sources]
        for n, g in enumerate(pack(infos, batch)):
            lines += [f"{target}_{n} {path}\n" for path, _ in g]
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write("".join(lines))
    os.replace(out + ".tmp", out)
    with open(cache_path + ".tmp", "w", encoding="utf-8") as f:
        json.dump(fresh, f)
    os.replace(cache_path + ".tmp", cache_path)


if __name__ == "__main__":
    main()
