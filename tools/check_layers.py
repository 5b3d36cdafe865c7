#!/usr/bin/env python3
"""Checks that the includes of src/ keep the game's layers.

    tools/check_layers.py [--root DIR]

Reads every `#include "..."` line of the .h and .cpp files under DIR/src (the
repository by default) and fails (exit 1) when

  - a file includes a header of a layer above its own (file, line, include and
    both layers are named);
  - the folders include each other in a ring (a cycle of two or more folders);
  - a file of src/platform includes a game folder;
  - a platform folder includes one that its library does not link, directly
    or through others, in CMakeLists.txt (the platform's order is the one the
    clayspin_module(platform_...) lines give);
  - a game library of CMakeLists.txt (game_<layer>) links the library of a
    layer that is not below its own;
  - a folder of src/ is in no layer.

The game's layers are listed below, bottom up. A layer may include its own
folder and every layer below it. The scenes may be split into ordered
sub-layers (scenes/kit, then scenes/game, then scenes/sandboxes): a file in a
sub-layer sees its own sub-layer and the exported headers of those below it,
and a sandbox sees its own folder of scenes/sandboxes but no other sandbox's;
a scenes file in none of them is the top of the scenes. While src/scenes has
none of these folders it is one layer. Files directly in src/ (the program's
entry) sit above everything.

An include is looked up under src/ first, then beside the including file;
one that is found in neither (a generated or a system header) is not checked.
Standard library only: python3 is all it needs.
"""

import argparse
import fnmatch
import os
import re
import sys

# Bottom up. `platform` is the engine; its own folders are ordered by CMakeLists.txt.
LAYERS = [
    "platform",
    "catalogue",
    "economy",
    "paint",
    "wheel",
    "library",
    "ui",
    "app",
    "content",
    "scenes",
]

# Sub-layers of the scenes, bottom up: (folder under src/, exported headers of
# it that the sub-layers above may include, whether its folders stay apart: a
# sandbox includes no other sandbox's folder).
SCENE_SUBLAYERS = [
    ("scenes/kit", ["*.h"], False),
    ("scenes/game", ["*.h"], False),
    ("scenes/sandboxes", ["*.h"], True),
]

PROGRAM = "(program)"  # files directly in src/

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
MODULE_CALL = re.compile(r"clayspin_module\s*\(([^)]*)\)", re.S)
LINK_CALL = re.compile(r"target_link_libraries\s*\(([^)]*)\)", re.S)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}


class Unit:
    """A folder the check reasons about: a game folder, a platform folder or a scenes sub-layer."""

    def __init__(self, name, rank, sub_rank=0, exports=None, apart=False):
        self.name = name
        self.rank = rank
        self.sub_rank = sub_rank
        self.exports = exports
        self.apart = apart

    def __repr__(self):
        return self.name


def platform_order(cmake_text):
    """Each platform folder's linked platform folders, transitively, from clayspin_module lines."""
    direct = {}
    for match in MODULE_CALL.finditer(re.sub(r"#[^\n]*", "", cmake_text)):
        words = match.group(1).split()
        if len(words) < 2 or not words[0].startswith("platform_"):
            continue
        folder = words[1].strip('"')
        if not folder.startswith("src/platform/"):
            continue
        name = folder[len("src/") :]
        direct[name] = [
            "platform/" + w[len("platform_") :] for w in words[2:] if w.startswith("platform_")
        ]
    closure = {}

    def reach(name, seen):
        if name in closure:
            return closure[name]
        found = set()
        for dep in direct.get(name, []):
            if dep in seen:
                continue
            found.add(dep)
            found |= reach(dep, seen | {dep})
        closure[name] = found
        return found

    for name in direct:
        reach(name, {name})
    return closure


def game_link_errors(cmake_text):
    """Links of game_<layer> libraries to game_<layer> libraries not below them."""
    text = re.sub(r"#[^\n]*", "", cmake_text)
    errors = []
    calls = [(m.group(1).split(), 2) for m in MODULE_CALL.finditer(text)]
    calls += [(m.group(1).split(), 1) for m in LINK_CALL.finditer(text)]
    for words, first_dep in calls:
        if not words or not words[0].startswith("game_"):
            continue
        layer = words[0][len("game_"):]
        if layer not in LAYERS:
            continue
        for dep in words[first_dep:]:
            if dep in LINK_KEYWORDS or not dep.startswith("game_"):
                continue
            other = dep[len("game_"):]
            if other in LAYERS and LAYERS.index(other) >= LAYERS.index(layer):
                errors.append("CMakeLists.txt: %s links %s, which is not below %s"
                              % (words[0], dep, layer))
    return errors


def scene_sublayers(src):
    return [layer for layer in SCENE_SUBLAYERS if os.path.isdir(os.path.join(src, layer[0]))]


def unit_of(rel, sublayers):
    """The unit of a path relative to src/ ("paint/x.h"), or None for a folder in no layer."""
    parts = rel.split("/")
    if len(parts) == 1:
        return Unit(PROGRAM, len(LAYERS))
    top = parts[0]
    if top not in LAYERS:
        return None
    rank = LAYERS.index(top)
    if top == "platform":
        name = "platform/" + parts[1] if len(parts) > 2 else "platform"
        return Unit(name, rank)
    if top == "scenes" and sublayers:
        for index, (folder, exports, apart) in enumerate(sublayers):
            if rel.startswith(folder + "/"):
                return Unit(folder, rank, index, exports, apart)
        return Unit("scenes", rank, len(sublayers))
    return Unit(top, rank)


def source_files(src):
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                yield os.path.relpath(path, src).replace(os.sep, "/")


def resolve(src, rel, target):
    if os.path.isfile(os.path.join(src, target)):
        return os.path.normpath(target).replace(os.sep, "/")
    beside = os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, "/")
    if not beside.startswith("..") and os.path.isfile(os.path.join(src, beside)):
        return beside
    return None


def own_folder(unit, rel):
    """The folder of `rel` directly under the unit's folder ("" for a file directly in it)."""
    rest = rel[len(unit.name) + 1 :].split("/")
    return rest[0] if len(rest) > 1 else ""


def climb_error(frm, to, rel, included):
    """Why an include by `rel` (in unit `frm`) of `included` (in `to`) breaks the order, or None."""
    if frm.name == to.name:
        if frm.apart:
            mine, theirs = own_folder(frm, rel), own_folder(to, included)
            if theirs and mine != theirs:
                return "a folder of %s includes no other folder of it" % frm.name
        return None
    if to.name.startswith("platform") and frm.name.startswith("platform"):
        return None  # the platform's own order is checked against CMakeLists.txt
    if to.rank < frm.rank:
        return None
    if to.rank > frm.rank:
        if frm.name.startswith("platform"):
            return "the platform includes no game folder"
        return "%s is above %s" % (LAYERS[to.rank], LAYERS[frm.rank])
    # The same layer: the scenes' sub-layers.
    if to.sub_rank > frm.sub_rank:
        return "%s is above %s" % (to.name, frm.name)
    if to.sub_rank < frm.sub_rank and to.exports is not None:
        name = included.rsplit("/", 1)[-1]
        if not any(fnmatch.fnmatch(name, pattern) for pattern in to.exports):
            return "%s does not export %s" % (to.name, name)
    return None


def find_cycles(edges):
    """Strongly connected groups of two or more units (Tarjan), each sorted."""
    index = {}
    low = {}
    stack = []
    on_stack = set()
    groups = []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, {})):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def check(root):
    src = os.path.join(root, "src")
    errors = []
    if not os.path.isdir(src):
        return ["no src/ folder under %s" % root]
    cmake_path = os.path.join(root, "CMakeLists.txt")
    try:
        with open(cmake_path, encoding="utf-8") as f:
            cmake_text = f.read()
    except OSError as e:
        return ["%s cannot be read: %s" % (cmake_path, e.strerror)]
    platform_links = platform_order(cmake_text)
    errors += game_link_errors(cmake_text)

    sublayers = scene_sublayers(src)
    edges = {}  # unit name -> {unit name: first "file:line" that includes it}
    unplaced = set()
    for rel in source_files(src):
        frm = unit_of(rel, sublayers)
        if frm is None:
            unplaced.add(rel.split("/")[0])
            continue
        if frm.name.startswith("platform/") and frm.name not in platform_links:
            unplaced.add(frm.name)
        try:
            with open(os.path.join(src, rel), encoding="utf-8", errors="replace") as f:
                lines = f.readlines()
        except OSError as e:
            errors.append("src/%s cannot be read: %s" % (rel, e.strerror))
            continue
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = resolve(src, rel, match.group(1))
            if target is None:
                continue
            to = unit_of(target, sublayers)
            if to is None:
                continue  # reported once for the folder
            where = "src/%s:%d" % (rel, number)
            why = climb_error(frm, to, rel, target)
            if why is None and frm.name.startswith("platform/") and to.name.startswith(
                "platform/"
            ) and frm.name != to.name and to.name not in platform_links.get(frm.name, set()):
                why = "%s does not link %s in CMakeLists.txt" % (
                    "platform_" + frm.name.split("/")[1], "platform_" + to.name.split("/")[1])
            if why:
                errors.append('%s: includes "%s": %s may not include %s (%s)'
                              % (where, match.group(1), frm.name, to.name, why))
            if frm.name != to.name:
                edges.setdefault(frm.name, {}).setdefault(to.name, where)
                edges.setdefault(to.name, {})

    for folder in sorted(unplaced):
        errors.append("src/%s is in no layer: add it to the order in tools/check_layers.py"
                      " (or its library to CMakeLists.txt)" % folder)
    for group in find_cycles(edges):
        links = ["%s -> %s (%s)" % (a, b, edges[a][b])
                 for a in group for b in sorted(edges[a]) if b in group]
        errors.append("the folders %s include each other: %s" % (", ".join(group), "; ".join(links)))
    return errors


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the layers of the includes in src/.")
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(here),
                        help="the folder holding src/ and CMakeLists.txt (the repository)")
    args = parser.parse_args(argv)
    errors = check(args.root)
    for error in errors:
        print("check_layers: " + error, file=sys.stderr)
    if errors:
        print("check_layers: %d problem(s); the order, bottom up: %s"
              % (len(errors), " -> ".join(LAYERS)), file=sys.stderr)
        return 1
    print("check_layers: the includes keep the layers (%s)" % " -> ".join(LAYERS))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
