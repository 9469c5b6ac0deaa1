#!/usr/bin/env python3
"""Writes the page bodies of the per-asset depreciation schedules as layout text files.

    tools/gen_schedule_layouts.py [--check] [LAYOUT_DIR]

A schedule page is the settings block on top (the unlock check box or the
import note, the free text, the three accounts and the unit of the period
column) and below it the asset table of tools/gen_list_layouts.py, moved down
by the height of the settings. --check writes nothing and fails when a file
differs from what the tables give.
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import gen_list_layouts as lists  # noqa: E402
from layout_writer import head, write_layouts  # noqa: E402

W = 1050  # a number column


def table(rows, description, basis, period, basis_total, period_total=0):
    return dict(
        about="", rows=rows, label=15001, label_at=description, button=True,
        columns=[("Anskaffn.\ndatum", "text", 1050, 0, 1000),
                 ("Beskrivning", "text", description, 0, 0),
                 ("Anskaffn-\nvärde", "num", 1150, 1750, W),
                 ("Avskrivnings-\nbart belopp", "num", basis, basis_total, W),
                 ("", "num", period, period_total, 900),
                 ("Ack avskrivn\nföre året", "num", 1350, 1770, W),
                 ("Årets\navskrivning", "num", 1450, 1780, W),
                 ("Ack avskrivn\nt o m året", "num", 1550, 1790, W),
                 ("Redovisat\nvärde", "num", 1650, 1800, W)])


SCHEDULES = {
    134: ("Body of block type 022: the per-asset tax depreciation of one asset group,\n"
          "# 27 assets a page under the settings of the page.", table(27, 1080, 1250, 1280, 1755)),
    164: ("Body of block type 022Plan: the depreciation according to plan, 28 assets\n"
          "# a page under the settings of the page.", table(28, 1900, 2050, 1950, 1755, 1760)),
    192: ("Body of block type 022DPlan: buildings and land by plan, 28 assets a page\n"
          "# under the settings of the page.", table(28, 1900, 10000, 1950, 1810)),
}

def property_list(columns, charge="fastighetsskatt"):
    """The columns of a property list; `charge` names what its properties pay."""
    return dict(about="", rows=27, label=0, button=True, total_caption="SUMMA",
                columns=[("Fastighetsbeteckning", "text", 1050, 0, 0)] + columns
                + [("Eget underlag\nför " + charge, "num", 1450, 0, 1500),
                   (charge.capitalize() + "\negen del", "num", 1550, 1790, 1400)])


SHARE = ("Ägd\nandel(%)", "num", 1250, 0, 1000)
ASSESSED = ("Hela\ntaxeringsvärdet", "num", 1350, 0, 1500)
YEAR = ("Byggår\n(värdeår)", "num", 1150, 0, 1000)
SCHEDULES.update({
    244: ("Body of block type 127: the property list by property type, 27 properties a page.",
          property_list([YEAR, SHARE, ASSESSED])),
    245: ("Body of block type 129: properties under construction, 27 a page.", property_list([SHARE, ASSESSED])),
    246: ("Body of block type 130: hyreshus with dwellings, 27 a page.",
          property_list([("Antal\nlägenheter", "num", 1100, 0, 1000), YEAR, SHARE, ASSESSED],
                        "fastighetsavgift")),
})


LINE = 312
CHECK = 0x01C1  # a cell drawn as a check box
HEAD = [
    # (kind, what, x0, x1) as the forms of gen_list_layouts; "C" a check box cell.
    [("C", 1036, 1134, 1500), ("T", 1037, 1500, 5000), ("T", 16010, 5000, 11169)],
    [("L", "Text:", 1134, 4600), ("T", 1015, 4600, 8400)],
    [("L", "Konto för anskaffningsvärde:", 1134, 4600), ("T", 1025, 4600, 5600),
     ("L", "Avskrivning anges i:", 7600, 11169)],
    [("L", "Konto för ackumulerad avskrivning:", 1134, 4600), ("T", 1030, 4600, 5600),
     ("C", 1035, 7600, 7950), ("L", "antal år", 7950, 11169)],
    [("L", "Konto för avskrivning i resultaträkning:", 1134, 4600), ("T", 1040, 4600, 5600),
     ("C", 15000, 7600, 7950), ("L", "antal månader", 7950, 11169)],
    [("C", 1045, 7600, 7950), ("L", "% per år", 7950, 11169)],
]
HEAD_HEIGHT = 113 + LINE * len(HEAD) + 150


# Block type 020 on one page: the main rule above, the complementary rule's
# table of five years below, the chosen alternative last.
LBL, MID0, SIGN, AMT0, AMT1 = 1134, 7550, 9100, 9298, 11169
TAB = [(1134, 2700), (2700, 4400), (4400, 6100), (6100, 7600), (7600, 9200), (AMT0, AMT1)]
YEARS = ["Beskattningsåret", "Föregående år", "Två år före", "Tre år före", "Fyra år före"]
FORM_020 = (
    [[("T", 16010, LBL, AMT1)],
     [("L", "Alternativ 1: 30 %-regeln (huvudregeln)", LBL, MID0)]]
    + [[("L", label, LBL, SIGN), ("L", sign, SIGN, AMT0), ("N", cell, AMT0, AMT1)] for label, sign, cell in [
        ("Oavskrivet restvärde vid beskattningsårets ingång", "+", 1015),
        ("Anskaffningar under beskattningsåret som finns kvar vid årets utgång", "+", 1020),
        ("Ersättning för sålda eller utrangerade inventarier som fanns vid årets början", "-", 1025),
        ("Använda medel från bidrag, fond e d som ska minska anskaffningsvärdet", "-", 1030),
        ("Restbelopp vid årets utgång", "=", 1040)]]
    + [[("L", "Lägsta tillåtna skattemässiga restvärde enligt huvudregeln =", LBL, 6700), ("N", 1052, 6700, 7400),
        ("L", "% av restbeloppet", 7450, 9200), ("N", 1050, AMT0, AMT1)], [],
       [("L", "Alternativ 2: 20 %-regeln (kompletteringsregeln)", LBL, MID0)],
       [("L", "Beskattningsår", *TAB[0]), ("L", "Kvarv. värden", *TAB[1]),
        ("L", "Avgår: bidrag", *TAB[2]), ("L", "Underlag", *TAB[3]), ("L", "Procent", *TAB[4]),
        ("L", "Lägsta värde", *TAB[5])]]
    + [[("L", year, *TAB[0])] + [("N", base + offset, *TAB[i + 1]) for i, offset in enumerate((0, 10, 20, 30, 40))]
       for year, base in zip(YEARS, (1060, 1110, 1160, 1210, 1260))]
    + [[("L", "Lägsta tillåtna skattemässiga restvärde enligt kompletteringsregeln", LBL, SIGN),
        ("N", 1310, AMT0, AMT1)], [],
       [("L", "Alternativ", LBL, 2200), ("T", 1320, 2200, 2700), ("L", "ger det lägsta skattemässiga restvärdet:", 2750, 7500),
        ("N", 1330, AMT0 - 300, AMT1 - 300), ("L", "kr", AMT1 - 250, AMT1)]])
FORMS = {132: dict(about="Body of block type 020: the tax depreciation of equipment by the main and the\n"
                         "# complementary rule.", rows=FORM_020)}

# Block type 040: the accounts, the book value by plan, the excess depreciation.
ACC = [(4600 + 660 * i, 4600 + 660 * i + 620) for i in range(10)]
FORM_040 = [
    [("L", "Balanskonto för ack. över/underavskrivning:", LBL, 5200), ("T", 1000, 5200, 6200)],
    [("L", "Resultatkonto för över/underavskrivning:", LBL, 5200), ("T", 1010, 5200, 6200)], [],
    [("L", "Konto för anskaffningsvärde:", LBL, 4600)] + [("T", 2000 + 100 * i, *ACC[i][:1], ACC[i][1] if i < 9 else AMT1)
                                                       for i in range(10)],
    [("L", "Konto för ackumulerad avskrivning:", LBL, 4600)] + [("T", 3000 + 100 * i, ACC[i][0],
                                                              ACC[i][1] if i < 9 else AMT1) for i in range(10)], [],
    [("L", "Planenliga avskrivningar", LBL, MID0)],
    [("L", "S:a anskaffningsvärde:", LBL, SIGN), ("N", 4500, AMT0, AMT1)],
    [("L", "S:a ackumulerad planenlig avskrivning:", LBL, SIGN), ("N", 4600, AMT0, AMT1)],
    [("L", "S:a planenligt redovisat värde:", LBL, SIGN), ("N", 4700, AMT0, AMT1)], [],
    [("L", "Över/underavskrivningar", LBL, MID0)],
    [("L", "S:a planenligt redovisat värde", LBL, SIGN), ("L", "+", SIGN, AMT0), ("N", 5060, AMT0, AMT1)],
    [("L", "Lägsta tillåtna skattemässiga värde", LBL, 5200), ("L", "(Bilaga nr", 5200, 6200),
     ("T", 10004, 6200, 7200), ("L", ")", 7200, 7500), ("L", "-", SIGN, AMT0), ("N", 5040, AMT0, AMT1)],
    [("L", "Maximala överavskrivningar", LBL, SIGN), ("N", 5080, AMT0, AMT1)],
    [("L", "Kvar att avsätta(+)/Kvar att upplösa(-)", LBL, SIGN), ("N", 4900, AMT0, AMT1)], [],
    [("L", "Vald avsättning (+)/upplösning (-)", LBL, SIGN), ("N", 10005, AMT0, AMT1)]]
FORMS[163] = dict(about="Body of block type 040: the excess and under depreciation.", rows=FORM_040)

# Block type 126: the categories with rate and basis, the year's fee and tax,
# the liability and the two accounts.
CATEGORIES = [("Småhus", 32645, 32646), ("Hyreshus, bostäder", 2423, 2424),
              ("Småhus/Ägarlägenhet: tomtmark, byggnad under uppförande", 32643, 32644),
              ("Hyreshus: tomtmark, bostäder under uppförande", 32649, 32650), ("Hyreshus: lokaler", 21013, 21014),
              ("Industri/Elproduktionsenhet, värmekraftverk (utom vindkraftverk)", 21016, 21015),
              ("Elproduktionsenhet, vattenkraftverk", 12124, 12125), ("Elproduktionsenhet, vindkraftverk", 32581, 32582)]
FORM_126 = (
    [[("L", "Underlag för fastighetsavgift", LBL, 6000), ("L", "Procent", 7600, 8600), ("L", "Underlag", AMT0, AMT1)]]
    + [[("L", name, LBL, 7500), ("T", rate, 7600, 8600), ("N", basis, AMT0, AMT1)] for name, rate, basis in CATEGORIES[:2]]
    + [[], [("L", "Underlag för fastighetsskatt", LBL, 6000)]]
    + [[("L", name, LBL, 7500), ("T", rate, 7600, 8600), ("N", basis, AMT0, AMT1)] for name, rate, basis in CATEGORIES[2:]]
    + [[],
       [("L", "Årets beräknade fastighetsavgift/skatt", LBL, SIGN), ("N", 22000, AMT0, AMT1)],
       [("L", "Kvarstående fastighetsskatt från föregående år", LBL, SIGN), ("L", "+", SIGN, AMT0), ("N", 22100, AMT0, AMT1)],
       [("L", "Avgår inbetald preliminär skatt och fyllnadsinbetalning för fastighetsskatt/avgift", LBL, SIGN),
        ("L", "-", SIGN, AMT0), ("N", 22200, AMT0, AMT1)],
       [("L", "UB skuldkonto fastighetsavgift/skatt", LBL, SIGN), ("L", "=", SIGN, AMT0), ("N", 22300, AMT0, AMT1)], [],
       [("L", "Konto debet", LBL, 2600), ("T", 22280, 2600, 3600), ("L", "Konto kredit", 4200, 5600),
        ("T", 22290, 5600, 6600)]])
FORMS[243] = dict(about="Body of block type 126: the real-estate summary.", rows=FORM_126)


def build(number, about, table):
    body = lists.build(number, table)
    if number in (244, 245, 246):
        return body.replace("# \n# Written by tools/gen_list_layouts.py from its table; edit the table.",
                            "# " + about + "\n# Written by tools/gen_schedule_layouts.py from its tables; edit the tables.")
    lines = body.rstrip("\n").split("\n")
    strings = [l for l in lines if l.startswith("string ")]
    items = [l for l in lines if l.startswith("item ")]
    last = strings[-1]
    offset, text = re.match(r'string (\d+) "(.*)"$', last).groups()
    next_offset = int(offset) + len(text.replace("\\x0A", "\n").encode("cp1252")) + 1
    known = {re.match(r'string \d+ "(.*)"$', s).group(1): int(re.match(r"string (\d+)", s).group(1))
             for s in strings}

    def add(text):
        nonlocal next_offset
        if text not in known:
            known[text] = next_offset
            strings.append(f'string {next_offset} "{text}"')
            next_offset += len(text.encode("cp1252")) + 1
        return known[text]

    moved = []
    for line in items:
        parts = line.split(" ")
        parts[2] = str(int(parts[2]) + HEAD_HEIGHT)
        parts[4] = str(int(parts[4]) + HEAD_HEIGHT)
        moved.append(" ".join(parts))
    captions = []
    top = 113
    for row in HEAD:
        bottom = top + LINE
        for kind, what, x0, x1 in row:
            if kind == "L":
                captions.append(lists.item(x0, top, x1, bottom, 1, 1, 18, 0, 0x8000, 0x0181, add(what)))
            elif kind == "C":
                captions.append(lists.item(x0, top, x1, bottom, 1, 2, 18, what, 0x8200, CHECK))
            else:
                captions.append(lists.item(x0, top, x1, bottom, 1, 2, 18, what, 0x8200, 0x0181))
        top = bottom
    # The period column's caption: three header cells the unit fills in,
    # kept off the caption box's top line.
    spans = lists.place(table["columns"])
    x0, x1 = spans[4]
    caption_top = 113 + HEAD_HEIGHT + 40
    for i, cell in enumerate((2000, 2002, 2004)):
        captions.append(lists.item(x0, caption_top + i * 220, x1, caption_top + (i + 1) * 220, 1, 2, 18, cell,
                                   0x8000, 0x0182))
    start = head(about, "Written by tools/gen_schedule_layouts.py from its tables; edit the tables.", number)
    return "\n".join(start + strings + captions + moved) + "\n"


def main():
    outputs = {number: build(number, about, table) for number, (about, table) in SCHEDULES.items()}
    for number, table in FORMS.items():
        outputs[number] = lists.build_form(number, table).replace(
            "tools/gen_list_layouts.py from its table; edit the table", "tools/gen_schedule_layouts.py; edit its tables")
    write_layouts(outputs)


if __name__ == "__main__":
    main()
