#!/usr/bin/env python3
"""Writes the page bodies of the tax family's field-code and older reserve
appendices (072, 073, 037, 036) as layout text files.

    tools/gen_tax_form_layouts.py [--check] [LAYOUT_DIR]

Each entry of PAGES is one layout: a list of lines, each line either a list
of parts or a pair (height in twips, parts); parts are placed left to right
at fixed columns: ("L", text, x0, x1) a label, ("R", text, x0, x1) a label
set right, ("H", text, x0, x1) a bold heading, ("O", text, x0, x1) a label
shown on the screen only, ("C", text, x0, x1) a column caption in the small
font, ("T", cell, x0, x1) a text or account cell, ("N", cell, x0, x1) a
number cell (right-aligned) and ("B", (cell, caption), x0, x1) a button
(screen only). A part may carry a fifth field, its item group. An empty
line is a half-height gap. In texts the two characters backslash and n break
the line. The output is resources/layouts/<number>.txt in the text form of
tools/gen_layouts.py; --check writes nothing and fails when a file differs
from what the tables give.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from layout_writer import Strings, head, item, write_layouts  # noqa: E402

LEFT, RIGHT = 1134, 11169
LINE = 300


# ---- 072 and 073: field codes with their accounts, and the free table -----------
CODE_X = [LEFT, 2551, 3402, 8334, 9751, RIGHT]


def code_table(first_head, sum_label):
    heads = [("T", first_head, CODE_X[0], CODE_X[1] - 40), ("T", 1800, CODE_X[1], CODE_X[2] - 40),
             ("T", 1770, CODE_X[2], CODE_X[3] - 40), ("T", 1810, CODE_X[3], CODE_X[4] - 40),
             ("T", 1820, CODE_X[4], CODE_X[5])]
    # These are the current forms: no line sends the user to a newer one.
    rows = [(312, heads)]
    for i in range(28):
        rows.append([("T", 1000 + i, CODE_X[0], CODE_X[1] - 40), ("T", 1050 + i, CODE_X[1], CODE_X[2] - 40),
                     ("T", 1100 + i, CODE_X[2], CODE_X[3] - 40), ("N", 1150 + i, CODE_X[3], CODE_X[4] - 40),
                     ("N", 1200 + i, CODE_X[4], CODE_X[5])])
    rows.append([sum_label, ("N", 1300, CODE_X[4], CODE_X[5])])
    return rows


PAGE072 = (
    code_table(1760, ("H", "SUMMA", LEFT, 9751))
    + [[], [("T", 1780, LEFT, 7711), ("B", (1750, "> Skatteberäkning "), 9468, RIGHT)],
       (450, [("C", "Typ av intäkt", LEFT, 8294), ("C", "Bokfört belopp", 8334, 9711),
              ("C", "Ej skattepliktig\\ndel", 9751, RIGHT)])]
    + [[("T", 1400 + i, LEFT, 8294), ("N", 1450 + i, 8334, 9711), ("N", 1500 + i, 9751, RIGHT)] for i in range(3)]
    + [[("H", "Summa", LEFT, 9711), ("N", 1550, 9751, RIGHT)]])

VAT_X = [LEFT, 4252, 5669, 7654, 8504, 10035, RIGHT]

PAGE073 = (
    code_table(1790, ("T", 1760, 1149, 9706))
    + [[], [("T", 1780, LEFT, 7711), ("B", (1750, "> Skatteberäkning "), 9468, RIGHT)],
       [("C", "Moms på ej avdragsgill del", VAT_X[3], RIGHT)],
       (450, [("C", "Typ av kostnad", VAT_X[0], VAT_X[1] - 40), ("C", "Bokfört belopp", VAT_X[1], VAT_X[2] - 40),
              ("C", "Ej avdragsgill del", VAT_X[2], VAT_X[3] - 40), ("C", "Moms-\\nsats", VAT_X[3], VAT_X[4] - 40),
              ("C", "Underlag", VAT_X[4], VAT_X[5] - 40), ("C", "Ej avdragsgill\\nmoms", VAT_X[5], VAT_X[6])])]
    + [[("T", 1400 + i, VAT_X[0], VAT_X[1] - 40)]
       + [("N", base + i, VAT_X[k + 1], VAT_X[k + 2] - (0 if k == 4 else 40))
          for k, base in enumerate([1450, 1500, 1600, 1650, 1700])] for i in range(3)]
    + [[("H", "Summa", LEFT, VAT_X[2] - 40), ("N", 1560, VAT_X[2], VAT_X[3] - 40), ("N", 1550, VAT_X[5], RIGHT)]])


# ---- 037: the older tax allocation reserve -----------------------------------
ACC0, ACC1, NAME0, NAME1, AMT0, AMT1, SIGN0, RES0 = LEFT, 1984, 2030, 6900, 7000, 8400, 8900, 9298


def account_rows(accounts, names, amounts):
    return [[("T", a, ACC0, ACC1), ("T", n, NAME0, NAME1), ("N", m, AMT0, AMT1)]
            for a, n, m in zip(accounts, names, amounts)]


PAGE037 = (
    [(312, [("O", "Ny bilaga för beräkning av Periodiseringsfond finns under Skapa ny bilaga  ", LEFT, RIGHT)]), [],
     [("H", "PERIODISERINGSFOND", LEFT, 5000), ("T", 1000, 5100, 5900), ("L", "års taxering", 6000, 8000)], [],
     (450, [("L", "Årets vinst före skatt och före avsättning till periodiseringsfond", LEFT, 8800),
            ("N", 1010, RES0, RIGHT)]), [],
     [("H", "Tillkommer ej avdragsgilla kostnader", LEFT, RIGHT)],
     [("C", "Konto", ACC0, ACC1), ("C", "Kontonamn", NAME0, NAME1), ("C", "Belopp", AMT0, AMT1)]]
    + account_rows(range(1020, 1031), range(1120, 1131), range(1220, 1231))
    + [[("L", "+", SIGN0, RES0), ("N", 1320, RES0, RIGHT)], [],
       [("H", "Avgår ej skattepliktiga intäkter m m ", LEFT, RIGHT)]]
    + account_rows([1330, 1360, 1390, 1420], [1340, 1370, 1400, 1430], [1350, 1380, 1410, 1440])
    + [[("L", "-", SIGN0, RES0), ("N", 1450, RES0, RIGHT)], [],
       [("N", 1460, RES0, RIGHT)], [],
       (450, [("L", "Årets maximala avsättning till periodiseringsfond", LEFT, 5300), ("N", 1611, 5400, 6000),
              ("L", "% x", 6050, 6500), ("N", 1470, 6550, 8400), ("L", "=", SIGN0, RES0),
              ("N", 1480, RES0, RIGHT)]), [],
       [("L", "Årets avsättning till periodiseringsfond", LEFT, 8800), ("N", 1490, RES0, RIGHT)]])


# ---- 036: reversal of the old tax equalisation reserve ------------------------------
COL_A0, COL_A1, COL_B0, COL_B1 = 6900, 8800, 9298, RIGHT


def pair(label, left, right):
    parts = [("L", label, LEFT, COL_A0 - 100)]
    if left:
        parts.append(("N", left, COL_A0, COL_A1))
    if right:
        parts.append(("N", right, COL_B0, COL_B1))
    return parts


PAGE036 = (
    [[("H", "ÅTERFÖRING AV SURV", LEFT, RIGHT)], [],
     pair("SURV-avsättning vid taxeringen 1993", 0, 1010),
     pair("SURV-avsättning vid taxeringen 1994", 0, 1020),
     pair("Skattemässigt underskott vid taxeringen 1993", 0, 1030), [],
     pair("Underlag för återföring av SURV år 1-7", 0, 1040),
     pair("Varav skattefri del", 0, 1050),
     pair("Varav skattepliktigt att återföra", 0, 1060), [],
     [("H", "Belopp för återföring av SURV under år 1-7", LEFT, RIGHT)],
     (450, [("C", "Minsta återföring", COL_A0, COL_A1), ("C", "Återförs vid resp. tax. År", COL_B0, COL_B1)]),
     pair("Skattefri del 10%", 0, 1140),
     (450, pair("Skattepliktig del som måste återföras vid 95 års tax.", 1070, 1150))]
    + [pair(f"Återföring av SURV, {1996 + k} års tax", 1080 + 10 * k, 1160 + 10 * k) for k in range(6)]
    + [[], [("H", "Sammanställning återföring", LEFT, RIGHT)],
       (450, [("C", "Återfört belopp", COL_A0, COL_A1), ("C", "Återstår att återföra", COL_B0, COL_B1)]),
       pair("Skattefritt belopp som återförs", 1230, 0)]
    + [pair(f"Återfört vid tax. {1995 + k}", 1240 + 10 * k, 1320 + 10 * k) for k in range(7)]
    + [[], pair("Summa återförda belopp", 1310, 0),
       pair("Återstående belopp att återföra", 0, 1220), [],
       [("L", "Återföringen gäller taxeringarna 1995-2001.", LEFT, 8000, 101),
        ("B", (0, "¤Återgå"), 9468, RIGHT, 101)]])

PAGES = {
    144: dict(about="The page of block type 45 (036, reversal of the tax equalisation reserve):\n"
                    "# the reserves, the minimum reversals per assessment and the summary.", rows=PAGE036),
    145: dict(about="The page of block type 46 (037, the older tax allocation reserve): the\n"
                    "# profit, the cost and income accounts, the base and the maximum.", rows=PAGE037),
    193: dict(about="The page of block type 91 (072, non-taxable income): the field codes\n"
                    "# with their accounts, the SUMMA and the free table of other income.", rows=PAGE072),
    194: dict(about="The page of block type 92 (073, non-deductible costs), repeated per page:\n"
                    "# the field codes with their accounts, the SUMMA and the free table.", rows=PAGE073),
}


def build(number, page):
    strings = Strings()
    items = []
    top = 200
    for row in page["rows"]:
        height, parts = row if isinstance(row, tuple) else (LINE, row)
        bottom = top + height
        for part in parts:
            kind, what, x0, x1 = part[:4]
            section = part[4] if len(part) > 4 else 0
            if kind in "LRHCO":
                if what:
                    font = {"H": 19, "L": 18, "R": 18, "C": 6, "O": 18}[kind]
                    display = 0x0184 if kind in "RC" else 0x0081 if kind == "O" else 0x0181
                    items.append(item(x0, top, x1, bottom, 1, 1, font, 0, 0x8000, display, strings.add(what),
                                      section))
            elif kind == "B":
                cell, caption = what
                items.append(item(x0, top + 20, x1, bottom - 20, 2, 8, 18, cell, 0, 0x0082, strings.add(caption),
                                  section))
            elif what:
                items.append(item(x0, top, x1, bottom, 1, 2, 18, what, 0x8200, 0x0181 if kind == "T" else 0x0184,
                                  0, section))
        top = bottom if parts else bottom - LINE // 2
    start = head(page["about"], "Written by tools/gen_tax_form_layouts.py from its tables; edit the tables.", number)
    return "\n".join(start + strings.lines + items) + "\n"


def main():
    write_layouts({number: build(number, page) for number, page in PAGES.items()})

if __name__ == "__main__":
    main()
