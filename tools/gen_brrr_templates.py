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
"k2hbbr_rr_ori.mal", "k2br_rr_oriarstamrell.mal" (K2) and "br_rr_ori.mal",
"k3br_rr_oridigital.mal", "k3br_rr_oridigital21.mal" (K3).
The newest digital templates ("…digital21.mal" and "k?br_rr_oridigital21.mal")
hold the current rows: the taxonomy's row updates (CURRENT_ROW_UPDATES, the
same updates the program makes when it brings a template up to the newest
version) are made on them, so the program finds nothing to bring up.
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
    ("k3br_rr_oridigital.mal", "K3", "k3"),
    ("k3br_rr_oridigital21.mal", "K3", "k3"),
]


# The taxonomy's row updates of the newest digital version, as the program
# makes them (report/elements/element_tables.cpp): balance sheet or income
# statement, regime (2 K2, 3 K3, 0 both), element name, the new Swedish text
# (None: kept), the new element name (None: kept), whether the account
# interval is cleared. A line break in a text is written as a space.
CURRENT_ROW_UPDATES = [
    (True, 3, "ForskottImmateriellaAnlaggningstillgangar",
     "Pågående utvecklingsarbeten och förskott avseende immateriella anläggningstillgångar",
     "PagaendeUtvecklingsarbetenForskottImmateriellaAnlaggningstillgangar", False),
    (True, 3, "Kapitalandelsfond", "Kapitalandelsfond", None, True),
    (True, 2, "Overkursfond", "Fri överkursfond", None, False),
    (True, 2, "AvsattningarPensionerLiknandeForpliktelserEnligtLag",
     "Avsättningar för pensioner och liknande förpliktelser enligt lagen om tryggande av pensionsutfästelse m.m.",
     None, False),
    (True, 2, "OvrigaAvsattningarPensionerLiknandeForpliktelser",
     "Övriga avsättningar för pensioner och liknande förpliktelser exklusive avsättningar enligt tryggandelagen",
     None, False),
    (False, 3, "ForandringLagerProdukterIArbeteFardigaVarorPagaendeArbetenAnnansRakning",
     "Förändring av lager av färdiga varor, av varor under tillverkning och pågående arbeten för annans räkning",
     None, False),
    (False, 2, "ForandringLagerProdukterIArbeteFardigaVarorPagaendeArbetenAnnansRakning",
     "Förändringar av lager av produkter i arbete, färdiga varor och pågående arbeten för annans räkning",
     None, False),
    (False, 2, "OvrigaSkatter", "Övriga skattekostnader", None, False),
]
# The reserve row the newest version has below "EjRegistreratAktiekapital".
RESERVE_ELEMENT = "OverkursfondBunden"


def current_rows(rows, balance_sheet, regime):
    """The rows with the newest digital version's updates made on them."""
    out = []
    elements = {row["element"].lower() for row in rows}
    for row in rows:
        row = dict(row)
        for sheet, rule_regime, element, text, new_element, clear in CURRENT_ROW_UPDATES:
            if sheet != balance_sheet or rule_regime not in (0, regime) or row["element"].lower() != element.lower():
                continue
            if text is not None:
                row["text"] = text
            if clear:
                row["intervals"] = ""
            if new_element:
                row["element"] = new_element
                break
        out.append(row)
        if (balance_sheet and row["element"].lower() == "EjRegistreratAktiekapital".lower()
                and RESERVE_ELEMENT.lower() not in elements):
            sys.exit(f"regime {regime}: the balance sheet lacks the {RESERVE_ELEMENT} row of the newest version")
    return out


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
    numbers = {"k2": 2, "k3": 3}
    newest = {regime: (current_rows(br, True, numbers[regime]), current_rows(rr, False, numbers[regime]))
              for regime, (br, rr) in sets.items()}
    for regime, suffixes in (("k2", K2_SUFFIXES), ("k3", K3_SUFFIXES)):
        for prefix, rows, current in zip(("br", "rr"), sets[regime], newest[regime]):
            for suffix in suffixes:
                chosen = current if suffix.endswith("digital21.mal") else rows
                (out / (prefix + suffix)).write_bytes(template_bytes(chosen))
    for name, line, regime in COMBINED:
        chosen = newest[regime] if name.endswith("digital21.mal") else sets[regime]
        (out / name).write_bytes(combined_bytes(line, *chosen))


if __name__ == "__main__":
    main()
