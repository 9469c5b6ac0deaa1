#!/usr/bin/env python3
"""Writes the page bodies of the tax appendices as layout text files.

    tools/gen_tax_layouts.py [--check] [LAYOUT_DIR]

Each entry of PAGES is one layout: a list of lines, each line a list of
parts placed left to right at fixed columns: ("L", text, x0, x1) a label,
("H", text, x0, x1) a bold heading, ("C", text, x0, x1) a column caption in
the small font, ("T", cell, x0, x1) a text or account cell, ("N", cell, x0,
x1) a number cell (right-aligned), ("S", cell, x0, x1) a switch and ("B",
cell, x0, x1) a "Gå till" button (screen only), and ("O", text, x0, x1) the
caption of a button, shown beside it on the screen and not printed. An
empty line is a
half-height gap. The output is resources/layouts/<number>.txt in the text
form of tools/gen_layouts.py; --check writes nothing and fails when a file
differs from what the tables give.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from layout_writer import Strings, head, item, write_layouts  # noqa: E402


LBL, RIGHT = 1134, 11169
REF0, REF1, BTN0, BTN1, SIGN0, AMT0, AMT1 = 6300, 7200, 7250, 8150, 8900, 9298, 11169


def amount(label, cell, sign=""):
    parts = [("L", label, LBL, SIGN0)]
    if sign:
        parts.append(("L", sign, SIGN0, AMT0))
    return parts + [("N", cell, AMT0, AMT1)]


def fetched(label, ref, button, cell, sign):
    return [("L", label, LBL, 5400), ("L", "(bilaga nr ", 5400, REF0), ("T", ref, REF0, REF1),
            ("B", button, BTN0, BTN1), ("L", sign, SIGN0, AMT0), ("N", cell, AMT0, AMT1)]


# The year table of 060: a caption column and seven year columns, oldest first.
YEAR0, YEARW = 3400, 1109
COLUMNS = [(10027, 15100, 11080, 16000, 17000, 15080, 11006),
           (10021, 15110, 11020, 16010, 17010, 15000, 11000),
           (10022, 15120, 11030, 16020, 17020, 15010, 11001),
           (10023, 15130, 11040, 16030, 17030, 15030, 11002),
           (10024, 15140, 11050, 16040, 17040, 15040, 11003),
           (10025, 15150, 11060, 16050, 17050, 15050, 11004),
           (10026, 15160, 14000, 16060, 17060, 15060, 11005)]


def table_line(label, field, row=None, text=0):
    parts = [("T", text, LBL, YEAR0 - 30) if text else ("L", label, LBL, YEAR0 - 30)]
    for c, column in enumerate(COLUMNS):
        cell = column[2] + row if row is not None else column[field]
        parts.append(("N", cell, YEAR0 + c * YEARW, YEAR0 + (c + 1) * YEARW - 20))
    return parts


PAGE060 = (
    [[("H", "ÅRETS ÅTERFÖRING AV PERIODISERINGSFONDER", LBL, RIGHT)],
     [("L", "Balanskonto för periodiseringsfond", LBL, 7000), ("T", 12000, 7000, 8150)],
     [("L", "Resultatkonto för återföring av periodiseringsfond", LBL, 7000), ("T", 12010, 7000, 8150)],
     amount("Periodiseringsfond som måste återföras i år", 10018),
     amount("Högsta möjliga återföring av periodiseringsfond ", 10019),
     amount("Årets återföring från periodiseringsfond", 10020),
     amount("Skattemässigt tillägg vid återföring av periodiseringsfond", 10030), [],
     [("H", "ÅRETS AVSÄTTNING TILL PERIODISERINGSFOND", LBL, RIGHT)],
     [("L", "<röd>Gör ev. kontering av årets återföring före beräkningen av årets avsättning. ", LBL, RIGHT)],
     [("L", "Balanskonto för periodiseringsfond", LBL, 7000), ("T", 910, 7000, 8150)],
     [("L", "Resultatkonto för avsättning till periodiseringsfond", LBL, 7000), ("T", 920, 7000, 8150)],
     amount("Bokfört resultat före skatt och avsättning till periodiseringsfond ", 10007),
     fetched("Ej skattepliktiga intäkter", 3104, 10008, 10009, "-"),
     fetched("Ej avdragsgilla kostnader", 3103, 10010, 10011, "+"),
     fetched("Skattepliktig schablonintäkt på periodiseringsfond", 3500, 3501, 3502, "+"),
     fetched("Övr skattemässiga justeringar", 3102, 10012, 10013, "+/-"),
     amount("Outnyttjat underskott från föregående år", 3510, "-"),
     amount("Underlag för avsättning till periodiseringsfond", 10014),
     [("L", "Årets maximala avsättning till periodiseringsfond ", LBL, 5400), ("N", 13000, 5400, 6100),
      ("L", "% av", 6150, 6700), ("N", 10015, 6700, 8150), ("L", "=", SIGN0, AMT0), ("N", 10016, AMT0, AMT1)],
     amount("Årets avsättning till periodiseringsfond", 10017), [],
     [("H", "SAMMANSTÄLLNING AV AVSÄTTNINGAR OCH ÅTERFÖRINGAR", LBL, RIGHT)],
     [("S", 15090, LBL, 1434),
      ("L", "Saldo för raden \"Avsättningar\" uppdateras från aktuellt konto", 1500, RIGHT)],
     table_line("#Taxeringsår##Beskattningsårsasterisk#", 0),
     table_line("Konto", 1)]
    + [table_line("", 0, row=r, text=11010 + r) for r in range(7)]
    + [table_line("Skattemässigt tillägg (%)", 3),
       table_line("Skattemässigt tillägg (kr)", 4),
       table_line("Återstående avsättning", 5),
       table_line("Återförs senast", 6), [],
       [("L", "#Fotnot_beskattningsår#", LBL, RIGHT)]])

# 064: "Redovisning på INK2S" with the field code, note and amount columns.
CODE0, CODE1, NOTE0, NOTE1, S0 = 7000, 7500, 7550, 8850, 8900


def field(label, code, sign, note, cell, note_kind="T"):
    # The longest of the form's texts in the small font, to stay clear of the code.
    parts = [("C" if len(label) > 62 else "L", label, LBL, CODE0 - 30), ("L", code, CODE0, CODE1)]
    if note:
        parts.append((note_kind, note, NOTE0, NOTE1))
    return parts + [("L", sign, S0, AMT0), ("N", cell, AMT0, AMT1)]


def page064(period):
    """The rows of layout 176 (before 20184), 253 (20184-20193) or 255."""
    rows = [[("L", "Redovisning på INK2S", LBL, CODE0), ("C", "Fält\nkod", CODE0, CODE1),
             ("C", "Notering", NOTE0, NOTE1), ("C", "Belopp", AMT0, AMT1)],
            [("B", 10146, LBL, 2400), ("O", "Föreslå belopp från kontonas SRU-koder", 2500, RIGHT)], [],
            [("H", "Avyttring av delägarrätter", LBL, RIGHT)],
            field("Bokförd vinst", "4.7.a", "-", 10147, 10148),
            field("Kapitalvinst för beskattningsåret", "4.7.e", "+", 10149, 10150),
            field("Bokförd förlust", "4.7.b", "+", 10151, 10152),
            field("Kapitalförlust som ska dras av", "4.7.f", "-", 10153, 10154),
            field("Uppskov med kapitalvinst ", "4.7.c", "-", 10155, 10156),
            field("Återfört uppskov av kapitalvinst ", "4.7.d", "+", 10157, 10158), [],
            [("H", "Försäljning av näringsfastighet, äkta bostadsrätt", LBL, RIGHT)],
            field("Kostnader som ska återläggas vid försäljning av näringsfastighet", "4.12", "+", 10159, 10160),
            field("Korr. av resultat vid försäljning av näringsfastighet m.m.", "4.10", "+", 10161, 10162),
            field("", "4.10", "-", 10163, 10164), [],
            [("H", "Andel i handelsbolag", LBL, RIGHT)],
            field("Bokförd intäkt/vinst", "4.8.a", "-", 10165, 10166),
            field("Skattemässigt överskott enligt N3B", "4.8.b", "+", 10167, 10168),
            field("Bokförd kostnad/förlust", "4.8.c", "+", 10169, 10170),
            field("Skattemässigt underskott enligt N3B", "4.8.d", "-", 10171, 10172), [],
            [("H", "Övrigt", LBL, RIGHT)],
            field("Andra skattemässiga justeringar av resultatet", "4.13", "+", 10177, 10178),
            field("", "4.13", "-", 10179, 10180),
            [("L", "Beräknad schablonintäkt på fondandelar", LBL, CODE0 - 30), ("L", "4.6 b", CODE0, CODE1),
             ("N", 800, NOTE0, 8150), ("L", "x", 8170, 8300), ("N", 801, 8300, NOTE1), ("L", "+", S0, AMT0),
             ("N", 803, AMT0, AMT1)],
            field("Skattepliktiga, ej bokförda intäkter: Mottagna koncernbidrag", "4.6.c", "+", 10181, 10182)]
    surcharge = field("Skattemässigt tillägg vid återföring av periodiseringsfond",
                      "4.6.d" if period == 255 else "4.6.e", "+", 10210, 10211)
    other = field("Skattepliktiga, ej bokförda intäkter: Övriga intäkter", "4.6.e", "+", 10202, 10203)
    if period == 255:
        rows += [other, surcharge]
    elif period == 253:
        rows += [other, surcharge]
    else:
        rows += [other]
    rows += [field("Avdragsgilla, ej bokförda kostnader: Lämnade koncernbidrag", "4.4.a", "-", 10183, 10184),
             field("Avdragsgilla, ej bokförda kostnader: Övriga kostnader", "4.4.b", "-", 10204, 10205),
             field("Skattemässiga just. av bokfört resultat för avskrivn. på byggnader m.m.", "4.9", "+",
                   10206, 10207),
             field("", "4.9", "-", 10208, 10209),
             field("Skogs-/substansminskningsavdrag", "4.11", "-", 10187, 10188),
             field("Reduktion av underskott mht exempelvis ackord", "4.14.b", "+", 10191, 10192)]
    if period != 176:
        rows.append(field("Reduktion av underskott mht exempelvis koncernbidragsspärr", "4.14.c", "+", 10195, 10196))
    rows += [[("T", 10300, LBL, CODE0 - 30), ("T", 10303, CODE0, CODE1), ("T", 10301, NOTE0, NOTE1),
              ("L", "+", S0, AMT0), ("N", 10302, AMT0, AMT1)],
             [("T", 10310, LBL, CODE0 - 30), ("T", 10313, CODE0, CODE1), ("T", 10311, NOTE0, NOTE1),
              ("L", "-", S0, AMT0), ("N", 10312, AMT0, AMT1)], [],
             [("L", "SUMMA", LBL, CODE0), ("N", 10193, AMT0, AMT1)], [],
             [("B", 10194, LBL, 2400), ("O", "Skatteberäkning", 2500, RIGHT)]]
    return rows


# 110: its label lines are text cells the block fills itself.
PAGE110 = [
    [("T", 1100, LBL, RIGHT)], [],
    [("T", 1110, LBL, 8800), ("N", 1120, AMT0, AMT1)], [],
    [("T", 1200, LBL, RIGHT)],
    [("T", 1210, LBL, 8800), ("N", 1220, AMT0, AMT1)],
    [("T", 1230, LBL, 5200), ("N", 1340, 5200, 6000), ("T", 1240, 6050, 9200), ("N", 1250, AMT0, AMT1)], [],
    [("T", 1260, LBL, RIGHT)],
    [("T", 1270, LBL, 8800), ("L", "=", SIGN0, AMT0), ("N", 1275, AMT0, AMT1)], [],
    [("T", 1280, LBL, RIGHT)],
    [("N", 1330, LBL, 2800), ("L", "x (", 2850, 3300), ("N", 1300, 3300, 4000), ("L", "/", 4050, 4250),
     ("N", 1310, 4250, 4950), ("L", ")", 5000, 5200), ("L", "=", SIGN0, AMT0), ("N", 1320, AMT0, AMT1)],
]

# 062 and 063: fixed rows by the form's code, then a specification of 28 rows.
SD0, SD1, SRU0, SRU1, SN0, SN1 = LBL, 5600, 5650, 6450, 6500, 8850


# A "Gå till" button wide enough for its caption on screen.
GOTO_WIDTH = 850


def fixed(label, code, note, cell, button=0):
    parts = [("L", label, SD0, SD1 - GOTO_WIDTH - 50 if button else SD1)]
    if button:
        parts.append(("B", button, SD1 - GOTO_WIDTH, SD1))
    return parts + [("L", code, SRU0, SRU1), ("T", note, SN0, SN1), ("N", cell, AMT0, AMT1)]


def spec_page(costs):
    intro = [("L", "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.", LBL, RIGHT)]
    if not costs:
        rows = [intro, [],
                [("L", "Text på SD2", SD0, SD1), ("C", "SRU kod", SRU0, SRU1), ("C", "Notering", SN0, SN1),
                 ("C", "Belopp", AMT0, AMT1)],
                [("B", 10108, LBL, 2400), ("O", "Föreslå", 2500, 4000), ("T", 10109, SN0, SN1),
                 ("N", 10110, AMT0, AMT1)],
                fixed("Ackordvinster", "656", 10112, 10113),
                fixed("Aktieägartillskott", "657", 10115, 10116, 10114),
                fixed("Andra intäkter inkl skattefri SURV", "604", 10118, 10119, 10117),
                fixed("Andra intäkter enl spec nedan", "604", 10120, 10121),
                [("L", "SUMMA", SD0, SD1), ("N", 10122, AMT0, AMT1)],
                [("B", 10123, LBL, LBL + GOTO_WIDTH)],
                [("B", 10111, LBL, 2400), ("O", "Skatteberäkning", 2500, 4000)], [],
                [("H", "Specifikation av andra intäkter (SRU kod 604)", LBL, RIGHT)],
                [("C", "Typ av intäkt", LBL, 6400), ("C", "Bokfört belopp", 6450, 8850),
                 ("C", "Ej skattepliktig del", AMT0, AMT1)]]
        rows += [[("T", 11000 + i, LBL, 6400), ("N", 11100 + i, 6450, 8850), ("N", 11200 + i, AMT0, AMT1)]
                 for i in range(28)]
        rows.append([("L", "Summa", LBL, 6400), ("N", 11300, AMT0, AMT1)])
        return rows
    rows = [intro, [],
            [("L", "Text på SD2", SD0, SD1), ("C", "SRU kod SD2", SRU0, SRU1), ("C", "Notering", SN0, SN1),
             ("C", "Belopp", AMT0, AMT1)],
            [("B", 12000, LBL, 2400), ("O", "Föreslå", 2500, 4000)],
            fixed("Svenska allmänna skatter", "607", 10128, 10129),
            fixed("Ej avdragsgill representation", "608", 10130, 10131),
            fixed("Andra kostnader", "609", 10132, 10133),
            fixed("Andra kostnader enligt uppställning nedan", "609", 10134, 10135),
            [("L", "SUMMA", SD0, SD1), ("N", 10136, AMT0, AMT1)],
            [("B", 10137, LBL, LBL + GOTO_WIDTH)],
            [("B", 12001, LBL, 2400), ("O", "Skatteberäkning", 2500, 4000)], [],
            [("H", "Specifikation av andra kostnader (SRU kod 609)", LBL, RIGHT)],
            [("C", "Typ av kostnad", LBL, 4200), ("C", "Bokfört belopp", 4250, 5600),
             ("C", "Ej avdragsgill del", 5650, 7000), ("C", "Moms-\nsats", 7050, 7700),
             ("C", "Underlag", 7750, 9200), ("C", "Ej avdragsgill\nmoms", AMT0, AMT1)]]
    rows += [[("T", 11000 + i, LBL, 4200), ("N", 11100 + i, 4250, 5600), ("N", 11200 + i, 5650, 7000),
              ("N", 11400 + i, 7050, 7700), ("N", 11500 + i, 7750, 9200), ("N", 11600 + i, AMT0, AMT1)]
             for i in range(28)]
    rows.append([("L", "Summa", LBL, 4200), ("N", 11700, 5650, 7000), ("N", 11710, AMT0, AMT1)])
    return rows


def variant_page(foundation):
    """064HB's layout 214 (INK4S) or 064Stift's 250 (INK3)."""
    form = "INK3" if foundation else "INK4S"
    rows = [[("L", "Redovisning på " + form, LBL, CODE0), ("C", "Fält-\nkod", CODE0, CODE1),
             ("C", "Notering", NOTE0, NOTE1), ("C", "Belopp", AMT0, AMT1)],
            [("B", 10146, LBL, 2400), ("O", "Föreslå belopp från kontonas SRU-koder", 2500, RIGHT)], []]
    fund = lambda code: [("L", "Beräknad schablonintäkt på fondandelar", LBL, CODE0 - 30), ("L", code, CODE0, CODE1),
                         ("N", 800, NOTE0, 8150), ("L", "x", 8170, 8300), ("N", 801, 8300, NOTE1),
                         ("L", "+", S0, AMT0), ("N", 803, AMT0, AMT1)]
    if not foundation:
        rows += [[("H", "Uttagna varor och tjänster", LBL, RIGHT)],
                 field("Bokförd intäkt av gjorda uttag", "4.7", "-", 10149, 10150), [],
                 [("H", "Försäljning av näringsfastighet", LBL, RIGHT)],
                 field("Återföringar av värdeminskningsavdrag m.m. vid avyttring av fastighet", "4.6 a", "+",
                       10159, 10160), [],
                 [("H", "Resultat från andel i handelsbolag", LBL, RIGHT)],
                 field("Bokförd intäkt", "4.8 a", "-", 10165, 10166),
                 field("Bokförd kostnad", "4.8 c", "+", 10169, 10170),
                 field("Skattemässigt överskott", "4.8 b", "+", 10167, 10168),
                 field("Skattemässigt underskott", "4.8 d", "-", 10171, 10172), [],
                 [("H", "Korrigering för avskrivningar avseende byggnader m.m", LBL, RIGHT)],
                 field("Skattemässig justering av bokfört resultat för avskrivningar på byggnader m.m.", "4.9",
                       "+", 10173, 10174),
                 field("", "4.9", "-", 10175, 10176), [],
                 [("H", "Övrigt", LBL, RIGHT)], fund("4.6 b"),
                 field("Andra ej bokförda intäkter, t.ex. koncernbidrag", "4.6 c", "+", 10181, 10182),
                 field("Andra ej bokförda kostnader, t.ex. koncernbidrag", "4.4 b", "-", 10183, 10184),
                 field("Skogs-/substansminskningsavdrag", "4.4 a", "-", 10187, 10188)]
    else:
        rows += [[("H", "Försäljning av fastighet", LBL, RIGHT)],
                 field("Återföringar vid avyttring av fastighet", "7.8", "+", 10159, 10160), [],
                 [("H", "Övrigt", LBL, RIGHT)],
                 field("Reduktion av underskott mht exempelvis ackord", "7.3 b", "+", 10204, 10205),
                 field("Avdragsgilla, ej bokförda kostnader: Övriga kostnader", "7.4", "-", 10405, 10505),
                 fund("7.5 b"),
                 [("T", 10185, LBL, CODE0 - 30), ("L", "7.5 c", CODE0, CODE1), ("T", 10181, NOTE0, NOTE1),
                  ("L", "+", S0, AMT0), ("N", 10182, AMT0, AMT1)],
                 field("Skattepliktiga, ej bokförda intäkter: Övriga intäkter", "7.5 d", "+", 10183, 10184),
                 field("Skattemässig korrigering av bokfört resultat vid avyttring av fastighet och bostadsrätt",
                       "7.6", "+", 10206, 10207),
                 field("", "7.6", "-", 10208, 10209),
                 field("Skogs-/substansminskningsavdrag", "7.7", "-", 10187, 10188)]
    rows += [[], [("L", "SUMMA", LBL, CODE0), ("N", 10193, AMT0, AMT1)]]
    if foundation:
        rows += [[], [("B", 10194, LBL, 2400), ("O", "Skatteberäkning", 2500, RIGHT)]]
    return rows


PAGES = {
    172: dict(about="The page of block type 71 (060, tax allocation reserves): this year's\n"
                    "# reversal, the allocation and the seven-year table of reserves.", newpage=0, rows=PAGE060),
    174: dict(about="The page of block type 73 (062, non-taxable income): the rows by the\n"
                    "# form's code and the specification of other income.", newpage=0, rows=spec_page(False),
              line=260),
    175: dict(about="The page of block type 74 (063, non-deductible costs): the rows by the\n"
                    "# form's code and the specification with its VAT columns.", newpage=0, rows=spec_page(True),
              line=260),
    176: dict(about="The page of block type 75 (064) for declaration periods before 20184:\n"
                    "# no surcharge row and no 4.14.c.", newpage=0, rows=page064(176)),
    253: dict(about="The page of block type 75 (064) for declaration periods 20184-20193:\n"
                    "# the surcharge row coded 4.6.e after the other income.", newpage=0, rows=page064(253)),
    205: dict(about="The page of block type 101 (110, standard income on tax allocation\n"
                    "# reserves): the reserves, the rate and the income for the fiscal year.", newpage=0, rows=PAGE110),
    214: dict(about="The page of block type 110 (064HB, the other tax adjustments of a\n"
                    "# trading partnership, INK4S).", newpage=0, rows=variant_page(False)),
    250: dict(about="The page of block type 133 (064Stift, the other tax adjustments of a\n"
                    "# non-profit association or foundation, INK3).", newpage=0, rows=variant_page(True)),
    255: dict(about="The page of block type 75 (064, the other tax adjustments of INK2S)\n"
                    "# from declaration period 20194: every field row, the free rows and the total.",
              newpage=0, rows=page064(255)),
}


# 074: the label, the appendix number and its button, then the columns
# "Simulering 1", "Simulering 2" and the booked one; below, the summary of
# the final tax with the payments and their dates.
C74 = [(6650, 7950), (8050, 9350), (9550, 11169)]
REF74, BTN74 = (5150, 5650), (5800, 6550)


def calc_row(label, cells, ref=0, button=0, kind="L"):
    parts = [(kind, label, LBL, 4500 if ref else 6550)]
    if ref:
        parts += [("L", "(bil nr", 4550, 5130), ("T", ref, REF74[0], REF74[1]), ("L", ")", 5680, 5780)]
    if button:
        parts.append(("B", button, BTN74[0], BTN74[1]))
    return parts + [("N", cell, x0, x1) for cell, (x0, x1) in zip(cells, C74)]


def calc_heads(first, second, third):
    return [("C", text, x0, x1) for text, (x0, x1) in zip((first, second, third), C74)]


PAGE074 = (
    [[("B", 1000, LBL, 2400), ("O", "Föreslå", 2500, 4500)] + calc_heads("Simulering 1", "Simulering 2",
                                                                         "Bokfört resultat"),
     calc_row("Resultat före boksluts-\ndispositioner och skatt", (10196, 4000, 10195), kind="C"), [],
     [("H", "Skattemässiga justeringar:", LBL, RIGHT)],
     calc_row("Ej skattepliktiga intäkter", (10199, 4010, 12000), 10250, 10198),
     calc_row("Ej avdragsgilla kostnader", (10202, 4020, 12001), 10251, 10201),
     calc_row("Skattepl schablon pfond", (3504, 4030, 3503), 3501, 3502),
     calc_row("Övr skattemässiga just", (10205, 4040, 12002), 10252, 10204),
     calc_row("Outnyttjat underskott från föregående år", (3511, 4050, 3510)), [],
     [("H", "Bokslutsdispositioner:", LBL, RIGHT)],
     calc_row("Över/underavskrivningar", (10209, 4100, 10208)),
     calc_row("Lämnade/erhållna koncernbidrag", (10212, 4110, 10211)),
     calc_row("Förändring ersättningsfond", (10215, 4120, 10214)),
     calc_row("Övriga bokslutsdisp. (förändring)", (10254, 4130, 10253)),
     calc_row("Övriga bokslutsdisp. (avsättning)", (10218, 4140, 10217)),
     calc_row("Övriga bokslutsdisp. (återföring)", (10221, 4150, 10220)),
     calc_row("Återföring periodiseringsfond", (10229, 4160, 10228)),
     calc_row("Avsättning periodiseringsfond", (10232, 4170, 10231)), [],
     calc_row("Skattemässigt resultat", (10235, 4200, 10234)),
     [("L", "Årets beräknade skattekostnad (", LBL, 4300), ("N", 12014, 4300, 5000), ("L", "%)", 5050, 5500)]
     + [("N", cell, x0, x1) for cell, (x0, x1) in zip((10238, 4210, 10237), C74)],
     calc_row("Bokförd skatt", (10241, 4220, 10240)),
     calc_row("Årets resultat", (10244, 4300, 10243)), [],
     [("H", "Sammanställning slutlig skatt", LBL, 4500), ("L", "#Taxår#:", 4550, 5300), ("T", 10256, 5350, 6000)]
     + calc_heads("Simulering 1", "Simulering 2", "Beräknad skatt"),
     calc_row("Årets inkomstskatt", (5010, 5011, 5012)),
     calc_row("Fastighetsskatt", (5020, 5021, 5022), 5500, 5501),
     calc_row("Löneskatt pensionskostn", (5030, 5031, 5032), 5510, 5511),
     calc_row("Avkastn.skatt pensionk", (5040, 5041, 5042), 5520, 5521),
     [("T", 5540, LBL, 6550)] + [("N", cell, x0, x1) for cell, (x0, x1) in zip((5060, 5061, 5062), C74)],
     [("T", 5550, LBL, 6550)] + [("N", cell, x0, x1) for cell, (x0, x1) in zip((5070, 5071, 5072), C74)],
     calc_row("Summa slutlig skatt", (5080, 5081, 5082)),
     [("H", "Avgår", LBL, RIGHT)],
     calc_row("Preliminärt debiterad F-skatt", (5090, 5091, 5092)),
     calc_row("Extra inbetalning F-skatt", (5100, 5101, 5102)),
     calc_row("Skatt att betala (+)/återfå (-)", (5110, 5111, 5112)), []]
    + [[("L", label, LBL, 5300), ("T", date, 5350, 6550)]
       + [("N", cell, x0, x1) for cell, (x0, x1) in zip(cells, C74)]
       for label, date, cells in (("Skatteinbet. för att undvika kostnadsränta", 5560, (5120, 5121, 5122)),
                                  ("Skatteinbet. för att undvika kostnadsränta", 5570, (5130, 5131, 5132)),
                                  ("Skatt att betala på förfallodag", 5580, (5140, 5141, 5142)))])

# 065: the booked column, the simulation and a note per row.
C65 = [(5600, 7000), (7100, 8500), (8600, RIGHT)]


def older_row(label, cells, button=0, kind="L"):
    parts = [(kind, label, LBL, 4700 if button else 5550)]
    if button:
        parts.append(("B", button, 4750, 5550))
    kinds = ("N", "N", "T")
    return parts + [(k, cell, x0, x1) for k, cell, (x0, x1) in zip(kinds, cells, C65)]


PAGE065 = [
    [("L", "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.", LBL, RIGHT)], [],
    [("C", "Belopp enl\nkonto/bilaga", C65[0][0], C65[0][1]), ("C", "Simulering", C65[1][0], C65[1][1]),
     ("C", "Notering", C65[2][0], C65[2][1])], [],
    older_row("Resultat före boksluts-\ndispositioner och skatt", (10195, 10196, 10197), kind="C"), [],
    [("H", "Skattemässiga justeringar:", LBL, RIGHT)],
    older_row("Ej skattepliktiga intäkter", (12000, 10199, 10200), 10198),
    older_row("Ej avdragsgilla kostnader", (12001, 10202, 10203), 10201),
    older_row("Övr. skattemässiga justeringar", (12002, 10205, 10206), 10204),
    [("C", "(t.ex. förlustavdrag)", LBL, 4700)], [],
    [("H", "Bokslutsdispositioner:", LBL, RIGHT)],
    older_row("Över/underavskrivningar", (10208, 10209, 10210)),
    older_row("Lämnade/erhållna koncernbidrag", (10211, 10212, 10213)),
    older_row("Förändring ersättningsfond", (10214, 10215, 10216)),
    older_row("Övriga bokslutsdisp. (avsättning)", (10217, 10218, 10219)),
    older_row("Övriga bokslutsdisp. (återföring)", (10220, 10221, 10222)),
    older_row("Återföring av SURV", (10224, 10225, 10226)),
    older_row("Återföring periodiseringsfond", (10228, 10229, 10230)),
    older_row("Avsättning periodiseringsfond", (10231, 10232, 10233)), [],
    older_row("Justering för skatt", (13000, 13020, 13040)),
    [("C", "(ingår i ej avdragsgilla kostnader)", LBL, 5550)], [],
    older_row("Skattemässigt resultat", (10234, 10235, 10236)),
    older_row("Årets skattekostnad (28 %)", (10237, 10238, 10239)),
    older_row("Bokförd skatt", (10240, 10241, 10242)),
    older_row("Årets resultat", (10243, 10244, 10245)),
]

PAGES[177] = dict(about="The page of block type 76 (065, the older tax computation): the booked\n"
                        "# column, the simulation and the notes.", newpage=0, rows=PAGE065)
PAGES[195] = dict(about="The page of block type 93 (074, the tax calculation): two simulations\n"
                        "# beside the booked column, then the final tax and its payments.", newpage=0,
                  rows=PAGE074)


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
            elif kind == "O":
                items.append(item(x0, top, x1, bottom, 1, 1, 18, 0, 0x8000, 0x0081, strings.add(what)))
            elif kind == "S":
                items.append(item(x0, top + 40, x1, bottom - 40, 1, 2, 18, what, 0x8200, 0x0181))
            elif kind == "B":
                items.append(item(x0, top + 20, x1, bottom - 20, 2, 8, 18, what, 0, 0x0082, strings.add("Gå till")))
            elif what:
                items.append(item(x0, top, x1, bottom, 1, 2, 18, what, 0x8200, 0x0181 if kind == "T" else 0x0184))
        top = bottom if row else bottom - page.get("line", 300) // 2
    start = head(page["about"], "Written by tools/gen_tax_layouts.py from its tables; edit the tables.",
                 number, page['newpage'])
    return "\n".join(start + strings.lines + items) + "\n"


def main():
    write_layouts({number: build(number, page) for number, page in PAGES.items()})


if __name__ == "__main__":
    main()
