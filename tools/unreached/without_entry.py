#!/usr/bin/env python3
"""docs/without-entry.md from the link maps of the programs: every source
file and every function of src/ that no program reaches.

The programs are linked from a build of their own (tools/unreached/check.sh):
every function and datum in a section of its own, at -O0 so that nothing is
inlined away, and the linker drops what main does not reach
(--gc-sections) and writes a map. A section of a library object is reached
when some program's map keeps it; a function is unreached when no map keeps
its section, a file when no map keeps any section of it (also when no
program took its object from the library at all); a file whose only kept
parts have internal linkage is reached only by its static initialization and
counts as unreached. Functions of a header
(inline, templates: section groups) are left out, they belong to no file.

  without_entry.py BUILD [--write FILE | --check FILE]
"""

import os
import re
import subprocess
import sys

PROGRAMS = ["jointcalc", "grview", "oliview"]
# A file is reached by its own functions and named tables. Its static
# initialization is kept with any object the linker takes (and with it the
# globals it builds), string and constant pools with whatever uses them, and
# the standard library's templates made for the file's own types belong to
# the library: none of them tells that the file's code runs.
OWN = re.compile(r"^\.(text|rodata|data\.rel\.ro(\.local)?|data)\.(?!(str|cst)\d)(.+)$")
# Names of internal linkage (static, anonymous namespace): kept alone, they
# are reached only from the file's static initialization.
INTERNAL = re.compile(r"^_ZL|_GLOBAL__N_")
NOT_OWN = re.compile(r"^(_GLOBAL__sub_I_|_Z41__static_initialization_and_destruction|_ZNS[tabiod]|_ZNKS[tabiod]|_ZS[tabiod]|"
                     r"_ZN9__gnu_cxx|_ZNK9__gnu_cxx|_ZN10__cxxabiv1)")

HEADER = """# Code that no program reaches

Written by `tools/unreached/without_entry.py` from the link maps of
{programs}; the test command checks that this page is what the
script writes (the CTest test `without_entry_is_current`), so it cannot
drift. Everything here is built and tested, but no program calls it: modules
kept whole for the tools and programs around this system, screens the main
sheet has no entry for ([limits.md](limits.md)), and routines a module
offers that no caller uses.

To write it again after a change: `cmake --build build --target without_entry_doc`.

How it is made: the programs are linked once more in `build/without-entry/`
with every function in a section of its own, at `-O0` so that nothing is
inlined away, and the linker drops what `main` does not reach
(`--gc-sections`) and writes a map of what it kept. A function is listed
when no program's map keeps it; a file when no map keeps one of its
functions or tables that other files can call or read (what only its own
static initialization reaches does not count). Functions of headers
(inline functions, templates) and the standard library's templates are not
listed.
"""


def kept_sections(map_path):
    """{(archive basename, member) : set(section names)} the map keeps."""
    kept = {}
    with open(map_path, encoding="utf-8", errors="replace") as f:
        lines = f.read().split("\n")
    try:
        start = lines.index("Linker script and memory map")
    except ValueError:
        raise SystemExit(f"{map_path}: no memory map")
    where = re.compile(r"^\s+0x[0-9a-f]+\s+0x[0-9a-f]+\s+(\S+)$")
    both = re.compile(r"^ (\.\S+)\s+0x[0-9a-f]+\s+0x[0-9a-f]+\s+(\S+)$")
    alone = re.compile(r"^ (\.\S+)\s*$")
    member = re.compile(r"^(?:.*/)?(lib[^/()]+\.a)\(([^()]+)\)$")
    pending = None
    for line in lines[start:]:
        m = both.match(line)
        if m:
            section, obj = m.groups()
        else:
            a = alone.match(line)
            if a:
                pending = a.group(1)
                continue
            w = where.match(line)
            if not (w and pending):
                pending = None
                continue
            section, obj = pending, w.group(1)
        pending = None
        mm = member.match(obj)
        if mm:
            kept.setdefault((mm.group(1), mm.group(2)), set()).add(section)
    return kept


def sections_of(obj_path):
    """The object's own functions and tables (no section groups, see OWN): [(name, is function)]."""
    out = subprocess.run(["readelf", "-SW", obj_path], check=True, capture_output=True, text=True).stdout
    found = []
    row = re.compile(r"^\s*\[\s*\d+\]\s+(\S+)\s+\S+\s+[0-9a-f]+\s+[0-9a-f]+\s+([0-9a-f]+)\s+\S+\s+(\S*)\s")
    for line in out.split("\n"):
        m = row.match(line)
        if not m:
            continue
        name, size, flags = m.groups()
        if "G" in flags or "A" not in flags or int(size, 16) == 0:
            continue
        m = OWN.match(name)
        if m and not NOT_OWN.match(m.group(4)):
            found.append((name, m.group(1) == "text"))
    return found


def demangle(names):
    if not names:
        return []
    out = subprocess.run(["c++filt"], input="\n".join(names), check=True, capture_output=True, text=True).stdout
    return out.split("\n")[: len(names)]


def library_objects(build):
    """[(archive basename, member, object path, source path under src/)] of the folder libraries."""
    objects = []
    base = os.path.join(build, "CMakeFiles")
    for lib in sorted(os.listdir(base)):
        m = re.fullmatch(r"jc_([a-z0-9_]+)\.dir", lib)
        if not m:
            continue
        folder = m.group(1)
        top = os.path.join(base, lib, "src", folder)
        if not os.path.isdir(top):
            continue
        for name in sorted(os.listdir(top)):
            if name.endswith(".cpp.o"):
                objects.append((f"libjc_{folder}.a", name, os.path.join(top, name), f"{folder}/{name[:-2]}"))
    return objects


def page(build):
    kept = {}
    for program in PROGRAMS:
        for key, sections in kept_sections(os.path.join(build, program + ".map")).items():
            kept.setdefault(key, set()).update(sections)
    files, functions = [], []
    for archive, member, path, source in library_objects(build):
        own = sections_of(path)
        if not own:
            continue
        taken = kept.get((archive, member), set())
        if not any(name in taken and not INTERNAL.search(OWN.match(name).group(4)) for name, _ in own):
            files.append(source)
            continue
        lost = [name[len(".text."):] for name, is_function in own if is_function and name not in taken]
        if lost:
            functions.append((source, sorted(set(demangle(lost)))))
    names = ", ".join(f"`{p}`" for p in PROGRAMS[:-1]) + f" and `{PROGRAMS[-1]}`"
    text = [HEADER.format(programs=names)]
    text.append(f"## Files no program reaches ({len(files)})\n")
    text += [f"- `src/{f}`" for f in files]
    count = sum(len(f) for _, f in functions)
    text.append(f"\n## Functions no program reaches, by file ({count} in {len(functions)} files)\n")
    for source, names_lost in functions:
        text.append(f"\n### `src/{source}` ({len(names_lost)})\n")
        text += [f"- `{n}`" for n in names_lost]
    return "\n".join(text) + "\n"


def main(argv):
    if len(argv) != 3 or argv[1] not in ("--write", "--check"):
        print(__doc__, file=sys.stderr)
        return 2
    build, what, target = argv
    text = page(build)
    if what == "--write":
        tmp = target + ".new"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(tmp, target)
        return 0
    try:
        with open(target, encoding="utf-8") as f:
            current = f.read()
    except OSError as e:
        current = f"({e})"
    if current != text:
        import difflib
        sys.stdout.writelines(difflib.unified_diff(current.splitlines(True), text.splitlines(True), target,
                                                   "what the link maps say"))
        print(f"{target} is not what the link maps say; write it again: "
              "cmake --build build --target without_entry_doc", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
