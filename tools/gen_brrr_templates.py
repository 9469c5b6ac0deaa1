#!/usr/bin/env python3
"""Writes the default balance-sheet and income-statement templates into resources/mall/.

    tools/gen_brrr_templates.py [TABLES_FOLDER] [OUTPUT_FOLDER]

The rows come from resources/tables/k2-balance-sheet.tsv and
k2-income-statement.tsv (the K2 statements with their usual BAS intervals and
taxonomy element names, see resources/tables/README.md). Every file name the
template loading asks for is written: "brg.mal"/"rrg.mal" (annual closings),
"br.Mal"/"rr.Mal" and the K2 variants "brk2.mal", "brk2digital.mal",
"brk2digital21.mal", "brk2hb.mal", "brk2arstamrell.mal" (and the "rr" ones).
All of them hold the same K2 rows. The files are keyword lines in code page
1252 with CR LF line ends, byte for byte as the program's own template writer
writes them, so a file read and written again is unchanged.
"""

import csv
import sys
from pathlib import Path

VERSION = 1
SUFFIXES = ["g.mal", ".Mal", "k2.mal", "k2digital.mal", "k2digital21.mal", "k2hb.mal", "k2arstamrell.mal"]


def field(text):
    text = text.replace("\r", " ").replace("\n", " ")
    if text and not any(c in ' "\x7f' or ord(c) < 0x20 for c in text):
        return text
    return '"' + text.replace('"', '\\"') + '"'


def row_lines(row):
    flags = row["flags"].split()
    kind = row["kind"]
    lines = [f"#{kind} {field(row['text'])}", f"#ID {int(row['id'])}", f"#NIVÅ {int(row['level'])}"]
    if row["intervals"]:
        lines.append(f"#INTERVALL {field(row['intervals'])}")
    if "AVRUNDNINGDIFF0" in flags:
        lines.append("#AVRUNDNINGDIFF 0")
    if "AVRUNDNINGDIFF-1" in flags:
        lines.append("#AVRUNDNINGDIFF -1")
    if "TILLGÅNGSIDA" in flags:
        lines.append("#TILLGÅNGSIDA")
    lines.append(f"#DELRUBRIK {1 if 'DELRUBRIK' in flags else 0}")
    if "FETSUMMA" in flags:
        lines.append("#FETSUMMA")
    if "RUBRIKRAD" in flags:
        lines.append("#RUBRIKRAD")
    if row["element"]:
        lines.append(f"#ELEMENTNAME {field(row['element'])}")
    lines.append("#SLUT")
    lines.append("")
    return lines


def template_bytes(rows):
    lines = [f"#VERSION {VERSION}"]
    for row in rows:
        lines.extend(row_lines(row))
    lines.append("#FILSLUT")
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def read_rows(path):
    with path.open(encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def main():
    root = Path(__file__).resolve().parent.parent
    tables = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources" / "tables"
    out = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "resources" / "mall"
    out.mkdir(parents=True, exist_ok=True)
    br = read_rows(tables / "k2-balance-sheet.tsv")
    rr = read_rows(tables / "k2-income-statement.tsv")
    ids = [int(r["id"]) for r in br + rr]
    if len(ids) != len(set(ids)):
        sys.exit("row ids repeat across the two templates")
    for prefix, rows in (("br", br), ("rr", rr)):
        data = template_bytes(rows)
        for suffix in SUFFIXES:
            (out / (prefix + suffix)).write_bytes(data)


if __name__ == "__main__":
    main()
