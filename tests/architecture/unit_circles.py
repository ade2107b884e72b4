#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails while the units under a source folder include one another in a circle.

A header and its source file are one unit; an #include "..." from either is
an arrow to the unit of the included file.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def unit_of(path, root):
    return path.relative_to(root).with_suffix("").as_posix()


def read_arrows(root):
    arrows = {}
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        unit = unit_of(path, root)
        targets = arrows.setdefault(unit, set())
        for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            for candidate in (root / name, path.parent / name):
                if candidate.is_file():
                    target = unit_of(candidate.resolve(), root.resolve())
                    if target != unit:
                        targets.add(target)
                    break
    return arrows


def circles(arrows):
    """Strongly connected components of more than one unit (Tarjan)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(unit):
        index[unit] = low[unit] = counter[0]
        counter[0] += 1
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(arrows.get(unit, ())):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for unit in sorted(arrows):
        if unit not in index:
            visit(unit)
    return sorted(found)


def one_round(component, arrows):
    """A path through the component that comes back to where it started."""
    members = set(component)
    start = component[0]
    path, seen = [start], {start}

    def walk(unit):
        for target in sorted(arrows.get(unit, ())):
            if target == start and len(path) > 1:
                return True
            if target in members and target not in seen:
                path.append(target)
                seen.add(target)
                if walk(target):
                    return True
                path.pop()
        return False

    walk(start)
    return path + [start]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src").resolve()
    arrows = read_arrows(root)
    found = circles(arrows)
    for component in found:
        print("circle of units: " + ", ".join(component))
        print("  for example: " + " -> ".join(one_round(component, arrows)))
    if found:
        return 1
    print(f"no circle of units under {root}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
