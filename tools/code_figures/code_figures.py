#!/usr/bin/env python3
"""Figures of the game code: bare integer literals per 1,000 lines and the longest functions.

Usage: tools/code_figures/code_figures.py [SRC_DIR] [--top N]

Game code is every .cpp and .h below SRC_DIR (default: src) except the platform folder.
Lines are the non-blank lines left once comments are removed. A bare integer literal is a
decimal or hexadecimal integer in code (not in a comment, string or character literal) other
than 0 and 1, outside the data tables (files named *_table.cpp or *_table.h) and outside lines
that name a constant (constexpr) or an enum constant. Functions are definitions whose body
opens at the end of their signature line; their length is the number of lines from the
signature to the closing brace.
"""
import os
import re
import sys

LITERAL = re.compile(r"(?<![\w.])(0[xX][0-9a-fA-F']+|\d[\d']*)([uUlL]*)(?![\w.])")
SIGNATURE = re.compile(r"^[\w:<>,*&\s~\[\]]*?\b([A-Za-z_]\w*(?:::[A-Za-z_~]\w*)*)\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?\{\s*$")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof"}


def strip_comments_and_strings(text):
    """The text with comments removed and string and character literals emptied."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            chunk = text[i:n if j < 0 else j + 2]
            out.append("\n" * chunk.count("\n"))
            i = n if j < 0 else j + 2
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            chunk = text[i:n if end < 0 else end + len(m.group(1)) + 2]
            out.append('""' + "\n" * chunk.count("\n"))
            i = n if end < 0 else end + len(m.group(1)) + 2
        elif c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def game_files(src):
    for root, dirs, files in os.walk(src):
        dirs[:] = sorted(d for d in dirs if os.path.join(root, d) != os.path.join(src, "platform"))
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.join(root, name)


def functions(path, lines):
    """(length, name, path, first line) of each function definition in the file."""
    found = []
    open_bodies = []  # (depth outside the body, name, first line)
    depth = 0
    joined, joined_from, joined_depth = "", 0, 0
    for number, line in enumerate(lines, 1):
        # A signature split over lines is read as one, up to the line where its parentheses close.
        if not joined:
            joined, joined_from, joined_depth = line, number, depth
        else:
            joined += " " + line.strip()
        depth += line.count("{") - line.count("}")
        if joined.count("(") > joined.count(")") and not joined.rstrip().endswith((";", "{", "}")):
            continue
        m = SIGNATURE.match(joined)
        if m and m.group(1).split("::")[-1] not in NOT_FUNCTIONS and not joined.startswith(" " * 8):
            open_bodies.append((joined_depth, m.group(1), joined_from))
        joined = ""
        while open_bodies and depth <= open_bodies[-1][0]:
            _, name, first = open_bodies.pop()
            found.append((number - first + 1, name, path, first))
    return found


def main(argv):
    src = "src"
    top = 15
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--top":
            top = int(args.pop(0))
        else:
            src = a
    lines_total = 0
    literal_total = 0
    all_functions = []
    for path in game_files(src):
        with open(path, encoding="utf-8") as f:
            code = strip_comments_and_strings(f.read()).split("\n")
        code_lines = [l for l in code if l.strip()]
        lines_total += len(code_lines)
        all_functions += functions(os.path.relpath(path, src), code)
        if re.search(r"_table\.(cpp|h)$", path):
            continue
        in_enum = False
        for line in code_lines:
            if re.search(r"\benum\b", line):
                in_enum = "}" not in line
                continue
            if in_enum:
                in_enum = "}" not in line
                continue
            if "constexpr" in line and "=" in line:
                continue
            for m in LITERAL.finditer(line):
                digits = m.group(1).replace("'", "")
                value = int(digits, 16) if digits[:2].lower() == "0x" else int(digits)
                if value not in (0, 1):
                    literal_total += 1
    all_functions.sort(key=lambda f: (-f[0], f[2], f[3]))
    lengths = sorted(f[0] for f in all_functions)
    print(f"game code: {lines_total} lines, {literal_total} bare integer literals, "
          f"{1000.0 * literal_total / max(lines_total, 1):.1f} per 1,000 lines")
    if lengths:
        print(f"functions: {len(lengths)}, median {lengths[len(lengths) // 2]} lines, "
              f"{sum(1 for l in lengths if l > 100)} over 100")
    for length, name, path, first in all_functions[:top]:
        print(f"{length:5d}  {name}  {path}:{first}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
