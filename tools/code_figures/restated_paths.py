#!/usr/bin/env python3
"""The game's file paths that the starter data generator types again beside the game's tables.

Usage: tools/code_figures/restated_paths.py [GENERATOR_DIR] [--table FILE ...] [--list]

Every string literal of a table file that names a file (it has a folder or an ending) is a path
the game holds. A string literal of the generator (default: tools/make-starter-data) restates
one when the two are the same once letter case, the kind of slash and a leading ".\\" or "./"
are ignored; a model path counts also when only its ending differs (the generator writing the
".x" read in place of a ".mv1" the table names). Prints the count per table and in all; --list
names each restatement with its file and line. The tables: the enemy table, the player model
table, the room catalogue and the scenery models unless --table names others.
"""
import os
import re
import sys

DEFAULT_TABLES = [
    "src/combat/enemy_data_table.cpp",
    "src/heroine/player_model_table.cpp",
    "src/world/room_catalogue_low_table.cpp",
    "src/world/room_catalogue_high_table.cpp",
    "src/world/room_catalogue_chance_table.cpp",
    "src/world/room_catalogue_editor_table.cpp",
    "src/world/scenery_models_table.cpp",
]
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
MODEL_ENDINGS = (".x", ".mqo", ".mv1", ".gltf", ".glb", ".fbx", ".obj")


def normal(literal):
    """The path with escapes read, slashes made one kind, no leading './', in lower case."""
    text = literal.replace("\\\\", "/").replace("\\", "/").lower()
    while text.startswith("./"):
        text = text[2:]
    return text


def stem(path):
    for ending in MODEL_ENDINGS:
        if path.endswith(ending):
            return path[: -len(ending)]
    return None


def names_a_file(path):
    return "/" in path or re.search(r"\.[a-z0-9]{1,4}$", path) is not None


def literals(path):
    """(line number, normal form) of each string literal outside comments and preprocessor lines."""
    found = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.lstrip().startswith("#"):
                continue  # an #include names a header, not a game file
            code = line.split("//", 1)[0] if '"' not in line.split("//", 1)[0] else line
            for m in STRING.finditer(code):
                found.append((number, normal(m.group(1))))
    return found


def main(argv):
    generator = "tools/make-starter-data"
    tables = []
    show = False
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--table":
            tables.append(args.pop(0))
        elif a == "--list":
            show = True
        else:
            generator = a
    tables = tables or [t for t in DEFAULT_TABLES if os.path.exists(t)]
    sources = []
    for root, dirs, files in os.walk(generator):
        dirs.sort()
        sources += [os.path.join(root, n) for n in sorted(files) if n.endswith((".cpp", ".h"))]
    said = [(path, number, text) for path in sources for number, text in literals(path)]
    total = 0
    for table in tables:
        held = {text for _, text in literals(table) if names_a_file(text)}
        stems = {stem(text) for text in held if stem(text)}
        restated = [(p, n, t) for p, n, t in said if t in held or (stem(t) and stem(t) in stems)]
        total += len(restated)
        print(f"{table}: {len(held)} paths, {len(restated)} restated")
        if show:
            for p, n, t in restated:
                print(f"  {p}:{n}: {t}")
    print(f"restated in all: {total}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
