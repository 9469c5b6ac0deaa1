#!/usr/bin/env python3
"""Writes the page bodies of the list appendices and forms as layout text files.

    tools/gen_list_layouts.py [--check] [LAYOUT_DIR]

Each entry of LISTS below is one page body in the look of layout 101: a
caption row, a group of rows repeated once per row of the page (one cell a
column, ids base + row), the total row (the label of the first text
column, a total under each summed column) and, when asked for, the button
"Lägg till sida". The output is resources/layouts/<number>.txt in the text
form of tools/gen_layouts.py, which the build compiles; --check writes
nothing and fails when a file differs from what the table gives.

A column is (caption, kind, first cell id, total cell id or 0, width in
twips or 0 for an equal share of what the fixed widths leave); kind "text"
left-aligns, "num" right-aligns. The total row's label goes under the first
text column.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from layout_writer import Strings, head, item, write_layouts  # noqa: E402,F401

LEFT, RIGHT = 1134, 11169
CAPTION_TOP, ROW_TOP, ROW_BOTTOM, SUM_BOTTOM = 113, 581, 893, 1361
NUMBER_WIDTH = 1871

LISTS = {
    102: dict(
        about="Body of block type 002: the balance breakdown, 35 rows of a text,\n"
              "# the opening balance, the year's increase and decrease and the closing\n"
              "# balance, the total row and the button that adds a page.",
        rows=35, label=1090, button=True,
        columns=[("Kontonamn/Beräkning/Hänvisning", "text", 1000, 0, 0),
                 ("Ingående saldo", "num", 1100, 1050, 1560),
                 ("Ökning (+)", "num", 1200, 1060, 1560),
                 ("Minskning (-)", "num", 1300, 1070, 1560),
                 ("Utgående saldo", "num", 1400, 1080, 1560)]),
    165: dict(
        about="Body of block type 002B: the balance breakdown with the opening\n"
              "# and the closing balance only; pages are added by the last-row question.",
        rows=35, label=1090, button=False,
        columns=[("Kontonamn/Beräkning/Hänvisning", "text", 1000, 0, 0),
                 ("Ingående saldo", "num", 1100, 1050, NUMBER_WIDTH),
                 ("Utgående saldo", "num", 1400, 1080, NUMBER_WIDTH)]),
    106: dict(
        about="Body of block type 006: customer invoices with their VAT breakdown,\n"
              "# the import note on the top line, the total row and the page button.",
        rows=35, label=1590, button=True, note=16010,
        columns=[("Kund", "text", 1000, 0, 0),
                 ("Faktura\nnummer", "text", 1100, 0, 950),
                 ("Faktura-\ndatum", "text", 1200, 0, 1050),
                 ("Betalnings-\ndag", "text", 1250, 0, 1050),
                 ("Nettobelopp", "num", 1300, 1600, 1300),
                 ("Momsbelopp", "num", 1400, 1610, 1200),
                 ("Öres-\nutj.", "num", 1450, 1615, 700),
                 ("Bruttobelopp", "num", 1500, 1620, 1300)]),
    107: dict(
        about="Body of block type 007: customer invoices with the gross amount only,\n"
              "# the total row and the page button.",
        rows=35, label=1390, button=True,
        columns=[("Kund", "text", 1000, 0, 0),
                 ("Faktura\nnummer", "text", 1100, 0, 1300),
                 ("Faktura-\ndatum", "text", 1200, 0, 1300),
                 ("Betalnings-\ndag", "text", 1500, 0, 1300),
                 ("Bruttobelopp", "num", 1300, 1400, NUMBER_WIDTH)]),
    131: dict(
        about="Body of block type 019: periodisations, per row a voucher, what it is\n"
              "# for, the period, the counter-account, the total and the part to\n"
              "# periodise; the total row and the page button.",
        rows=35, label=1700, label_at=1100, button=True,
        columns=[("Ver nr", "text", 1000, 0, 900),
                 ("Avser", "text", 1100, 0, 0),
                 ("Period\nfrån", "text", 1200, 0, 1150),
                 ("Period\ntill", "text", 1300, 0, 1150),
                 ("Mot-\nkonto", "text", 1400, 0, 800),
                 ("Total-\nsumma", "num", 1500, 0, 1450),
                 ("Att\nperiodisera", "num", 1600, 1800, 1450)]),
    113: dict(
        about="Body of block type 013: accruals, per row a payment, its period, the\n"
              "# counter-account, the amount paid and the part to accrue; the total\n"
              "# row and the page button.",
        rows=35, label=0, button=True, total_caption="SUMMA",
        columns=[("Ver nr", "text", 1500, 0, 900),
                 ("Namn", "text", 1600, 0, 0),
                 ("Period\nfrån", "text", 1700, 0, 1150),
                 ("Period\ntill", "text", 1800, 0, 1150),
                 ("Mot-\nkonto", "text", 1900, 0, 800),
                 ("Utbetalt\nbelopp", "num", 2000, 0, 1450),
                 ("Att\nperiodisera", "num", 2100, 2200, 1450)]),
    135: dict(
        about="Body of block type 023: the inventory list, 32 rows of an item with its\n"
              "# quantity, unit, acquisition value, fair value and lowest value.",
        rows=32, label=1600, button=True,
        columns=[("Varubeskrivning", "text", 1010, 0, 0),
                 ("Antal", "num", 1110, 0, 1000),
                 ("Enhet", "text", 1210, 0, 700),
                 ("Anskaffn.\nper enhet", "num", 1310, 0, 1300),
                 ("Anskaffn.\ntotalt", "num", 1410, 1610, 1450),
                 ("Verkligt\nvärde", "num", 1510, 1620, 1450),
                 ("Värde enligt\nLVP", "num", 1700, 1630, 1450)]),
    121: dict(
        about="Body of block type 014: the accrued holiday pay employee by employee, 34\n"
              "# rows a page, the total row and the page button.",
        rows=34, label=1800, button=True,
        columns=[("Namn", "text", 1000, 0, 0),
                 ("Månadslön", "num", 1100, 0, 1300),
                 ("Sparade\ndagar", "num", 1200, 0, 1000),
                 ("Intjän. ej\nuttagna dagar", "num", 1300, 0, 1300),
                 ("Semesterlön\n% av lön", "num", 1400, 0, 1150),
                 ("per dag\nBelopp", "num", 1500, 0, 1300),
                 ("Semesterlöne-\nskuld belopp", "num", 1600, 1700, 1500)]),
    185: dict(
        about="Body of block type 013Gml: the old accrual list of accounts and amounts\n"
              "# under \"SUMMA UPPLUPNA LÖNER\".",
        rows=35, label=0, button=False, total_caption="SUMMA UPPLUPNA LÖNER",
        notice="Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.",
        columns=[("Konto nr", "text", 1000, 0, 1000),
                 ("Konto namn", "text", 1100, 0, 0),
                 ("Avser tiden", "text", 1200, 0, 2600),
                 ("Belopp", "num", 1300, 1400, NUMBER_WIDTH)]),
    189: dict(
        about="Body of block type 023Gml: the old inventory list without the lowest value.",
        rows=32, label=0, button=False, total_caption="SUMMA/TRANSPORT",
        notice="Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.",
        columns=[("Varubeskrivning", "text", 1010, 0, 0),
                 ("Antal", "num", 1110, 0, 1100),
                 ("Enhet", "text", 1210, 0, 800),
                 ("Anskaffn.\nper enhet", "num", 1310, 0, 1500),
                 ("Anskaffn.\ntotalt", "num", 1410, 1610, 1600),
                 ("Verkligt\nvärde", "num", 1510, 1620, 1600)]),
    129: dict(
        about="Body of block type 017: the year's purchases of a fixed-asset account, the\n"
              "# import note on the top line, the total row and the page button.",
        rows=35, label=15000, label_at=1100, button=True, note=16010,
        columns=[("Datum", "text", 1000, 0, 1150),
                 ("Beskrivning", "text", 1100, 0, 0),
                 ("Ver nr", "text", 1200, 0, 1000),
                 ("Antal", "num", 1300, 0, 800),
                 ("Såld/utrang.\ndatum", "text", 1400, 0, 1300),
                 ("Anskaffnings-\nvärde", "num", 1500, 1600, 1700)]),
    130: dict(
        about="Body of block type 018: the year's sales and scrappings of a fixed-asset\n"
              "# account under its four accounts, the total row, the gain or loss and the\n"
              "# page button.",
        rows=27, label=15000, label_at=1150, button=True, note=16010,
        head=[[("L", label, 1134, 5200), ("T", cell, 5200, 6200)]
              for label, cell in [("Konto för anskaffningsvärde:", 1000),
                                  ("Konto för ackumulerad avskrivning:", 1010),
                                  ("Konto för vinst vid försäljning:", 1030),
                                  ("Konto för förlust vid försäljning:", 1040)]],
        tail=[[("L", "Vinst vid avyttring av anläggningstillgångar", 1134, 7550), ("N", 1680, 9298, 11169)],
              [("L", "Förlust vid avyttring av anläggningstillgångar", 1134, 7550), ("N", 1690, 9298, 11169)]],
        columns=[("Datum", "text", 1050, 0, 1150),
                 ("Beskrivning", "text", 1150, 0, 0),
                 ("Anskaffn.-\ndatum", "text", 1250, 0, 1150),
                 ("Anskaffn.-\nvärde", "num", 1350, 1650, 1600),
                 ("Ackumulerad\navskrivning", "num", 1450, 1660, 1600),
                 ("Försäljningspris", "num", 1550, 1670, 1600)]),
    184: dict(
        about="Body of block type 012Gml: the old list of doubtful customer receivables,\n"
              "# per invoice the net amount before and after write-down and the receivable\n"
              "# left with VAT; the VAT part and the amount written down below the totals.",
        rows=30, label=0, button=False, total_caption="SUMMA",
        notice="Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.",
        tail=[[("L", "Summa moms osäkra kundfordringar", 1134, 7550), ("N", 1630, 9298, 11169)],
              [("L", "Summa nedskrivet belopp exkl moms", 1134, 7550), ("N", 1640, 9298, 11169)]],
        columns=[("Kund", "text", 1000, 0, 0),
                 ("Faktura\nnummer", "text", 1100, 0, 1100),
                 ("Faktura-\ndatum", "text", 1200, 0, 1150),
                 ("Nettobelopp före\nnedskrivning", "num", 1300, 1600, 1750),
                 ("Nettobelopp efter\nnedskrivning", "num", 1400, 1610, 1750),
                 ("Återst fordran\ninkl moms", "num", 1500, 1620, 1750)]),
}

NOTE_HEIGHT = 340

# Single-page forms: one line a row, each row a list of parts placed left to
# right at fixed columns: ("L", text, x0, x1) a label, ("T", cell, x0, x1) a
# text or account cell, ("N", cell, x0, x1) a number cell (right-aligned),
# ("B", cell, x0, x1) a "Gå till" button (screen only). "#name#" in a label is
# filled in by the program.
LBL, REF0, REF1, BTN0, BTN1, MID0, MID1, AMT0, AMT1 = 1134, 6600, 7500, 7550, 8450, 7550, 9200, 9298, 11169
TAX_ROWS = [
    [("L", "#Taxeringsår#:", LBL, 3000), ("N", 1000, 3000, 4000)],
    [("L", "Skattekostnad enl deklaration/slutskattesedel", LBL, MID0), ("N", 1010, MID0, MID1)],
    [("L", "Avgår: inbetald skatt", LBL, MID0), ("N", 1020, MID0, MID1), ("N", 1030, AMT0, AMT1)],
    [],
    [("L", "#Taxeringsår#:", LBL, 3000), ("N", 1040, 3000, 4000)],
    [("L", "Bokfört resultat före skatt", LBL, MID0), ("N", 1050, AMT0, AMT1)],
    [("L", "Avgår: ej skattepliktiga intäkter", LBL, 5200), ("L", "(bilaga nr ", 5200, REF0),
     ("T", 3107, REF0, REF1), ("B", 1060, BTN0, BTN1), ("N", 2000, AMT0, AMT1)],
    [("T", 3101, 1400, 2300), ("T", 2010, 2400, MID0), ("N", 2020, AMT0, AMT1)],
    [("T", 3102, 1400, 2300), ("T", 2030, 2400, MID0), ("N", 2040, AMT0, AMT1)],
    [("T", 3103, 1400, 2300), ("T", 2060, 2400, MID0), ("N", 2050, AMT0, AMT1)],
    [("L", "Tillkommer ej avdragsgilla kostnader", LBL, 5200), ("L", "(bilaga nr ", 5200, REF0),
     ("T", 3108, REF0, REF1), ("B", 2075, BTN0, BTN1), ("N", 2070, AMT0, AMT1)],
    [("T", 3104, 1400, 2300), ("T", 2080, 2400, MID0), ("N", 2090, AMT0, AMT1)],
    [("T", 3105, 1400, 2300), ("T", 2100, 2400, MID0), ("N", 2110, AMT0, AMT1)],
    [("T", 3106, 1400, 2300), ("T", 2120, 2400, MID0), ("N", 2130, AMT0, AMT1)],
    [("L", "Skattepliktig schablonintäkt på pfond", LBL, 5200), ("L", "(bilaga nr ", 5200, REF0),
     ("T", 3501, REF0, REF1), ("B", 3500, BTN0, BTN1), ("N", 2139, AMT0, AMT1)],
    [("L", "Övr skattemässiga justeringar", LBL, 5200), ("L", "(bilaga nr ", 5200, REF0),
     ("T", 3109, REF0, REF1), ("B", 2076, BTN0, BTN1), ("N", 2140, AMT0, AMT1)],
    [("L", "Outnyttjat underskott från föregående år", LBL, MID0), ("L", "-", 9100, AMT0),
     ("N", 2141, AMT0, AMT1)],
    [("T", 2150, LBL, MID0), ("N", 2160, AMT0, AMT1)],
    [("L", "Skattemässigt resultat", LBL, MID0), ("N", 2170, AMT0, AMT1)],
    [],
    [("L", "Årets skattekostnad", LBL, 4200), ("N", 1510, 4200, 5000), ("L", "%  x", 5000, 5600),
     ("N", 1520, 5600, 7300), ("L", "=", 7300, MID0), ("N", 1530, AMT0, AMT1)],
    [("L", "Avgår: preliminärt inbetalt", LBL, 4200), ("T", 1461, 4200, 5000), ("T", 1462, 5000, MID0),
     ("N", 1463, MID0, MID1)],
    [("N", 1471, 4200, 5400), ("L", "*", 5400, 5600), ("N", 1473, 5600, 7300), ("L", "=", 7300, MID0),
     ("N", 1475, MID0, MID1)],
    [("N", 1481, 4200, 5400), ("L", "*", 5400, 5600), ("N", 1483, 5600, 7300), ("L", "=", 7300, MID0),
     ("N", 1485, MID0, MID1)],
    [("N", 1491, 4200, 5400), ("L", "*", 5400, 5600), ("N", 1493, 5600, 7300), ("L", "=", 7300, MID0),
     ("N", 1495, MID0, MID1), ("L", "-", 9100, AMT0), ("N", 1540, AMT0, AMT1)],
    [("L", "Övrigt", LBL, 2300), ("T", 1550, 2300, MID0), ("L", "+/-", 8600, AMT0), ("N", 1555, AMT0, AMT1)],
    [("L", "Övrigt", LBL, 2300), ("T", 1561, 2300, MID0), ("L", "+/-", 8600, AMT0), ("N", 1565, AMT0, AMT1)],
    [("L", "SUMMA", LBL, 3000), ("L", "(+ skatteskuld/- skattefordran)", 3000, MID0), ("N", 1560, AMT0, AMT1)],
]

HOLIDAY_ROWS = (
    [[("L", "Konto", LBL, 2300), ("L", "Benämning", 2400, MID0), ("L", "Saldo", 10200, AMT1)]]
    + [[("T", 1000 + i, LBL, 2300), ("T", 1100 + i, 2400, MID0), ("N", 1200 + i, AMT0, AMT1)] for i in range(10)]
    + [[("L", label, LBL, 2300), ("T", text, 2400, MID0), ("L", sign, 9100, AMT0), ("N", amount, AMT0, AMT1)]
       for label, text, sign, amount in [("Tillkommer", 1300, "+", 1310), ("", 1320, "+", 1330),
                                         ("Avgår", 1340, "-", 1350), ("", 1360, "-", 1370)]]
    + [[("L", "Summa semestergrundande löner", LBL, MID0), ("N", 1380, AMT0, AMT1)], [],
       [("L", "SEMESTERLÖNESKULD", LBL, MID0)],
       [("N", 1390, LBL, 2200), ("L", "% av lönekostnaden  X", 2250, 4400), ("N", 1395, 4400, 5000),
        ("L", "/ 12 månader  X", 5050, 6600), ("N", 1400, 6600, 8300), ("L", "=", 8350, AMT0),
        ("N", 1410, AMT0, AMT1)]]
    + [[("L", label, LBL, 2300), ("T", text, 2400, MID0), ("L", sign, 9100, AMT0), ("N", amount, AMT0, AMT1)]
       for label, text, sign, amount in [("Tillkommer", 1420, "+", 1430), ("", 1440, "+", 1450),
                                         ("Avgår", 1460, "-", 1470), ("", 1480, "-", 1490)]]
    + [[("L", "SUMMA SEMESTERLÖNESKULD", LBL, MID0), ("L", "=", 9100, AMT0), ("N", 1500, AMT0, AMT1)]])

Q0, Q1, P0, P1 = 6400, 7700, 7750, 9200
PROJECT_ROWS = (
    [[("L", "Projektnr", LBL, 2300), ("T", 1000, 2400, 4400), ("L", "Försäljningspris", 6000, 7700),
      ("N", 1020, AMT0, AMT1)],
     [("L", "Beskrivning", LBL, 2300), ("T", 1010, 2400, 5900), ("L", "Kalkylpris", 6000, 7700),
      ("N", 1030, AMT0, AMT1)], [],
     [("L", "Använt material", LBL, Q0), ("L", "Antal", Q0, Q1), ("L", "A-pris", P0, P1),
      ("L", "Summa", 10300, AMT1)]]
    + [[("T", 1040 + i, LBL, Q0 - 100), ("N", 1050 + i, Q0, Q1), ("N", 1060 + i, P0, P1),
        ("N", 1070 + i, AMT0, AMT1)] for i in range(8)]
    + [[("L", "Summa använt material", LBL, Q0), ("N", 1080, AMT0, AMT1)], [],
       [("L", "Nedlagt arbete", LBL, Q0), ("L", "Timmar", Q0, Q1), ("L", "A-pris", P0, P1),
        ("L", "Summa", 10300, AMT1)]]
    + [[("T", 1090 + i, LBL, Q0 - 100), ("N", 1100 + i, Q0, Q1), ("N", 1110 + i, P0, P1),
        ("N", 1120 + i, AMT0, AMT1)] for i in range(7)]
    + [[("L", "Summa nedlagt arbete", LBL, Q0), ("N", 1130, Q0, Q1), ("N", 1140, P0, P1), ("N", 1150, AMT0, AMT1)],
       [("L", "Summa direkta kostnader", LBL, Q0), ("N", 1155, AMT0, AMT1)], [],
       [("L", "Beräkningsbas", Q0, Q1), ("L", "Pålägg %", P0, P1)],
       [("L", "Materialomkostnader", LBL, Q0), ("N", 1160, Q0, Q1), ("N", 1170, P0, P1), ("N", 1180, AMT0, AMT1)],
       [("L", "Arbetsomkostnader", LBL, Q0), ("N", 1190, Q0, Q1), ("N", 1200, P0, P1), ("N", 1210, AMT0, AMT1)],
       [("L", "Omkostnad per timme", LBL, Q0), ("N", 1220, Q0, Q1), ("N", 1230, P0, P1), ("L", "kr", 9220, AMT0),
        ("N", 1240, AMT0, AMT1)],
       [("L", "Summa indirekta kostnader", LBL, Q0), ("N", 1250, AMT0, AMT1)],
       [("L", "Summa direkta och indirekta kostnader", LBL, Q0), ("N", 1255, AMT0, AMT1)], [],
       [("L", "Fakturerade förskott", LBL, 5000), ("L", "Belopp enl offert", 5000, Q1), ("L", "Datum", P0, P1),
        ("L", "Fakturabelopp", 9600, AMT1)]]
    + [[("T", 1260 + i, LBL, 4900), ("N", 1270 + i, 5000, Q1), ("T", 1280 + i, P0, P1),
        ("N", 1290 + i, AMT0, AMT1)] for i in range(5)]
    + [[("L", "Summa fakturerade förskott", LBL, Q0), ("N", 1300, AMT0, AMT1)]])

def reconciliation_rows(groups, adjusted, difference, verification, ledger_extra=""):
    """A reconciliation form: the ledger and statement balances, each group
    under its label with its sign, the adjusted balance, the difference and
    the verification of the correction. A group is (label, sign, rows,
    number caption); a row is (text or number cell, amount cell)."""
    rows = [[("L", "Saldo enligt huvudboken" + ledger_extra, LBL, MID0), ("L", "+/-", 9100, AMT0),
             ("N", 1000, AMT0, AMT1)],
            [("L", "Saldo enligt kontoutdrag", LBL, MID0), ("L", "+/-", 9100, AMT0), ("N", 1010, AMT0, AMT1)], []]
    for label, sign, items, number in groups:
        rows.append([("L", label, LBL, MID0), ("L", sign, 9100, AMT0)])
        for text, amount in items:
            if number:
                rows.append([("L", number, 1400, 1900), ("N", text, 1900, 3600), ("N", amount, MID0, MID1)])
            else:
                rows.append([("T", text, 1400, MID0 - 100), ("N", amount, MID0, MID1)])
    rows += [[("N", adjusted, AMT0, AMT1)],
             [("L", "Diff +/-", LBL, MID0), ("N", difference, AMT0, AMT1)], [],
             [("L", "Korrigering av differensen har skett", LBL, 7000)],
             [("L", "på verifikation/bokföringsorder nr:", LBL, 7000), ("T", verification, 7100, AMT1)]]
    return rows


def five(*pairs):
    return list(pairs)


BANK_ROWS = reconciliation_rows(
    [("Av banken ej bokförda uttag", "-", five((1020, 1030), (1040, 1050), (1060, 1070), (1071, 1072), (1073, 1074)), ""),
     ("Av banken ej bokförda insättningar", "+",
      five((1080, 1090), (1100, 1110), (1120, 1130), (1121, 1131), (1122, 1132)), ""),
     ("Av kunden ej bokförda uttag", "+", five((1140, 1150), (1160, 1170), (1180, 1190), (1181, 1191), (1182, 1192)), ""),
     ("Av kunden ej bokförda insättningar", "-",
      five((1200, 1210), (1220, 1230), (1240, 1250), (1241, 1251), (1242, 1252)), "")],
    1260, 1270, 1280)
GIRO_ROWS = reconciliation_rows(
    [("Av PlusGirot ej bokförda uttag", "-", [(1020, 1030), (1040, 1050), (1060, 1070)], ""),
     ("Av PlusGirot ej bokförda insättningar", "+", [(1080, 1090), (1100, 1110), (1120, 1130)], ""),
     ("Av kunden ej bokförda uttag", "+", [(1140, 1150), (1160, 1170), (1180, 1190)], ""),
     ("Av kunden ej bokförda insättningar", "-", [(1200, 1210), (1220, 1230), (1240, 1250)], "")],
    1260, 1270, 1280)
CHEQUE_ROWS = reconciliation_rows(
    [("Ej inlösta checkar", "-", [(1020, 1030), (1040, 1050), (1060, 1070)], "Nr"),
     ("Av banken ej bokförda uttag", "-", [(1080, 1090), (1100, 1110), (1120, 1130)], ""),
     ("Av banken ej bokförda insättningar", "+", [(1140, 1150), (1160, 1170), (1180, 1190)], ""),
     ("Av kunden ej bokförda uttag", "+", [(1200, 1210), (1220, 1230), (1240, 1250)], ""),
     ("Av kunden ej bokförda insättningar", "-", [(1260, 1270), (1280, 1290), (1300, 1310)], "")],
    1320, 1330, 1340, " (-beviljad kredit)")

CASH_ROWS = (
    [[("L", "Enligt inventering", LBL, MID0)],
     [("L", "Valör", LBL, 3000), ("L", "Antal", 3000, 4600), ("L", "Belopp", 10300, AMT1)]]
    + [[("L", label, LBL, 3000), ("N", count, 3000, 4600), ("N", amount, AMT0, AMT1)]
       for label, count, amount in [("1000-sedel", 1000, 1010), ("500-sedel", 1020, 1030), ("200-sedel", 1085, 1086),
                                    ("100-sedel", 1040, 1050), ("50-sedel", 1060, 1070), ("20-sedel", 1080, 1090),
                                    ("10-krona", 1100, 1110), ("5-krona", 1120, 1130), ("2-krona", 1075, 1076),
                                    ("1-krona", 1140, 1150)]]
    + [[("L", "Summa", LBL, 3000), ("N", 1180, AMT0, AMT1)], [],
       [("L", "Ej bokförda verifikat, checkar mm", LBL, MID0)],
       [("L", "Text", LBL, 3000), ("L", "Belopp", 10300, AMT1)]]
    + [[("T", 1190 + i, LBL, MID0), ("N", 1200 + i, AMT0, AMT1)] for i in range(6)]
    + [[],
       [("L", "Saldo enligt inventering", LBL, MID0), ("N", 1210, AMT0, AMT1)],
       [("L", "Saldo enligt huvudbok", LBL, MID0), ("N", 1220, AMT0, AMT1)],
       [("L", "Differens +/-", LBL, MID0), ("N", 1230, AMT0, AMT1)], [],
       [("L", "Kassan är inventerad per", LBL, 4400), ("T", 1240, 4400, 6400)],
       [("L", "Därvid fastställes behållningen till", LBL, 4400), ("N", 1250, 4400, 6400), ("L", "Kr", 6450, 7000)],
       [],
       [("L", "Inventerad av", LBL, 2800), ("T", 1260, 2800, 6400), ("L", "Intygas", 6600, 7600),
        ("T", 1270, 7600, AMT1)]])

C1, C2, C3, C4 = 4700, 6100, 7500, 9000
VALUATION_ROWS = (
    [[("L", "LAGERVÄRDERING", LBL, MID0)],
     [("L", "Värderingsgrund", LBL, 2600), ("T", 1000, 2600, AMT1)], [],
     [("L", "Beskrivning", LBL, 3500), ("L", "Underbilaga", 3500, C1), ("L", "Anskaffningsvärde", C1, C3),
      ("L", "Verkligt värde", C3, C4), ("L", "Värde enligt LVP", C4 + 100, AMT1)]]
    + [[("T", 1010 + i, LBL, 3400), ("T", 1110 + i, 3500, C1 - 100), ("N", 1210 + i, C1, C2 + 600),
        ("N", 1310 + i, C3 - 200, C4), ("N", 1350 + i, C4 + 100, AMT1)] for i in range(14)]
    + [[("L", "Delsumma", LBL, 3400), ("N", 1410, C1, C2 + 600), ("N", 1420, C3 - 200, C4),
        ("N", 1425, C4 + 100, AMT1)]]
    + [[("L", label, LBL, 1900), ("T", text, 1900, C1 - 100), ("N", a, C1, C2 + 600), ("N", b, C3 - 200, C4),
        ("N", c, C4 + 100, AMT1)]
       for label, text, a, b, c in [("Tillkommer:", 1430, 1440, 1450, 1452), ("", 1460, 1470, 1480, 1482),
                                    ("Avgår:", 1490, 1500, 1510, 1512), ("", 1520, 1530, 1540, 1542)]]
    + [[("L", "SUMMA", LBL, 3400), ("N", 1550, C1, C2 + 600), ("N", 1560, C3 - 200, C4), ("N", 1562, C4 + 100, AMT1)],
       [],
       [("L", "Huvudregeln", LBL, MID0)],
       [("L", "Lagervärde enligt lägsta värdets princip (LVP)", LBL, MID0), ("N", 10000, AMT0, AMT1)],
       [("L", "Alternativregeln (97 % av anskaffningsvärdet)", LBL, MID0)],
       [("L", "Totalt anskaffningsvärde", LBL, MID0), ("N", 10001, AMT0, AMT1)],
       [("L", "Avgår: Inkurans", LBL, 3000), ("N", 1590, 3000, 3800), ("L", "%", 3850, 4200), ("L", "-", 9100, AMT0),
        ("N", 1600, AMT0, AMT1)],
       [("L", "Lagervärde efter inkuransavdrag", LBL, MID0), ("N", 1610, AMT0, AMT1)], [],
       [("T", 10002, LBL, 1900), ("L", "regeln ger det lägsta värdet på varulagret", 1950, MID0),
        ("N", 10003, AMT0, AMT1)],
       [("L", "SUMMA LAGERVÄRDE", LBL, MID0), ("N", 1620, AMT0, AMT1)]])

ASSET_ROWS = [
    [("L", "Konto för anskaffningsvärde:", LBL, 4600), ("T", 1000, 4600, 5600)],
    [("L", "Konto för ackumulerad avskrivning:", LBL, 4600), ("T", 1005, 4600, 5600)],
    [("L", "Resultatkonto planenl. avskr.", LBL, 4600), ("T", 1015, 4600, 5600)], [],
    [("L", "Ackumulerade anskaffningsvärden vid räkenskapsårets början", LBL, MID0), ("N", 1025, AMT0, AMT1)],
    [("L", "Tillkommer:", LBL, 2300), ("L", "Årets inköp", 2300, MID0), ("L", "+", 9100, AMT0),
     ("N", 1030, AMT0, AMT1)],
    [("L", "Avgår:", LBL, 2300), ("L", "Ack. anskaffningsvärden årets försäljning", 2300, MID0 - 100),
     ("N", 1035, MID0, MID1)],
    [("L", "Ack. anskaffningsvärden årets utrangering", 2300, MID0 - 100), ("N", 1040, MID0, MID1),
     ("L", "-", 9100, AMT0), ("N", 1045, AMT0, AMT1)],
    [("L", "Ackumulerade anskaffningsvärden vid räkenskapsårets slut", LBL, MID0), ("N", 1050, AMT0, AMT1)], [],
    [("L", "Ackumulerade avskrivningar vid räkenskapsårets början", LBL, MID0), ("N", 1060, MID0, MID1)],
    [("L", "Avgår:", LBL, 2300), ("L", "Ack. avskrivningar årets försäljning", 2300, MID0 - 100),
     ("N", 1070, MID0, MID1)],
    [("L", "Ack. avskrivningar årets utrangering", 2300, MID0 - 100), ("N", 1080, MID0, MID1),
     ("L", "-", 9100, AMT0), ("N", 1090, AMT0, AMT1)],
    [("L", "Årets avskrivning enligt plan", LBL, MID0 - 100), ("L", "+", 7350, MID0), ("N", 1100, MID0, MID1),
     ("L", "-", 9100, AMT0), ("N", 1110, AMT0, AMT1)], [],
    [("L", "PLANENLIGT REDOVISAT VÄRDE", LBL, MID0), ("N", 1120, AMT0, AMT1)],
]

OLD_HOLIDAY_ROWS = (
    [[("L", "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.", LBL, AMT1)],
     [("L", "SEMESTERGRUNDANDE LÖNER", LBL, MID0)]]
    + [[(k, w, x0, x1) if w != "Saldo" else (k, "Belopp", x0, x1) for k, w, x0, x1 in HOLIDAY_ROWS[0]]]
    + HOLIDAY_ROWS[1:18]
    + [[("N", 1390, LBL, 2200), ("L", "% av lönekostnaden  X", 2250, 4400), ("N", 1400, 6600, 8300),
        ("L", "=", 8350, AMT0), ("N", 1410, AMT0, AMT1)]]
    + HOLIDAY_ROWS[19:])

OLD_VALUATION_ROWS = (
    [[("L", "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.", LBL, AMT1)],
     [("L", "LAGERVÄRDERING", LBL, MID0)],
     [("L", "Värderingsgrund", LBL, 2600), ("T", 1000, 2600, AMT1)], [],
     [("L", "Beskrivning", LBL, 4500), ("L", "Underbilaga", 4500, 6000), ("L", "Anskaffningsvärde", 6000, 8500),
      ("L", "Verkligt värde", 9300, AMT1)]]
    + [[("T", 1010 + i, LBL, 4400), ("T", 1110 + i, 4500, 5900), ("N", 1210 + i, 6000, 8500),
        ("N", 1310 + i, AMT0, AMT1)] for i in range(14)]
    + [[("L", "Summa på underbilagor", LBL, 5900), ("N", 1410, 6000, 8500), ("N", 1420, AMT0, AMT1)]]
    + [[("L", label, LBL, 1900), ("T", text, 1900, 5900), ("N", a, 6000, 8500), ("N", b, AMT0, AMT1)]
       for label, text, a, b in [("Tillkommer:", 1430, 1440, 1450), ("", 1460, 1470, 1480),
                                 ("Avgår:", 1490, 1500, 1510), ("", 1520, 1530, 1540)]]
    + [[("L", "TOTALT", LBL, 5900), ("N", 1550, 6000, 8500), ("N", 1560, AMT0, AMT1)], [],
       [("L", "Huvudregeln (Lägsta värdets princip)", LBL, MID0)],
       [("L", "Totalt anskaffningsvärde", LBL, MID0), ("N", 1580, AMT0, AMT1)],
       [("L", "Totalt verkligt värde", LBL, MID0), ("N", 1570, AMT0, AMT1)],
       [("L", "Lagervärde enligt LVP", LBL, MID0), ("N", 10000, AMT0, AMT1)],
       [("L", "Totalt anskaffningsvärde", LBL, MID0), ("N", 10001, AMT0, AMT1)],
       [("L", "Avgår: Inkurans", LBL, 3000), ("N", 1590, 3000, 3800), ("L", "%", 3850, 4200), ("L", "-", 9100, AMT0),
        ("N", 1600, AMT0, AMT1)],
       [("L", "Lagervärde efter inkuransavdrag", LBL, MID0), ("N", 1610, AMT0, AMT1)], [],
       [("T", 10002, LBL, 1900), ("L", "regeln ger det lägsta värdet på varulagret", 1950, MID0),
        ("N", 10003, AMT0, AMT1)],
       [("L", "SUMMA LAGERVÄRDE", LBL, MID0), ("N", 1620, AMT0, AMT1)]])

OLD_TAX_ROWS = (
    [[("L", "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.", LBL, AMT1)],
     [("N", 1000, LBL, 2000), ("L", "års taxering", 2100, 4000)],
     [("L", "Skattekostnad enl deklaration/slutskattesedel", LBL, MID0), ("N", 1010, MID0, MID1)],
     [("L", "Avgår: inbetald skatt", LBL, MID0), ("N", 1020, MID0, MID1), ("N", 1030, AMT0, AMT1)], [],
     [("N", 1040, LBL, 2000), ("L", "års taxering", 2100, 4000)],
     [("L", "Årets vinst före skatt", LBL, MID0), ("N", 1050, AMT0, AMT1)],
     [("L", "Tillkommer ej avdragsgilla kostnader", LBL, MID0)],
     [("L", "Konto nr", 1400, 2300), ("L", "Konto namn", 2400, MID0)]]
    + [[("T", 1060 + i, 1400, 2300), ("T", 1160 + i, 2400, MID0 - 100), ("N", 1260 + i, MID0, MID1)]
       for i in range(9)]
    + [[("L", "+", 9100, AMT0), ("N", 1360, AMT0, AMT1)],
       [("L", "Avgår ej skattepliktiga intäkter", LBL, MID0)]]
    + [[("T", a, 1400, 2300), ("T", n, 2400, MID0 - 100), ("N", v, MID0, MID1)]
       for a, n, v in [(1370, 1380, 1390), (1400, 1410, 1420), (1430, 1440, 1450), (1460, 1470, 1480)]]
    + [[("L", "-", 9100, AMT0), ("N", 1490, AMT0, AMT1)],
       [("L", "Förlustavdrag från föregående års taxering", LBL, MID0), ("L", "-", 9100, AMT0),
        ("N", 1500, AMT0, AMT1)], [],
       [("L", "Årets skattekostnad", LBL, 4200), ("N", 1510, 4200, 5000), ("L", "%  x", 5000, 5600),
        ("N", 1520, 5600, 7300), ("L", "=", 7300, MID0), ("N", 1530, AMT0, AMT1)],
       [("L", "Avgår: preliminärt inbetalt", LBL, 4200), ("T", 1461, 4200, 5000), ("T", 1462, 5000, MID0),
        ("N", 1463, MID0, MID1)],
       [("N", 1471, 4200, 5400), ("L", "*", 5400, 5600), ("N", 1473, 5600, 7300), ("L", "=", 7300, MID0),
        ("N", 1475, MID0, MID1)],
       [("N", 1481, 4200, 5400), ("L", "*", 5400, 5600), ("N", 1483, 5600, 7300), ("L", "=", 7300, MID0),
        ("N", 1485, MID0, MID1)],
       [("N", 1491, 4200, 5400), ("L", "*", 5400, 5600), ("N", 1493, 5600, 7300), ("L", "=", 7300, MID0),
        ("N", 1495, MID0, MID1), ("L", "-", 9100, AMT0), ("N", 1540, AMT0, AMT1)],
       [("L", "SUMMA", LBL, 3000), ("L", "(+ skatteskuld/- skattefordran)", 3000, MID0), ("N", 1560, AMT0, AMT1)]])

FORMS = {
    186: dict(about="Body of block type 015Gml: the old form of the tax cost appendix.", rows=OLD_TAX_ROWS),
    190: dict(about="Body of block type 024GML: the old stock valuation.", rows=OLD_VALUATION_ROWS),
    187: dict(about="Body of block type 008Gml: the old form of the holiday-pay liability.",
              rows=OLD_HOLIDAY_ROWS),
    128: dict(about="Body of block type 016: a fixed-asset account through the year.", rows=ASSET_ROWS),
    136: dict(about="Body of block type 024: the stock valuation by the main and the alternative rule.",
              rows=VALUATION_ROWS),
    110: dict(about="Body of block type 010: the cash count.", rows=CASH_ROWS),
    114: dict(about="Body of block type 048: reconciliation of a PlusGiro account.", rows=GIRO_ROWS),
    115: dict(about="Body of block type 047: reconciliation of a cheque account with credit.", rows=CHEQUE_ROWS),
    116: dict(about="Body of block type 046: reconciliation of a bank account.", rows=BANK_ROWS),
    109: dict(about="Body of block type 009: the cost of one project.", rows=PROJECT_ROWS),
    108: dict(about="Body of block type 008: the holiday-pay liability from the salary base.",
              rows=HOLIDAY_ROWS),
    127: dict(about="Body of block type 015: the year's income tax from the booked result to\n"
                    "# the tax debt or claim.", rows=TAX_ROWS),
}


# The supplier-debt and accrued-interest lists.
LISTS.update({
    139: dict(
        about="Body of block type 031: supplier invoices with their VAT breakdown,\n"
              "# the import note on the top line, the total row and the page button.",
        rows=35, label=1490, button=True, note=16010,
        columns=[("Leverantör", "text", 1000, 0, 0),
                 ("Fakturanummer/\nlöpnummer", "text", 1100, 0, 1150),
                 ("Faktura-\ndatum", "text", 1800, 0, 1050),
                 ("Betalnings-\ndag", "text", 1600, 0, 1050),
                 ("Nettobelopp", "num", 1200, 1500, 1300),
                 ("Momsbelopp", "num", 1300, 1510, 1200),
                 ("Öres-\nutj.", "num", 1700, 1530, 700),
                 ("Bruttobelopp", "num", 1400, 1520, 1300)]),
    140: dict(
        about="Body of block type 032: supplier invoices with the gross amount only,\n"
              "# the total row and the page button.",
        rows=35, label=1280, button=True,
        columns=[("Leverantör", "text", 1000, 0, 0),
                 ("Fakturadatum/\nnummer", "text", 1100, 0, 1800),
                 ("Betalnings-\ndag", "text", 1400, 0, 1300),
                 ("Bruttobelopp", "num", 1200, 1300, NUMBER_WIDTH)]),
    142: dict(
        about="Body of block type 034: accrued loan interest, per row the lender, the\n"
              "# loan, the date interest runs from, the rate, the debt and the interest;\n"
              "# the total row and the page button.",
        rows=35, label=1610, button=True,
        columns=[("Bank/kreditinstitut", "text", 1000, 0, 0),
                 ("Lån nr", "text", 1100, 0, 1300),
                 ("Upplupen\nränta fr.o.m.", "text", 1200, 0, 1300),
                 ("Ränte-\nsats", "num", 1300, 0, 900),
                 ("Skuldbelopp", "num", 1400, 0, 1600),
                 ("Belopp", "num", 1500, 1600, 1400)]),
})


# The accrued social fees: the month line (group 142, hidden under K2 with a
# calendar year), corrections, contributions on salary debts, AFA fees and
# the TGL premium.
SF_ACC, SF_NAME, SF_AMT, SF_X, SF_RATE, SF_PCT = (LBL, 2000), (2100, 4500), (4550, 6000), (6050, 6250), \
    (6300, 7000), (7050, 7350)


def fee_rows(account, name, amount, times, rate, percent, fee, count):
    return [[("T", account + i, *SF_ACC), ("T", name + i, *SF_NAME), ("N", amount + i, *SF_AMT),
             ("T", times + i, *SF_X), ("N", rate + i, *SF_RATE), ("T", percent + i, *SF_PCT),
             ("N", fee + i, MID0, MID1)] for i in range(count)]


SOCIAL_FEE_ROWS = (
    [[("L", "Redovisning för", LBL, 2600, 142), ("T", 1000, 2600, 3800, 142), ("L", "månad", 3850, 4600, 142),
      ("L", "belopp enligt skattedeklaration", 4600, MID0, 142), ("N", 1010, AMT0, AMT1, 142)],
     [("L", "Rättelser och restförda avgifter", LBL, MID0)],
     [("T", 1011, 1400, MID0), ("N", 1012, AMT0, AMT1)],
     [("T", 1013, 1400, MID0), ("N", 1014, AMT0, AMT1)], [],
     [("L", "Arbetsgivaravgifter på löneskulder tex semesterlöneskulder", LBL, AMT1)],
     [("L", "Konto", *SF_ACC), ("L", "Benämning", *SF_NAME), ("L", "Belopp", *SF_AMT), ("L", "Belopp", MID0, MID1)]]
    + fee_rows(1020, 1030, 1040, 2000, 1050, 2100, 1060, 6)
    + [[("L", "Summa upplupna sociala avgifter  ", LBL, MID0 - 100), ("N", 1070, MID0, MID1),
        ("N", 1080, AMT0, AMT1)], [],
       [("L", "AFA-AVGIFTER  ", LBL, AMT1)],
       [("L", "Konto nr  ", *SF_ACC), ("L", "Benämning", *SF_NAME), ("L", "Belopp", *SF_AMT),
        ("L", "Belopp", MID0, MID1)]]
    + fee_rows(1120, 1140, 1160, 2200, 1180, 2300, 1200, 10)
    + [[("L", "Summa AFA-avgifter", LBL, MID0 - 100), ("N", 1559, MID0, MID1)],
       [("L", "Avgår: preliminärt inbetalt", LBL, MID0 - 100), ("N", 1560, MID0, MID1)],
       [("L", "Summa AFA-avgifter skuld/fordran", LBL, MID0 - 100), ("N", 1490, MID0, MID1),
        ("N", 1491, AMT0, AMT1)],
       [("N", 1240, AMT0, AMT1)], [],
       [("L", "TGL-premie", LBL, 2600), ("N", 1530, 2600, 4000), ("L", "x", 4050, 4300),
        ("L", "antal anställda", 4300, 5800), ("N", 1540, 5800, 6800), ("N", 1230, AMT0, AMT1)], [],
       [("L", "SUMMA UPPLUPNA SOCIALA AVGIFTER", LBL, MID0), ("N", 1580, AMT0, AMT1)]])

FORMS.update({
    141: dict(about="Body of block type 033: the accrued social fees.", rows=SOCIAL_FEE_ROWS),
})


# The breakdown of equity: share capital with shares and quota value, six
# groups of account rows with their sums, the three totals and the button
# that fills the accounts from the base-account mapping.
EQ_ACC, EQ_NAME, EQ_SHARES, EQ_QUOTA = (LBL, 2100), (2200, 5400), (5500, 6900), (7000, 8500)


def equity_group(heading, rows, total, label):
    out = [[("L", "Konto nr", *EQ_ACC), ("L", heading, *EQ_NAME), ("L", "Belopp", 10300, AMT1)]]
    out += [[("T", a, *EQ_ACC), ("T", n, *EQ_NAME), ("N", b, AMT0, AMT1)] for a, n, b in rows]
    out += [[("L", label, LBL, MID0), ("N", total, AMT0, AMT1)], []]
    return out


EQUITY_ROWS = (
    [[("C", (990, "Hämta konton"), LBL, 3200)], [],
     [("L", "BUNDET EGET KAPITAL", LBL, MID0)],
     [("L", "Konto nr", *EQ_ACC), ("L", "Aktiekapital", *EQ_NAME), ("L", "Antal aktier", *EQ_SHARES),
      ("L", "Kvotvärde", *EQ_QUOTA), ("L", "Belopp", 10300, AMT1)]]
    + [[("T", a, *EQ_ACC), ("T", a + 10, *EQ_NAME), ("N", a + 20, *EQ_SHARES), ("N", a + 30, *EQ_QUOTA),
        ("N", a + 40, AMT0, AMT1)] for a in (1000, 1050, 1100)]
    + [[("L", "Summa aktiekapital", LBL, EQ_NAME[1]), ("N", 1150, *EQ_SHARES), ("N", 1160, *EQ_QUOTA),
        ("N", 1170, AMT0, AMT1)], []]
    + equity_group("Reservfond", [(1180, 1190, 1200), (1210, 1220, 1230), (1240, 1250, 1260)], 1270,
                   "Summa reservfond")
    + equity_group("Uppskrivningsfond", [(1280, 1290, 1300), (1310, 1320, 1330), (1340, 1350, 1360)], 1370,
                   "Summa uppskrivningsfond")
    + equity_group("Övrigt bundet eget kapital", [(1380, 1390, 1400), (1410, 1420, 1430), (1440, 1450, 1460)],
                   1470, "Summa övrigt bundet eget kapital")
    + [[("L", "Summa bundet eget kapital", LBL, MID0), ("N", 1720, AMT0, AMT1)], [],
       [("L", "FRITT EGET KAPITAL", LBL, MID0)]]
    + equity_group("Dispositionsfond eller annan fri fond",
                   [(1480, 1490, 1500), (1510, 1520, 1530), (1540, 1550, 1560)], 1570,
                   "Summa dispositionsfond eller annan fri fond")
    + equity_group("Balanserad vinst / ansamlad förlust",
                   [(1580, 1590, 1600), (1610, 1620, 1630), (1615, 1625, 1635)], 1640,
                   "Summa blanserad vinst  / ansamlad förlust")
    + equity_group("Årets vinst / förlust", [(1650, 1660, 1670), (1680, 1690, 1700)], 1710,
                   "Summa årets vinst / förlust")
    + [[("L", "Summa fritt eget kapital", LBL, MID0), ("N", 1730, AMT0, AMT1)], [],
       [("L", "Summa eget kapital", LBL, MID0), ("N", 1740, AMT0, AMT1)]])

FORMS.update({
    143: dict(about="Body of block type 035: the breakdown of equity.", rows=EQUITY_ROWS, pitch=250),
})


# Work in progress: its two accounts above the list of projects.
LEAD_PITCH = 340
LISTS.update({
    146: dict(
        about="Body of block type 038: work in progress per project, the accounts of\n"
              "# the work and the advances above it and the SUMMA row.",
        rows=33, label=0, button=False, total_caption="SUMMA",
        lead=[[("L", "Konto för pågående arbete:", LBL, 4000), ("T", 1000, 4000, 5000)],
              [("L", "Konto för förskott:", LBL, 4000), ("T", 1010, 4000, 5000)]],
        columns=[("Projektnr/benämning", "text", 1020, 0, 0),
                 ("Använt\nmaterial", "num", 1120, 1620, 1400),
                 ("Nedlagt\narbete", "num", 1220, 1630, 1400),
                 ("Indirekta\nkostnader", "num", 1320, 1640, 1400),
                 ("Summa\n  pågående  arb.", "num", 1420, 1650, 1500),
                 ("Fakturerade\nförskott", "num", 1520, 1660, 1400)]),
})


# The changes in equity: five (051) or six (053) amount columns right of the
# row labels, each row one line.
EQC = [(4300, 5650), (5700, 7050), (7100, 8450), (8500, 9800), (9850, AMT1)]


def columns_row(label, cells, spans, kind="N"):
    row = [("L", label, LBL, spans[0][0] - 50)] if label else []
    return row + [(kind, cell, x0, x1) for cell, (x0, x1) in zip(cells, spans) if cell]


COMPANY_EQUITY_ROWS = (
    [[("L", w, x0, x1) for w, (x0, x1) in zip(["Aktiekapital", "Överkursfond", "Uppskrivnings-", "Reservfond",
                                                "Balanserad"], EQC)],
     [("L", w, x0, x1) for w, (x0, x1) in zip(["", "", "fond", "", "vinst/förlust"], EQC) if w],
     columns_row("Konto:", [1000, 1010, 1020, 1030, 1040], EQC, "T"),
     columns_row("Vid årets början", [1050, 1060, 1070, 1080, 1090], EQC),
     columns_row("Nedsättning av aktiekapital", [1100], EQC),
     # Received contributions are unrestricted equity: the retained-earnings column.
     columns_row("Aktieägartillskott, erhållna", [0, 0, 0, 0, 1110], EQC),
     [("L", "Nyemission till", LBL, 2500), ("N", 1120, 2500, 3300), ("L", "% av pari", 3350, 4250),
      ("N", 1130, *EQC[0]), ("N", 1140, *EQC[1])],
     columns_row("Fondemission", [1150, 1160, 1170, 1180, 1190], EQC),
     columns_row("Uppskrivningsfond, avsättning", [0, 0, 1200, 0, 1210], EQC),
     columns_row("Uppskrivningsfond, upplösning", [0, 0, 1220, 0, 1230], EQC),
     columns_row("Avsättning till reservfond", [0, 0, 0, 1240, 1250], EQC),
     columns_row("Utdelning", [0, 0, 0, 0, 1260], EQC),
     columns_row("Återbetalning av aktieägartillskott", [0, 0, 0, 0, 1270], EQC),
     columns_row("Förlusttäckning från fonder", [0, 1280, 1290, 1300, 1310], EQC),
     columns_row("Årets resultat", [0, 0, 0, 0, 1320], EQC),
     columns_row("Vid årets slut", [1330, 1340, 1350, 1360, 1370], EQC), [],
     [("L", "Sammanställning av Eget Kapital", LBL, MID0)],
     [("L", "Konto nr", 5000, 6300), ("L", "Saldo", 7000, 8400), ("L", "Saldo föregående år", 8800, AMT1)],
     [("L", "Bundet eget kapital", LBL, MID0)]]
    + [[("L", label, 1400, 5000), ("T", a, 5000, 6300), ("N", a + 10, 6500, 8400), ("N", a + 20, 8800, AMT1)]
       for label, a in [("Aktiekapital", 1380), ("Överkursfond", 1410), ("Uppskrivningsfond", 1440),
                        ("Reservfond", 1470)]]
    + [[("L", "Totalt bundet eget kapital", 1400, 6300), ("N", 1510, 6500, 8400), ("N", 1520, 8800, AMT1)],
       [("L", "Fritt eget kapital", LBL, MID0)]]
    + [[("L", label, 1400, 5000), ("T", a, 5000, 6300), ("N", a + 10, 6500, 8400), ("N", a + 20, 8800, AMT1)]
       for label, a in [("Balanserad vinst eller förlust", 1530), ("Erhållna/lämnade koncernbidrag", 1560),
                        ("Erhållna aktieägartillskott", 1590), ("Vinst eller förlust från föregående år", 1620),
                        ("Årets resultat", 1650)]]
    + [[("L", "Totalt fritt eget kapital", 1400, 6300), ("N", 1690, 6500, 8400), ("N", 1700, 8800, AMT1)],
       [("L", "Totalt eget kapital", LBL, 6300), ("N", 1720, 6500, 8400), ("N", 1730, 8800, AMT1)]])

EQA = [(3300, 4550), (4600, 5850), (5900, 7150), (7200, 8450), (8500, 9750), (9800, AMT1)]
ASSOCIATION_EQUITY_ROWS = (
    [[("L", w, x0, x1) for w, (x0, x1) in zip(["Inbetalda", "Reservfond", "Övr bundna", "Balanserat", "Årets",
                                                "Totalt"], EQA)],
     [("L", w, x0, x1) for w, (x0, x1) in zip(["insatser", "", "reserver", "resultat", "resultat", ""], EQA) if w],
     columns_row("Konto:", [1000, 1010, 1020, 1030, 1040], EQA, "T"),
     columns_row("Vid årets början", [1060, 1070, 1080, 1090, 1100, 1110], EQA),
     columns_row("Förändring av insatskapital", [1120, 1125, 1130, 1140, 1145, 1150], EQA),
     columns_row("Disposition av fg års resultat", [1160, 1170, 1180, 1190, 1195, 1200], EQA),
     columns_row("Utdelning", [1210, 1215, 1220, 1230, 1235, 1240], EQA),
     columns_row("Årets resultat", [1250, 1255, 1260, 1265, 1270, 1280], EQA),
     columns_row("Belopp vid årets utgång", [1290, 1300, 1310, 1320, 1330, 1340], EQA), [],
     [("L", "Specifikation delägare:", LBL, MID0)],
     [("L", "Namn", LBL, 5000), ("L", "Inbetald insats", 6000, 8000), ("L", "Del av rörelsen i %", 8500, AMT1)]]
    + [[("T", 1350 + r, LBL, 5800), ("N", 1380 + r, 6000, 8000), ("N", 1400 + r, 8500, AMT1)] for r in range(10)]
    + [[("L", "Totalt", LBL, 5800), ("N", 1650, 6000, 8000), ("N", 1660, 8500, AMT1)]])

FORMS.update({
    167: dict(about="Body of block type 051: changes in equity of a limited company.", rows=COMPANY_EQUITY_ROWS,
              pitch=290),
    169: dict(about="Body of block type 053: changes in equity of an economic association.",
              rows=ASSOCIATION_EQUITY_ROWS),
})


# The partners' capital accounts.
LISTS.update({
    168: dict(
        about="Body of block type 052: the partners' capital accounts, 20 rows, the\n"
              "# SUMMA row and the button that proposes the amounts from the ledger.",
        rows=20, label=0, button=False, total_caption="SUMMA", command=(990, "Föreslå"),
        columns=[("Namn", "text", 1000, 0, 0),
                 ("Ingående\nsaldo", "num", 1100, 1600, 1500),
                 ("Insättningar/\nUttag", "num", 1200, 1610, 1500),
                 ("Egenavgifter/\nAvsättning", "num", 1300, 1620, 1500),
                 ("Redovisat\nresultat", "num", 1400, 1630, 1500),
                 ("Utgående\nsaldo", "num", 1500, 1640, 1500)]),
})


def place(columns):
    fixed = sum(c[4] for c in columns)
    free = [c for c in columns if c[4] == 0]
    share = (RIGHT - LEFT - fixed) // max(len(free), 1)
    x, spans = LEFT, []
    for i, c in enumerate(columns):
        width = c[4] or share
        right = RIGHT if i == len(columns) - 1 else x + width
        spans.append((x, right))
        x = right
    return spans


def build(number, table):
    strings = Strings()
    columns = table["columns"]
    spans = place(columns)
    items = []
    dy = NOTE_HEIGHT if table.get("note") or table.get("notice") else 0
    for k, row in enumerate(table.get("lead", [])):
        # Lines above the table (label and text cells as in the forms).
        top = 113 + k * LEAD_PITCH
        for kind, what, x0, x1 in row:
            if kind == "L":
                items.append(item(x0, top, x1, top + LEAD_PITCH - 40, 1, 1, 18, 0, 0x8000, 0x0181,
                                  strings.add(what)))
            else:
                items.append(item(x0, top, x1, top + LEAD_PITCH - 40, 1, 2, 18, what, 0x8200, 0x0181))
        dy = (k + 1) * LEAD_PITCH + 113
    if table.get("note"):
        # The import note on the top line, bold, across the page.
        items.append(item(LEFT, 113, RIGHT, 113 + NOTE_HEIGHT - 60, 1, 4, 19, table["note"], 0x4000, 0x0181))
    if table.get("notice"):
        items.append(item(LEFT, 113, RIGHT, 113 + NOTE_HEIGHT - 60, 1, 1, 19, 0, 0x8000, 0x0181,
                          strings.add(table["notice"])))

    if table.get("head"):
        # Form rows above the list (accounts of the whole list).
        dy = form_rows(strings, items, table["head"], 113 + dy) - 113 + 156

    # Two-line captions get a higher caption row.
    tall = 240 if any("\n" in c[0] for c in columns) else 0

    def at(top):
        return top + dy + (tall if top > CAPTION_TOP else 0)

    for (caption, kind, _, _, _), (x0, x1) in zip(columns, spans):
        if "\n" in caption:
            # One line a text item, in the upper and lower half of the box.
            top, bottom = at(CAPTION_TOP), at(ROW_TOP)
            middle = (top + bottom) // 2
            items.append(item(x0, top, x1, bottom, 0, frame=0x0249))
            first, second = caption.split("\n", 1)
            items.append(item(x0, top, x1, middle, 1, 1, 18, 0, 0x8000, 0x0182, strings.add(first)))
            items.append(item(x0, middle, x1, bottom, 1, 1, 18, 0, 0x8000, 0x0182, strings.add(second)))
        elif caption:
            items.append(item(x0, at(CAPTION_TOP), x1, at(ROW_TOP), 1, 1, 18, 0, 0x8249, 0x0182, strings.add(caption)))
        else:
            items.append(item(x0, at(CAPTION_TOP), x1, at(ROW_TOP), 0, frame=0x0249))
    for x0, x1 in spans:
        items.append(item(x0, at(ROW_TOP), x1, at(ROW_BOTTOM), 0, frame=0x0041))
    items.append(item(0, at(ROW_TOP), 11906, at(ROW_BOTTOM), 7, text=strings.add(str(table["rows"]))))
    for x0, x1 in spans:
        items.append(item(x0, at(ROW_TOP), x1, at(ROW_BOTTOM), 0, frame=0x0641))
    for (_, kind, base, _, _), (x0, x1) in zip(columns, spans):
        items.append(item(x0 - 15, at(ROW_TOP), x1, at(ROW_BOTTOM), 1, 2, 18, base, 0x8000,
                          0x0181 if kind == "text" else 0x0184))
    items.append(item(0, at(ROW_BOTTOM), 11906, at(ROW_BOTTOM), 8))
    for x0, x1 in spans:
        items.append(item(x0, at(ROW_BOTTOM), x1, at(SUM_BOTTOM), 0, frame=0x0249))
    labelled = False
    if table.get("total_caption"):
        # A fixed caption of the total row in place of a label cell.
        x0, x1 = spans[0]
        items.append(item(x0, at(ROW_BOTTOM), x1, at(SUM_BOTTOM), 1, 1, 19, 0, 0x8000, 0x0181,
                          strings.add(table["total_caption"])))
        labelled = True
    for (_, kind, base, total, _), (x0, x1) in zip(columns, spans):
        if kind == "text" and not labelled and table.get("label") and table.get("label_at", base) == base:
            items.append(item(x0, at(ROW_BOTTOM), x1, at(SUM_BOTTOM), 1, 4, 19, table["label"], 0x8000, 0x0181))
            labelled = True
        elif total:
            # A figure is drawn at the top or at the bottom of its cell, never
            # in the middle: the totals and the caption stand on the row's
            # base line, as the figures of the rows above do.
            items.append(item(x0, at(ROW_BOTTOM), x1, at(SUM_BOTTOM), 1, 4, 18, total, 0x8000, 0x0184))
    if table.get("button"):
        items.append(item(9840, at(1605), 11175, at(2010), 2, 8, 18, 300, 0, 0x0082, strings.add("Lägg till sida")))
    if table.get("command"):
        # A command of the block under the table: (cell, caption).
        cell, caption = table["command"]
        items.append(item(9840, at(1605), 11175, at(2010), 2, 8, 18, cell, 0, 0x0082, strings.add(caption)))
    if table.get("tail"):
        # Form rows below the total row and the button.
        form_rows(strings, items, table["tail"], at(2166))
    start = head(table["about"], "Written by tools/gen_list_layouts.py from its table; edit the table.",
                 number)
    return "\n".join(start + strings.lines + items) + "\n"


def form_rows(strings, items, rows, top, pitch=312):
    """Places form rows (see FORMS) from `top` down; answers the top of the
    line after the last."""
    for row in rows:
        bottom = top + pitch
        for part in row:
            # A fifth field puts the part in a layout group the block shows or hides.
            kind, what, x0, x1 = part[:4]
            group = part[4] if len(part) > 4 else 0
            if kind == "L" and not what:
                continue
            if kind == "L":
                items.append(item(x0, top, x1, bottom, 1, 1, 18, 0, 0x8000, 0x0181, strings.add(what), section=group))
            elif kind == "C":
                # A command button with its own caption: what is (cell, caption).
                cell, caption = what
                items.append(item(x0, top + 20, x1, bottom - 20, 2, 8, 18, cell, 0, 0x0082, strings.add(caption),
                                  section=group))
            elif kind == "B":
                items.append(item(x0, top + 20, x1, bottom - 20, 2, 8, 18, what, 0, 0x0082, strings.add("Gå till"),
                                  section=group))
            else:
                items.append(item(x0, top, x1, bottom, 1, 2, 18, what, 0x8200, 0x0181 if kind == "T" else 0x0184,
                                  section=group))
        top = bottom + (0 if row else -pitch // 2)
    return top


def build_form(number, table):
    strings = Strings()
    items = []
    # The line pitch: a long form takes narrower lines to stay on one page.
    form_rows(strings, items, table["rows"], 200, table.get("pitch", 312))
    start = head(table["about"], "Written by tools/gen_list_layouts.py from its table; edit the table.",
                 number)
    return "\n".join(start + strings.lines + items) + "\n"


def main():
    outputs = {n: build(n, table) for n, table in LISTS.items()}
    outputs.update({n: build_form(n, table) for n, table in FORMS.items()})
    write_layouts(outputs, stale_message="not the layouts the table gives")


if __name__ == "__main__":
    main()
