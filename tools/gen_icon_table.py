#!/usr/bin/env python3
"""Embeds the program's own SVG icons (resources/icons/*.svg) into a C++ table.

The icon's name is its file name without ".svg". Two icons of one name stop
the build, and so does a file that is not an SVG document.

Usage: gen_icon_table.py <output.cpp> <file.svg>...
"""
import os
import sys


def c_string(text):
    data = text.encode("utf-8")
    return '"' + "".join(chr(b) if 0x20 <= b < 0x7F and b not in (0x22, 0x5C, 0x3F) else f"\\{b:03o}"
                         for b in data) + '"'


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    output, files = argv[1], sorted(argv[2:], key=os.path.basename)
    rows, names = [], set()
    for path in files:
        name = os.path.basename(path)[:-len(".svg")]
        if name in names:
            sys.stderr.write(f"{path}: a second icon named {name}\n")
            return 1
        names.add(name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        if "<svg" not in text:
            sys.stderr.write(f"{path}: not an SVG document\n")
            return 1
        # One line per icon: the whole document, newlines kept out.
        rows.append(f"    {{{c_string(name)}, {c_string(' '.join(text.split()))}}},")
    body = "\n".join(rows)
    code = f"""// Written by tools/gen_icon_table.py from resources/icons; do not edit.
#include "ui/frame/program_icons.h"

namespace programicons
{{
const SEmbeddedIcon kEmbeddedIcons[] = {{
{body}
}};
const unsigned kEmbeddedIconCount = {len(rows)};
}}
"""
    os.makedirs(os.path.dirname(output) or ".", exist_ok=True)
    old = None
    if os.path.exists(output):
        with open(output, encoding="utf-8") as f:
            old = f.read()
    if old != code:
        with open(output, "w", encoding="utf-8") as f:
            f.write(code)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
