#!/usr/bin/env python3
"""Compiles the block layouts of resources/layouts/ into their binary form.

Each file <number>.txt holds one layout in the readable text form:

    layout <number>
    newpage <0|1>
    anchored <0|1>
    reserved <16 hex digits>
    string <offset> "<text>"      one line per string of the string block
    tail "<text>"                 bytes after the last NUL (rare)
    item <left> <top> <right> <bottom> section=<n> kind=<n> bg=<n> content=<n>
         font=<n> spare=<n> cell=<n> frame=0x<hex> display=0x<hex> text=<n> text2=<n>

(an item is one line). Texts are UTF-8 in the file and Windows-1252 in the
layout; \\\\, \\" and \\xNN are escapes. Lines starting with "#" and blank lines
are ignored. Every string's offset is checked against the running offset, and
every number against the width of its field, so a mistake stops the build.

Usage: gen_layouts.py <output.cpp> <layout.txt>...
       gen_layouts.py --binary <output.bin> <layout.txt>
"""
import os
import re
import sys


class LayoutError(Exception):
    pass


ITEM_FIELDS = ["section", "kind", "bg", "content", "font", "spare", "cell", "frame", "display", "text", "text2"]
ITEM_RE = re.compile(r"^item (-?\d+) (\d+) (-?\d+) (\d+) " +
                     " ".join(f"{name}=(0x[0-9A-Fa-f]+|-?\\d+)" for name in ITEM_FIELDS) + r"$")


def unquote(text, where):
    if len(text) < 2 or text[0] != '"' or text[-1] != '"':
        raise LayoutError(f"{where}: a text must be quoted")
    body = text[1:-1]
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c == "\\":
            if i + 1 >= len(body):
                raise LayoutError(f"{where}: a backslash ends the text")
            n = body[i + 1]
            if n in "\\\"":
                out.append(ord(n))
                i += 2
            elif n == "x" and re.match(r"[0-9A-Fa-f]{2}", body[i + 2:i + 4]):
                out.append(int(body[i + 2:i + 4], 16))
                i += 4
            else:
                raise LayoutError(f"{where}: unknown escape \\{n}")
            continue
        if c == '"':
            raise LayoutError(f"{where}: an unescaped quote inside a text")
        try:
            out += c.encode("cp1252")
        except UnicodeEncodeError:
            raise LayoutError(f"{where}: {c!r} has no Windows-1252 form")
        i += 1
    return bytes(out)


def number(text, where, low, high):
    value = int(text, 16) if text.lower().startswith("0x") else int(text)
    if not low <= value <= high:
        raise LayoutError(f"{where}: {value} outside {low}..{high}")
    return value


def compile_layout(path):
    header = {}
    strings = bytearray()
    items = []
    tail_seen = False
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n").rstrip()
            where = f"{path}:{lineno}"
            if not line or line.startswith("#"):
                continue
            word, _, rest = line.partition(" ")
            if word in ("layout", "newpage", "anchored"):
                header[word] = number(rest, where, -32768, 32767)
            elif word == "reserved":
                if not re.fullmatch(r"[0-9A-Fa-f]{16}", rest):
                    raise LayoutError(f"{where}: reserved takes 16 hex digits")
                header[word] = bytes.fromhex(rest)
            elif word == "string":
                if tail_seen:
                    raise LayoutError(f"{where}: a string after the tail")
                offset, _, text = rest.partition(" ")
                if int(offset) != len(strings):
                    raise LayoutError(f"{where}: the string lies at offset {len(strings)}, not {offset}")
                strings += unquote(text, where) + b"\0"
            elif word == "tail":
                tail_seen = True
                strings += unquote(rest, where)
            elif word == "item":
                m = ITEM_RE.match(line)
                if not m:
                    raise LayoutError(f"{where}: not an item line")
                g = m.groups()
                left = number(g[0], where, -32768, 32767)
                top = number(g[1], where, 0, 65535)
                right = number(g[2], where, -32768, 32767)
                bottom = number(g[3], where, 0, 65535)
                f = dict(zip(ITEM_FIELDS, g[4:]))
                section = number(f["section"], where, 0, 255)
                word_value = (number(f["kind"], where, 0, 15) | number(f["bg"], where, 0, 3) << 4 |
                              number(f["content"], where, 0, 15) << 6 | number(f["font"], where, 0, 28) << 10 |
                              number(f["spare"], where, 0, 1) << 15)
                items.append((left, top, right, bottom, section, word_value,
                              number(f["cell"], where, 0, 65535), number(f["frame"], where, 0, 65535),
                              number(f["display"], where, 0, 65535), number(f["text"], where, 0, 32767),
                              number(f["text2"], where, 0, 32767)))
            else:
                raise LayoutError(f"{where}: unknown line '{word}'")
    for key in ("layout", "newpage", "anchored", "reserved"):
        if key not in header:
            raise LayoutError(f"{path}: '{key}' is missing")
    stem = os.path.splitext(os.path.basename(path))[0]
    if not stem.isdigit() or int(stem) != header["layout"]:
        raise LayoutError(f"{path}: the file of layout {header['layout']} must be named {header['layout']}.txt")
    for i, item in enumerate(items):
        for offset in item[9:11]:
            if offset != 0 and offset >= len(strings):
                raise LayoutError(f"{path}: item {i} refers to text offset {offset} beyond the string block")
    out = bytearray()
    le16 = lambda v: (v & 0xFFFF).to_bytes(2, "little")
    out += le16(header["newpage"]) + le16(header["anchored"]) + header["reserved"]
    out += le16(len(strings)) + strings + le16(len(items))
    for left, top, right, bottom, section, word_value, cell, frame, display, text, text2 in items:
        out += le16(left) + le16(top) + le16(right) + le16(bottom) + bytes([section])
        out += le16(word_value) + le16(cell) + le16(frame) + le16(display) + le16(text) + le16(text2)
    return header["layout"], bytes(out)


def write_table(output, layouts):
    lines = ["// Generated by tools/gen_layouts.py from resources/layouts; do not edit.",
             '#include "blocks/blk_layout.h"', "", "namespace", "{"]
    for num, data in layouts:
        body = ",".join(str(b) for b in data)
        lines.append(f"const std::uint8_t kLayout{num}[] = {{{body}}};")
    lines += ["struct Entry", "{", "    int number;", "    const std::uint8_t* data;", "    std::size_t size;", "};",
              "const Entry kLayouts[] = {"]
    lines += [f"    {{{num}, kLayout{num}, sizeof kLayout{num}}}," for num, _ in layouts]
    if not layouts:
        lines.append("    {0, nullptr, 0},")
    lines += ["};", "} // namespace", "",
              "std::span<const std::uint8_t> FindLayoutResource(int number)", "{",
              "    for (const Entry& e : kLayouts)",
              "        if (e.data && e.number == number)",
              "            return {e.data, e.size};",
              "    return {};", "}", "",
              "std::vector<int> GetCompiledLayoutNumbers()", "{", "    std::vector<int> numbers;",
              "    for (const Entry& e : kLayouts)", "        if (e.data)", "            numbers.push_back(e.number);",
              "    return numbers;", "}", ""]
    text = "\n".join(lines)
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    try:
        if len(argv) == 4 and argv[1] == "--binary":
            _, data = compile_layout(argv[3])
            with open(argv[2], "wb") as f:
                f.write(data)
            return 0
        if len(argv) < 2:
            raise LayoutError("usage: gen_layouts.py <output.cpp> <layout.txt>...")
        layouts = []
        seen = {}
        for path in sorted(argv[2:]):
            num, data = compile_layout(path)
            if num in seen:
                raise LayoutError(f"{path}: layout {num} also in {seen[num]}")
            seen[num] = path
            layouts.append((num, data))
        layouts.sort()
        write_table(argv[1], layouts)
        return 0
    except LayoutError as e:
        print(f"layout error: {e}", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
