#!/usr/bin/env python3
"""Writes the page bodies of the pension payroll-tax appendices as layout text files.

    tools/gen_payroll_tax_layouts.py [--check] [LAYOUT_DIR]

Each entry of PAGES is one layout: a list of lines, each line a list of
parts placed left to right: ("L", text, x0, x1) a label, ("H", text, x0, x1)
a bold heading, ("C", text, x0, x1) a note in the small font, ("T", cell, x0, x1) a text, date or account cell, ("N",
cell, x0, x1) a number cell (right-aligned), ("S", cell, x0, x1) a check
box, ("B", cell, x0, x1, caption) a button; a sixth element ("g", n) puts
the part in display group n, which the block shows and hides. An empty line
is a half-height gap. The output is resources/layouts/<number>.txt in the
text form of tools/gen_layouts.py; --check writes nothing and fails when a
file differs from what the tables give.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from layout_writer import Strings, head, item, write_layouts  # noqa: E402
from gen_fee_layouts import page_header  # noqa: E402

LBL = 1134
RIGHT = 11169
SIGN = (8350, 8750)
AMOUNT = (9298, RIGHT)
D0, D1, K0, K1 = 6000, 7000, 7100, 8100
WAGE, RATE, PREMIUM = (5400, 6700), (6800, 7800), AMOUNT
# A risk-premium row: wage * rate % -, the signs wide enough for their
# label font between the narrower number cells.
RISK_WAGE, RISK_TIMES, RISK_RATE, RISK_PERCENT = (5400, 6550), (6550, 6800), (6800, 7650), (7650, 7950)


def row(label, cell, sign="", note=""):
    parts = [("L", label, LBL, 7900 if not note else 7150)]
    if note:
        parts.append(("C", note, 7200, 8300))
    if sign:
        parts.append(("L", sign, *SIGN))
    parts.append(("N", cell, *AMOUNT))
    return parts


def premium(label, wage, rate, amount, text=0):
    return [("T", text, LBL, WAGE[0] - 50) if text else ("L", label, LBL, WAGE[0] - 50),
            ("N", wage, *WAGE), ("N", rate, *RATE), ("L", "=", *SIGN), ("N", amount, *PREMIUM)]


def booking(label, debit, credit, amount):
    return [("L", label, LBL, D0 - 50), ("T", debit, D0, D1), ("T", credit, K0, K1), ("N", amount, *AMOUNT)]


# Block 123, page 1: the tax base, the tax, the booking rows and the
# liability account.
P123_1 = [
    [("H", "Underlag för särskild löneskatt på pensionskostnader", LBL, 8000),
     ("B", 990, 9300, RIGHT, "Föreslå")],
    [("L", "Räkenskapsår:", LBL, 3000), ("T", 1000, 3000, 6500)],
    [("L", "Perioden", LBL, 3000), ("T", 1010, 3000, 6500)], [],
    row("1. Betalda premier Fora för avtalspension/premiebefrielsförsäkring", 1020, "+", "(överf. från sid 2)"),
    row("2. Justering för ej betalda premier avtalspension fordran (-) / skuld (+)", 1030, "+/-",
        "(överf. från sid 2)"),
    row("3. Schablonberäkning av upplupen skuld till Fora", 1040, "+", "(överf. från sid 2)"),
    row("4. ITP- avgift", 1050, "+", "(överf. från sid 3)"),
    row("5. ITP- avgift skuld (+) / fordran (-) ej betalda fakturor för pensionspremie", 1060, "+/-",
        "(överf. från sid 3)"),
    row("6. Betalda premier slutavräkning Fora föregående år", 1065, "+"),
    row("7. ITP-K premie bokförda under räkenskapsåret", 1070, "+"),
    row("8. ITP-K premie skuld (+) / fordran (-), bokförda ej betalda pensionspremier", 1080, "+/-"),
    row("9. Övriga tjänstepensionsförsäkringar (även premier för P-klassad sjukförsäkring)", 1090, "+"),
    row("10. Utländska P-försäkringar", 1100, "+"),
    row("11. Avsättning till (+) / gottgörelse (-) från pensionsstiftelse", 1110, "+/-"),
    row("12. Lämnad (+) / erhållen (-) ersättning för överflyttade pensionsutfästelser", 1120, "+/-"),
    row("13. Ökning (+) / minskning (-) av konto Avsatt till pensioner", 1130, "+/-"),
    [("L", "Avgår ing. balans", LBL, 2900), ("T", 1140, 2900, 4000), ("N", 1150, 4100, 5500),
     ("L", "*", 5550, 5700), ("N", 1160, 5750, 6500), ("L", "%  *", 6550, 6850), ("N", 1170, 6900, 7700),
     ("L", "%", 7750, 7900)],
    [("L", "14. Ange datum om hel upplösning har gjorts av avsättningen:", LBL, 6800), ("T", 1180, 6900, 8000),
     ("L", "-", *SIGN), ("N", 1190, *AMOUNT)],
    row("15. Övriga pensioner som företaget betalat (t.ex. förmedlingspensioner genom PRI)", 1200, "+"),
    row("16. Justering skuld (+) / fordran (-) för under räkenskapsåret ej bet. pensionspremier", 1210, "+/-"),
    row("17. Avgår negativt belopp från föregående år", 1220, "-"),
    row("Summa beskattningsunderlag", 1230, "="), [],
    row("A. Beskattningsunderlag redovisas inkomstdeklarationen (INK2,INK3, INK4)", 1240),
    row("B. Beskattningsunderlag till deklarationspost", 1250), [],
    [("L", "Summa särskild löneskatt", LBL, 6400), ("N", 1260, 6900, 7700), ("L", "%", 7750, 7900),
     ("N", 1270, *AMOUNT)], [],
    [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
    booking("A. Särskild löneskatt på beskattningsunderlag (A)", 1280, 1290, 1300),
    booking("B. Särskild löneskatt, dekl.post redovisas INK2S, INK3R, INK4", 1310, 1320, 1330), [],
    row("Avgår återförd deklarationspost från föregående år", 1340, "-"),
    row("Årets deklarationspost", 1350, "="),
    row("Förändring deklarationspost, ej avdragsgilla kostnader (INK2S, INK3R, INK4)", 1360),
    row("Förändring deklarationspost, ej skattepliktiga intäkter (INK2S, INK3R, INK4)", 1361), [],
    [("L", "Särskild löneskatt föregående #taxeringsår_gemen#. IB konto", LBL, 6400), ("T", 1400, 6500, 7300),
     ("T", 1401, 7300, 8100), ("N", 1370, *AMOUNT)],
    row("Förändring under året", 1375, "+/-"),
    row("Särskild löneskatt, #taxeringsåret_gemen#s beräkning enligt ovan", 1380, "+"),
    [("L", "Beräknad särskild löneskatt på pensionskostnader, UB konto", LBL, 6400), ("T", 1410, 6500, 7300),
     ("T", 1411, 7300, 8100), ("L", "=", *SIGN), ("N", 1390, *AMOUNT)],
]

COLUMNS = [("L", "Lönesumma", *WAGE), ("L", "Procentsats", *RATE), ("L", "Premie", *PREMIUM)]
SAF_LO = ["Avtalspension SAF-LO för lönedelar upp till 7,5 ibb", "Avtalspension SAF-LO för lönedelar över 7,5 ibb",
          "Premiebefrielseförsäkring", "Kollektivavtalade avg, extrapension", "Kollektivavtalade avg, extrapension"]


def premium_rows(cells):
    return [premium(label, *c) for label, c in zip(SAF_LO, cells)]


# Block 123, page 2: the workers' premiums of both parts and the estimate.
P123_2 = (
    page_header(3000, 3020, 3030, 3040, 3050, 3100, 3070, 3090)
    + [[("H", "Specifikation avseende pensionspremier för arbetare (Fora m. fl.) ", LBL, RIGHT)],
       [("L", "Brutet räkenskapsår:", LBL, 3200), ("T", 3110, 3200, 6500)],
       [("L", "Perioden", LBL, 3200), ("T", 3120, 3200, 6500)] + COLUMNS]
    + premium_rows([(3130, 3150, 3170), (3190, 3210, 3230), (3250, 3310, 3370), (3270, 3330, 3390),
                    (3290, 3350, 3410)])
    + [[("L", "Perioden", LBL, 3200), ("T", 3430, 3200, 6500)] + COLUMNS]
    + premium_rows([(3440, 3450, 3460), (3470, 3480, 3490), (3500, 3530, 3560), (3510, 3540, 3570),
                    (3520, 3550, 3590)])
    + [row("Justering av löneunderlag, ökning (+), minskning (-)", 3580, "+/-"),
       [("L", "Summa beräknat löneunderlag räkenskapsår", LBL, 5000), ("T", 3600, 5000, 8300), ("N", 3610, *AMOUNT)],
       row("Justering för ej betalda premier avtalspension fordran (+) / skuld (-)", 3620, "+/-",
           "(överförs till sid 1)"),
       [("L", "Summa betalda premier Fora, AMF m fl", LBL, 5000), ("T", 3630, 5000, 8300), ("N", 3640, *AMOUNT)], [],
       [("S", 3645, LBL, 1434), ("L", "Premierna är betalda vid deklarationstidpunkten. (Bilagan beräknas enligt "
                                      "dom från Högsta förvaltningsdomstolen 2011)", 1500, RIGHT)],
       [("T", 6215, 1500, RIGHT)], [],
       [("H", "Schablonberäkning upplupen premie (Fora m.fl.) på upplupen lön och semesterlöneskuld", LBL, RIGHT)],
       COLUMNS]
    + premium_rows([(3140, 3160, 3180), (3200, 3220, 3240), (3260, 3320, 3380), (3280, 3340, 3400),
                    (3300, 3360, 3420)])
    + [[("T", 4000, LBL, 8300), ("N", 3650, *AMOUNT)], [("L", "(överförs till sid 1)", 6450, 8300)]])


def risk_rows(rows, group34, group12=0):
    lines = []
    for i, (text, wage, rate, deduction) in enumerate(rows):
        group = group12 if i < 2 else group34
        lines.append([("T", text, LBL, WAGE[0] - 50), ("N", wage, *RISK_WAGE), ("L", "*", *RISK_TIMES, None, group),
                      ("N", rate, *RISK_RATE), ("L", "%", *RISK_PERCENT, None, group), ("L", "-", *SIGN),
                      ("N", deduction, *AMOUNT)])
    return lines


def itp_part(period, employees, months, tgl, tgl_amount, adjustment, rows, group34, group12=0):
    return ([[("L", "Perioden", LBL, 3200), ("T", period, 3200, 6500)],
             [("L", "Avgår TGL-premie:", LBL, 3200), ("L", "Antal anställda:", 3200, 4600),
              ("N", employees, 4600, 5300), ("L", "Antal månader", 5400, 6700), ("N", months, 6800, 7300),
              ("L", "Kr", 7400, 7700), ("N", tgl, 7700, 8300), ("L", "-", *SIGN), ("N", tgl_amount, *AMOUNT)],
             [("L", "Avdrag för riskpremier sjukpension:", LBL, RIGHT)]]
            + risk_rows(rows, group34, group12)
            + [row("Justering av premier", adjustment, "+/-")])


# Block 123, page 3: the ITP premiums of both parts.
P123_3 = (
    page_header(5000, 5020, 5030, 5040, 5050, 5100, 5070, 5090)
    + [[("H", "Specifikation beräkning av underlag ITP-premier (Alecta, Collectum m.fl.)", LBL, RIGHT)],
       [("L", "Betalda premier perioden", LBL, 3200), ("T", 5110, 3200, 6500), ("N", 5120, *AMOUNT)], []]
    + itp_part(5130, 5140, 5150, 5160, 5170, 5240,
               [(6010, 5180, 5190, 5200), (6015, 5210, 5220, 5230), (6020, 6040, 6060, 6080),
                (6030, 6050, 6070, 6090)], 150)
    + [[]]
    + itp_part(5250, 5260, 5270, 5280, 5290, 5360,
               [(6110, 5300, 5310, 5320), (6115, 5330, 5340, 5350), (6120, 6140, 6160, 6180),
                (6130, 6150, 6170, 6190)], 151, 149)
    + [[],
       row("Summa underlag ITP-avgift före avdrag för ej betalda premier", 5370, "="),
       row("Skuld (-)/fordran (+) ej betalda fakturor för pensionspremie", 5380, "+/-", "(överförs till sid 1)"),
       row("Summa underlag ITP (avdragsgill i inkomstdeklarationen)", 5390, "=", "(överförs till sid 1)")])


# Block 139, page 1: the tax base in 18 rows, its split, the tax, the
# booking rows and the tax account.
P139_1 = [
    [("H", "Underlag för löneskatt på pensionskostnader", LBL, 8000), ("B", 990, 9300, RIGHT, "Föreslå")],
    [("L", "Räkenskapsår:", LBL, 3000), ("T", 1000, 3000, 6500)], [],
    row("1. Betalda premier under årets två sista månader, avtalspension SAF-LO + ev. upplupna 1)", 1020, "+"),
    [("L", "2. Betalda premier under resterande del av året, avtalspension SAF-LO", LBL, 7600),
     ("B", 720, 7700, 8100, "..."), ("L", "+/-", *SIGN), ("N", 1021, *AMOUNT)],
    row("3. Beräknad skuld( +)/fordran( -) för årets två sista månader, avtalspension SAF-LO 2)", 1030, "+"),
    row("4. Beräknad skuld enl. schablon för premie Fora för avtalspension/premiebefrielseför. 3)", 1040, "+"),
    row("5. Betalda premier slutavräkning Fora föregående år", 1048, "+"),
    row("6. ITP-avgift (överförs från specifikation beräkning sid 2)", 1050, "+"),
    row("7. ITP-avgift skuld(+)/fordran(-) ej betalda fakturor för pensionspremier, premiebefrielseförs.", 1055, "+/-"),
    row("8. ITP-K premie bokförda och betalda under räkenskapsåret ", 1060, "+"),
    row("9. ITP-K premie skuld(+)/fordran(-), för ej betalda pensionspremier", 1065, "+/-"),
    row("10. Övriga tjänstepensionsförsäkringar (även premier för P-klassad sjukförsäkring)", 1070, "+"),
    row("11. Utländska P-försäkringar", 1080, "+"),
    row("12. Avsättning till (+) / gottgörelse (-) från pensionsstiftelse", 1090, "+/-"),
    row("13. Lämnad (+) / erhållen (-) ersättning för överflyttade pensionsutfästelser", 1100, "+/-"),
    row("14. Ökning (+) / minskning (-) av konto Avsatt till pensioner", 1110, "+/-"),
    [("L", "15. Avgår ing. balans", LBL, 2900), ("T", 1120, 2900, 4000), ("N", 1130, 4100, 5500),
     ("L", "*", 5550, 5700), ("N", 1140, 5750, 6500), ("L", "%  *", 6550, 6850), ("N", 1150, 6900, 7700),
     ("L", "%", 7750, 7900), ("L", "-", *SIGN), ("N", 1170, *AMOUNT)],
    [("L", "på konto Avsatt till pensioner och av delpost 8 a § TrL:", LBL, 6800)],
    [("L", "Ange datum om hel upplösning har gjorts av avsättningen:", LBL, 6800), ("T", 1160, 6900, 8000)],
    row("16. Övriga pensioner som företaget betalat (t.ex. förmedlingspensioner genom PRI)", 1180, "+"),
    row("17. Justering för bokförda ej betalda pensionspremier, fordran (-), skuld (+)", 1185, "+/-"),
    row("18. Avgår negativt belopp från föregående beskattningsår", 1190, "-"),
    row("Summa  beskattningsunderlag", 1200, "="), [],
    row("A. Beskattningsunderlag redovisas inkomstdeklarationen (INK2,INK3, INK4)", 1210),
    [("L", "(Negativt beskattningsunderlag sparas till nästa år redovisas INK2, INK3,INK4)", LBL, 8300)],
    row("B. Beskattningsunderlag till deklarationspost", 1220), [],
    [("L", "Summa särskild löneskatt", LBL, 6400), ("N", 1230, 6900, 7700), ("L", "%", 7750, 7900),
     ("L", "=", *SIGN), ("N", 1240, *AMOUNT)], [],
    [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
    booking("A. Särskild löneskatt på beskattningsunderlag (A)", 1250, 1260, 1270),
    booking("B. Särskild löneskatt, dekl.post redovisas i INK2S, INK3R, INK4", 1280, 1290, 1300), [],
    row("Avgår återförd deklarationspost från föregående år", 1305, "+/-"),
    row("Årets deklarationspost", 1310, "+/-"),
    row("Förändring deklarationspost, ej avdragsgilla kostnader (INK2S, INK3R, INK4)", 1320),
    row("Förändring deklarationspost, ej skattepliktiga intäkter (INK2S, INK3R, INK4)", 1321), [],
    [("L", "Särskild löneskatt föregående #taxeringsår_gemen#. IB konto", LBL, 6400), ("T", 1530, 6500, 7300),
     ("T", 1531, 7300, 8100), ("N", 1500, *AMOUNT)],
    row("Förändring under året", 1505, "+/-"),
    row("Särskild löneskatt, #taxeringsåret_gemen#s beräkning enligt ovan", 1510, "+"),
    [("L", "Utgående saldo konto", LBL, 3000), ("T", 1540, 3000, 3800), ("T", 1541, 3800, 4600),
     ("L", "Beräknad löneskatt på pensionskostnader", 4700, 8300), ("L", "=", *SIGN), ("N", 1520, *AMOUNT)], [],
    [("L", "1,2,3) Beloppen hämtas från beräkningsbilagan för Upplupna avtalade soc avgifter (FORA)", LBL, RIGHT)],
]


def itp_period(period, employees, months, tgl, tgl_amount, rows, adjustment, group=0):
    lines = [[("L", "Perioden", LBL, 3200, None, group), ("T", period, 3200, 6500, None, group)],
             [("L", "Avgår TGL-premie:", LBL, 3200, None, group), ("L", "Antal anställda:", 3200, 4600, None, group),
              ("N", employees, 4600, 5300, None, group), ("L", "Antal månader", 5400, 6700, None, group),
              ("N", months, 6800, 7300, None, group), ("L", "Kr", 7400, 7700, None, group),
              ("N", tgl, 7700, 8300, None, group), ("L", "-", *SIGN, None, group),
              ("N", tgl_amount, *AMOUNT, None, group)],
             [("L", "Avdrag för riskpremier sjukpension:", LBL, RIGHT, None, group)]]
    for label, wage, rate, deduction in rows:
        lines.append([("L", label, LBL, WAGE[0] - 50, None, group), ("N", wage, *RISK_WAGE, None, group),
                      ("L", "*", *RISK_TIMES, None, group), ("N", rate, *RISK_RATE, None, group),
                      ("L", "%", *RISK_PERCENT, None, group), ("L", "-", *SIGN, None, group),
                      ("N", deduction, *AMOUNT, None, group)])
    lines.append([("L", "Justering av premier", LBL, 7900, None, group), ("L", "+/-", *SIGN, None, group),
                  ("N", adjustment, *AMOUNT, None, group)])
    return lines


RISK = ["Årslönesumma upp till 7,5 pbb per anställd", "Årslönesumma över 7,5 pbb per anställd"]

# Block 139, page 2: the ITP premiums of one or two periods (the second in
# group 101).
P139_2 = (
    page_header(2000, 2020, 2030, 2040, 2050, 2100, 2060, 2080)
    + [[("H", "Specifikation beräkning av underlag ITP-premier (Alecta, Collectum m.fl.)", LBL, RIGHT)],
       [("L", "Betalda premier för ITP 1 och ITP 2,", LBL, 3600), ("T", 5110, 3600, 7000), ("L", "+", *SIGN),
        ("N", 5120, *AMOUNT)], []]
    + itp_period(5130, 5140, 5150, 5160, 5170, [(RISK[0], 5180, 5190, 5200), (RISK[1], 5210, 5220, 5230)], 5240)
    + [[]]
    + itp_period(5250, 5260, 5270, 5280, 5290, [(RISK[0], 5300, 5310, 5320), (RISK[1], 5330, 5340, 5350)], 5360,
                 101)
    + [[],
       row("Summa underlag ITP-avgift före avdrag för ej betalda premier", 5370, "="),
       row("Skuld (-)/fordran (+) ej betalda fakturor för pensionspremie", 5380, "+/-", "(överförs till sid 1)"),
       row("Summa underlag ITP (avdragsgill i inkomstdeklarationen)", 5390, "=", "(överförs till sid 1)")])


def renumbered(line, number):
    """A row of block 139's page 1 under a number one lower."""
    kind, text, x0, x1 = line[0][:4]
    rest = text.split(". ", 1)[1]
    return [(kind, f"{number}. {rest}", x0, x1)] + line[1:]


# Block 122, page 1: block 139's page 1 without row 2, rows 4 to 17 one
# number lower.
P122_1 = ([P139_1[0],
           [("L", "Räkenskapsår:", LBL, 3000), ("T", 1000, 3000, 6500)],
           [("L", "Perioden", LBL, 3000), ("T", 1010, 3000, 6500)], [],
           row("1. Under räkenskapsåret betalda premier Fora för avtalspension/premiebefrielseförsäkring 1)", 1020,
               "+"),
           row("2. Ber. skuld(+)/fordran(-) för slutlig premie Fora för avtalspension/premiebefrielseförs. 2)", 1030,
               "+/-"),
           row("3. Beräknad skuld enl. schablon för premie Fora för avtalspension/premiebefrielseför. 3)", 1040, "+")]
          + [renumbered(line, n) for n, line in zip(range(4, 15), P139_1[7:18])]
          + [P139_1[18], P139_1[19]]
          + [renumbered(line, n) for n, line in zip(range(15, 18), P139_1[20:23])]
          + P139_1[23:-1]
          + [[("L", "1,2,3) Beloppen hämtas från beräkningsbilagan för Upplupna avtalade soc avgifter (FORA), "
                    "kalenderår", LBL, RIGHT)],
             [("L", "med knappen Föreslå", LBL, RIGHT)]])

# Block 122, page 2: the ITP base of one calendar year.
P122_2 = (
    page_header(2000, 2020, 2030, 2040, 2050, 2100, 2060, 2080)
    + [[("H", "Specifikation beräkning av underlag ITP-premier (Alecta, Collectum m fl)", LBL, RIGHT)],
       [("L", "Kalenderår:", LBL, 3200), ("N", 1325, 3200, 4200)],
       row("Bokförda premier för ITP 1 och ITP 2", 1330, "+"),
       [("L", "Avgår TGL-premie:", LBL, 3200), ("L", "Antal anställda:", 3200, 4600), ("N", 1340, 4600, 5300),
        ("L", "Antal månader", 5400, 6700), ("N", 1350, 6800, 7300), ("L", "Kr", 7400, 7700),
        ("N", 1360, 7700, 8300), ("L", "-", *SIGN), ("N", 1370, *AMOUNT)],
       [("L", "Avdrag för riskpremier sjukpension:", LBL, RIGHT)]]
    + risk_rows([(1600, 1380, 1390, 1400), (1610, 1410, 1420, 1430), (1620, 1640, 1660, 1680),
                 (1630, 1650, 1670, 1690)], 150, 149)
    + [row("Justering", 1440, "+/-", "Ökning (+), minskning (-)"),
       row("Summa underlag ITP-avgift före avdrag för ej betalda premier", 1460, "="),
       row("Skuld(-)/fordran(+) ej bet. fakturor för pensionspremie, premiebefrielseförs.", 1470, "+/-",
           "(Överförs till sid 1)"),
       row("Summa underlag ITP (avdragsgill i inkomstdeklarationen)", 1480, "=", "(Överförs till sid 1)")])


# Block 117, page 1: the payroll-tax base, rows A and B and their booking.
P117_1 = [
    [("H", "Underlag för särskild löneskatt på pensionskostnader", LBL, RIGHT)],
    [("L", "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.", LBL, RIGHT)],
    [("L", "Räkenskapsår:", LBL, 3000), ("T", 1000, 3000, 6500)],
    [("L", "Perioden", LBL, 3000), ("T", 1010, 3000, 6500)],
    [("L", "(uppgifter finns att hämta på beräkningsbilaga Upplupna avtalade soc avgifter (FORA), kalenderår)",
      LBL, RIGHT)], [],
    row("1. Under räkenskapsåret betalda premier FORA för avtalspension/premiebefrielsförsäkring 1)", 1020, "+"),
    row("2. Beräknad skuld/fordran för slutlig premie Fora för avtalspension/premiebefrielseförsäkring 2)", 1030,
        "+/-"),
    row("3. Beräknad skuld enl. schablon för premie Fora för avtalspension/premiebefrielseför. 3)", 1040, "+"),
    row("4. ITP-avgift  (överförs från specifikation nederst på sidan) ", 1050, "+"),
    row("5. ITP-K premie under räkenskapsåret ", 1060, "+"),
    row("6. Övriga tjänstepensionsförsäkringar (även premier för P-klassad sjukförsäkring)", 1070, "+"),
    row("7. Utländska P-försäkringar", 1080, "+"),
    row("8. Avsättning till (+) / gottgörelse (-) från pensionsstiftelse", 1090, "+/-"),
    row("9. Lämnad (+) / erhållen (-) ersättning för överflyttade pensionsutfästelser", 1100, "+/-"),
    row("10. Ökning (+) / minskning (-) av konto Avsatt till pensioner", 1110, "+/-"),
    [("L", "11. Avgår ing. balans", LBL, 2900), ("T", 1120, 2900, 4000), ("N", 1130, 4100, 5500),
     ("L", "*", 5550, 5700), ("N", 1140, 5750, 6500), ("L", "%  *", 6550, 6850), ("N", 1150, 6900, 7700),
     ("L", "%", 7750, 7900), ("L", "-", *SIGN), ("N", 1170, *AMOUNT)],
    [("L", "på konto Avsatt till pensioner och av delpost 8 a § TrL*:", LBL, 6800)],
    [("L", "Ange datum om hel upplösning har gjorts av avsättningen:", LBL, 6800), ("T", 1160, 6900, 8000)],
    row("12. Övriga pensioner som företaget betalat (t.ex. förmedlingspensioner genom PRI)", 1180, "+"),
    row("13. Avgår negativt belopp från föregående år", 1190, "-"),
    row("Summa  beskattningsunderlag före justering för deklarationspost", 1200, "="), [],
    row("A. Beskattningsunderlag redovisas inkomstdeklarationen (INK2,INK3, INK4)", 1210),
    [("L", "(Negativt beskattningsunderlag sparas till nästa år redovisas INK2, INK3,INK4)", LBL, 8300)],
    row("B. Beskattningsunderlag till deklarationspost", 1220), [],
    [("L", "Summa särskild löneskatt före justering för deklarationspost", LBL, 6400), ("N", 1230, 6900, 7700),
     ("L", "%", 7750, 7900), ("L", "=", *SIGN), ("N", 1240, *AMOUNT)], [],
    [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
    booking("A. Särskild löneskatt på beskattningsunderlag (A)", 1250, 1260, 1270),
    booking("B. Särskild löneskatt, dekl.post redovisas i INK2S, INK3R, INK4", 1280, 1290, 1300), [],
    row("Årets deklarationspost", 1310),
    row("Förändring deklarationspost förs till deklaration (INK2,INK3,INK4)", 1320), [],
    [("L", "1,2,3) Beloppen finns att hämta på beräkningsbilagan för Upplupna avtalade soc avgifter (FORA), "
           "kalenderår", LBL, RIGHT)],
    [("L", "* TrL betyder Tryggandelagen (1967:531)", LBL, RIGHT)],
]

# Block 117, page 2: the ITP breakdown and the yield taxes.
P117_2 = (
    page_header(2000, 2020, 2030, 2040, 2050, 2100, 2060, 2080)
    + [[("H", "Specifikation ITP-avgift", LBL, 5000), ("L", "Kalenderår:", 5000, 6500), ("N", 1325, 6500, 7300)],
       row("Bokförda premier för ITP", 1330, "+"),
       [("L", "Avgår TGL-premie:", LBL, 3200), ("L", "Antal anställda:", 3200, 4600), ("N", 1340, 4600, 5300),
        ("L", "Antal månader", 5400, 6700), ("N", 1350, 6800, 7300), ("L", "Kr", 7400, 7700),
        ("N", 1360, 7700, 8300), ("L", "-", *SIGN), ("N", 1370, *AMOUNT)],
       [("L", "Avdrag för riskpremier sjukpension:", LBL, RIGHT)],
       premium("Årslönesumma upp till 7,5 ink.basbelopp per anställd", 1380, 1390, 1400),
       premium("Årslönesumma över 7,5 ink.basbelopp per anställd", 1410, 1420, 1430),
       row("Justering; t.ex tillgodohavande", 1440, "+/-"),
       [("L", "Summa underlag", LBL, 2900), ("N", 1450, 2900, 3600),
        ("L", "överförs till underlag ITP-avgift rad 4 ovan.", 3700, 8300), ("N", 1460, *AMOUNT)], [],
       [("H", "Underlag för avkastningsskatt på pensionsmedel", LBL, RIGHT)],
       [("L", "Ingående balans", LBL, 2900), ("T", 2110, 2900, 4000),
        ("L", "för avdragsgilla avsättningar på konto Avsatt till pensioner och av delpost 8 a § TrL*:", 4100, 8300),
        ("N", 2120, *AMOUNT)],
       [("L", "Ange datum om hel upplösning har gjorts av avsättningen:", LBL, 6800), ("T", 2140, 6900, 8000)],
       [("L", "Beskattningsunderlag:", LBL, 4000), ("N", 2130, 6800, 7700), ("L", "%", 7750, 7900),
        ("N", 2150, *AMOUNT)],
       [("L", "(Avkortas av programmet till närmast lägre 100-tal kronor. Beloppet överförs till INK1/INK2/INK3/INK4)",
         LBL, RIGHT)], [],
       [("H", "Beräkning av årets avkastningsskatt", LBL, RIGHT)],
       [("L", "Beskattningsunderlag", LBL, 5300), ("N", 2160, 5400, 6700), ("N", 2170, 6800, 7700),
        ("L", "%", 7750, 7900), ("N", 2180, *AMOUNT)], [],
       [("H", "Avkastningsskatt på utländsk kapitalförsäkring", LBL, RIGHT)],
       [("L", "Värde på utländsk kapitalförsäkring vid beskattningsårets ingång:", LBL, 6700),
        ("N", 2190, 6800, 8300)],
       [("L", "Beskattningsunderlag:", LBL, 4000), ("N", 2200, 4100, 5000), ("L", "%", 5050, 5200),
        ("N", 2210, 5400, 6700), ("N", 2220, *AMOUNT)],
       [("L", "(Avkortas av programmet till närmast lägre 100-tal kronor. Beloppet överförs till INK2/INK3/INK4)",
         LBL, RIGHT)],
       [("L", "Avkastningsskatt", LBL, 6400), ("N", 2230, 6800, 7700), ("L", "%", 7750, 7900),
        ("N", 2240, *AMOUNT)],
       row("Tillkommer", 2250, "+"),
       row("Avgår avräknad preliminär F-skatt", 2260, "-"),
       row("Skuld avkastningskatt på pensionskostnader och kapitalförsäkringar", 2270, "="), [],
       [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
       booking("Avkastningsskatt på pensionskostnader", 2280, 2290, 2300)])


# Block 119, page 1: rows 1 to 13, rows A and B and the declaration item.
P119_1 = [
    [("H", "Underlag för särskild löneskatt på pensionskostnader Fora", LBL, RIGHT)],
    [("L", "Räkenskapsår:", LBL, 3000), ("T", 1000, 3000, 6500)],
    [("L", "Perioden", LBL, 3000), ("T", 1010, 3000, 6500)], [],
    row("1. Betalda premier FORA för avtalspension/premiebefrielsförsäkring", 1020, "+", "(överförs från sid 2)"),
    row("2. Justering för ej betalda premier avtalspension fordran (-) / skuld (+)", 1030, "+/-"),
    row("3. Schablonberäkning av upplupen skuld till FORA", 1040, "+"),
    row("4. ITP- avgift enligt beräkning på sidan 2", 1050, "+"),
    row("5. ITP-K premie under räkenskapsåret", 1060, "+"),
    row("6. Övriga tjänstepensionsförsäkringar (även premier för P-klassad sjukförsäkring)", 1070, "+"),
    row("7. Utländska P-försäkringar", 1080, "+"),
    row("8. Avsättning till (+) / gottgörelse (-) från pensionsstiftelse", 1090, "+/-"),
    row("9. Lämnad (+) / erhållen (-) ersättning för överflyttade pensionsutfästelser", 1100, "+/-"),
    row("10. Ökning (+) / minskning (-) av konto Avsatt till pensioner", 1110, "+/-"),
    [("L", "Avgår ing. balans", LBL, 2900), ("T", 1120, 2900, 4000), ("N", 1130, 4100, 5500),
     ("L", "*", 5550, 5700), ("N", 1140, 5750, 6500), ("L", "%  *", 6550, 6850), ("N", 1150, 6900, 7700),
     ("L", "%", 7750, 7900)],
    [("L", "på konto Avsatt till pensioner och av delpost 8 a § TrL*:", LBL, 6800)],
    [("L", "11. Ange datum om hel upplösning har gjorts av avsättningen:", LBL, 6800), ("T", 1160, 6900, 8000),
     ("L", "-", *SIGN), ("N", 1170, *AMOUNT)],
    row("12. Övriga pensioner som företaget betalat (t.ex. förmedlingspensioner genom PRI)", 1180, "+"),
    row("13. Avgår negativt belopp från föregående år", 1190, "-"),
    row("Summa beskattningsunderlag före justering av deklarationspost", 1200, "="), [],
    row("A. Beskattningsunderlag redovisas inkomstdeklarationen (INK2,INK3, INK4)", 1210),
    row("B. Beskattningsunderlag till deklarationspost", 1220), [],
    [("L", "Summa särskild löneskatt före justering av deklarationspost", LBL, 6400), ("N", 1230, 6900, 7700),
     ("L", "%", 7750, 7900), ("L", "=", *SIGN), ("N", 1240, *AMOUNT)], [],
    [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
    booking("A. Särskild löneskatt på beskattningsunderlag (A)", 1250, 1260, 1270),
    booking("B. Särskild löneskatt, dekl.post redovisas INK2S, INK3R, INK4", 1280, 1290, 1300), [],
    row("Årets deklarationspost", 1310),
    row("Förändring deklarationspost förs till deklaration (INK2,INK3,INK4)", 1320),
]

WORKER_ROWS = ["Lönesumma för arbetare upp till 7,5 ink.basbelopp per anställd",
               "Lönesumma för arbetare över 7,5 ink.basbelopp per anställd", "Premiebefrielseförsäkring"]


def worker_part(period, cells):
    return ([[("L", "Perioden", LBL, 3200), ("T", period, 3200, 6500)] + COLUMNS]
            + [premium(label, *c) for label, c in zip(WORKER_ROWS, cells)])


def itp_part_119(period, employees, months, tgl, tgl_amount, risk, adjustment):
    return ([[("L", "Perioden", LBL, 3200), ("T", period, 3200, 6500)],
             [("L", "Avgår TGL-premie:", LBL, 3200), ("L", "Antal anställda:", 3200, 4600),
              ("N", employees, 4600, 5300), ("L", "Antal månader", 5400, 6700), ("N", months, 6800, 7300),
              ("L", "Kr", 7400, 7700), ("N", tgl, 7700, 8300), ("L", "-", *SIGN), ("N", tgl_amount, *AMOUNT)],
             [("L", "Avdrag för riskpremier sjukpension:", LBL, RIGHT)]]
            + [premium(label, *c) for label, c in
               zip(["Årslönesumma upp till 7,5 ink.basbelopp per anställd",
                    "Årslönesumma över till 7,5 ink.basbelopp per anställd"], risk)]
            + [row("Justering; t.ex tillgodohavande", adjustment, "+/-")])


# Block 119, page 2: the workers' premiums, the accrued Fora estimate and
# the ITP premiums.
P119_2 = (
    page_header(3000, 3020, 3030, 3040, 3050, 3100, 3070, 3090)
    + [[("L", "Brutet räkenskapsår:", LBL, 3200), ("T", 3110, 3200, 6500)],
       [("H", "Specifikation avseende pensionspremier för arbetare (FORA, AMF,AFA m. fl.)", LBL, RIGHT)]]
    + worker_part(3120, [(3130, 3135, 3140), (3150, 3160, 3170), (3180, 3190, 3200)])
    + worker_part(3220, [(3230, 3240, 3250), (3260, 3270, 3280), (3290, 3300, 3310)])
    + [row("Justering av löneunderlag", 3315, "+/-"),
       [("L", "Summa beräknat löneunderlag räkenskapsår", LBL, 5000), ("T", 3320, 5000, 8300), ("N", 3330, *AMOUNT)],
       row("Justering för ej betalda premier avtalspension fordran (+) / skuld (-)", 3340, "+/-"),
       [("L", "Summa betalda premier FORA, AMF m fl", LBL, 5000), ("T", 3350, 5000, 8300), ("N", 3360, *AMOUNT)],
       [],
       [("H", "Schablonberäkning upplupen skuld till FORA", LBL, 7000), ("L", "Arbetare", 7000, 8300)],
       row("Upplupen löneskuld upp till 7,5 ibb", 3370), row("Upplupen löneskuld över 7,5 ibb", 3390),
       row("Uppl sem.löneskuld lönedelar upp till 7,5 ibb", 3410),
       row("Uppl sem.löneskuld lönedelar överl 7,5 ibb", 3430), row("Summa löneunderlag", 3460, "="),
       [("L", "Avtalspension SAF-LO under 7,5 ibb", LBL, 6700), ("N", 3480, *RATE), ("N", 3490, *AMOUNT)],
       [("L", "Avtalspension SAF-LO över 7,5 ibb", LBL, 6700), ("N", 3500, *RATE), ("N", 3510, *AMOUNT)],
       [("L", "Premiebefrielseförsäkring", LBL, 6700), ("N", 3520, *RATE), ("N", 3530, *AMOUNT)],
       row("Summa skuld/fordran FORA avtalspension, deklarationspost (överförs till sid 1)", 3540, "="), [],
       [("H", "Specifikation av ITP premier", LBL, 5000), ("T", 3550, 5000, 8300)],
       row("Betalda premier perioden", 3560, "+")]
    + itp_part_119(3570, 3580, 3590, 3600, 3610, [(3620, 3630, 3640), (3650, 3660, 3670)], 3680)
    + itp_part_119(3690, 3700, 3710, 3720, 3730, [(3735, 3740, 3750), (3755, 3760, 3770)], 3780)
    + [[("L", "Summa underlag ITP premier (överförs till sid 1)", LBL, 5000), ("T", 3800, 5000, 8300),
        ("N", 3790, *AMOUNT)]])

# Block 119, page 3: the yield taxes and their booking row (the rows of
# block 117's yield-tax part).
P119_3 = (
    page_header(2000, 2020, 2030, 2040, 2050, 2100, 2060, 2080)
    + P117_2[P117_2.index([("H", "Underlag för avkastningsskatt på pensionsmedel", LBL, RIGHT)]):-1]
    + [booking("Avkastningsskatt på pensionskostnader", 2280, 2290, 2295), [],
       [("L", "* TrL betyder Tryggandelagen (1967:531)", LBL, RIGHT)]])

def account(label, cell):
    return [("L", label, LBL, 6400), ("T", cell, 6500, 7300)]


NEW_FORM = [("L", "Ny bilaga finns under Skapa ny bilaga.", LBL, 6000), ("L", "För mer information välj F1.", 6000,
                                                                              RIGHT)]


# The broken-year forms with the yield taxes ("021NB" to "021NB_2009_2"),
# page 1: the payroll tax on pension costs, then the yield taxes on pension
# provisions and on foreign capital insurance.
NEWER_FORM = [("C", "Ny bilaga finns under Skapa ny bilaga.", 8400, RIGHT)], \
    [("C", "För mer information välj F1.", 8400, RIGHT)]
ROUNDED = "(Avkortas av programmet till närmast lägre 100-tal kronor. Beloppet överförs till "
P196 = [
    [("H", "Underlag för löneskatt på pensionskostnader", LBL, 8300)] + NEWER_FORM[0], NEWER_FORM[1],
    [("L", "Balanskonto för särskild löneskatt", LBL, 6000), ("T", 1002, 6000, 7000)],
    [("L", "Resultatkonto för särskild löneskatt", LBL, 6000), ("T", 1003, 6000, 7000)], [],
    row("Pensionsförsäkringsdel av avgift till FORA enligt beräkning sid 2", 1004, "+"),
    row("ITP-avgift enligt beräkning sid 2", 1005, "+"),
    row("ITP-K premie", 1006, "+"),
    row("Övriga tjänstepensionsförsäkringar (även premier för P-klassad sjukförsäkring)", 1007, "+"),
    row("Utländska P-försäkringar", 1008, "+"),
    row("Avsättning till (+) / gottgörelse (-) från pensionsstiftelse", 1009, "+/-"),
    row("Lämnad (+) / erhållen (-) ersättning för överflyttade pensionsutfästelser", 1010, "+/-"),
    row("Ökning (+) / minskning (-) av konto Avsatt till pensioner", 1011, "+/-"),
    [("L", "Avgår ing. balans", LBL, 2900), ("T", 1012, 2900, 4000), ("N", 1014, 4100, 5500),
     ("L", "*", 5550, 5700), ("N", 1015, 5750, 6500), ("L", "%  *", 6550, 6850), ("N", 1016, 6900, 7700),
     ("L", "%", 7750, 7900), ("L", "-", *SIGN), ("N", 1017, *AMOUNT)],
    [("L", "på konto Avsatt till pensioner och av delpost 8 a § TrL*:", LBL, 6800),
     ("C", "(jämkas m h t räkenskapsårets", 7250, 9200)],
    [("L", "Ange datum om hel upplösning har gjorts av avsättningen:", LBL, 6150), ("T", 1013, 6200, 7200),
     ("C", "längd och vid hel upplösning)", 7250, 9200)],
    row("Övriga pensioner som företaget betalat (t.ex. förmedlingspensioner genom PRI)", 1018, "+"),
    row("Summa", 1019, "="),
    row("Avgår negativt belopp från föregående år", 1020, "-"),
    row("Beskattningsunderlag för löneskatt (redovisas på INK2/INK3/INK4)", 1021, "="), [],
    [("L", "Summa löneskatt på pensionskostnader:", LBL, 5300), ("N", 1022, 5400, 6700), ("L", "*", 6720, 6800),
     ("N", 1023, 6900, 7700), ("L", "%", 7750, 7900), ("L", "=", *SIGN), ("N", 1024, *AMOUNT)],
    row("Beräknad löneskatt från föregående år", 1025, "+"),
    row("Avgår avräknad preliminär F-skatt", 1026, "-"),
    row("Skuld löneskatt", 1027, "="), [],
    [("H", "Underlag för avkastningsskatt på pensionskostnader", LBL, RIGHT)],
    [("L", "Balanskonto för avkastningsskatt", LBL, 6000), ("T", 1000, 6000, 7000)],
    [("L", "Resultatkonto för avkastningsskatt", LBL, 6000), ("T", 1001, 6000, 7000)],
    [("L", "Beskattningsunderlag för avkastningsskatt", LBL, RIGHT)],
    [("L", "Ingående balans", LBL, 2900), ("T", 1028, 2900, 4000)],
    [("L", "för avdragsgilla avsättningar på konto Avsatt till pensioner och av delpost 8 a § TrL*:", LBL, 9200),
     ("N", 1030, *AMOUNT)],
    [("L", "Ange datum om hel upplösning har gjorts av avsättningen:", LBL, 6150), ("T", 1029, 6200, 7200)],
    [("C", "(Underlaget jämkas m h t räkenskapsårets längd och vid hel upplösning.", LBL, RIGHT)],
    [("L", "Beskattningsunderlag:", LBL, 4000), ("N", 1031, 6800, 7700), ("L", "%", 7750, 7900),
     ("N", 1034, *AMOUNT)],
    [("C", ROUNDED + "INK1/INK2/INK3/INK4)", LBL, RIGHT)],
    [("L", "Beräkning av årets avkastningsskatt", LBL, 4000), ("L", "Beskattningsunderlag", 4000, 5300),
     ("N", 26000, 5400, 6700), ("N", 1032, 6800, 7700), ("L", "%", 7750, 7900), ("N", 1033, *AMOUNT)], [],
    [("H", "Underlag för avkastningsskatt på utländska kapitalförsäkringar", LBL, RIGHT)],
    [("L", "Värde på utländsk kapitalförsäkring vid beskattningsårets ingång:", LBL, 6700),
     ("N", 26010, 6800, 8300)],
    [("L", "Beskattningsunderlag:", LBL, 4000), ("N", 12234, 6800, 7700), ("L", "%", 7750, 7900),
     ("N", 26030, *AMOUNT)],
    [("C", ROUNDED + "INK2/INK3/INK4)", LBL, RIGHT)],
    [("L", "Beräkning av årets avkastningsskatt", LBL, 4000), ("L", "Beskattningsunderlag:", 4000, 5300),
     ("N", 26040, 5400, 6700), ("N", 26050, 6800, 7700), ("L", "%", 7750, 7900), ("N", 26060, *AMOUNT)],
    row("Tillkommer", 1035, "+"),
    row("Avgår avräknad preliminär F-skatt", 1036, "-"),
    row("Skuld avkastningskatt på pensionskostnader och kapitalförsäkringar", 1037, "="),
]


def nb_header(note):
    lines = page_header(2000, 2001, 2004, 2002, 2003, 2005, 1079, 1080)
    lines.insert(3, [("L", "Status", 7100, 7900), ("T", 2075, 7900, RIGHT)])
    return (list(NEWER_FORM) if note else []) + lines


def nb_period(text):
    return [("L", "Perioden", LBL, 2300), ("T", text, 2300, 5350)]


def nb_split_rows(up_to, over):
    return [premium("Lönesumma  för arbetare upp till 7,5 ink.basbelopp per anställd", *up_to),
            premium("Lönesumma  för arbetare över 7,5 ink.basbelopp per anställd", *over)]


def nb_band_rows(old, middle, young):
    def band(before, age, after, cells):
        return [("L", before, LBL, 4300), ("N", age, 4300, 4700), ("L", after, 4750, WAGE[0] - 50),
                ("N", cells[0], *WAGE), ("N", cells[1], *RATE), ("L", "=", *SIGN), ("N", cells[2], *PREMIUM)]
    return [band("Lönesumma för arbetare, 66 -", old[0], "år", old[1:]),
            band("Lönesumma för arbetare,", middle[0], "- 65 år", middle[1:]),
            band("Lönesumma för arbetare, yngre än", young[0], "år", young[1:])]


def nb_itp_part(period, premiums, employees, months, tgl, tgl_amount, risk, adjustment, labels):
    lines = [nb_period(period), row("Bokförda premier för ITP", premiums, "+"),
             [("L", "Avgår TGL-premie:", LBL, 3200), ("L", "Antal anställda:", 3200, 4600),
              ("N", employees, 4600, 5300), ("L", "Antal månader", 5400, 6700), ("N", months, 6800, 7300),
              ("L", "Kr", 7400, 7700), ("N", tgl, 7700, 8300), ("L", "-", *SIGN), ("N", tgl_amount, *AMOUNT)]]
    if len(labels) == 3:
        lines.append([("L", labels[0], LBL, RIGHT)])
        labels = labels[1:]
    else:
        lines.append([("L", "Avgår sjukpensionspremie:", LBL, RIGHT)])
    for label, (wage, rate, amount) in zip(labels, risk):
        lines.append([("L", label, LBL, WAGE[0] - 50), ("N", wage, *WAGE), ("N", rate, *RATE),
                      ("L", "-", *SIGN), ("N", amount, *PREMIUM)])
    return lines + [row("Justering; t.ex tillgodohavande", adjustment, "+/-")]


NB_RISK_IBB = ["Lönesumma för perioden upp till 7,5 ink.basbelopp per anställd",
               "Lönesumma för perioden över 7,5 ink.basbelopp per anställd"]
NB_RISK_2008 = ["Lönesumma för perioden < 7,5 inkomstbasbelopp per anställd",
                "Lönesumma för perioden > 7,5 inkomstbasbelopp per anställd"]
NB_RISK_FIRST = ["Avgår sjukpensionspremie:", "Pensionsmedförande lönesumma för perioden",
                 "Varav lönedelar över 7,5 inkomstbasbelopp"]


def nb_page2(part1, part2, risk_labels, note=True):
    return (nb_header(note)
            + [[("H", "Specifikation avs. premier för arbetare (FORA, AMF, AFA m.fl.)", LBL, RIGHT)],
               [("L", "Brutet räkenskapsår:", LBL, 3200), ("T", 2006, 3200, 6500)],
               nb_period(2007) + COLUMNS] + part1
            + [row("Justering; t.ex. tillgodohavande", 2014, "+/-"), nb_period(2015) + COLUMNS] + part2
            + [row("Justering; t.ex. tillgodohavande", 2021, "+/-"),
               [("L", "Summa underlag räkenskapsår ", LBL, 4100), ("T", 2022, 4100, 6550),
                ("C", "(överförs till sid 1)", 6650, 8300), ("L", "=", *SIGN), ("N", 2023, *AMOUNT)], [],
               [("H", "Specifikation avs. ITP-premier (SPP/Alecta m.fl.)", LBL, RIGHT)],
               [("L", "Brutet räkenskapsår:", LBL, 3200), ("T", 2024, 3200, 6500)]]
            + nb_itp_part(2025, 2026, 2027, 2060, 2028, 2029, [(2030, 2031, 2032), (2033, 2034, 2035)], 2036,
                          risk_labels)
            + nb_itp_part(2037, 2038, 2039, 2040, 2041, 2042, [(2043, 2044, 2045), (2046, 2047, 2048)], 2049,
                          risk_labels)
            + [[("L", "Summa underlag räkenskapsår", LBL, 4100), ("T", 2050, 4100, 6550),
                ("C", "(överförs till sid 1)", 6650, 8300), ("L", "=", *SIGN), ("N", 2051, *AMOUNT)], [],
               [("L", "* TrL betyder Tryggandelagen (1967:531)", LBL, RIGHT)]])


NB_SPLIT1 = nb_split_rows((2069, 2070, 2071), (2008, 2009, 2010))
NB_SPLIT2 = nb_split_rows((2072, 2073, 2074), (2016, 2017, 2018))
NB_BANDS1 = nb_band_rows((24001, 2069, 2070, 2071), (2065, 2008, 2009, 2010), (2067, 2011, 2012, 2013))
NB_BANDS2 = nb_band_rows((24002, 2072, 2073, 2074), (2066, 2016, 2017, 2018), (2068, 2019, 2020, 2061))
P218 = nb_page2(NB_SPLIT1, NB_SPLIT2, NB_RISK_IBB)
P217 = nb_page2(NB_BANDS1, NB_SPLIT2, NB_RISK_IBB)
P212 = nb_page2(NB_BANDS1, NB_BANDS2, NB_RISK_2008)
P197 = nb_page2(NB_BANDS1, NB_BANDS2, NB_RISK_FIRST, note=False)

def itp_breakdown(sick, notice):
    """The ITP breakdown of page 2 of the 2007-2009 calendar-year forms."""
    return [
        [("H", "Specifikation avs. ITP-premier (SPP/Alecta m.fl.)", LBL, 7400), ("L", "Kalenderår", 7500, 8500),
         ("N", 1059, 8500, 9100)],
        row("Bokförda premier för ITP", 1060, "+"),
        [("L", "Avgår TGL-premie:", LBL, 3200), ("L", "Antal anställda:", 3200, 4600), ("N", 1061, 4600, 5300),
         ("L", "Antal månader", 5400, 6700), ("N", 1062, 6800, 7300), ("L", "Kr", 7400, 7700),
         ("N", 1063, 7700, 8300), ("L", "-", *SIGN), ("N", 1064, *AMOUNT)],
        [("L", sick[0], LBL, RIGHT)],
        premium(sick[1], 1065, 1066, 1067),
        premium(sick[2], 1068, 1069, 1070),
        row("Justering; t.ex tillgodohavande", 1071, "+/-"),
        [("L", "Summa underlag", LBL, 2900), ("N", 1084, 2900, 3600), ("L", "(överförs till sid 1)", 3700, 8300),
         ("L", "=", *SIGN), ("N", 1072, *AMOUNT)], [],
        [("L", "* TrL betyder Tryggandelagen (1967:531)", LBL, RIGHT)]] + notice


def workers_total():
    return [row("Justering; t.ex. tillgodohavande", 1057, "+/-"),
            [("L", "Summa underlag", LBL, 2900), ("N", 1083, 2900, 3600), ("L", "(överförs till sid 1)", 3700, 8300),
             ("L", "=", *SIGN), ("N", 1058, *AMOUNT)], []]


def age_bands():
    return [
        [("H", "Specifikation avs. premier för arbetare (FORA, AMF, AFA m.fl.)", LBL, 7400),
         ("L", "Kalenderår", 7500, 8500), ("N", 1050, 8500, 9100)],
        [("L", "Lönesumma för arbetare, 66 -", LBL, 3700), ("N", 24000, 3750, 4200), ("L", "år", 4250, 4600),
         ("N", 1085, *WAGE), ("N", 1086, *RATE), ("L", "+", *SIGN), ("N", 1087, *AMOUNT)],
        [("L", "Lönesumma för arbetare,", LBL, 3300), ("N", 1080, 3350, 3800), ("L", "- 65 år", 3850, 4600),
         ("N", 1051, *WAGE), ("N", 1052, *RATE), ("L", "+", *SIGN), ("N", 1055, *AMOUNT)],
        [("L", "Lönesumma för arbetare, yngre än", LBL, 4200), ("N", 1081, 4250, 4700), ("L", "år", 4750, 5200),
         ("N", 1053, *WAGE), ("N", 1054, *RATE), ("L", "+", *SIGN), ("N", 1056, *AMOUNT)]] + workers_total()


def page2_header():
    return page_header(1073, 1074, 1077, 1075, 1076, 1078, 1079, 1090)


SICK_2008 = ["Avgår sjukpensionspremie:**", "Årslönesumma < 7,5 inkomstbasbelopp per anställd",
             "Årslönesumma > 7,5 inkomstbasbelopp per anställd"]
SICK_2006 = ["Avgår sjukpensionspremie:", "Pensionsmedförande årslönesumma",
             "Varav lönedelar över 7,5 inkomstbasbelopp"]

# Page 2 of block type 107 (021NH_2008).
P211 = ([NEW_FORM] + page2_header() + age_bands()
        + itp_breakdown(SICK_2008, [[("L", "** För helåret 2007 måste avdraget reduceras med 3/12 = 25% eftersom "
                                           "Alecta inte har debiterat", LBL, RIGHT)],
                                    [("L", " några premier för den kollektiva riskförsäkringen för oktober, "
                                           "november och december 2007.", LBL, RIGHT)]]))

# Page 2 of block type 94 (021NH): the sick-pension rows on the
# pension-bearing wage sum, one footnote and no notice.
P198 = page2_header() + age_bands() + itp_breakdown(SICK_2006, [])

# Page 2 of block type 112 (021NH_2009): two wage bands of the workers.
P216 = (page2_header()
        + [[("H", "Specifikation avs. premier för arbetare (FORA, AMF, AFA m.fl.)", LBL, 7400),
            ("L", "Kalenderår", 7500, 8500), ("N", 1050, 8500, 9100)],
           premium("Lönesumma för arbetare upp till 7,5 ink.basbelopp per anställd", 1085, 1086, 1087),
           premium("Lönesumma för arbetare över 7,5 ink.basbelopp per anställd", 1051, 1052, 1055)]
        + workers_total()
        + itp_breakdown(["Avgår sjukpensionspremie:", "Årslönesumma upp till 7,5 ink.basbelopp per anställd",
                         "Årslönesumma över 7,5 ink.basbelopp per anställd"], []))


def year_row(label, year, base, rate, amount, sign="+"):
    return [("L", label, LBL, 4600), ("T", year, 4650, 5300), ("N", base, *WAGE), ("N", rate, *RATE),
            ("L", sign, *SIGN), ("N", amount, *AMOUNT)]


def first_form_page(full):
    """Page 1 of block type 34 (021), or with full False the body of 021Gml."""
    lines = [[("H", "Särskild löneskatt på pensionskostnader", LBL, RIGHT)]]
    if full:
        lines += [account("Balanskonto för särskild löneskatt", 500),
                  account("Resultatkonto för särskild löneskatt", 550), []]
    lines += [
        [("H", "Premier till AMF", LBL, 4000), ("C", "(lönesumman för samtliga arbetare)", 4000, 8300)],
        [("T", 1002, LBL, 5300)],
        year_row("Premier + p-medel + premiebefrielse", 4010, 1000, 1006, 1010),
        year_row("Lönedelar över 7,5 basbelopp", 4020, 4002, 4004, 4008),
        [("T", 1004, LBL, 5300)],
        year_row("Premier + p-medel + premiebefrielse", 4030, 1020, 1008, 1030),
        year_row("Lönedelar över 7,5 basbelopp", 4040, 1005, 1007, 1009),
        row("Summa premier till AMF", 1040, "="), [],
        [("H", "Premier till SPP", LBL, 4000)],
        [("L", "ITP", LBL, 1800), ("T", 1032, 1800, 4300), ("L", "Premier debiterade", 4300, 7900),
         ("L", "+", *SIGN), ("N", 1050, *AMOUNT)],
        [("L", "Avgår", LBL, RIGHT)]]
    if full:
        lines += [
            [("L", "TGL  Ant. tjänstemän", LBL, 3300), ("T", 5039, 3300, 3900), ("N", 1080, 4000, 4700),
             ("N", 1092, 4800, 5300), ("L", "månader", 5350, 6200), ("N", 1094, 6800, 7700), ("L", "-", *SIGN),
             ("N", 1090, *AMOUNT)],
            [("L", "TGL  Ant. tjänstemän", LBL, 3300), ("T", 5037, 3300, 3900), ("N", 5000, 4000, 4700),
             ("N", 5010, 4800, 5300), ("L", "månader", 5350, 6200), ("N", 5020, 6800, 7700), ("L", "-", *SIGN),
             ("N", 5030, *AMOUNT)]]
    else:
        lines += [[("L", "TGL  Antal tjänstemän", LBL, 3900), ("N", 1080, 4000, 4700), ("N", 1092, 4800, 5300),
                   ("L", "månader", 5350, 6200), ("N", 1094, 6800, 7700), ("L", "-", *SIGN), ("N", 1090, *AMOUNT)]]
    lines += [
        [("L", "Kollektiv riskpremie för sjukpension:", LBL, RIGHT)],
        [("L", "Lönesumma", LBL, 2200), ("T", 1034, 2200, 5300)],
        year_row("Lönesumma", 4050, 1100, 1112, 1110, "-"),
        year_row("Lönedelar över 7,5 basbelopp", 4060, 1120, 1132, 1130, "-"),
        [("L", "Lönesumma", LBL, 2200), ("T", 1036, 2200, 5300)],
        year_row("Lönesumma", 4070, 1140, 1114, 1150, "-"),
        year_row("Lönedelar över 7,5 basbelopp", 4080, 1160, 1134, 1170, "-"),
        row("Summa premier till SPP", 1180, "="), [],
        [("L", "Premier till ITP-K", LBL, 3200), ("T", 1038, 3200, 5700),
         ("C", "(om de ej ingår i årsbesked från SPP)", 5750, 8300), ("L", "+", *SIGN), ("N", 1190, *AMOUNT)],
        [("H", "Annat pensionsåtagande", LBL, RIGHT)],
        row("Premier för individuell tjänstepensionsförsäkring (även premier för P-klassad sjukförsäkring)", 1200, "+"),
        row("Avsättning till pensionsstiftelse", 1210, "+"),
        row("Ökning av konto avsatt till pensioner", 1220, "+"),
        row("Utbetalda pensioner som inte utgår enligt lag eller på grund av tjänstepensionsförsäkring", 1230, "+"),
        row("Utgiven ersättning för av annan övertagen pensionsutfästelse", 1240, "+"),
        row("Gottgörelse från pensionsstiftelse", 1250, "-"),
        row("Minskning av konto avsatt till pensioner", 1260, "-"),
        [("L", "Ingående balans", LBL, 2400), ("T", 1042, 2400, 3800), ("L", "på konto Avsatt till pensioner", 3800,
                                                                          6700), ("N", 1270, 6800, 8300)],
        [("L", "Jämkning med hänsyn till räkenskapsårets längd:", LBL, RIGHT)],
        [("L", "Beskattningsår påbörjat", LBL, 3300), ("T", 4090, 3300, 3900), ("N", 1280, 4000, 5300),
         ("N", 1282, 5400, 6200), ("N", 1284, 6300, 7100), ("L", "%", 7150, 7300), ("L", "-", *SIGN),
         ("N", 1290, *AMOUNT)],
        [("L", "Beskattningsår påbörjat", LBL, 3300), ("T", 4100, 3300, 3900), ("N", 1300, 4000, 5300),
         ("N", 1286, 5400, 6200), ("N", 1288, 6300, 7100), ("L", "%", 7150, 7300), ("L", "-", *SIGN),
         ("N", 1310, *AMOUNT)],
        row("Erhållen ersättning för övertagen pensionsutfästelse", 1320, "-"),
        row("Saldo", 1330, "="),
        row("Avgår: Negativt belopp från föregående år", 1340, "-"),
        row("Totalt beskattningsunderlag att redovisa på " + ("SD2/SD3/SD4" if full else "SD2/SD3/BL4"), 1350, "="),
        row("Negativt beskattningsunderlag att spara till nästa år", 1352), [],
        [("H", "Särskild löneskatt på pensionskostnader", LBL, RIGHT)],
        [("L", "Beskattningsår påbörjat", LBL, 3300), ("T", 4110, 3300, 3900), ("N", 1360, *WAGE),
         ("N", 1362, *RATE), ("L", "%", 7850, 8000), ("N", 1370, *AMOUNT)],
        [("L", "Beskattningsår påbörjat", LBL, 3300), ("T", 4120, 3300, 3900), ("N", 1380, *WAGE),
         ("N", 1364, *RATE), ("L", "%", 7850, 8000), ("N", 1390, *AMOUNT)],
        row("Summa", 1400, "=")]
    if full:
        lines += [row("Beräknad löneskatt från föregående år", 1510, "+"),
                  row("Avgår avräknad preliminär F-skatt", 1520, "-"),
                  row("SUMMA SÄRSKILD LÖNESKATT", 1530, "=")]
    return lines


def yield_tax_rows(full):
    lines = []
    if full:
        lines += [account("Balanskonto för avkastningsskatt", 1533),
                  account("Resultatkonto för avkastningsskatt", 1537), []]
    lines += [
        [("H", "Avkastningsskatt", LBL, RIGHT)],
        [("L", "IB skuld på konto Avsatt till pensioner", LBL, RIGHT)],
        [("L", "Beskattningsår påbörjat", LBL, 3300), ("T", 4130, 3300, 3900), ("N", 1410, 4000, 5300),
         ("N", 1412, 5400, 6200), ("N", 1414, 6300, 7100), ("L", "%", 7150, 7300), ("N", 1420, 7400, 7900),
         ("L", "dagar", 7950, 8500)],
        [("L", "Beskattningsår påbörjat", LBL, 3300), ("T", 4140, 3300, 3900), ("N", 1430, 4000, 5300),
         ("N", 1416, 5400, 6200), ("N", 1418, 6300, 7100), ("L", "%", 7150, 7300), ("N", 1440, 7400, 7900),
         ("L", "dagar", 7950, 8500)],
        row("Skatt", 1450, "=")]
    if full:
        lines += [row("Tillkommer", 1540, "+"), row("Avgår avräknad preliminär F-skatt", 1550, "-"),
                  row("SUMMA AVKASTNINGSSKATT", 1560, "=")]
    lines += [[], row("Totalt underlag att redovisa på " + ("SD2/SD3/SD4" if full else "SD2/SD3/BL4"), 1460)]
    return lines


P133 = first_form_page(True)
P180 = ([[("H", "Sida 2", LBL, RIGHT)]]
        + [[("T", 2010, LBL, 7000), ("L", "Bilaga", 7100, 7900), ("T", 2030, 7900, 9200), ("L", "Sida", 9300, 9900),
            ("T", 2050, 9900, RIGHT)],
           [("T", 2040, LBL, 7000), ("L", "Bokslutsdatum", 7100, 8600), ("T", 2020, 8600, RIGHT)],
           [("L", "Konto", LBL, 2000), ("T", 2060, 2000, 3200)], []]
        + yield_tax_rows(True))
P188 = first_form_page(False) + [[]] + yield_tax_rows(False)


PAGES = {
    235: dict(about="Page 1 of block type 123: the base of the special payroll tax on pension\n"
                    "# costs, its split, the tax, the booking rows and the liability account.", newpage=0,
              rows=P123_1, line=270),
    236: dict(about="Page 2 of block type 123: the workers' contractual-pension premiums of\n"
                    "# both calendar-year parts and the estimate of the accrued premium debt.", newpage=1,
              rows=P123_2, line=270),
    242: dict(about="Page 3 of block type 123: the ITP premiums less the group life premium\n"
                    "# and the risk-premium deductions of both calendar-year parts.", newpage=1, rows=P123_3,
              line=270),
    228: dict(about="Page 1 of block type 119: the base of the special payroll tax on pension\n"
                    "# costs, rows A and B, their booking rows and the declaration item.", newpage=0,
              rows=P119_1, line=270),
    229: dict(about="Page 2 of block type 119: the workers' premiums of both calendar-year parts,\n"
                    "# the accrued Fora estimate and the ITP premiums.", newpage=1, rows=P119_2, line=260),
    230: dict(about="Page 3 of block type 119: the yield taxes on pension provisions and foreign\n"
                    "# capital insurance with their booking row.", newpage=1, rows=P119_3, line=270),
    223: dict(about="Page 1 of block type 117: the base of the special payroll tax on pension\n"
                    "# costs, rows A and B, their booking rows and the declaration item.", newpage=0,
              rows=P117_1, line=270),
    224: dict(about="Page 2 of block type 117: the ITP breakdown and the yield taxes on\n"
                    "# pension provisions and foreign capital insurance with their booking row.", newpage=1,
              rows=P117_2, line=270),
    233: dict(about="Page 1 of block type 122: the base of the special payroll tax on pension\n"
                    "# costs in 17 rows, its split, the tax, the booking rows and the tax account.", newpage=0,
              rows=P122_1, line=270),
    234: dict(about="Page 2 of block type 122: the ITP premiums of one calendar year.", newpage=1,
              rows=P122_2, line=270),
    259: dict(about="Page 1 of block type 139: the base of the special payroll tax on pension\n"
                    "# costs in 18 rows, its split, the tax, the booking rows and the tax account.", newpage=0,
              rows=P139_1, line=270),
    260: dict(about="Page 2 of block type 139: the ITP premiums of one or two calendar-year\n"
                    "# periods, the second shown only when the fiscal year spans two years.", newpage=1,
              rows=P139_2, line=270),
    196: dict(about="Page 1 of the payroll-tax forms of 2007 to 2009 (block types 94, 95, 107,\n"
                    "# 108, 112, 113, 114): the special payroll tax, the yield taxes and their debts.",
              newpage=0, rows=P196, line=250),
    197: dict(about="Page 2 of block type 95: the workers' premiums by age band and the ITP\n"
                    "# premiums of both calendar-year parts.", newpage=1, rows=P197, line=260),
    212: dict(about="Page 2 of block type 108: the workers' premiums by age band and the ITP\n"
                    "# premiums of both calendar-year parts.", newpage=1, rows=P212, line=260),
    217: dict(about="Page 2 of block type 113: the workers' premiums by age band in the first\n"
                    "# part and split at 7.5 income base amounts in the second, and the ITP premiums.", newpage=1,
              rows=P217, line=260),
    218: dict(about="Page 2 of block type 114: the workers' premiums split at 7.5 income base\n"
                    "# amounts in both parts, and the ITP premiums.", newpage=1, rows=P218, line=260),
    211: dict(about="Page 2 of block type 107: the workers' premiums by age band and the ITP\n"
                    "# premiums of the calendar year.", newpage=1, rows=P211, line=270),
    198: dict(about="Page 2 of block type 94: the workers' premiums by age band and the ITP\n"
                    "# premiums on the pension-bearing wage sum.", newpage=1, rows=P198, line=270),
    216: dict(about="Page 2 of block type 112: the workers' premiums of two wage bands and the\n"
                    "# ITP premiums of the calendar year.", newpage=1, rows=P216, line=270),
    133: dict(about="Page 1 of block type 34: the special payroll tax of the two periods of the\n"
                    "# fiscal year, its base and its total.", newpage=0, rows=P133, line=250),
    180: dict(about="Page 2 of block type 34: the yield tax on pension provisions and its total.",
              newpage=1, rows=P180, line=270),
    188: dict(about="The page of block type 86: the special payroll tax and the yield tax of\n"
                    "# the two periods, without accounts or totals.", newpage=0, rows=P188, line=240),
}


def build(number, page):
    strings = Strings()
    items = []
    top = 200
    line = page.get("line", 300)
    for parts in page["rows"]:
        bottom = top + line
        for part in parts:
            kind, what, x0, x1 = part[:4]
            group = part[5] if len(part) > 5 else 0
            if kind in "LHC":
                if what:
                    font = {"H": 19, "L": 18, "C": 6}[kind]
                    items.append(item(x0, top, x1, bottom, 1, 1, font, 0, 0x8000, 0x0181, strings.add(what)))
            elif kind == "S":
                items.append(item(x0, top + 40, x1, bottom - 40, 1, 2, 18, what, 0x8200, 0x0181))
            elif kind == "B":
                items.append(item(x0, top, x1, bottom + 60, 2, 8, 18, what, 0, 0x0082, strings.add(part[4])))
            elif what:
                items.append(item(x0, top, x1, bottom, 1, 2, 18, what, 0x8200, 0x0181 if kind == "T" else 0x0184))
            if group:
                items[-1] = items[-1].replace("section=0", f"section={group}", 1)
        top = bottom if parts else bottom - line // 2
    start = head(page["about"], "Written by tools/gen_payroll_tax_layouts.py from its tables; edit the tables.",
                 number, page['newpage'])
    return "\n".join(start + strings.lines + items) + "\n"


def main():
    write_layouts({number: build(number, page) for number, page in PAGES.items()})


if __name__ == "__main__":
    main()
