#!/usr/bin/env python3
"""Writes the page bodies of the accrued social-fee appendices as layout text files.

    tools/gen_fee_layouts.py [--check] [LAYOUT_DIR]

Each entry of PAGES is one layout: a list of lines, each line a list of
parts placed left to right at fixed columns: ("L", text, x0, x1) a label,
("H", text, x0, x1) a bold heading, ("T", cell, x0, x1) a text or account
cell, ("N", cell, x0, x1) a number cell (right-aligned), ("S", cell, x0, x1)
a switch, ("C", text, x0, x1) a column caption in the small font. An empty line is a half-height gap. The output is
resources/layouts/<number>.txt in the text form of tools/gen_layouts.py;
--check writes nothing and fails when a file differs from what the tables
give.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from layout_writer import Strings, head, item, write_layouts  # noqa: E402

LBL = 1134
W1, P1, W2, P2, MK, PR = (5650, 6500), (6500, 7150), (7150, 8000), (8000, 8650), (8700, 9150), (9298, 11169)
D0, D1, K0, K1 = 6600, 7600, 7700, 8700
RIGHT = 11169


def two_period(label, first, marker=0, text=0):
    parts = [("T", text, LBL, W1[0] - 30) if text else ("L", label, LBL, W1[0] - 30),
             ("N", first, *W1), ("N", first + 10, *P1), ("N", first + 20, *W2), ("N", first + 30, *P2)]
    if marker:
        parts.append(("T", marker, *MK))
    parts.append(("N", first + 40, *PR))
    return parts


def one_period(label, wage, percent, premium, marker=0, text=0):
    parts = [("T", text, LBL, 6250) if text else ("L", label, LBL, 6250),
             ("N", wage, 6300, 7450), ("N", percent, 7450, 8400)]
    if marker:
        parts.append(("T", marker, *MK))
    parts.append(("N", premium, *PR))
    return parts


def booking(caption_cell, debit, credit, amount, caption=None, marker=0):
    parts = [("L", caption, LBL, D0 - 50) if caption else ("T", caption_cell, LBL, D0 - 50),
             ("T", debit, D0, D1), ("T", credit, K0, K1)]
    if marker:
        parts.append(("T", marker, *MK))
    parts.append(("N", amount, *PR))
    return parts


def page_header(company, date, number, appendix, heading, account, previous, current):
    return [[("T", company, LBL, 7000), ("L", "Bilaga", 7100, 7900), ("T", appendix, 7900, 9200),
             ("L", "Sida", 9300, 9900), ("T", number, 9900, RIGHT)],
            [("T", heading, LBL, 7000), ("L", "Bokslutsdatum", 7100, 8600), ("T", date, 8600, RIGHT)],
            [("L", "Konto", LBL, 2000), ("T", account, 2000, 3200), ("T", previous, 5500, 8200),
             ("T", current, 8300, RIGHT)], []]


WORKERS = [("AGS, arbetare lönedelar upp till 7,5 pbb", 1080, 0),
           ("TGL, arbetare lönedelar upp till 7,5 pbb", 1130, 0),
           ("AGB, arbetare lönedelar upp till 7,5 pbb", 1180, 0),
           ("TFA, arbetare", 1230, 0),
           ("Omst.förs. medlemsföretag, arbetare upp till 7,5 pbb", 1280, 0),
           ("Omst.förs. hängavtal, arbetare upp till 7,5 pbb", 1330, 0),
           ("Omst.förs., arbetare annat förbund upp till 7,5 pbb", 1380, 0),
           ("Avtalspension SAF-LO för lönedelar under 7,5 ibb", 1430, 2271),
           ("Avtalspension SAF-LO för lönedelar över 7,5 ibb", 1480, 2272),
           ("Premiebefrielseförsäkr., lönedelar upp till 7,5 ibb", 1530, 2273)]
AGREEMENT = [("Trygghetsrådet, medlem Svenskt Näringsliv", 1640, 0),
             ("Trygghetsrådet, hängavtal tj-förbund", 1690, 0),
             ("Extrapension EIO-Svenska elektrikerförbundet", 1740, 2274),
             ("Extrapension EFA-Svenska elektrikerförbundet", 1790, 2275),
             ("Extrapension EGA-Svenska elektrikerförbundet", 1840, 2276),
             ("Extrapension Målareförbundet", 1890, 2277)]
COLUMNS = [("C", "Lönesumma", *W1), ("C", "Procent", *P1), ("C", "Lönesumma", *W2), ("C", "Procent", *P2),
           ("L", "Slutlig premie/avgift", 9000, RIGHT)]

PAGE1 = (
    [[("T", 2310, 4700, 6500)],
     [("L", "Prisbasbelopp (PBB)", LBL, 4600), ("N", 1000, 4700, 5900), ("L", "Upp till 7,5", 6000, 7100),
      ("N", 1010, 7200, 8400)],
     [("L", "Inkomstbasbelopp (IBB)", LBL, 4600), ("N", 1020, 4700, 5900), ("N", 1030, 7200, 8400)], [],
     [("S", 1040, LBL, 1434), ("L", "Premierna är betalda vid deklarationstidpunkten.", 1500, RIGHT)],
     [("L", "(Bilagan beräknas enligt dom från Högsta förvaltningsdomstolen 2011)", 1500, RIGHT)],
     [("S", 1050, LBL, 1434), ("L", "Uppdatera procentsatser:", 1500, 4600),
      ("L", "Procentsatser uppdateras från programinställningar", 4700, RIGHT)], [],
     [("H", "Beräkning skuld premier Fora arbetare", LBL, RIGHT)],
     [("L", "Utbetalda löner för", LBL, 5600), ("T", 1060, 5650, 7150), ("T", 1070, 7150, 8650)],
     [("L", "AFA försäkringarna/avtalspension (Fora)", LBL, 5600)] + COLUMNS]
    + [two_period(label, first, marker) for label, first, marker in WORKERS]
    + [two_period("", 1590, text=1580), [],
       [("H", "Kollektivavtalade avgifter", LBL, RIGHT)]]
    + [two_period(label, first, marker) for label, first, marker in AGREEMENT]
    + [two_period("", first, text=first - 10) for first in (1950, 2010, 2070)]
    + [[("L", "Summa", LBL, 4600), ("N", 2120, *PR)], [],
       [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
       booking(2270, 2140, 2150, 2160),
       booking(2280, 2170, 2180, 2190, marker=2285)])

WHITE = [("TFA, tjänstemän", 0), ("AGB, tjänstemän", 0)]


def settlement(title, period, rows, total, paid, result, result_label):
    lines = [[("H", title, LBL, RIGHT)],
             [("L", "Utbetalda löner för", LBL, 4600), ("T", period, 4700, 8300)],
             [("L", "AFA försäkringarna/avtalspension (Fora)", LBL, 6000), ("L", "Lönesumma", 6000, 7300),
              ("L", "Procent", 7300, 8300), ("L", "Slutlig premie/avgift", 9000, RIGHT)]]
    labels = ["TFA, tjänstemän", "AGB, tjänstemän", "", ""]
    for label, (text, wage, percent, premium) in zip(labels, rows):
        lines.append(one_period(label, wage, percent, premium, text=text))
    lines += [[("L", "Beräknad slutlig årspremie", LBL, 6000), ("N", total, *PR)],
              [("L", "Avgår prel inbetalda premier", LBL, 6000), ("N", paid, *PR)],
              [("L", result_label, LBL, 8300), ("N", result, *PR)], []]
    return lines


PAGE2 = (
    page_header(3000, 3020, 3030, 3040, 3070, 3100, 3050, 3060)
    + [[("L", "Sida 2", LBL, 3000), ("T", 3010, 3000, 7000)], []]
    + settlement("Beräkning skuld premier Fora tjänstemän (årsavräkning)", 3250,
                 [(0, 3110, 3120, 3130), (0, 3140, 3150, 3160), (3170, 3180, 3190, 3200), (3210, 3220, 3230, 3240)],
                 3260, 3280, 3290, "Summa skuld/fordran enligt årsavräkning Fora")
    + settlement("Beräkning skuld premier Fora tjänstemän", 3440,
                 [(0, 3300, 3310, 3320), (0, 3330, 3340, 3350), (3360, 3370, 3380, 3390), (3400, 3410, 3420, 3430)],
                 3450, 3470, 3480, "Summa skuld/fordran enligt Fora")
    + [[("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
       booking(0, 3490, 3500, 3510, caption="Summa skuld Fora"),
       booking(0, 3520, 3530, 3540, caption="Summa fordran Fora")])

THIRD = [("TFA, tjänstemän", 4000, 4240, 4460, 0), ("AGB, tjänstemän", 4020, 4250, 4470, 0),
         ("AGS, arbetare lönedelar upp till 7,5 pbb", 4030, 4260, 4480, 0),
         ("TGL, arbetare lönedelar upp till 7,5 pbb", 4040, 4270, 4490, 0),
         ("AGB, arbetare lönedelar upp till 7,5 pbb", 4050, 4280, 4500, 0),
         ("TFA, arbetare", 4060, 4290, 4510, 0),
         ("Omst.förs. medlemsföretag, arbetare upp till 7,5 pbb", 4070, 4300, 4520, 0),
         ("Omst.förs. hängavtal, arbetare upp till 7,5 pbb", 4080, 4310, 4530, 0),
         ("Omst.förs., arbetare annat förbund upp till 7,5 pbb", 4090, 4320, 4540, 0),
         ("Avtalspension SAF-LO för lönedelar under 7,5 ibb", 4100, 4330, 4550, 2281),
         ("Avtalspension SAF-LO för lönedelar över 7,5 ibb", 4110, 4340, 4560, 2282),
         ("Premiebefrielseförsäkring, lönedelar upp till 7,5 ibb", 4120, 4350, 4570, 2283)]
THIRD_AGREEMENT = [("Trygghetsrådet, medlem Svenskt Näringsliv", 4150, 4370, 4590, 0),
                   ("Trygghetsrådet, hängavtal tj-förbund", 4160, 4380, 4600, 0),
                   ("Extrapension EIO-Svenska elektrikerförbundet", 4170, 4390, 4610, 2284),
                   ("Extrapension EFA-Svenska elektrikerförbundet", 4180, 4400, 4620, 2288),
                   ("Extrapension EGA-Svenska elektrikerförbundet", 4190, 4410, 4630, 2286),
                   ("Extrapension Målareförbundet", 4200, 4420, 4640, 2287)]

PAGE3 = (
    page_header(4850, 4870, 4880, 4890, 4900, 4950, 4920, 4940)
    + [[("L", "Sida 3", LBL, 3000), ("T", 4860, 3000, 7000)], [],
       [("H", "Beräkning upplupen skuld premier Fora på upplupen lön och semesterlöneskuld", LBL, RIGHT)],
       [("S", 4015, LBL, 1434), ("L", "Premierna är betalda vid deklarationstidpunkten. (Bilagan beräknas enligt "
                                      "dom från Högsta förvaltningsdomstolen 2011)", 1500, RIGHT)],
       [("T", 4980, LBL, RIGHT)],
       [("L", "AFA försäkringarna/avtalspension (Fora)", LBL, 6000), ("L", "Lönesumma", 6000, 7300),
        ("L", "Procentsats", 7300, 8300), ("L", "Slutlig premie/avgift", 9000, RIGHT)]]
    + [one_period(label, w, p, r, marker) for label, w, p, r, marker in THIRD]
    + [one_period("", 4140, 4360, 4580, text=4130), [("H", "Kollektivavtalade avgifter", LBL, RIGHT)]]
    + [one_period(label, w, p, r, marker) for label, w, p, r, marker in THIRD_AGREEMENT]
    + [one_period("", w, p, r, text=t) for t, w, p, r in ((4210, 4430, 4650, 4680), (4220, 4440, 4660, 4690),
                                                          (4230, 4450, 4670, 4700))]
    + [[("L", "Summa upplupen skuld Fora", LBL, 6000), ("N", 4710, *PR)],
       [("T", 4001, LBL, 8300), ("N", 4970, *PR)],
       [("T", 4002, LBL, 8300), ("N", 4720, *PR)], [],
       [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
       booking(4003, 4730, 4780, 4800),
       booking(4004, 4740, 4790, 4810, marker=4007),
       [("T", 4005, LBL, 8300), ("N", 4820, *PR)],
       [("T", 4006, LBL, 8300), ("N", 4830, *PR)],
       [("L", "Total skuld (+) / fordran (-) premier Fora", LBL, 8300), ("N", 4840, *PR)], [],
       [("L", "Årets deklarationspost", LBL, 8300), ("N", 4750, *PR)],
       [("L", "Avgår återförd deklarationspost från föregående år", LBL, 8300), ("N", 4960, *PR)],
       [("L", "Förändring deklarationspost, ej avdragsgilla kostnader (INK2S, INK3R, INK4)", LBL, 9200),
        ("N", 4760, *PR)],
       [("L", "Förändring deklarationspost, ej skattepliktiga intäkter (INK2S, INK3R, INK4)", LBL, 9200),
        ("N", 4770, *PR)], [],
       [("T", 4008, LBL, RIGHT)], [("T", 4009, LBL, RIGHT)], [("T", 4010, LBL, RIGHT)], [("T", 4011, LBL, RIGHT)]])

# The calendar-year form 124: the same 22 rows on both pages.
FORM_ROWS = [("TFA, tjänstemän", 1020, 1240, 1460, 3000, 3230, 3450, 0, 0),
             ("AGB, tjänstemän", 1030, 1250, 1470, 3010, 3240, 3460, 0, 0),
             ("AGS, arbetare lönedelar upp till 7,5 pbb", 1040, 1270, 1480, 3020, 3250, 3470, 0, 0),
             ("TGL, arbetare lönedelar upp till 7,5 pbb", 1050, 1280, 1490, 3030, 3260, 3480, 0, 0),
             ("", 1060, 1260, 1500, 3040, 3270, 3490, 1135, 3115),
             ("TFA, arbetare", 1070, 1290, 1510, 3050, 3280, 3500, 0, 0),
             ("Omst.förs. medlemsföretag, arbetare upp till 7,5 pbb", 1080, 1300, 1520, 3060, 3290, 3510, 0, 0),
             ("Omst.förs. hängavtal, arbetare upp till 7,5 pbb", 1090, 1310, 1530, 3070, 3300, 3520, 0, 0),
             ("Omst.förs., arbetare annat förbund upp till 7,5 pbb", 1100, 1320, 1540, 3080, 3310, 3530, 0, 0),
             ("Avtalspension SAF-LO för lönedelar under 7,5 ibb", 1110, 1330, 1550, 3090, 3320, 3540, 0, 0),
             ("Avtalspension SAF-LO för lönedelar över 7,5 ibb", 1120, 1340, 1560, 3100, 3330, 3550, 0, 0),
             ("Premiebefrielseförsäkring, lönedelar upp till 7,5 ibb", 1130, 1350, 1570, 3110, 3340, 3560, 0, 0),
             ("", 1360, 1580, 1680, 3130, 3350, 3570, 1140, 3120),
             None,
             ("Trygghetsrådet, medlem Svenskt Näringsliv", 1150, 1370, 1590, 3140, 3360, 3580, 0, 0),
             ("Trygghetsrådet, hängavtal tj-förbund", 1160, 1380, 1600, 3150, 3370, 3590, 0, 0),
             ("Extrapension EIO-Svenska elektrikerförbundet", 1170, 1390, 1610, 3160, 3380, 3600, 0, 0),
             ("Extrapension EFA-Svenska elektrikerförbundet", 1180, 1400, 1620, 3170, 3390, 3610, 0, 0),
             ("Extrapension EGA-Svenska elektrikerförbundet", 1190, 1410, 1630, 3180, 3400, 3620, 0, 0),
             ("Extrapension Målareförbundet", 1200, 1420, 1640, 3190, 3410, 3630, 0, 0),
             ("", 1430, 1650, 1690, 3420, 3640, 3670, 1210, 3200),
             ("", 1440, 1660, 1700, 3430, 3650, 3680, 1220, 3210),
             ("", 1450, 1670, 1710, 3440, 3660, 3690, 1230, 3220)]


def form_rows(page):
    lines = [[("L", "AFA försäkringarna/avtalspension (Fora)", LBL, 6250), ("C", "Lönesumma", 6300, 7450),
              ("C", "Procentsats", 7450, 8400), ("L", "Slutlig premie/avgift", 9000, RIGHT)]]
    for row in FORM_ROWS:
        if row is None:
            lines += [[], [("H", "Kollektivavtalade avgifter", LBL, RIGHT)]]
            continue
        label = row[0]
        w, p, r, text = (row[1], row[2], row[3], row[7]) if page == 1 else (row[4], row[5], row[6], row[8])
        lines.append(one_period(label, w, p, r, text=text))
    return lines


FORM1 = (
    [[("T", 1920, 4700, 6500)],
     [("L", "Prisbasbelopp (PBB)", LBL, 4600), ("N", 1870, 4700, 5900), ("L", "Upp till 7,5", 6000, 7100),
      ("N", 1890, 7200, 8400)],
     [("L", "Inkomstbasbelopp (IBB)", LBL, 4600), ("N", 1880, 4700, 5900), ("N", 1900, 7200, 8400)], [],
     [("S", 1005, LBL, 1434), ("L", "Premierna är betalda vid deklarationstidpunkten.", 1500, RIGHT)],
     [("L", "(Bilagan beräknas enligt dom från Högsta förvaltningsdomstolen 2011)", 1500, RIGHT)],
     [("S", 1010, LBL, 1434), ("L", "Uppdatera procentsatser:", 1500, 4600),
      ("L", "Procentsatser uppdateras från programinställningar", 4700, RIGHT)], [],
     [("H", "Beräkning skuld premier Fora (årsavräkning)", LBL, RIGHT)],
     [("L", "Utbetalda löner för", LBL, 4600), ("T", 1000, 4700, 8400)]]
    + form_rows(1)
    + [[],
       [("L", "Beräknad slutlig årspremie", LBL, 4600), ("T", 1720, 4700, 8400), ("N", 1730, *PR)],
       [("T", 1911, LBL, 4600), ("T", 1740, 4700, 8400), ("N", 1750, *PR)],
       [("T", 1912, LBL, 4600), ("T", 1760, 4700, 8400), ("T", 1913, *MK), ("N", 1770, *PR)],
       [("L", "Summa skuld/fordran enligt årsavräkning Fora", LBL, 8400), ("N", 1780, *PR)], [],
       [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
       booking(1914, 1790, 1830, 1930),
       booking(1915, 1800, 1840, 1940, marker=1916),
       booking(1917, 1810, 1850, 1950),
       booking(1918, 1820, 1860, 1960, marker=1919)])

FORM2 = (
    page_header(3850, 3870, 3880, 3890, 3900, 3950, 3940, 3920)
    + [[("L", "Sida 2", LBL, 3000), ("T", 3860, 3000, 7000)], [],
       [("S", 3005, LBL, 1434), ("L", "Premierna är betalda vid deklarationstidpunkten. (Bilagan beräknas enligt "
                                      "dom från Högsta förvaltningsdomstolen 2011)", 1500, RIGHT)],
       [("H", "Beräkning upplupen skuld premier Fora på upplupen lön och semesterlöneskuld", LBL, RIGHT)],
       [("T", 6215, LBL, RIGHT)]]
    + form_rows(2)
    + [[("L", "Summa upplupen skuld Fora", LBL, 6000), ("N", 3700, *PR)],
       [("T", 4001, LBL, 8300), ("N", 3970, *PR)],
       [("T", 4002, LBL, 8300), ("N", 3720, *PR)],
       [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
       booking(4003, 3730, 3780, 3800),
       booking(4004, 3740, 3790, 3810, marker=4007),
       [("T", 4005, LBL, 8300), ("N", 3820, *PR)],
       [("T", 4006, LBL, 8300), ("N", 3830, *PR)],
       [("L", "Total skuld (+) / fordran (-) premier Fora", LBL, 8300), ("N", 3840, *PR)],
       [("L", "Årets deklarationspost", LBL, 8300), ("N", 3750, *PR)],
       [("L", "Avgår återförd deklarationspost från föregående år", LBL, 8300), ("N", 3960, *PR)],
       [("L", "Förändring deklarationspost, ej avdragsgilla kostnader (INK2S, INK3R, INK4)", LBL, 9200),
        ("N", 3770, *PR)],
       [("L", "Förändring deklarationspost, ej skattepliktiga intäkter (INK2S, INK3R, INK4)", LBL, 9200),
        ("N", 3771, *PR)],
       [("T", 4008, LBL, RIGHT)], [("T", 4009, LBL, RIGHT)], [("T", 4010, LBL, RIGHT)], [("T", 4011, LBL, RIGHT)]])

# The older calendar-year form 116.
OLD_ROWS = [("Lönesumma för tjänstemän, TFA", 1001), ("Lönesumma för tjänstemän, AGB", 1002),
            ("Lönesumma för arbetare, AGS, TGL, TFA, AGB", 1003), ("Omställningsförsäkring", 1004),
            ("Avtalspension SAF-LO för lönedelar under 7,5 ibb *", 1005),
            ("Avtalspension SAF-LO för lönedelar över 7,5 ibb *", 1006), ("Premiebefrielseförsäkring", 1007),
            None,
            ("Koll.avtalsstiftelsen Trygghetsrådet (medlem Svenskt N)", 1011),
            ("Koll.avtalsstiftelsen Trygghetsrådet (ej medlem Svenskt N)", 1012),
            ("TYA arbetare Svenskt Näringsliv", 1013), ("TYA arbetare ej Svenskt Näringsliv", 1014),
            ("TYA tjänstemän Svenskt Näringsliv", 1015), ("TYA tjänstemän ej Svenskt Näringsliv ", 1016)]


def old_rows(o=0):
    lines = []
    for row in OLD_ROWS:
        if row is None:
            lines.append([("H", "Kollektivavtalade avgifter", LBL, RIGHT)])
            continue
        label, wage = row
        lines.append(one_period(label, wage + o, wage + o + 100, wage + o + 200))
    for text in (1017, 1018, 1019):
        wage = text + o + 100
        lines.append(one_period("", wage, wage + 100, wage + 200, text=text + o))
    return lines


def marked(parts, marker):
    return parts + [("L", marker, *MK)] if marker else parts


def old_settlement(o, title, total_label, result_label, markers):
    """A settlement page of the older forms: cells of page 1 plus `o`."""
    return (
        [[("H", title, LBL, RIGHT)],
         [("L", "Utbetalda löner för", LBL, 4600), ("T", 1630 + o, 4700, 8400)],
         [("L", "AFA försäkringarna/avtalspension (Fora)", LBL, 6250), ("C", "Lönesumma", 6300, 7450),
          ("C", "Procentsats", 7450, 8400), ("L", "Slutlig premie/avgift", 9000, RIGHT)]]
        + old_rows(o)
        + [[],
           [("L", total_label, LBL, 4600), ("T", 1400 + o, 4700, 8400), ("N", 1410 + o, *PR)],
           [("L", "Avgår prel inbetalda försäkr AGS,TGL,TFA etc", LBL, 4600), ("T", 1420 + o, 4700, 8400),
            ("N", 1430 + o, *PR)],
           marked([("L", "Avgår prel inbetalt avtalspension/premiebefrielse", LBL, 4600),
                   ("T", 1440 + o, 4700, 8400), ("N", 1450 + o, *PR)], markers and "1)"),
           [("L", result_label, LBL, 8400), ("N", 1460 + o, *PR)], [],
           [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
           booking(0, 1501 + o, 1601 + o, 1701 + o, caption="Summa skuld FORA försäkringsavg"),
           marked(booking(0, 1502 + o, 1602 + o, 1702 + o, caption="Summa skuld avtalspens FORA deklarationspost"),
                  markers and "2)"),
           booking(0, 1503 + o, 1603 + o, 1703 + o, caption="Summa fordran FORA försäkringsavg"),
           marked(booking(0, 1504 + o, 1604 + o, 1704 + o,
                          caption="Summa fordran avtalspens FORA deklarationspost"), markers and "2)")])


def old_first(broken):
    intro = [[("L", "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.", LBL, RIGHT)]]
    if broken:
        intro += [[("L", "Beräkning enligt uppställning nedan görs endast i de fall företaget inte har erhållit "
                         "och betalt", LBL, RIGHT)],
                  [("L", "slutavräkning från FORA för kalenderåret före balansdagen.", LBL, RIGHT)]]
    return (intro
            + [[], [("S", 1640, LBL, 1434), ("L", "Uppdatera procentsatser:", 1500, 4600),
                    ("L", "Procentsatser uppdateras", 4700, RIGHT)],
               [("L", "från programinställningar", 4700, RIGHT)], []]
            + old_settlement(0, "Beräkning skuld premier för försäkringar/avtalspension SAF-LO för arbetare",
                             "Beräknad slutlig årspremie", "Summa skuld/fordran enligt årsavräkning Fora",
                             not broken))


def old_header(h, page):
    return [[("L", f"Sida {page}", LBL, 3000)],
            [("L", "Företag", LBL, 2400), ("T", h, 2400, 7000), ("L", "Bilaga nr", 7100, 8100),
             ("T", h + 40, 8100, 9200), ("L", "Sida nr", 9300, 10100), ("T", h + 30, 10100, RIGHT)],
            [("L", "Status", LBL, 2400), ("T", h + 10, 2400, 7000), ("L", "Bokslutsdatum", 7100, 8600),
             ("T", h + 20, 8600, RIGHT)],
            [("T", h + 50, LBL, 7000), ("L", "Konto nr", 7100, 8100), ("T", h + 100, 8100, RIGHT)],
            [("T", h + 70, 5500, 8200), ("T", h + 90, 8300, RIGHT)], []]


OLD_COLUMNS = [("C", "Arbetare", 6300, 7450), ("C", "Tjänstemän", 7450, 8600), ("L", "Slutlig premie", 9000, RIGHT)]


def three(label, workers, salaried, premium):
    parts = [("L", label, LBL, 6250)]
    if workers:
        parts.append(("N", workers, 6300, 7450))
    if salaried:
        parts.append(("N", salaried, 7450, 8600))
    if premium:
        parts.append(("N", premium, *PR))
    return parts


def old_accrual(h, page, broken):
    """The standard-rate page of the older forms, its header cells from `h`."""
    notes = [] if broken else [
        [("L", "Vid beräkning av särskild löneskatt på pensionskostnader, fyll i belopp enligt nedan överst på "
               "sid 1 i beräkningsbilagan.", LBL, RIGHT)],
        [("L", "1) Belopp på denna rad fylls i på rad 1 i beräkningsbilagan för löneskatt", LBL, RIGHT)],
        [("L", "2) Belopp på denna rad fylls i på rad 2 i beräkningsbilagan för löneskatt", LBL, RIGHT)],
        [("L", "3) Belopp på denna rad fylls i på rad 3 i beräkningsbilagan för löneskatt", LBL, RIGHT)]]
    debt = "Summa skuld FORA försäkringsavg" if broken else "Summa skuld/fordran FORA försäkringsavg"
    pension = "Summa skuld avtalpens. FORA deklarationspost" if broken else "Summa skuld/fordran FORA avtalpens. dekl.post"
    return (
        old_header(h, page)
        + [[("H", "Schablonberäkning upplupen skuld till FORA", LBL, RIGHT)],
           [("L", "", LBL, 6250)] + OLD_COLUMNS,
           three("Upplupen löneskuld upp till 7,5 ibb", 2010, 3010, 0),
           three("Upplupen löneskuld över 7,5 ibb", 2020, 3020, 0),
           three("Uppl sem.löneskuld lönedelar upp till 7,5 ibb", 2030, 3030, 0),
           three("Uppl sem.löneskuld lönedelar överl 7,5 ibb", 2040, 3040, 0),
           three("Summa löneunderlag", 2050, 3050, 0), [],
           three("Premie/avgifter Fora", 2070, 3070, 4070),
           three("Avtalspension SAF-LO under 7,5 ibb *", 2080, 0, 3080),
           three("Avtalspension SAF-LO över 7,5 ibb *", 2090, 0, 3090),
           three("Premiebefrielseförsäkring", 1406, 0, 3100),
           three("Kollektivavtalde avgifter", 2130, 3130, 4130) + [("C", "Ange %", 5600, 6250)],
           three("Kollektivavtalde avgifter", 2140, 3140, 4140) + [("C", "Ange %", 5600, 6250)],
           three("Summa premier/avgifter", 2150, 3150, 4150), [],
           three("Summa skuld/fordran FORA försäkringsavgifter", 0, 0, 2160),
           three("Summa skuld/fordran FORA avtalspension, deklarationspost", 0, 0, 2170), [],
           [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
           booking(0, 2180, 3180, 4180, caption=debt),
           marked(booking(0, 2190, 3190, 4190, caption=pension), "" if broken else "3)"),
           [],
           three("Årets deklarationspost", 0, 0, 2210),
           three("Förändring deklarationspost förs till deklaration INK2", 0, 0, 2220), [],
           [("L", "* Premien för avtalspension SAF-LO betalas från den månad som den anställde fyller 25 år.", LBL,
             RIGHT)]]
        + notes)


OLD_SECOND = (old_header(5000, 2)
              + old_settlement(2000, "Beräkning skuld premier för avtalspension SAF-LO för arbetare",
                               "Beräknad slutlig årspremie totalt", "Summa skuld/fordran", False))

# The broken-year form 125: the same 22 rows on three pages, each row its
# (wage, percent, premium) cells per page and its label cells.
BROKEN_ROWS = [("TFA, tjänstemän", (1020, 1240, 1460), (3000, 3230, 3500), (6080, 6330, 6550), None),
               ("AGB, tjänstemän", (1030, 1250, 1470), (3010, 3240, 3520), (6090, 6340, 6560), None),
               ("AGS, arbetare lönedelar upp till 7,5 pbb", (1040, 1270, 1480), (3020, 3250, 3530),
                (6100, 6350, 6570), None),
               ("TGL, arbetare lönedelar upp till 7,5 pbb", (1050, 1280, 1490), (3030, 3260, 3540),
                (6110, 6360, 6580), None),
               ("", (1060, 1260, 1500), (3040, 3270, 3550), (6120, 6370, 6590), (1135, 3115, 6115)),
               ("TFA, arbetare", (1070, 1290, 1510), (3050, 3280, 3560), (6130, 6380, 6600), None),
               ("Omst.förs. medlemsföretag, arbetare upp till 7,5 pbb", (1080, 1300, 1520), (3060, 3290, 3610),
                (6140, 6390, 6610), None),
               ("Omst.förs. hängavtal, arbetare upp till 7,5 pbb", (1090, 1310, 1530), (3070, 3300, 3620),
                (6150, 6400, 6620), None),
               ("Omst.förs., arbetare annat förbund upp till 7,5 pbb", (1100, 1320, 1540), (3080, 3310, 3630),
                (6160, 6410, 6630), None),
               ("Avtalspension SAF-LO för lönedelar under 7,5 ibb", (1110, 1330, 1550), (3090, 3320, 3640),
                (6170, 6420, 6640), None),
               ("Avtalspension SAF-LO för lönedelar över 7,5 ibb", (1120, 1340, 1560), (3100, 3330, 3650),
                (6180, 6430, 6650), None),
               ("Premiebefrielseförsäkring, lönedelar upp till 7,5 ibb", (1130, 1350, 1570), (3110, 3340, 3660),
                (6190, 6440, 6660), None),
               ("", (1360, 1580, 1680), (3130, 3350, 3670), (6210, 6450, 6670), (1140, 3120, 6200)),
               None,
               ("Trygghetsrådet, medlem Svenskt Näringsliv", (1150, 1370, 1590), (3140, 3360, 3680),
                (6220, 6460, 6680), None),
               ("Trygghetsrådet, hängavtal tj-förbund", (1160, 1380, 1600), (3150, 3370, 3690),
                (6230, 6470, 6690), None),
               ("Extrapension EIO-Svenska elektrikerförbundet", (1170, 1390, 1610), (3160, 3380, 3700),
                (6240, 6480, 6700), None),
               ("Extrapension EFA-Svenska elektrikerförbundet", (1180, 1400, 1620), (3170, 3390, 3750),
                (6250, 6490, 6710), None),
               ("Extrapension EGA-Svenska elektrikerförbundet", (1190, 1410, 1630), (3180, 3400, 3760),
                (6270, 6500, 6720), None),
               ("Extrapension Målareförbundet", (1200, 1420, 1640), (3190, 3420, 3780), (6290, 6510, 6730), None),
               ("", (1430, 1650, 1690), (3440, 3790, 3820), (6520, 6740, 6770), (1210, 3200, 6300)),
               ("", (1440, 1660, 1700), (3460, 3800, 3830), (6530, 6750, 6780), (1220, 3210, 6310)),
               ("", (1450, 1670, 1710), (3480, 3810, 3840), (6540, 6760, 6790), (1230, 3220, 6320))]


def broken_rows(page):
    lines = [[("L", "AFA försäkringarna/avtalspension (Fora)", LBL, 6250), ("C", "Lönesumma", 6300, 7450),
              ("C", "Procentsats", 7450, 8400), ("L", "Slutlig premie/avgift", 9000, RIGHT)]]
    for row in BROKEN_ROWS:
        if row is None:
            lines += [[], [("H", "Kollektivavtalade avgifter", LBL, RIGHT)]]
            continue
        label, texts = row[0], row[4]
        w, p, r = row[1 + page]
        lines.append(one_period(label, w, p, r, text=texts[page] if texts else 0))
    return lines


def broken_settlement(c):
    """The totals and booking rows under a settlement page's table."""
    return [[],
            [("L", c["total_label"], LBL, 4600), ("T", c["total_text"], 4700, 8400), ("N", c["total"], *PR)],
            [("T", c["label1"], LBL, 4600), ("T", c["paid_text1"], 4700, 8400), ("N", c["paid1"], *PR)],
            [("T", c["label2"], LBL, 4600), ("T", c["paid_text2"], 4700, 8400), ("N", c["paid2"], *PR)],
            [("L", c["result_label"], LBL, 8400), ("N", c["result"], *PR)], [],
            [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)]] + [
            booking(label, debit, credit, amount) for label, debit, credit, amount in c["rows"]]


BROKEN1 = (
    [[("T", 1868, 4700, 5900), ("T", 1869, 7200, 8400)],
     [("L", "Prisbasbelopp (PBB)", LBL, 3400), ("N", 1870, 3500, 4600), ("N", 1910, 4700, 5900),
      ("N", 1880, 6000, 7100), ("N", 1920, 7200, 8400)],
     [("L", "Inkomstbasbelopp (IBB)", LBL, 3400), ("N", 1890, 3500, 4600), ("N", 1930, 4700, 5900),
      ("N", 1900, 6000, 7100), ("N", 1940, 7200, 8400)],
     [("C", "Upp till 7,5", 4700, 5900), ("C", "Upp till 7,5", 7200, 8400)], [],
     [("S", 1005, LBL, 1434), ("L", "Premierna är betalda vid deklarationstidpunkten.", 1500, RIGHT)],
     [("L", "(Bilagan beräknas enligt dom från Högsta förvaltningsdomstolen 2011)", 1500, RIGHT)],
     [("S", 1010, LBL, 1434), ("L", "Uppdatera procentsatser:", 1500, 4600),
      ("L", "Procentsatser uppdateras från programinställningar", 4700, RIGHT)], [],
     [("H", "Beräkning skuld premier Fora (årsavräkning)", LBL, RIGHT)],
     [("L", "Utbetalda löner för", LBL, 4600), ("T", 1000, 4700, 8400)]]
    + broken_rows(0)
    + broken_settlement(dict(total_label="Beräknad slutlig årspremie", total_text=1720, total=1730,
                             label1=1991, paid_text1=1740, paid1=1750, label2=1992, paid_text2=1760, paid2=1770,
                             result_label="Summa skuld/fordran enligt årsavräkning Fora", result=1780,
                             rows=[(1994, 1790, 1830, 1950), (1995, 1800, 1840, 1960), (1997, 1810, 1850, 1970),
                                   (1998, 1820, 1860, 1980)])))

BROKEN2 = (
    page_header(3890, 3910, 3920, 3930, 3940, 3990, 3960, 3980)
    + [[("L", "Sida 2", LBL, 3000), ("T", 3900, 3000, 7000)], [],
       [("H", "Beräkning skuld premier för avtalspension SAF-LO för arbetare", LBL, RIGHT)],
       [("L", "Utbetalda löner för", LBL, 4600), ("T", 3770, 4700, 8400)]]
    + broken_rows(1)
    + broken_settlement(dict(total_label="Beräknad premie för perioden", total_text=3410, total=3430,
                             label1=4001, paid_text1=3450, paid1=3470, label2=4002, paid_text2=3490, paid2=3510,
                             result_label="Summa skuld/fordran", result=4000,
                             rows=[(4004, 3570, 3710, 3850), (4005, 3580, 3720, 3860), (4007, 3590, 3730, 3870),
                                   (4008, 3600, 3740, 3880)])))

BROKEN3 = (
    page_header(6850, 6870, 6880, 6890, 6900, 6950, 6920, 6940)
    + [[("L", "Sida 3", LBL, 3000), ("T", 6860, 3000, 7000)], [],
       [("S", 6082, LBL, 1434), ("L", "Premierna är betalda vid deklarationstidpunkten. (Bilagan beräknas enligt "
                                      "dom från Högsta förvaltningsdomstolen 2011)", 1500, RIGHT)],
       [("H", "Beräkning upplupen skuld premier Fora på upplupen lön och semesterlöneskuld", LBL, RIGHT)],
       [("T", 6215, LBL, RIGHT)]]
    + broken_rows(2)
    + [[("L", "Summa upplupen skuld Fora", LBL, 6000), ("N", 6800, *PR)],
       [("T", 7001, LBL, 8300), ("N", 6810, *PR)],
       [("T", 7002, LBL, 8300), ("N", 6820, *PR)],
       [("L", "Konto Debet", D0, D1), ("L", "Konto Kredit", K0, K1)],
       booking(7003, 6040, 6260, 6830),
       booking(7004, 6050, 6280, 6840),
       [("T", 7005, LBL, 8300), ("N", 6000, *PR)],
       [("T", 7006, LBL, 8300), ("N", 6010, *PR)],
       [("L", "Total skuld (+) / fordran (-) premier Fora", LBL, 8300), ("N", 6020, *PR)],
       [("L", "Årets deklarationspost", LBL, 8300), ("N", 6060, *PR)],
       [("L", "Avgår återförd deklarationspost från föregående år", LBL, 8300), ("N", 6030, *PR)],
       [("L", "Förändring deklarationspost, ej avdragsgilla kostnader (INK2S, INK3R, INK4)", LBL, 9200),
        ("N", 6070, *PR)],
       [("L", "Förändring deklarationspost, ej skattepliktiga intäkter (INK2S, INK3R, INK4)", LBL, 9200),
        ("N", 6071, *PR)]])

# The one-page forms 109 and 109_2.
def one_page(upper):
    afa = [("Lönesumma för tjänstemän för TFA", 1001), ("Lönesumma för arbetare för AGS, TGL, TFA, AGB", 1002),
           ("Avtalspension SAF-LO under 7,5 ibb" if upper else "Avtalspension SAF-LO", 1003)]
    rows = [one_period(label, w, w + 100, w + 200) for label, w in afa]
    if upper:
        rows.append(one_period("Avtalspension SAF-LO över 7,5 ibb", 1960, 1970, 1980))
    rows += [one_period("Premiebefrielseförsäkring", 1004, 1104, 1204),
             one_period("Omställningsförsäkring", 1890, 1900, 1910),
             one_period("", 1710, 1730, 1830, text=1750), one_period("", 1720, 1740, 1840, text=1760),
             [("H", "Kollektivavtalade avgifter", LBL, RIGHT)]]
    rows += [one_period(label, w, w + 100, w + 200) for label, w in (
        ("Kollektivavtalsstiftelsen Trygghetsrådet (medlem Svenskt N)", 1005),
        ("Kollektivavtalsstiftelsen Trygghetsrådet (ej medlem SN)", 1006),
        ("TYA arbetare Svenskt Näringsliv", 1007), ("TYA arbetare ej Svenskt Näringsliv", 1008),
        ("TYA tjänstemän Svenskt Näringsliv", 1009), ("TYA tjänstemän ej Svenskt Näringsliv ", 1010))]
    rows += [one_period("", 1790, 1800, 1850, text=1770), one_period("", 1810, 1820, 1860, text=1780)]
    return (
        [[("L", "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.", LBL, RIGHT)], [],
         [("L", "Balanskonto för Upplupna avtalade sociala avgifter", LBL, 6250), ("T", 1870, 6300, 7450)],
         [("L", "Resultatkonto för Upplupna avtalade sociala avgifter", LBL, 6250), ("T", 1880, 6300, 7450)],
         [("S", 1940, LBL, 1434), ("L", "Uppdatera procentsatser:", 1500, 4600),
          ("L", "Procentsatser uppdateras", 4700, RIGHT)],
         [("L", "från programinställningar", 4700, RIGHT)], [],
         [("H", "Premier för AFA-försäkringarna och Avtalspension SAF-LO", LBL, RIGHT)],
         [("L", "Utbetalda löner för", LBL, 4600), ("T", 1920, 4700, 8400)],
         [("L", "AFA/SAF-LO Försäkringar", LBL, 6250), ("C", "Lönesumma", 6300, 7450),
          ("C", "Procentsats", 7450, 8400), ("L", "Slutlig premie", 9000, RIGHT)]]
        + rows
        + [[],
           [("L", "Summa premier för AFA-försäkringar och Avtalspension SAF-LO ", LBL, 8400), ("N", 1300, *PR)],
           [("L", "Summa Kollektivavtalade avgifter", LBL, 8400), ("N", 1310, *PR)],
           [("L", "Beräknad slutlig årspremie", LBL, 4600), ("T", 1350, 4700, 8400), ("N", 1320, *PR)],
           [("L", "Preliminärt inbetalda premier (-)", LBL, 4600), ("T", 1360, 4700, 8400), ("L", "-", *MK),
            ("N", 1330, *PR)],
           [("L", "Avgift att betala eller fordra", LBL, 8400), ("N", 1340, *PR)], [],
           [("H", "Upplupna/schablonmässig beräkning av AFA-avgifter", LBL, RIGHT)],
           [("T", 1930, LBL, 4600)],
           [("L", "", LBL, 6250), ("C", "Arbetare", 6300, 7450), ("C", "Tjänstemän", 7450, 8600),
            ("L", "Summa", 9000, RIGHT)],
           three("Utbetalda lönedelar under 7,5 ibb", 1401, 1501, 0),
           three("Utbetalda lönedelar över 7,5 ibb", 1402, 1502, 0),
           three("Upplupen löneskuld", 1403, 1503, 0),
           three("Upplupen semesterlöneskuld", 1404, 1504, 0),
           three("AFA-avgift lönedelar under 7,5 ibb (%)", 1405, 1505, 0),
           three("AFA-avgift lönedelar över 7,5 ibb (%)", 1406, 1506, 0),
           three("Summa AFA-avgifter", 1407, 1507, 1600),
           [("L", "Avgår: preliminärt inbetalt (-)", LBL, 4600), ("T", 1950, 4700, 7450), ("L", "-", *MK),
            ("N", 1610, *PR)],
           [("L", "Summa skuld/fordran (+ skuld/- fordran)", LBL, 8400), ("N", 1620, *PR)],
           [("L", "Total skuld/fordran AFA-avgifter (+ skuld/- fordran)", LBL, 8400), ("N", 1700, *PR)]])

PAGES = {
    256: dict(about="Page 1 of block type 138 (Fora): base amounts, switches, the workers'\n"
                    "# premiums over two periods, the agreement fees and the booking rows.",
              newpage=0, rows=PAGE1),
    257: dict(about="Page 2 of block type 138 (Fora): the white-collar annual settlement,\n"
                    "# the second period and the debt or claim on Fora.", newpage=1, rows=PAGE2),
    258: dict(about="Page 3 of block type 138 (Fora): premiums on accrued wages and\n"
                    "# vacation-pay debt, the totals and the declaration item.", newpage=1, rows=PAGE3, line=270),
    237: dict(about="Page 1 of block type 124: Fora's annual settlement of a calendar year,\n"
                    "# the debt or claim for insurance fees and pension and the booking rows.",
              newpage=0, rows=FORM1, line=270),
    238: dict(about="Page 2 of block type 124: premiums on accrued wages and vacation-pay\n"
                    "# debt, the totals of both pages and the declaration item.", newpage=1, rows=FORM2,
              line=270),
    221: dict(about="Page 1 of block type 116: the year's final premiums against the\n"
                    "# preliminary payments and the debt or claim for insurance fees and pension.",
              newpage=0, rows=old_first(False), line=270),
    222: dict(about="Page 2 of block type 116: standard-rate premiums on accrued wages and\n"
                    "# vacation pay and the declaration item.", newpage=1, rows=old_accrual(5000, 2, False), line=270),
    204: dict(about="The page of block type 100 (109): the year's premiums, the standard\n"
                    "# accrual of AFA fees and the total debt or claim.", newpage=0, rows=one_page(True), line=270),
    215: dict(about="The page of block type 111 (109_2): the year's premiums with one SAF-LO\n"
                    "# row, the standard accrual of AFA fees and the total debt or claim.",
              newpage=0, rows=one_page(False), line=270),
    239: dict(about="Page 1 of block type 125: Fora's annual settlement of the calendar year in\n"
                    "# which a broken fiscal year starts, with both years' base amounts.",
              newpage=0, rows=BROKEN1, line=270),
    240: dict(about="Page 2 of block type 125: the premiums of the closing's calendar year up\n"
                    "# to the closing date and their debt or claim.", newpage=1, rows=BROKEN2, line=270),
    241: dict(about="Page 3 of block type 125: premiums on accrued wages and vacation-pay\n"
                    "# debt, the totals of all pages and the declaration item.", newpage=1, rows=BROKEN3,
              line=270),
    225: dict(about="Page 1 of block type 118: the final premiums of the calendar year in\n"
                    "# which the fiscal year starts, against the preliminary payments.",
              newpage=0, rows=old_first(True), line=270),
    226: dict(about="Page 2 of block type 118: the same settlement for the closing's own\n"
                    "# calendar year up to the closing date.", newpage=1, rows=OLD_SECOND, line=270),
    227: dict(about="Page 3 of block type 118: standard-rate premiums on accrued wages and\n"
                    "# vacation pay and the declaration item.", newpage=1, rows=old_accrual(5500, 3, True),
              line=270),
}


def build(number, page):
    strings = Strings()
    items = []
    top = 200
    for row in page["rows"]:
        bottom = top + page.get("line", 300)
        for kind, what, x0, x1 in row:
            if kind in "LHC":
                if what:
                    font = {"H": 19, "L": 18, "C": 6}[kind]
                    items.append(item(x0, top, x1, bottom, 1, 1, font, 0, 0x8000, 0x0181, strings.add(what)))
            elif kind == "S":
                items.append(item(x0, top + 40, x1, bottom - 40, 1, 2, 18, what, 0x8200, 0x0181))
            elif what:
                items.append(item(x0, top, x1, bottom, 1, 2, 18, what, 0x8200, 0x0181 if kind == "T" else 0x0184))
        top = bottom if row else bottom - page.get("line", 300) // 2
    start = head(page["about"], "Written by tools/gen_fee_layouts.py from its tables; edit the tables.",
                 number, page['newpage'])
    return "\n".join(start + strings.lines + items) + "\n"


def main():
    write_layouts({number: build(number, page) for number, page in PAGES.items()})


if __name__ == "__main__":
    main()
