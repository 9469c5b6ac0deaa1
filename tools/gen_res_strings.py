#!/usr/bin/env python3
"""Compiles the string-table files resources/strings/*.tsv into a C++ table.

Each line of a file is `<id><TAB><text>`; the text uses the C escapes
\\n \\t \\r \\\\ \\" \\' and \\xHH. Lines starting with '#' and blank lines are
ignored. Ids are decimal, 1-65535, and unique across all files. Any problem
stops the build with `file:line: message`.

Usage: gen_res_strings.py <output.cpp> <file.tsv>...
"""
import os
import sys

SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'"}


class TableError(Exception):
    pass


def unescape(text, where):
    out = bytearray()
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        if i + 1 >= len(text):
            raise TableError(f"{where}: backslash at the end of the text")
        e = text[i + 1]
        if e in SIMPLE_ESCAPES:
            out += SIMPLE_ESCAPES[e].encode("utf-8")
            i += 2
        elif e == "x":
            digits = text[i + 2:i + 4]
            if len(digits) != 2 or any(d not in "0123456789abcdefABCDEF" for d in digits):
                raise TableError(f"{where}: \\x needs two hexadecimal digits")
            out.append(int(digits, 16))
            i += 4
        else:
            raise TableError(f"{where}: unknown escape \\{e}")
    try:
        out.decode("utf-8")
    except UnicodeDecodeError:
        raise TableError(f"{where}: the text is not valid UTF-8")
    if 0 in out:
        raise TableError(f"{where}: the text holds a zero byte")
    return bytes(out)


def read_table(path, table, origins):
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as err:
        raise TableError(f"{path}: cannot read: {err}")
    try:
        content = raw.decode("utf-8")
    except UnicodeDecodeError as err:
        raise TableError(f"{path}: not valid UTF-8 ({err})")
    if content.startswith("\ufeff"):
        content = content[1:]
    for number, line in enumerate(content.split("\n"), start=1):
        if line.endswith("\r"):
            line = line[:-1]
        where = f"{path}:{number}"
        if not line.strip() or line.startswith("#"):
            continue
        id_text, tab, text = line.partition("\t")
        if not tab:
            raise TableError(f"{where}: expected <id><TAB><text>")
        if not id_text.isdigit() or not id_text.isascii():
            raise TableError(f"{where}: the id '{id_text}' is not a decimal number")
        string_id = int(id_text)
        if not 1 <= string_id <= 65535:
            raise TableError(f"{where}: the id {string_id} is outside 1-65535")
        if string_id in table:
            raise TableError(
                f"{where}: duplicate string id {string_id}, first defined at {origins[string_id]}")
        table[string_id] = unescape(text, where)
        origins[string_id] = where


def c_literal(data):
    parts = []
    for b in data:
        if b == 0x22:
            parts.append('\\"')
        elif b == 0x5C:
            parts.append("\\\\")
        elif 0x20 <= b < 0x7F and b != 0x3F:  # '?' kept out: no trigraph surprises
            parts.append(chr(b))
        else:
            parts.append(f"\\{b:03o}")
    return '"' + "".join(parts) + '"'


def main(argv):
    if len(argv) < 2:
        print("usage: gen_res_strings.py <output.cpp> <file.tsv>...", file=sys.stderr)
        return 2
    output, inputs = argv[1], sorted(argv[2:])
    table, origins = {}, {}
    try:
        for path in inputs:
            read_table(path, table, origins)
    except TableError as err:
        print(f"string table error: {err}", file=sys.stderr)
        return 1

    lines = [
        "// Generated from resources/strings/*.tsv by tools/gen_res_strings.py. Do not edit.",
        '#include "util/value/res_string_table.h"',
        "",
        "namespace res_string_table {",
        "",
        f"const Entry kEntries[] = {{",
    ]
    for string_id in sorted(table):
        data = table[string_id]
        lines.append(f"    {{{string_id}, {c_literal(data)}, {len(data)}}},")
    if not table:
        lines.append("    {0, \"\", 0},")
    lines += [
        "};",
        "",
        f"const std::size_t kEntryCount = {len(table)};",
        "",
        "} // namespace res_string_table",
        "",
    ]
    text = "\n".join(lines)
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    tmp = output + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
