#!/usr/bin/env python3
"""Writes the page bodies of the tax family's list and form appendices
(112, 113, 049, 102, ...) as layout text files.

    tools/gen_tax_list_layouts.py [--check] [LAYOUT_DIR]

Each entry of PAGES is one layout: a list of lines, each line either a list
of parts or a pair (height in twips, parts); parts are placed left to right
at fixed columns: ("L", text, x0, x1) a label, ("R", text, x0, x1) a label
set right, ("H", text, x0, x1) a bold heading, ("O", text, x0, x1) a label shown on
the screen only, ("C", text, x0, x1) a column
caption in the small font, ("T", cell, x0, x1) a text or account cell and
("N", cell, x0, x1) a number cell (right-aligned), ("S", cell, x0, x1) a check box and ("W",
cell, x0, x1) a text of several lines, set from the top. An empty line is a
half-height gap. In texts the two characters backslash and n break the line.
The output is resources/layouts/<number>.txt in the text form of
tools/gen_layouts.py; --check writes nothing and fails when a file differs
from what the tables give.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from layout_writer import Strings, head, item, write_layouts  # noqa: E402

LEFT, RIGHT = 1134, 11169
LINE = 300


# ---- 112 and 113: pledged assets and contingent liabilities ----------------
PLEDGE_X = [LEFT, 4700, 5500, 6917, 8334, 9751, RIGHT]


def pledge_page(title, text_head, amount_heads):
    heads = [text_head, "Under-\\nbilaga"] + amount_heads
    caption = [("C", head, PLEDGE_X[k], PLEDGE_X[k + 1] - 40) for k, head in enumerate(heads)]
    rows = [[("H", title, LEFT, RIGHT)], [], (450, caption)]
    for i in range(36):
        rows.append([("T", 1000 + i, PLEDGE_X[0], PLEDGE_X[1] - 40), ("T", 1100 + i, PLEDGE_X[1], PLEDGE_X[2] - 40)]
                    + [("N", 1200 + 100 * c + i, PLEDGE_X[2 + c], PLEDGE_X[3 + c] - 40) for c in range(4)])
    rows.append([])
    rows.append([("H", "SUMMA", LEFT, PLEDGE_X[2])]
                + [("N", 2200 + 100 * c, PLEDGE_X[2 + c], PLEDGE_X[3 + c] - 40) for c in range(4)])
    return rows


PAGE112 = pledge_page("STÄLLDA PANTER", "Panthavares namn och adress\\nPantbeskrivning",
                      ["Int i fast egendom\\nBelopp", "Företagsinteckning\\nBelopp", "Annan inteckning\\nBelopp",
                       "Annan ställd pant\\nBelopp"])
PAGE113 = pledge_page("ANSVARSFÖRBINDELSER", "Namn och adress",
                      ["Diskonterad växel\\nBelopp", "Borgensförbindelser\\nBelopp", "Övriga ansvarsförb\\nBelopp",
                       "Pensionsåtagande\\nBelopp"])

PAGES = {
    208: dict(about="The page of block type 104 (112, pledged assets): 36 lines of pledge\n"
                    "# holders with four amount columns and their sums.", rows=PAGE112),
    210: dict(about="The page of block type 106 (113, contingent liabilities): 36 lines of\n"
                    "# commitments with four amount columns and their sums.", rows=PAGE113),
}


# ---- 049: salary-debt reconciliation ------------------------------------------
COL0, COL1, SIGN0, AMT0 = 8000, 9250, 9400, 9700


def debt(label, cell, sign="", result=0):
    parts = [("L", label, LEFT, 7900), ("N", cell, COL0, COL1)]
    if result:
        parts += [("L", sign, SIGN0, AMT0), ("N", result, AMT0, RIGHT)]
    return parts


def paid(cells, sign="", result=0):
    first, less, net = cells
    parts = [("L", "Utbetalda löner och avgiftspliktiga ersättningar\\nenligt uppbördsdeklarationer", LEFT, 4900),
             ("N", first, 5150, 6350), ("L", "-", 6400, 6550), ("N", less, 6550, 7900), ("N", net, COL0, COL1)]
    if result:
        parts += [("L", sign, SIGN0, AMT0), ("N", result, AMT0, RIGHT)]
    return (450, parts)


PAGE049 = (
    [[("H", "AVSTÄMNING AV LÖNESKULDER OCH LÖNEKOSTNADER", LEFT, RIGHT)], [],
     debt("IB Löneskuld", 1000),
     debt("IB semesterlöneskuld", 1010, "-", 1020), [],
     paid((1030, 1040, 1050)),
     paid((1060, 1070, 1080), "+", 1090), [],
     debt("UB löneskuld", 1100),
     debt("UB semesterlöneskuld", 1110, "+", 1120), [],
     [("H", "Periodens kostnad", LEFT, 7900), ("N", 1130, AMT0, RIGHT)], [],
     [("H", "ENLIGT KOSTNADSKONTO", LEFT, RIGHT)],
     [("C", "Kontonr", LEFT, 2300), ("C", "Konto", 2400, 7900), ("C", "Belopp", COL0, COL1)]]
    + [[("T", 1140 + i, LEFT, 2300), ("T", 1240 + i, 2400, 7900), ("N", 1340 + i, COL0, COL1)] for i in range(15)]
    + [[],
       debt("Summa löner och ersättningar", 1440),
       debt("Avgår: löner och ersättningar <1000,00", 1450, "-", 1460), [],
       [("H", "Diff", LEFT, 7900), ("N", 1470, AMT0, RIGHT)]])


# ---- 102: monthly table of employer's contributions -----------------------------
MONTH_X0, MONTH_W = 3700, 1067


def month_half(heads, label_base, percent_base, amount_base, columns):
    rows = [(450, [("C", "", LEFT, MONTH_X0)]
             + [("C", head, MONTH_X0 + k * MONTH_W, MONTH_X0 + (k + 1) * MONTH_W - 30)
                for k, head in enumerate(heads)])]
    for j in range(2):
        rows.append([("T", label_base + j, LEFT, MONTH_X0 - 30)]
                    + [("T", percent_base + 10 * k + j, MONTH_X0 + k * MONTH_W, MONTH_X0 + (k + 1) * MONTH_W - 30)
                       for k in range(columns)])
    for i in range(15):
        # The benefits' label has two lines.
        rows.append((450 if i == 1 else LINE, [("W" if i == 1 else "T", label_base + 1000 + i, LEFT, MONTH_X0 - 30)]
                     + [("N", amount_base + 100 * k + i, MONTH_X0 + k * MONTH_W, MONTH_X0 + (k + 1) * MONTH_W - 30)
                        for k in range(columns)]))
    return rows


PAGE102 = (
    [[("H", "ARBETSGIVARAVGIFTER OCH LÖNESKATT PER MÅNAD", LEFT, RIGHT)], []]
    + month_half(["Januari", "Februari", "Mars", "April", "Maj", "Juni"], 1000, 1010, 2100, 6)
    + [[], []]
    + month_half(["Juli", "Augusti", "September", "Oktober", "November", "December", "Summa"],
                 3000, 3010, 4100, 7))

PAGES.update({
    119: dict(about="The page of block type 20 (049, salary-debt reconciliation): the\n"
                    "# period's cost from the debts, the cost accounts and Diff.", rows=PAGE049),
    149: dict(about="The page of block type 50 (102, monthly table): January-June above,\n"
                    "# July-December and Summa below, two percentage and fifteen amount lines.", rows=PAGE102),
})


# ---- 075: deferred tax -------------------------------------------------------------
DEF_X = [LEFT, 4200, 6500, 8800, RIGHT]


def deferred_table(base):
    rows = [[("T", base, LEFT, RIGHT)],
            (450, [("C", head, DEF_X[k], DEF_X[k + 1] - 40) for k, head in
                   enumerate(["Balanspost", "Redovisat värde", "Skattemässigt värde", "Temporär skillnad"])])]
    for i in range(15):
        rows.append([("T", base + 100 + i, DEF_X[0], DEF_X[1] - 40)]
                    + [("N", base + 100 * (2 + k) + i, DEF_X[1 + k], DEF_X[2 + k] - 40) for k in range(3)])
    rows += [[("L", "Summa temporära skillnader", LEFT, DEF_X[3]), ("N", base + 500, DEF_X[3], RIGHT - 40)],
             [("L", "Skattesats", LEFT, 7600), ("N", base + 550, 7600, 8500), ("L", "%", 8550, 8800)],
             [("H", "Uppskjuten skatt", LEFT, DEF_X[3]), ("N", base + 600, DEF_X[3], RIGHT - 40)]]
    return rows


PAGE199 = (
    [[("H", "UPPSKJUTEN SKATT", LEFT, RIGHT)], [],
     (450, [("C", "Räkenskapsår", LEFT, 6500), ("C", "Uppskjuten skatt", 6500, 8760),
            ("C", "Ökning (+)/minskning (-)", 8800, RIGHT - 40)])]
    + [[("T", 1000 + t, LEFT, 6500), ("N", 1010 + t, 6500, 8760), ("N", 1020 + t, 8800, RIGHT - 40)]
       for t in range(3)]
    + [[], []] + deferred_table(2000))

PAGE200 = (
    [[("H", "Sida 2", LEFT, RIGHT)],
     [("L", "Företag", LEFT, 2600), ("T", 5000, 2600, 7000), ("L", "Bilaga nr", 7200, 8400), ("T", 5030, 8400, 9400),
      ("L", "Sida nr", 9600, 10400), ("N", 5050, 10400, RIGHT)],
     [("L", "Bokslutsdatum", LEFT, 2600), ("T", 5020, 2600, 4200), ("L", "Konto nr", 7200, 8400),
      ("N", 5060, 8400, 9400), ("L", "Status", 9600, 10400), ("T", 5070, 10400, RIGHT)],
     [("T", 5040, LEFT, RIGHT)],
     [("T", 5090, 6500, 8760), ("N", 5100, 8800, RIGHT - 40)],
     [("T", 5080, 6500, 8760), ("N", 5110, 8800, RIGHT - 40)], []]
    + deferred_table(3000) + [[]] + deferred_table(4000))

PAGES.update({
    199: dict(about="The first page of block type 96 (075, deferred tax): the summary of\n"
                    "# three years and the inventory two years back.", rows=PAGE199),
    200: dict(about="The second page of block type 96 (075, deferred tax): its own header\n"
                    "# and the inventories of last year and this year.", newpage=1, rows=PAGE200),
})


# ---- 121: yield tax on pension funds and insurance --------------------------------
Y_A0, Y_A1, Y_S0, Y_R0, Y_R1, Y_P, Y_E, Y_T0 = 5600, 6900, 6950, 7150, 8000, 8050, 8350, 8400


def yield_line(label, cell, rate=0, result=0, unit="%"):
    parts = [("L", label, LEFT, Y_A0 - 40), ("N", cell, Y_A0, Y_A1)]
    if rate:
        parts += [("L", "*", Y_S0, Y_R0), ("N", rate, Y_R0, Y_R1), ("L", unit, Y_P, Y_E)]
    if result:
        parts += [("L", "=", Y_E, Y_T0), ("N", result, 9700, RIGHT)]
    return parts


def yield_tax(basis, rate, tax):
    return [[("H", "Beräkning av årets avkastningsskatt", LEFT, RIGHT)],
            [("L", "Beskattningsunderlag:", LEFT, Y_A0 - 40), ("N", basis, Y_A0, Y_A1), ("L", "kr *", Y_S0, Y_R0 + 300),
             ("N", rate, Y_R0 + 300, Y_R1 + 300), ("L", "%", Y_P + 300, Y_E + 300), ("L", "=", Y_E + 300, Y_T0 + 300),
             ("N", tax, 9700, RIGHT)]]


def insurance(title, value, p1, p2, share, capital, rate, computed, basis, tax_rate, tax, value_label):
    return ([[("H", title, LEFT, RIGHT)],
             yield_line(value_label, value),
             yield_line("Premieinbetalningar 1/1-30/6:", p1),
             yield_line("Premieinbetalningar 1/7-31/12:", p2, share),
             yield_line("Kapitalunderlag:", capital, rate, computed)]
            + yield_tax(basis, tax_rate, tax) + [[]])


PAGE121 = (
    [[("H", "Underlag för avkastningsskatt på svenska försäkringar", LEFT, RIGHT)], [],
     [("H", "Svenska pensionsmedel", LEFT, RIGHT)],
     (450, [("L", "Ingående balans\\n", LEFT, 2600), ("T", 2110, 2600, 4000)]),
     (450, [("L", "för avdragsgilla avsättningar på konto Avsatt till pensioner\\noch av delpost 8 a § TrL*:",
             LEFT, Y_A0 - 40), ("N", 2120, Y_A0, Y_A1), ("L", "*", Y_S0, Y_R0), ("N", 2130, Y_R0, Y_R1),
            ("L", "%", Y_P, Y_E)]),
     [("L", "Ange datum om hel upplösning har gjorts av avsättningen:", LEFT, Y_A0 - 40), ("T", 2140, Y_A0, Y_A1)],
     [("L", "(Underlaget jämkas m h t räkenskapsårets längd och vid hel upplösning.)", LEFT, RIGHT)],
     [("L", "Beskattningsunderlag:", LEFT, Y_A0 - 40), ("N", 2150, 9700, RIGHT)],
     (450, [("L", "(Avkortas av programmet till närmast lägre 100-tal kronor.\\n"
                  "Beloppet överförs till INK1/INK2/INK3/INK4)", LEFT, RIGHT)])]
    + yield_tax(2160, 2170, 2180)
    + [[("L", "* TrL betyder Tryggandelagen (1967:531)", LEFT, RIGHT)], []]
    + insurance("Svensk kapitalförsäkring", 3000, 3010, 3020, 3030, 3040, 3050, 3060, 3070, 3080, 3090,
                "Värde på kapitalförsäkring #kalenderåringång#:")
    + [[("H", "Underlag för avkastningsskatt på utländska försäkringar", LEFT, RIGHT)]]
    + insurance("Utländsk kapitalförsäkring", 2190, 2302, 2303, 2304, 2305, 2306, 2210, 2220, 2230, 2240,
                "Värde på utländsk kapitalförsäkring #kalenderåringång#:")
    + [[("H", "Utländsk pensionsförsäkring", LEFT, RIGHT)],
       yield_line("Värde på utländsk pensionsförsäkring #kalenderåringång#:", 2296, 2297, 2298)]
    + yield_tax(2299, 2300, 2301)
    + [[],
       [("L", "Avkastningsskatt på utländska försäkringar", LEFT, 9600), ("N", 2245, 9700, RIGHT)],
       [("L", "Tillkommer", LEFT, 9600), ("N", 2250, 9700, RIGHT)],
       [("L", "Avgår avräknad preliminär F-skatt", LEFT, 9600), ("N", 2260, 9700, RIGHT)],
       [("H", "Summa skuld avkastningskatt på pensionskostnader och utländska försäkringar", LEFT, 9600),
        ("N", 2270, 9700, RIGHT)], [],
       [("H", "Avkastningsskatt på pensionskostnader", LEFT, RIGHT)],
       [("C", "Konto Debet", LEFT, 2600), ("C", "Konto Kredit", 2700, 4200), ("C", "Belopp", 9700, RIGHT)],
       [("T", 2280, LEFT, 2600), ("T", 2290, 2700, 4200), ("N", 2295, 9700, RIGHT)]])

PAGES.update({
    232: dict(about="The page of block type 121 (121, yield tax): pension funds, Swedish and\n"
                    "# foreign capital insurance, foreign pension insurance and the liability.", rows=PAGE121),
})


# ---- 068 and 069: the older account lists ------------------------------------------
def old_account_list():
    rows = [(312, [("O", "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.", LEFT, RIGHT)]),
            [], (312, [("C", "Konto", LEFT, 1984), ("C", "Kontonamn/Beskrivning", 1984, 9468),
                       ("C", "Saldo", 9468, RIGHT)])]
    for i in range(37):
        rows.append((312, [("T", 1000 + i, 1119, 1984), ("T", 1100 + i, 1969, 9468), ("N", 1300 + i, 9453, RIGHT)]))
    rows.append((312, [("H", "SUMMA", LEFT, 9468), ("N", 1400, 9453, RIGHT)]))
    return rows


PAGES.update({
    181: dict(about="The page of block type 79 (068, older account list in whole kronor):\n"
                    "# 37 lines of account, name and balance with their sum.", rows=old_account_list()),
    182: dict(about="The page of block type 80 (069, older account list with two\n"
                    "# decimals): 37 lines of account, name and balance with their sum.", rows=old_account_list()),
})


# ---- 071 and 076: stock certificates ---------------------------------------------------
def signatures(place, date, box, line1, line2, name1, name2):
    return [[("T", place, 1119, 3798), ("T", date, 3897, 5443)],
            [("C", "Ort", 1119, 3798), ("C", "Datum", 3897, 5443)],
            [("S", box, 6350, 6633), ("L", "Två underskrifter", 6690, RIGHT)], [], [],
            [("T", line1, 1119, 5953), ("T", line2, 6335, RIGHT)],
            [("T", name1, 1119, 5443), ("T", name2, 6335, 10658)]]


STOCK_COLS = [6561, 8107, 9638, RIGHT]

PAGE071 = (
    [[("H", "Intyg angående värdering av varulager", LEFT, 6803)], [],
     [("L", "Sammanställning över varulager ", LEFT, 5087), ("T", 99, 5087, 6520)], [],
     [("L", "Belopp i kronor", LEFT, 6000)],
     [("L", "(Ev avdelningsvis)", LEFT, 6000)]]
    + [[("T", first + k + 3 * c, STOCK_COLS[c], STOCK_COLS[c + 1] - 15) for c in range(3)]
       for first in [101] for k in range(3)]
    + [[("T", 1100 + i, 1119, 6576)] + [("N", base + i, STOCK_COLS[c], STOCK_COLS[c + 1] - 15)
                                         for c, base in enumerate([1200, 1300, 1400])] for i in range(6)]
    + [[("H", "Summa", LEFT, 6500)] + [("N", 114 + c, STOCK_COLS[c], STOCK_COLS[c + 1] - 15) for c in range(3)], [],
       [("L", "Intygas på heder och samvete beträffande varulagret per ", LEFT, 6193), ("T", 117, 6193, 7342),
        ("L", "enligt ovanstående sammanställning", 7398, 10800)],
       (4570, [("W", 2010, 1119, 1701), ("W", 2000, 1686, RIGHT)]), []]
    + signatures(119, 118, 1500, 1501, 1502, 120, 121))

PAGE076 = (
    [[("H", "Intyg angående fysisk inventering av varulager", LEFT, RIGHT)], [], [],
     [("L", "Härmed försäkras på heder och samvete", LEFT, RIGHT)], [],
     [("L", "1.", LEFT, 1701), ("L", "att undertecknad deltagit i inventeringen av varulagret per ", 1701, 6930),
      ("T", 120, 6930, 8079)], [],
     [("L", "2.", LEFT, 1701), ("L", "att inventeringen påbörjades den ", 1701, 4776), ("T", 130, 4776, 5924),
      ("L", "och avslutades den", 6000, 7950), ("T", 140, 7950, 9099)], [],
     (3145, [("W", 2010, 1119, 1701), ("W", 2000, 1686, RIGHT)]), []]
    + signatures(150, 160, 1500, 170, 180, 190, 200))

PAGES.update({
    191: dict(about="The page of block type 89 (071, certificate on the valuation of the\n"
                    "# stock): the compilation, the certificate text and the signatures.", rows=PAGE071),
    202: dict(about="The page of block type 98 (076, certificate on the physical count of\n"
                    "# the stock): the dates, the assurances and the signatures.", rows=PAGE076),
})


def build(number, page):
    strings = Strings()
    items = []
    top = 200
    for row in page["rows"]:
        height, parts = row if isinstance(row, tuple) else (LINE, row)
        bottom = top + height
        for kind, what, x0, x1 in parts:
            if kind in "LRHCO":
                if what:
                    font = {"H": 19, "L": 18, "R": 18, "C": 6, "O": 18}[kind]
                    display = 0x0184 if kind in "RC" else 0x0081 if kind == "O" else 0x0181
                    items.append(item(x0, top, x1, bottom, 1, 1, font, 0, 0x8000, display, strings.add(what)))
            elif kind == "S":
                items.append(item(x0, top + 40, x1, bottom - 40, 1, 2, 18, what, 0x8200, 0x0181))
            elif kind == "W":
                # Text from the top, its lines broken as they stand.
                items.append(item(x0, top, x1, bottom, 1, 2, 18, what, 0x2000, 0x0189))
            elif what:
                items.append(item(x0, top, x1, bottom, 1, 2, 18, what, 0x8200, 0x0181 if kind == "T" else 0x0184))
        top = bottom if parts else bottom - LINE // 2
    start = head(page["about"], "Written by tools/gen_tax_list_layouts.py from its tables; edit the tables.",
                 number, page.get('newpage', 0))
    return "\n".join(start + strings.lines + items) + "\n"


def main():
    write_layouts({number: build(number, page) for number, page in PAGES.items()})


if __name__ == "__main__":
    main()
