#!/usr/bin/env python3
"""Paths of the game's tables typed again in the starter data generator.

Usage: tools/code_figures/restated_paths.py [ROOT] [--list]

Counts the string literals of tools/make-starter-data (below ROOT, default .) that name a path
of the room catalogue (src/world/room_catalogue_*_table.cpp: stages, second stages, backdrops),
of the enemy models (src/combat/enemy_data_table.cpp) or of the scenery models
(src/world/scenery_models_table.cpp), compared with letter case, slashes and a leading ".\\"
ignored; #include lines are skipped. --list names each literal and its file.
"""
import os
import re
import sys

LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


def normal(path):
    path = path.replace("\\\\", "\\").replace("\\", "/").lower()
    return path[2:] if path.startswith("./") else path


def literals(path):
    with open(path, encoding="utf-8") as f:
        code = "\n".join(line for line in f.read().splitlines() if not line.lstrip().startswith("#"))
    return [normal(m.group(1)) for m in LITERAL.finditer(code)]


def table_paths(files):
    return {p for f in files for p in literals(f) if "." in p and "/" in p}


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    root = args[0] if args else "."
    world = os.path.join(root, "src", "world")
    tables = {
        "room catalogue": table_paths(os.path.join(world, f) for f in sorted(os.listdir(world))
                                      if f.startswith("room_catalogue_") and f.endswith("_table.cpp")),
        "enemy models": table_paths([os.path.join(root, "src", "combat", "enemy_data_table.cpp")]),
        "scenery models": table_paths([os.path.join(world, "scenery_models_table.cpp")]),
    }
    generator = os.path.join(root, "tools", "make-starter-data")
    found = {name: [] for name in tables}
    for folder, _, files in os.walk(generator):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            for literal in literals(path):
                for table, paths in tables.items():
                    if literal in paths:
                        found[table].append((os.path.relpath(path, generator), literal))
    for table, hits in found.items():
        print(f"{table}: {len(hits)} paths typed again ({len(set(h[1] for h in hits))} distinct)")
        if "--list" in sys.argv:
            for where, literal in sorted(hits):
                print(f"  {where}: {literal}")


if __name__ == "__main__":
    main()
