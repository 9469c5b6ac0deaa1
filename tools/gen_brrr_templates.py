#!/usr/bin/env python3
"""Writes the default balance-sheet and income-statement templates into resources/mall/.

    tools/gen_brrr_templates.py [TABLES_FOLDER] [OUTPUT_FOLDER]

The rows come from resources/tables/k2-balance-sheet.tsv and
k2-income-statement.tsv (the K2 statements with their usual BAS intervals and
taxonomy element names) and k3-balance-sheet.tsv and k3-income-statement.tsv
(the full statements of the annual accounts act), see
resources/tables/README.md. Every file name the template loading asks for is
written: "brg.mal"/"rrg.mal" (annual closings) and the K2 variants "brk2.mal",
"brk2digital.mal", "brk2digital21.mal", "brk2hb.mal", "brk2arstamrell.mal"
with the K2 rows; "br.Mal"/"rr.Mal", "brk3digital.mal" and "brk3digital21.mal"
with the K3 rows (and the "rr" ones). The standard templates that the import
offers are combined files (a regime line, then the "BR" and "RR" sections):
"k2br_rr_ori.mal", "k2br_rr_oridigital.mal", "k2br_rr_oridigital21.mal",
"k2hbbr_rr_ori.mal", "k2br_rr_oriarstamrell.mal" (K2) and "br_rr_ori.mal" (K3).
The files are keyword lines in code page 1252 with CR LF line ends, byte for
byte as the program's own template writer writes them, so a file read and
written again is unchanged.
"""

import csv
import sys
from pathlib import Path

VERSION = 1
K2_SUFFIXES = ["g.mal", "k2.mal", "k2digital.mal", "k2digital21.mal", "k2hb.mal", "k2arstamrell.mal"]
K3_SUFFIXES = [".Mal", "k3digital.mal", "k3digital21.mal"]
# Standard combined files: name, regime line, rows (K2 or K3).
COMBINED = [
    ("k2br_rr_ori.mal", "K2", "k2"),
    ("k2br_rr_oridigital.mal", "K2", "k2"),
    ("k2br_rr_oridigital21.mal", "K2", "k2"),
    ("k2hbbr_rr_ori.mal", "K2HB", "k2"),
    ("k2br_rr_oriarstamrell.mal", "K2ARSTAMRELL", "k2"),
    ("br_rr_ori.mal", "K3", "k3"),
]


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


def combined_bytes(regime, br, rr):
    lines = [f"#{regime}"]
    for name, rows in (("BR", br), ("RR", rr)):
        lines.append(f"#{name}")
        lines.append(f"#VERSION {VERSION}")
        for row in rows:
            lines.extend(row_lines(row))
        lines.append("#FILSLUT")
        lines.append(f"#{name}SLUT")
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def read_rows(path):
    with path.open(encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def main():
    root = Path(__file__).resolve().parent.parent
    tables = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources" / "tables"
    out = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "resources" / "mall"
    out.mkdir(parents=True, exist_ok=True)
    sets = {}
    for regime in ("k2", "k3"):
        br = read_rows(tables / f"{regime}-balance-sheet.tsv")
        rr = read_rows(tables / f"{regime}-income-statement.tsv")
        ids = [int(r["id"]) for r in br + rr]
        if len(ids) != len(set(ids)):
            sys.exit(f"{regime}: row ids repeat across the two templates")
        sets[regime] = (br, rr)
    for regime, suffixes in (("k2", K2_SUFFIXES), ("k3", K3_SUFFIXES)):
        for prefix, rows in zip(("br", "rr"), sets[regime]):
            data = template_bytes(rows)
            for suffix in suffixes:
                (out / (prefix + suffix)).write_bytes(data)
    for name, line, regime in COMBINED:
        (out / name).write_bytes(combined_bytes(line, *sets[regime]))


if __name__ == "__main__":
    main()
