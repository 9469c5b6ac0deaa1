#!/usr/bin/env python3
"""Writes the three action templates into resources/mall/.

    tools/gen_action_templates.py [BAS_GROUPS_TSV] [OUTPUT_FOLDER]

RrKommD.mal (general actions) and ARatgarder.mal (annual-report actions) hold
a few actions written for this program. BilAtgD.mal holds one appendix action
per account group of resources/tables/bas-groups.tsv (groups named
"(Fri kontogrupp)" are left out), keyed by the group's range: group 19 covers
the accounts 1900-1999. The files are keyword lines in code page 437 with
CR LF line ends, as the template reader expects.
"""

import csv
import sys
from pathlib import Path

GENERAL = [
    (1, 100, "REKO", "Gå igenom föregående års bokslut och revisorns noteringar."),
    (2, 200, "REKO", "Kontrollera att alla verifikationer för året är bokförda."),
    (3, 300, "REKO", "Stäm av ingående balanser mot föregående års utgående balanser."),
    (4, 400, "REKO", "Stäm av skattekontot mot bokföringen."),
    (5, 500, "REKO", "Kontrollera att momsredovisningen för året stämmer med bokföringen."),
    (6, 600, "REKO", "Kontrollera att löner och arbetsgivaravgifter stämmer mot lönebeskeden."),
    (7, 700, "REX", "Bedöm om det finns händelser efter balansdagen som ska redovisas."),
    (8, 800, "REX", "Dokumentera bedömningen av fortsatt drift."),
]

ANNUAL = [
    (1, 100, "REKO", "Skriv förvaltningsberättelsen och kontrollera flerårsöversikten."),
    (2, 200, "REKO", "Kontrollera att resultat- och balansräkningen stämmer med bokslutet."),
    (3, 300, "REKO", "Kontrollera att noterna är fullständiga och stämmer med räkningarna."),
    (4, 400, "REKO", "Kontrollera förslaget till vinstdisposition."),
    (5, 500, "REX", "Kontrollera underskrifterna och datum för fastställelseintyget."),
]


def entry(lines, number, sort_order, text, typ=None, code=None, intervals=None):
    lines.append("#ATG")
    lines.append(f"#NR {number}")
    if code is not None:
        lines.append(f"#KOD {code}")
    if intervals is not None:
        lines.append(f'#KONTOI "{intervals}"')
    lines.append(f"#SORTORDER {sort_order}")
    if typ is not None:
        lines.append(f"#TYP {typ}")
    lines.append(f'#TEXTSTART "{text}"')
    lines.append("#TEXTSLUT")
    lines.append("#SLUT")


def write(path, lines):
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp437"))


def main():
    root = Path(__file__).resolve().parent.parent
    groups_file = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources" / "tables" / "bas-groups.tsv"
    out = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "resources" / "mall"
    out.mkdir(parents=True, exist_ok=True)

    for name, actions in (("RrKommD.mal", GENERAL), ("ARatgarder.mal", ANNUAL)):
        lines = []
        for number, sort_order, typ, text in actions:
            entry(lines, number, sort_order, text, typ=typ)
        write(out / name, lines)

    lines = []
    with groups_file.open(encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            if row["level"] != "group" or row["name"].startswith("("):
                continue
            code = int(row["code"])
            if code < 30:
                text = f"Stäm av saldona i gruppen {row['name']} mot underlag och specificera dem."
            else:
                text = f"Jämför kontona i gruppen {row['name']} med föregående år och förklara större avvikelser."
            entry(lines, code, code * 100, text, code=0, intervals=f"{code}00-{code}99")
    write(out / "BilAtgD.mal", lines)


if __name__ == "__main__":
    main()
