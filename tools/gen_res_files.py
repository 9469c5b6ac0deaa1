#!/usr/bin/env python3
"""Embeds the program's text and HTML resources into a C++ table.

Every file below the resource root is one resource: the first folder level
is its type, the file name its name.
  - type: a decimal number (a type id) or a name; "HTML" is type id 23;
  - name: "<digits>" or "<digits>.<ext>" is a numeric id, any other file
    name is the resource's name as written.
Two files for the same type and name stop the build.

Usage: gen_res_files.py <output.cpp> <resource root> <file>...
"""
import os
import sys

TYPE_ALIASES = {"HTML": 23}


class ResourceError(Exception):
    pass


def parse_key(text, aliases=None):
    if aliases and text.upper() in aliases:
        return aliases[text.upper()], ""
    if text.isascii() and text.isdigit():
        value = int(text)
        if not 1 <= value <= 65535:
            raise ResourceError(f"the id {value} is outside 1-65535")
        return value, ""
    return 0, text


def c_string(text):
    data = text.encode("utf-8")
    return '"' + "".join(chr(b) if 0x20 <= b < 0x7F and b not in (0x22, 0x5C, 0x3F) else f"\\{b:03o}"
                         for b in data) + '"'


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    output, root, files = argv[1], os.path.abspath(argv[2]), sorted(argv[3:])
    entries = []
    seen = {}
    try:
        for path in files:
            rel = os.path.relpath(os.path.abspath(path), root)
            parts = rel.split(os.sep)
            if len(parts) != 2:
                raise ResourceError(f"{path}: expected <root>/<type>/<name>")
            type_id, type_name = parse_key(parts[0], TYPE_ALIASES)
            stem = parts[1].split(".", 1)[0]
            if stem.isascii() and stem.isdigit():
                name_id, name = parse_key(stem)
            else:
                name_id, name = 0, parts[1]
            key = (type_id, type_name.upper(), name_id, name.upper())
            if key in seen:
                raise ResourceError(f"{path}: the same resource as {seen[key]}")
            seen[key] = path
            with open(path, "rb") as f:
                entries.append((type_id, type_name, name_id, name, f.read()))
    except (ResourceError, OSError) as err:
        print(f"resource error: {err}", file=sys.stderr)
        return 1

    lines = [
        "// Generated from resources/embedded by tools/gen_res_files.py. Do not edit.",
        '#include "util/value/res_text_table.h"',
        "",
        "namespace res_text_table {",
        "",
    ]
    for index, (_, _, _, _, data) in enumerate(entries):
        body = ",".join(str(b) for b in data) if data else "0"
        lines.append(f"static const unsigned char kData{index}[] = {{{body}}};")
    lines.append("")
    lines.append("const Entry kEntries[] = {")
    for index, (type_id, type_name, name_id, name, data) in enumerate(entries):
        lines.append(f"    {{{type_id}, {c_string(type_name)}, {name_id}, {c_string(name)}, "
                     f"kData{index}, {len(data)}}},")
    if not entries:
        lines.append('    {0, "", 0, "", nullptr, 0},')
    lines += ["};", "", f"const std::size_t kEntryCount = {len(entries)};", "",
              "} // namespace res_text_table", ""]
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    tmp = output + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    os.replace(tmp, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
