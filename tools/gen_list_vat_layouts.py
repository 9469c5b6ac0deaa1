#!/usr/bin/env python3
"""Writes the page layouts of the list and form appendices from readable
cell tables into resources/layouts/<number>.txt (the text form that
tools/gen_layouts.py compiles).

Each layout is a list of parts, laid out top to bottom from y 113 (twips):

    ("head", height, [(x0, x1, "label"), ...])   boxed column headings
    ("rows", count, height, [cell, ...])         one line repeated `count`
                                                 times (ids + line index)
    ("line", height, [item, ...])                one line
    ("gap", height)                              empty space

A cell or item is (kind, x0, x1, ...):

    ("E", x0, x1, cell)    edit cell, right-aligned (numbers)
    ("T", x0, x1, cell)    edit cell, left-aligned (texts, dates, accounts)
    ("R", x0, x1, cell)    read-only value, right-aligned
    ("C", x0, x1, cell)    check box
    ("L", x0, x1, "text")  label, left-aligned; ("S", ...) bold sum label;
                           ("M", ...) centred label
    ("B", x0, x1, cell, "text")  command button

A "\\n" in a label is the layout's line break. Run it after changing a
table; the written files are kept in the repository.

Usage: gen_list_vat_layouts.py [--check] [<layouts folder>]
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from layout_writer import ItemLayout, write_layouts  # noqa: E402

TOP = 113
ROW = 312
LEFT, RIGHT = 1134, 11169


class Layout(ItemLayout):
    def __init__(self, number, comment, label_font=18):
        super().__init__(number, comment)
        self.label_font = label_font

    def item(self, it, y0, y1, framed):
        kind = it[0]
        x0, x1 = it[1], it[2]
        only = it[4] if kind != "B" and len(it) > 4 else None
        first = len(self.items)
        if kind in "ETRC" and framed:
            self.box(x0, y0, x1, y1, 0x0041)
        if kind == "E":
            self.add(x0, y0, x1, y1, content=2, cell=it[3], display=0x0184)
        elif kind == "T":
            self.add(x0, y0, x1, y1, content=2, cell=it[3], display=0x0181)
        elif kind == "R":
            # A figure is drawn at the top or at the bottom of its cell, never
            # in its middle: a computed figure stands on the row's base line,
            # as the typed figures and the labels beside it do.
            self.add(x0, y0, x1, y1, content=4, cell=it[3], display=0x0184)
        elif kind == "C":
            # A check box shown only on screen is a window control that keeps
            # a few pixels off its item's left edge: its item starts at the
            # cell's left line, so that the square stands clear of both lines
            # of a narrow cell. A printed one keeps its inset on paper.
            inset = 0 if only == "screen" else 40
            self.add(x0 + inset, y0 + 20, x0 + inset + 240, y1 - 20, content=2, cell=it[3], display=0x01C1)
        elif kind in "LSM":
            self.add(x0, y0, x1, y1, content=1, font=19 if kind == "S" else self.label_font,
                     display=0x0182 if kind == "M" else 0x0181, text=self.text(it[3]))
        elif kind == "B":
            self.add(x0, y0, x1, y1, kind=2, content=8, cell=it[3], frame=0, display=0x0082, text=self.text(it[4]))
        else:
            raise ValueError(f"layout {self.number}: unknown item {it!r}")
        if only:
            # 0x0080 shows an item on screen, 0x0100 prints it.
            mask = ~0x0100 if only == "screen" else ~0x0080
            for entry in self.items[first:]:
                entry["display"] &= mask

    def build(self, parts):
        y = TOP
        for part in parts:
            what = part[0]
            if what == "gap":
                y += part[1]
            elif what == "head":
                h = part[1]
                for x0, x1, label in part[2]:
                    self.box(x0, y, x1, y + h, 0x0249)
                    self.add(x0, y, x1, y + h, content=1, frame=0x8249, display=0x0182, text=self.text(label))
                y += h
            elif what == "rows":
                count, h, cells = part[1], part[2], part[3]
                self.add(0, y, 11906, y + h, kind=7, content=0, font=0, display=0x0180, text=self.text(str(count)))
                for it in cells:
                    self.item(it, y, y + h, True)
                self.add(0, y + h, 11906, y + h, kind=8, content=0, font=0, display=0x0180)
                y += h
            elif what == "line":
                h = part[1]
                for it in part[2]:
                    self.item(it, y, y + h, True)
                y += h
            else:
                raise ValueError(f"layout {self.number}: unknown part {what!r}")


def N(s):
    """A label with the layout's line break (backslash n)."""
    return s.replace("\n", "\\n")


def columns(xs, labels):
    return [(xs[i], xs[i + 1], N(labels[i])) for i in range(len(labels))]


def cells(xs, spec):
    return [(k, xs[i], xs[i + 1], c) for i, (k, c) in enumerate(spec) if k]


LAYOUTS = {}


def define(number, comment, parts):
    LAYOUTS[number] = (comment, parts)


def simple_list(number, comment, xs, labels, line, lines, sums=None, sum_label="SUMMA", head=600, sum_to=None):
    """A heading line (two label lines and their margins high), `lines`
    repeated lines and a sum line as high as a line, so that its label
    stands beside its sums."""
    parts = [("head", head, columns(xs, labels)), ("rows", lines, ROW, cells(xs, line))]
    if sums:
        first_sum = min(i for i, c in enumerate(sums) if c)
        label_end = xs[sum_to] if sum_to is not None else xs[first_sum]
        items = [("S", xs[0], label_end, sum_label)]
        items += [("R", xs[i], xs[i + 1], c) for i, c in enumerate(sums) if c]
        parts.append(("line", ROW, items))
    return parts


# ---- the cell tables ------------------------------------------------------------

define(103, "Bank balances: bank, account at the bank, statement and booked balances.",
       simple_list(103, "", [1134, 5499, 8334, 9751, 11169],
                   ["BANK", "Konto nr", "Enligt\nkontobesked", "Bokfört\nbelopp"],
                   [("T", 1000), ("T", 1100), ("E", 1200), ("E", 1300)], 35,
                   sums=[0, 0, 0, 1040], sum_label="SUMMA LIKVIDA MEDEL"))

define(104, "Shares: designation, number held, quota value, market price, market and book value.",
       simple_list(104, "", [1134, 4195, 5726, 7030, 8334, 9751, 11169],
                   ["Beteckning", "Antal", "Kvot\nvärde", "Marknads\nkurs", "Marknads\nvärde", "Bokfört\nvärde"],
                   [("T", 1000), ("E", 1100), ("E", 1200), ("E", 1300), ("E", 1400), ("E", 1500)], 35,
                   sums=[0, 0, 0, 0, 1059, 1060], sum_label="SUMMA  PLACERINGAR"))

define(105, "Other securities: designation, number, interest rate, nominal and book value.",
       simple_list(105, "", [1134, 5499, 6917, 8334, 9751, 11169],
                   ["ÖVRIGA VÄRDEPAPPER", "Antal", "Räntefot", "Nominellt\nvärde", "Bokfört\nvärde"],
                   [("T", 1000), ("E", 1100), ("E", 1200), ("E", 1300), ("E", 1400)], 35,
                   sums=[0, 0, 0, 0, 1050], sum_label="SUMMA  PLACERINGAR"))

for number, party, comment in [(111, "Växelbetalare", "Bills receivable"), (137, "Växelutställare", "Bills payable")]:
    define(number, f"{comment}: other party, due date, net amount, VAT and gross amount.",
           simple_list(number, "", [1134, 5499, 6917, 8334, 9751, 11169],
                       [party, "Förfallodag", "Nettobelopp", "Momsbelopp", "Bruttobelopp"],
                       [("T", 1000), ("T", 1100), ("E", 1200), ("E", 1300), ("E", 1400)], 35,
                       sums=[0, 0, 1500, 1510, 1520], sum_label="SUMMA/TRANSPORT"))

define(112, "Doubtful receivables: the two accounts, then customer, invoice, amount before the\n"
            "write-down, written-down amount, its VAT and the receivable with VAT.",
       [("line", ROW, [("L", 1134, 3515, "Balanskonto"), ("T", 3500, 4649, 500),
                       ("L", 4932, 7342, "Kostnadskonto"), ("T", 7327, 8476, 550)]),
        ("gap", 156)]
       + simple_list(112, "", [1134, 3515, 4932, 6066, 7342, 8617, 9893, 11169],
                     ["Kund", "Faktura\nnummer", "Faktura-\ndatum", "Fakturabelopp\nföre\nnedskrivning",
                      "Nedskrivet\nbelopp\nexkl. moms", "Moms på\nnedskrivet\nbelopp", "Osäker fordran\ninkl. moms"],
                     [("T", 1000), ("T", 1100), ("T", 1200), ("E", 1700), ("E", 1800), ("E", 1450), ("E", 2000)], 30,
                     sums=[0, 0, 0, 1910, 1920, 1615, 1620], head=694))


def ledger_layout(number, ledger_label, sign_main, invoice_heading, footnote_end, editable_sum):
    rows = [
        ("line", 468, [("L", 6520, 8957, "Saldo enligt huvudboken"), ("M", 8957, 9241, sign_main),
                       ("E", 9241, 11169, 1000)]),
        ("line", 468, [("L", 1134, 6520, ledger_label)] + ([("M", 6746, 7030, "+")] if editable_sum else [])
         + [("E", 7030, 8957, 1010)]),
        ("head", 468, [(1134, 2778, "Avstämd"), (2778, 4819, invoice_heading), (7030, 8957, "Belopp")]),
        ("rows", 14, ROW, [("C", 1191, 1431, 900), ("T", 2778, 4819, 1020), ("E", 7030, 8957, 1120)]),
        ("line", ROW, ([("M", 8957, 9241, "+"), ("E", 9241, 11169, 1220)] if editable_sum
                       else [("R", 9241, 11169, 1220)])),
        ("line", ROW, [("L", 8617, 9241, "Diff +/-"), ("R", 9241, 11169, 1230)]),
        ("gap", 156),
        ("line", 468, [("L", 1134, 8957, N("Korrigering av differensen har skett\npå verifikation/bokföringsorder nr:")),
                       ("T", 9241, 11169, 1240)]),
        ("gap", 156),
        ("line", ROW, [("L", 1134, footnote_end, "Avstämd = prickad mot pärm för obetalda fakturor")]),
    ]
    define(number, "Ledger reconciliation: the ledger balance against the sub-ledger and the listed invoices.", rows)


ledger_layout(117, "Saldo enligt kundreskontra", "+", "Faktura nr.", 9071, True)
ledger_layout(118, "Saldo enligt leverantörsreskontra", "-", "Nr", 9524, False)


def premium_lines():
    """The insurance premium form: (first column, second column, extra, basis, rate, premium)."""
    return [
        ("TFA", "Lönesumman för tjänstemän i ruta A", None, ("T", 1000), 1010, 1020),
        ("AGB", "Lönesumman för arbetare i ruta C", 1030, None, None, None),
        ("", "Avgår: eventuell summa i ruta D", 1040, ("T", 1050), 1060, 1070),
        ("AGS", "Samma lönesumma som AGB", None, ("R", 1080), 1090, 1100),
        ("alt", "Lönesumman för sjömän", None, ("T", 1110), 1120, 1130),
        ("Pensionspremie", "", None, ("T", 1140), 1150, 1160),
        ("Särskilda pensionsmedel", "", None, ("T", 1170), 1180, 1190),
        ("Premiebefrielse sjukdom", "", None, ("T", 1200), 1210, 1220),
        ("TGL", "Samma lönesumma som AGB", None, ("R", 1230), 1240, 1250),
        ("TFA", "Lönesumman för arbetare i ruta C", None, ("R", 1260), 1270, 1280),
    ]


def layout_120():
    parts = [
        ("line", 468, [("L", LEFT, RIGHT, N("Hänvisning till ruta avser rutor på årsuppgift till AMF. Procentsatserna "
                                            "kan ändras under året, kontrollera\nmot faktura eller dylikt före "
                                            "beräkning."))]),
        ("line", ROW, [("S", LEFT, RIGHT, "AMF-FÖRSÄKRINGARNA")]),
        ("head", 468, [(1134, 2381, "Försäkring"), (2381, 5499, "Debiteringsunderlag"), (6860, 8277, "Summa kronor"),
                       (8447, 9581, "Procentsats"), (9751, 11169, N("Premie/\navgift"))]),
    ]

    def premium_row(first, second, extra, basis, rate, premium, plus, description=None):
        items = []
        if description:
            items.append(("T", 1119, 5499, description))
        else:
            if first:
                items.append(("L", 1134, 2381, first))
            if second:
                items.append(("L", 2381, 5484, second))
        if extra:
            items.append(("E", 5484, 6633, extra))
        if basis:
            kind = "E" if basis[0] == "T" else "R"
            items += [(kind, 6845, 8277, basis[1]), ("M", 8277, 8432, "x"), ("E", 8432, 9581, rate)]
            if plus:
                items.append(("M", 9581, 9736, "+"))
            items.append(("R", 9736, 11169, premium))
        return ("line", ROW, items)

    for n, (first, second, extra, basis, rate, premium) in enumerate(premium_lines()):
        if second.startswith("Avgår"):
            second = second + "  -"
        parts.append(premium_row(first, second, extra, basis, rate, premium, n > 0))
    parts.append(("gap", 156))
    parts.append(("line", ROW, [("S", LEFT, RIGHT, "KOLLEKTIVAVTALADE AVGIFTER")]))
    fees = [
        (["Kollektivavtalsstiftelsen Trygghetsrådet (TRR)", "Lönesumman i ruta B (SAF-delägare)"], 1290),
        (["alt", "(säranslutna)"], 1320),
        (["TYA - arbetare", "Lönesumman i ruta C/ alternativt i ruta K", "(SAF-delägare)"], 1350),
        (["alt", "(Övriga)"], 1380),
        (["TYA - tjänstemän", "Lönesumman i ruta A/ alternativt den del av", "summan i ruta A som motsvarar summan i",
          "ruta K i förhållande till summan i ruta C", "(SAF-delägare)"], 1410),
        (["alt", "(Övriga)"], 1440),
    ]
    for labels, base in fees:
        for label in labels[:-1]:
            parts.append(("line", ROW, [("L", 1134, 6800, label)]))
        parts.append(premium_row("", labels[-1], None, ("T", base), base + 10, base + 20, True))
    parts.append(("line", ROW, [("L", 1134, 6800, "Övriga avgifter enligt AMF-fakturan")]))
    for description, basis in [(1470, 1480), (1510, 1520), (1550, 1560)]:
        parts.append(premium_row("", "", None, ("T", basis), basis + 10, basis + 20, True, description))
    parts.append(("gap", 156))
    parts.append(("line", ROW, [("L", 1134, 9581, "Summa slutliga premier/avgifter"), ("M", 9581, 9736, "="),
                                ("R", 9736, 11169, 1590)]))
    # The paid premiums are typed from the preliminary invoices.
    parts.append(("line", ROW, [("L", 1134, 9581, "Avgår: inbetalade preliminära premier/avgifter"),
                                ("M", 9581, 9736, "-"), ("E", 9736, 11169, 1600)]))
    parts.append(("line", ROW, [("S", 1134, 9581, "Saldo att betala (+) eller tillgodo (-)"), ("M", 9581, 9736, "="),
                                ("R", 9736, 11169, 1610)]))
    return parts


define(120, "Insurance premium form: basis x rate per insurance and fee, the final premiums,\n"
            "the preliminary premiums paid and the balance.", layout_120())

define(122, "Accruals: voucher, purpose, period, counter-account, total, amount to accrue, per account.",
       simple_list(122, "", [1134, 2098, 4479, 5329, 6179, 7313, 8447, 9581, 11169],
                   ["Ver nr", "Avser", "Period\nfrån", "Period\ntill", "Mot\nkonto", "Total\nsumma",
                    "Att\nperiodisera", "S:a per\nkonto"],
                   [("T", 1000), ("T", 1100), ("E", 1200), ("E", 1300), ("E", 1400), ("E", 1500), ("E", 1600),
                    ("E", 1700)], 35,
                   sums=[0, 0, 0, 0, 0, 0, 1800, 0], sum_label="TOTALT"))

# 123 is no layout of this program: block 014425a has no cells of its own and
# its page is the common header and footer only (CBlk014425a::GetLayoutList).

define(124, "Machinery bought or sold: party, delivery date, kind of machine, amounts.",
       simple_list(124, "", [1134, 5046, 6180, 8334, 9751, 11169],
                   ["Leverantör vid inköp/köpare vid försäljning", "Leverans-\ndatum",
                    "Typ av maskin eller inventarie", "", "Pris"],
                   [("T", 1000), ("T", 1100), ("T", 1200), ("E", 1300), ("E", 1400)], 35))


def layout_125():
    xs = [1134, 3515, 9808, 11225]
    parts = []
    for title, lines, first, text, amount, total in [("ARBETARE", 12, 1000, 1100, 1200, 1300),
                                                     ("TJÄNSTEMÄN", 9, 1310, 1410, 1510, 1610),
                                                     ("FÖRETAGSLEDARE", 6, 1620, 1720, 1820, 1920)]:
        parts.append(("head", 468, [(xs[0], xs[1], title), (xs[1], xs[2], "Avser tiden"), (xs[2], xs[3], "Belopp")]))
        parts.append(("rows", lines, ROW, [("E", xs[0], xs[1], first), ("T", xs[1], xs[2], text),
                                           ("E", xs[2], xs[3], amount)]))
        parts.append(("line", ROW, [("S", xs[0], xs[2], "Summa"), ("R", xs[2], xs[3], total)]))
        parts.append(("gap", 156))
    parts.append(("line", 468, [("S", xs[0], xs[2], "SUMMA UPPLUPNA LÖNER"), ("R", xs[2], xs[3], 1930)]))
    return parts


define(125, "Accrued salaries of workers, salaried employees and managers.", layout_125())

define(126, "Holiday pay debt: employee, saved and earned days, pay per day and amount.",
       simple_list(126, "", [1119, 5499, 6917, 8334, 9751, 11169],
                   ["", "Sparade\ndagar", "Intjänade\ndagar", "Ersättning\nper dag", "Belopp"],
                   [("T", 1000), ("E", 1100), ("E", 1200), ("E", 1300), ("R", 1400)], 35,
                   sums=[0, 0, 0, 0, 1500], sum_label="SUMMA SEMESTERLÖNESKULD"))


def layout_138():
    xs = [1134, 4082, 5499, 6917, 8334, 9751, 11169]
    parts = [
        ("line", 235, [("M", xs[0], xs[1], ""), ("M", 6917, 9751, "Långfristig del")]),
        ("head", 233, columns(xs, ["Kreditgivare", "Lån nummer", "Kortfristig del", "1 - 5 år", "efter 5 år",
                                   "Total skuld"])),
        ("rows", 29, ROW, cells(xs, [("T", 1000), ("T", 1100), ("E", 1300), ("E", 1380), ("E", 1415), ("R", 1450)])),
        ("line", 468, [("S", xs[0], xs[2], "SUMMA")] + [("R", xs[i], xs[i + 1], c)
                                                        for i, c in [(2, 1495), (3, 1497), (4, 1498), (5, 1499)]]),
        ("gap", 156),
    ]
    for label, cell in [("Summa kortfristig del", 1505), ("Summa långfristig del", 1500), (None, None),
                        ("Summa skulder långfristig del 1 - 5 år från balansdagen", 1521),
                        ("Summa skulder som förfaller senare än fem år från balansdagen", 1530)]:
        parts.append(("gap", ROW) if label is None
                     else ("line", ROW, [("L", 1134, 9751, label), ("R", 9736, 11169, cell)]))
    return parts


define(138, "Loans by lender and maturity, with the totals of the notes on long-term liabilities.", layout_138())

define(147, "Other items: description, sub-appendix and amount.",
       simple_list(147, "", [1119, 8901, 9751, 11169], ["", "Under-\nbilaga", "Belopp"],
                   [("T", 1000), ("T", 1100), ("E", 1200)], 35, sums=[0, 0, 1300], sum_to=2))


def layout_148():
    labels = ["1. Utgående skatt 25 %", "2. Utgående skatt 12 %", "3. Utgående skatt 6 %",
              "4. Utgående skatt på förvärv från EU", "5. Avdragsgill ingående skatt",
              "6. Skatt att betala eller få tillbaka"]
    signs = ["+", "+", "+", "+", "-", "="]
    period = [4464 + 836 * k for k in range(13)]
    parts = [
        ("line", 468, [("L", 1134, 4479, "Namn"), ("L", 4479, 7000, "Kund nr"),
                       ("L", 7000, 10000, "Beskattningsår/räkenskapsår"), ("L", 10000, 12800, "Upprättat av"),
                       ("L", 12800, 15647, "Kontrollerad av")]),
        ("line", ROW, [("T", 1134, 4479, 1000), ("T", 4479, 7000, 1010), ("T", 7000, 10000, 1020),
                       ("T", 10000, 12800, 1030), ("T", 12800, 15647, 1040)]),
        ("gap", 156),
        ("line", ROW, [("M", period[0], period[12], "<-  Redovisningsperioder  ->")]),
        ("head", ROW, [(period[k], period[k + 1], str(k + 1)) for k in range(12)] + [(14498, 15647, "Summa")]),
    ]

    def row(label, base, entry, summa=True, sign=None, kind="E"):
        items = [("L", 1134, 4300 if sign else 4479, label)]
        if sign:
            items.append(("M", 4300, 4464, sign))
        for k in range(12):
            items.append((kind if entry else "R", period[k], period[k + 1], base + 10 * k))
        if summa:
            items.append(("R", 14498, 15647, base + 120))
        return ("line", ROW, items)

    for n, label in enumerate(labels):
        parts.append(row(label, [1050, 1180, 1310, 1440, 1570, 1700][n], n < 5, sign=signs[n]))
    parts.append(("line", ROW, [("S", 1134, 4479, "Bokförd omsättning")]))
    for label, base in [("7. Skattepl. omsättning inom landet exkl moms", 1830),
                        ("8. Skattefri omsättning inom landet", 1960), ("9. Exportomsättning", 2090),
                        ("10. Värde av varuleveranser till EU", 2220), ("11. Värde av varuförvärv från EU", 2350)]:
        parts.append(row(label, base, True))
    parts.append(("gap", 156))
    parts.append(row("Betalt - datum", 2480, True, summa=False, kind="T"))
    parts.append(row("Betalt - ver. nr", 2600, True, summa=False, kind="T"))
    parts.append(row("Inbetalt/återbetalt belopp", 2720, True))
    parts.append(row("Differens (+/-)", 2850, True))
    parts.append(row("Differens betalt/återfått, datum", 2980, True, summa=False, kind="T"))
    parts.append(row("Differens betalt/återfått, ver. nr", 3100, True, summa=False, kind="T"))
    parts.append(("gap", 156))
    parts.append(("line", ROW, [("S", 1134, 4479, "Anteckningar")]))
    parts.append(("line", ROW, [("T", 1134, 15647, 3220)]))
    parts.append(("line", ROW, [("T", 1134, 15647, 3230)]))
    parts.append(("gap", 156))
    for label, base, entry in [("Summa värde av varulev. till EU enligt ovan", 3240, False),
                               ("Summa enl kvartalsredovisning", 3290, True), ("Differens", 3340, False)]:
        items = [("L", 1134, 4479, label)]
        for q in range(4):
            k = 3 * q + 2
            items.append(("E" if entry else "R", period[k], period[k + 1], base + 10 * q))
        items.append(("R", 14498, 15647, base + 40))
        parts.append(("line", ROW, items))
    parts.append(row("Differens omsättning: beräknad-redovisad", 3390, True))
    parts.append(row("Diff varulev. fr. EU: beräknad-redovisad (25%)", 3520, True))
    parts.append(("gap", 156))
    parts.append(("line", 468, [("L", 1134, 8000, N("Denna blankett är avsedd för egna anteckn.\n"
                                                  "och kan ej användas som deklarationsblankett."))]))
    return parts


define(148, "VAT per reporting period: the eleven lines of tax and turnover, payments and\n"
            "the EU deliveries against the quarterly reports.", layout_148())


def layout_150():
    xs = [1134, 2551, 3685, 4819, 5953, 7087, 8220, 9354, 10488, 14683]
    parts = [("head", 624, columns(xs, ["", "Skatteavdrag\nenl bokf", "Inbet skatt\navs motsv\nmånad", "Diff",
                                        "Avdrag för\nkvarskatt\nenl bokf", "Inbet\nkvarskatt", "Diff", "Bet dag",
                                        "Kommentarer"]))]
    months = ["Januari", "Februari", "Mars", "April", "Maj", "Juni", "Juli", "Augusti", "September", "Oktober",
              "November", "December"]
    for m, name in enumerate(months):
        if m < 3:
            b = 1000 + 60 * m
            row = [("E", b), ("E", b + 10), ("R", b + 20), ("E", b + 30)]
            if m == 2:
                row += [("E", 1160), ("E", 1170), ("T", 1180), ("T", 1190)]
            else:
                row += [(None, 0), (None, 0), ("T", b + 40), ("T", b + 50)]
        else:
            b = 1200 + 50 * (m - 3)
            row = [("E", b), ("E", b + 10), ("R", b + 20), (None, 0), (None, 0), (None, 0), ("T", b + 30),
                   ("T", b + 40)]
        parts.append(("line", ROW, [("L", xs[0], xs[1], name)] + cells(xs[1:], row)))
    parts.append(("line", 468, [("S", xs[0], xs[1], "Summa")]
                  + [("R", xs[i + 1], xs[i + 2], 1650 + 10 * i) for i in range(6)]))
    return parts


define(150, "Tax deductions per month against the tax paid, and the residual tax.", layout_150())

for number, text_head, amount_heads, comment in [
        (151, "Panthavares namn och adress\nPantbeskrivning",
         ["Int i fast egendom", "Företagsinteckning", "Annan inteckning", "Annan ställd pant"], "Pledged assets"),
        (152, "\nNamn och adress",
         ["Diskonterad växel", "Borgensförbindelse", "Övriga ansvarsförb", "Pensionsåtagande"],
         "Contingent liabilities")]:
    define(number, f"{comment}: one line per item, four amount columns and their sums.",
           simple_list(number, "", [1134, 4706, 5499, 6917, 8334, 9751, 11169],
                       [text_head, "Under-\nbilaga"] + [h + "\nBelopp" for h in amount_heads],
                       [("T", 1000), ("T", 1100), ("E", 1200), ("E", 1300), ("E", 1400), ("E", 1500)], 35,
                       sums=[0, 0, 1600, 1610, 1620, 1630], sum_to=2))

define(153, "A free-text page.", [("line", 11849, [("T", 1149, 11154, 1000)])])

define(154, "A list of texts with one amount column; the user types the headings.",
       [("line", 426, [("T", 1119, 8504, 900), ("T", 9623, 11169, 902)]),
        ("rows", 35, ROW, [("T", 1119, 9638, 1000), ("E", 9623, 11169, 1100)]),
        ("line", 624, [("S", 1119, 9638, "SUMMA"), ("R", 9623, 11169, 1900)])])

define(155, "A list of texts with two amount columns; the user types the headings.",
       [("line", 426, [("T", 1119, 7370, 900), ("T", 8092, 9638, 902), ("T", 9623, 11169, 904)]),
        ("rows", 35, ROW, [("T", 1119, 8107, 1000), ("E", 8092, 9638, 1100), ("E", 9623, 11169, 1200)]),
        ("line", 624, [("S", 1119, 8107, "SUMMA"), ("R", 8092, 9638, 1900), ("R", 9623, 11169, 1901)])])

define(162, "Depreciation by acquisition year: the accounts and rate of the group, then the lines.",
       [("line", ROW, [("L", 1134, 4762, "Konto för anskaffningsvärde:"), ("E", 4762, 6293, 1000),
                       ("L", 6576, 9638, "Ekonomisk livslängd:"), ("E", 9638, 11169, 1030)]),
        ("line", ROW, [("L", 1134, 4762, "Konto för ackumulerad avskrivning:"), ("E", 4762, 6293, 1010),
                       ("L", 6576, 9638, "Avskrivning % per år"), ("E", 9638, 11169, 1040)]),
        ("line", ROW, [("L", 1134, 4762, "Konto för avskrivning i resultaträkning:"), ("E", 4762, 6293, 1020)]),
        ("gap", 312)]
       + simple_list(162, "", [1134, 3515, 5046, 6576, 8107, 9638, 11169],
                     ["Anskaffn År", "Anskaffningsvärde", "Ack avskrivning\nföre beskattningsåret",
                      "Beskattningsårets\navskrivning", "Ack avskrivning\nt o m\nbeskattningsåret",
                      "Planenligt restvärde"],
                     [("E", 1050), ("E", 1150), ("E", 1250), ("E", 1350), ("E", 1450), ("E", 1550)], 31,
                     sums=[0, 1650, 1660, 1670, 1680, 1690], head=779))


def layout_170():
    # Lines a little lower than the lists' (312): the last total stays
    # above the footer of the sheet.
    LINE = 300
    parts = []
    sections = [("Aktiekapital", [1000, 1060, 1120], "Summa aktiekapital", True),
                ("Reservfond", [1220, 1260, 1300], "Summa reservfond", False),
                ("Uppskrivningsfond", [1360, 1400, 1440], "Summa uppskrivningsfond", False),
                ("Övrigt bundet eget kapital", [1500, 1540, 1580], "Summa övrigt bundet eget kapital", False),
                ("Dispositionsfond eller annan fri fond", [1640, 1680, 1720],
                 "Summa dispositionsfond eller annan fri fond", False),
                ("Balanserad vinst / ansamlad förlust", [1780, 1820], "Summa balanserad vinst / ansamlad förlust",
                 False),
                ("Årets vinst / förlust", [1880, 1920], "Summa årets vinst / förlust", False)]
    for title, lines, sum_label, shares in sections:
        if shares:
            xs = [1134, 1984, 5783, 6917, 8334, 9751, 11169]
            parts.append(("head", LINE, columns(xs, ["Konto nr", title, "Antal aktier", "Nom värde", "Belopp",
                                                     "Belopp fg år"])))
            for b in lines:
                parts.append(("line", LINE, cells(xs, [("T", b), ("T", b + 10), ("E", b + 20), ("E", b + 30),
                                                       ("E", b + 40), ("E", b + 50)])))
            parts.append(("line", LINE, [("S", xs[0], xs[2], sum_label)]
                           + [("R", xs[i + 2], xs[i + 3], 1180 + 10 * i) for i in range(4)]))
        else:
            xs = [1134, 1984, 8334, 9751, 11169]
            parts.append(("head", LINE, columns(xs, ["Konto nr", title, "Belopp", "Belopp fg år"])))
            for b in lines:
                parts.append(("line", LINE, cells(xs, [("T", b), ("T", b + 10), ("E", b + 20), ("E", b + 30)])))
            total = lines[0] + 40 * len(lines)
            parts.append(("line", LINE, [("S", xs[0], xs[2], sum_label), ("R", xs[2], xs[3], total),
                                         ("R", xs[3], xs[4], total + 10)]))
        parts.append(("gap", LINE))
    for label, cell in [("Summa bundet eget kapital", 1980), ("Summa fritt eget kapital", 2000),
                        ("Summa eget kapital", 2020)]:
        parts.append(("line", LINE, [("S", 1134, 8334, label), ("R", 8334, 9751, cell),
                                     ("R", 9751, 11169, cell + 10)]))
    return parts


define(170, "Equity by class of a limited company, this year and last.", layout_170())

define(171, "Depreciation plan by acquisition year: description, rate, the accounts of the group,\n"
            "then the lines with their accumulated depreciation and residual value.",
       [("line", ROW, [("L", 1134, 3515, "Beskrivning:"), ("T", 3515, 11169, 1000)]),
        ("line", ROW, [("L", 1134, 3515, "Vanl. avskrivn. i  % per år:"), ("E", 3515, 5046, 1010)]),
        ("gap", 312),
        ("line", ROW, [("L", 1134, 5046, "Konto för anskaffningsvärde:"), ("T", 5046, 6576, 1020)]),
        ("line", ROW, [("L", 1134, 5046, "Konto för ackumulerad avskrivning:"), ("T", 5046, 6576, 1030)]),
        ("line", ROW, [("L", 1134, 5046, "Konto för avskrivning i resultaträkning:"), ("T", 5046, 6576, 1040)]),
        ("gap", 312)]
       + simple_list(171, "", [1134, 2098, 2665, 4082, 5499, 6917, 8334, 9751, 11169],
                     ["Anskaffn\når", "Avskr\ni % per\når", "Anskaffnings-\nvärde", "Avskrivnings-\nunderlag",
                      "Ack avskrivning\nföre\nbeskattningsåret", "Årets\navskrivning",
                      "Ack avskrivning\nt o m\nbeskattningsåret", "Restvärde"],
                     [("T", 1050), ("E", 1150), ("E", 1250), ("E", 1350), ("E", 1450), ("E", 1550), ("R", 1650),
                      ("R", 1750)], 27,
                     sums=[0, 0, 1850, 1860, 1870, 1880, 1890, 1900], head=780))


def layout_231():
    """The VAT returns per period: six period columns and the year's sum."""
    label_end, first, width = 4900, 4900, 895
    xs = [first + width * k for k in range(7)] + [11169]
    # Rows low enough that the last one ends above the page's footer; a gap
    # under each text over a row of boxes (the note, the period caption, the
    # section headings) keeps its descenders above the boxes' lines.
    H = 222
    CLEAR = 34
    parts = [
        ("line", 468, [("L", LEFT, 6500, N("Denna blankett är avsedd för avstämning\noch kan ej användas som "
                                                   "deklarationsblankett"))]),
        ("gap", CLEAR),
        ("line", ROW, [("R", LEFT, 3000, 500), ("C", 3000, 3300, 400, "screen"), ("R", 3300, 4000, 501, "screen"),
                       ("C", 4000, 4300, 410, "screen"), ("R", 4300, 5100, 502, "screen"),
                       ("C", 5100, 5400, 420, "screen"), ("R", 5400, 6000, 503, "screen"),
                       ("R", 3000, 5000, 555, "print")]),
        ("line", ROW, [("M", xs[0], xs[6], "Redovisningsperioder")]),
        ("gap", CLEAR),
        ("line", ROW, [("T", xs[c], xs[c + 1], 1010 + 10 * c) for c in range(6)] + [("M", xs[6], xs[7], "Summa")]),
    ]

    def row(box, label, r, computed=False, kind="E"):
        step = 1 if r >= 37 else 10
        base = [1110, 1210, 1310, 1410, 1510, 1610, 1710, 1810, 1910, 2010, 2110, 2210, 2310, 2410, 2510, 2610,
                2710, 2810, 2910, 3010, 3110, 3210, 3310, 3410, 3510, 3610, 3710, 3810, 3910, 5010, 5110, 5210,
                5310, 5410, 5510, 5610, 5710, 2521, 2531, 2541, 2551][r]
        items = []
        if box:
            items.append(("L", LEFT, 1450, box))
        items.append(("L", 1450 if box else LEFT, label_end, label))
        for c in range(6):
            items.append(("R" if computed else kind, xs[c], xs[c + 1], base + step * c))
        if r not in (25, 26):
            items.append(("R", xs[6], xs[7], base + 6 * step))
        return ("line", H, items)

    def section(text):
        return [("line", H, [("S", LEFT, xs[6], text)]), ("gap", CLEAR)]

    parts += section("A Momspliktig försäljning eller uttag exklusive moms enligt skattedeklarationens momsdel")
    for box, label, r in [("05", "Momspliktig försäljning som inte ingår i annan ruta", 0),
                          ("06", "Momspliktiga uttag", 1),
                          ("07", "Beskattningsunderlag vid vinstmarginalbeskattn.", 2),
                          ("08", "Hyresinkomster vid frivillig skattskyldighet", 3)]:
        parts.append(row(box, label, r))
    parts += section("B Utgående moms på försäljning eller uttag i ruta 05-08")
    for box, label, r in [("10", "Utgående moms 25%", 4), ("11", "Utgående moms 12%", 5),
                          ("12", "Utgående moms  6%", 6)]:
        parts.append(row(box, label, r))
    parts += section("C Momspliktiga inköp vid omvänd skattskyldighet")
    for box, label, r in [("20", "Inköp av varor från annat EU-land", 7),
                          ("21", "Inköp av tjänster från annat EU-land, enl. huv.reg.", 8),
                          ("22", "Inköp av tjänster från land utanför EU", 9),
                          ("23", "Inköp av varor i Sverige", 10), ("24", "Övriga inköp av tjänster", 11)]:
        parts.append(row(box, label, r))
    parts += section("D Utgående moms på inköp i ruta 20-24")
    for box, label, r in [("30", "Utgående moms 25%", 12), ("31", "Utgående moms 12%", 13),
                          ("32", "Utgående moms  6%", 14)]:
        parts.append(row(box, label, r))
    parts += section("H Beskattningsunderlag vid import")
    parts.append(row("50", "Beskattningsunderlag vid import", 37))
    parts += section("I Utgående moms på import i ruta 50")
    for box, label, r in [("60", "Utgående moms 25%", 38), ("61", "Utgående moms 12%", 39),
                          ("62", "Utgående moms  6%", 40)]:
        parts.append(row(box, label, r))
    parts += section("E Försäljning m.m. som är undantagen från moms")
    for box, label, r in [("35", "Försäljning av varor till annat EU-land", 15),
                          ("36", "Försäljning av varor utanför EU", 16),
                          ("37", "Mellanmans inköp av varor vid trepartshandel", 17),
                          ("38", "Mellanmans försäljn. av varor vid trepartshandel", 18),
                          ("39", "Förs. tjänst. till näringsidkare i EU-land, huv.regeln", 19),
                          ("40", "Övr. försäljn. av tjänster omsatta utanför Sverige", 20),
                          ("41", "Försäljning när köparen är skattskyldig i Sverige", 21),
                          ("42", "Övrig försäljning m.m.", 22)]:
        parts.append(row(box, label, r))
    parts.append(row("48", "F48 Ingående moms att dra av", 23))
    parts.append(row("49", "G49 Moms att betala eller få tillbaka.", 24, computed=True))
    parts.append(("gap", 60))
    parts.append(row("", "Betalt - datum", 25, kind="T"))
    parts.append(row("", "Betalt - ver.nr", 26, kind="T"))
    parts.append(row("", "Inbetalt (-) / återbetalat belopp (+)", 27))
    parts.append(row("", "Differens (-fordran/+skuld)", 28, computed=True))
    parts += section("Avstämning")
    parts.append(row("", "Bokförd omsättning", 29))
    parts.append(row("", "Summa enligt momsdeklaration", 35, computed=True))
    parts.append(row("", "Differens omsättning: momsdeklaration - bokförd", 30, computed=True))
    parts.append(row("", "Bokfört varuförvärv från annat EU-land", 31))
    parts.append(row("", "Summa varuf fr annat EU-land redov", 36, computed=True))
    parts.append(row("", "Diff varuförvärv från annat EU-land:Redov - bokf", 32, computed=True))
    parts += section("Periodisk sammanställning")
    parts.append(row("", "Summa enligt periodisk sammanställning", 33))
    parts.append(row("", "Differens momsdeklaration-periodisk sammanställning", 34, computed=True))
    return parts


define(231, "VAT returns per reporting period: the boxes as reported, box 49, the payment and the\n"
            "reconciliation of turnover, EU acquisitions and the EC sales list.", layout_231())


define(178, "Preliminary tax deducted per month of the fiscal year against the tax paid.",
       [("gap", 284),
        ("head", 468, columns([1134, 2268, 3685, 5102, 6520, 7937, 11169],
                              ["Månad", "Skatteavdrag\nenl. bokföring", "Inbetald skatt avs.\nmotsv. månad", "Differens",
                               "Betalnings-\ndag", "Kommentarer"])),
        ("rows", 12, 467, [("R", 1134, 2268, 1000), ("E", 2268, 3685, 1100), ("E", 3685, 5102, 1200),
                           ("R", 5102, 6520, 1300), ("T", 6520, 7937, 1400), ("T", 7937, 11169, 1500)]),
        ("line", 468, [("S", 1134, 2268, "SUMMA"), ("R", 2268, 3685, 1610), ("R", 3685, 5102, 1620),
                       ("R", 5102, 6520, 1630)]),
        ("gap", 156),
        ("line", ROW, [("L", 1134, 4200, "Avstämt mot kontrolluppgifter:"), ("T", 4200, 11169, 1640)])])


def layout_166():
    parts = []

    def head(title, right):
        return ("head", 468, [(1134, 8334, title), (8334, 9751, N("Saldo enligt\nhuvudboken")), (9751, 11169, N(right))])

    def ledger(account, text, amount, bank):
        split = 3969 if bank else 1984
        return ("line", ROW, [("T", 1119 if not bank else 3969, split if not bank else 4819, account),
                              ("T", split if not bank else 4819, 8319, text), ("E", 8319, 9751, amount)])

    def difference(cell):
        return ("line", ROW, [("L", 8334, 9600, "Differens:"), ("M", 9600, 9906, "="), ("R", 9906, 11169, cell)])

    parts.append(head("KASSA", "Saldo"))
    parts.append(("line", 468, [("L", 1134, 9751, N("Kontanter, inneliggande postväxlar, checkar,\npostanvisningar mm "
                                                 "enligt inventering")), ("E", 9751, 11169, 1000)]))
    parts += [ledger(1010, 1020, 1030, False), ledger(1040, 1050, 1060, False), difference(1070), ("gap", 156)]
    parts.append(head("PLUSGIRO", "Saldo enligt\nkontoutdrag"))
    parts.append(("line", ROW, [("L", 1134, 9751, "Konto nummer/beskrivning"), ("E", 9751, 11169, 1080)]))
    parts += [ledger(1090, 1100, 1110, False), ledger(1120, 1130, 1140, False), difference(1150), ("gap", 156)]
    for title, first, ledger_first, cell in [("CHECKRÄKNING", 1160, 1220, 1280), ("ÖVRIGA BANKKONTON", 1290, 1350, 1410)]:
        parts.append(head(title, "Saldo enligt\nkontoutdrag"))
        parts.append(("line", ROW, [("L", 1134, 3969, "Bank"), ("L", 3969, 8334, "Konto nr")]))
        for b in (first, first + 30):
            parts.append(("line", ROW, [("T", 1119, 3969, b), ("T", 3969, 8334, b + 10), ("E", 9751, 11169, b + 20)]))
        parts += [ledger(ledger_first, ledger_first + 10, ledger_first + 20, True),
                  ledger(ledger_first + 30, ledger_first + 40, ledger_first + 50, True), difference(cell), ("gap", 156)]
    return parts


define(166, "Cash, postal giro, cheque and other bank accounts: counted or stated balances against\n"
            "the ledger balances, and the difference of each.", layout_166())


def layout_247():
    amount, total = (8130, 9300), (9315, 11145)
    parts = [("line", 468, [("S", LEFT, 5000, "Underlag till årsmoms"), ("L", 5500, 7200, "Räkenskapsår"),
                            ("R", 7200, 11145, 1000)]),
             ("line", ROW, [("M", amount[0], amount[1], "Momsbelopp")])]

    def heading(text):
        parts.append(("line", ROW, [("S", LEFT, 8000, text)]))

    def box(number, label, cell, sum_cell=None, computed=False):
        items = [("L", 1400, 7500, label)]
        if number:
            items.append(("M", 7500, 8100, number))
        if cell:
            items.append(("R" if computed else "E", amount[0], amount[1], cell))
        if sum_cell:
            items.append(("R", total[0], total[1], sum_cell))
        parts.append(("line", ROW, items))

    heading("A. Momspliktig försäljning/uttag exkl moms")
    for n, label, cell in [("05", "Momspliktig försäljning", 1010), ("06", "Momspliktiga uttag", 1020),
                           ("07", "Beskattningsunderlag vinstmarginal", 1030),
                           ("08", "Hyresinkomst vid frivillig skattskyldighet", 1040)]:
        box(n, label, cell)
    heading("B. Utgående moms på försäljning")
    for n, label, cell in [("10", "Utgående moms 25 %", 1050), ("11", "Utgående moms 12 %", 1060),
                           ("12", "Utgående moms 6 %", 1070)]:
        box(n, label, cell)
    box("", "Summa utgående moms", 1080, 1090, computed=True)
    heading("C. Momspliktiga inköp omvänd skattskyldighet")
    for n, label, cell in [("20", "Inköp av varor från annat EU-land", 1100),
                           ("21", "Inköp av tjänster från annat EU-land", 1110),
                           ("22", "Inköp av tjänster från land utanför EU", 1120),
                           ("23", "Inköp av varor i Sverige", 1130), ("24", "Övriga inköp av tjänster", 1140)]:
        box(n, label, cell)
    heading("D. Utgående moms på inköp ruta 20-24")
    for n, label, cell in [("30", "Utgående moms 25 %", 1150), ("31", "Utgående moms 12 %", 1160),
                           ("32", "Utgående moms 6 %", 1170)]:
        box(n, label, cell)
    box("", "Summa utgående moms", 1180, 1190, computed=True)
    heading("H. Import")
    box("50", "Beskattningsunderlag vid import", 1330)
    heading("I. Utgående moms på import i ruta 50")
    for n, label, cell in [("60", "Utgående moms 25 %", 1340), ("61", "Utgående moms 12 %", 1350),
                           ("62", "Utgående moms 6 %", 1360)]:
        box(n, label, cell)
    box("", "Summa utgående moms", 1310, 1320, computed=True)
    heading("E. Försäljning m.m. som är undantagen fr moms")
    for n, label, cell in [("35", "Försäljning av varor till ett annat EU-land", 1200),
                           ("36", "Försäljning av varor utanför EU", 1210),
                           ("37", "Mellanmans inköp av varor vid trepartshandel", 1220),
                           ("38", "Mellanmans försäljning av varor trepartshandel", 1230),
                           ("39", "Försäljning av tjänster till näringsidkare som är skattskyldig i annat EU-land",
                            1240),
                           ("40", "Övrig försäljning av tjänster omsatta utanför Sverige", 1250),
                           ("41", "Försäljning när köparen är skattskyldig i Sverige", 1260),
                           ("42", "Övrig försäljning m.m.", 1270)]:
        box(n, label, cell)
    parts.append(("line", ROW, [("S", LEFT, 7500, "F. Ingående moms"), ("M", 7500, 8100, "48"),
                                ("E", amount[0], amount[1], 1280), ("R", total[0], total[1], 1290)]))
    parts.append(("line", ROW, [("S", LEFT, 7500, "G. Moms att betala (+) eller få tillbaka (-)"),
                                ("M", 7500, 8100, "49"), ("R", total[0], total[1], 1300)]))
    return parts


define(247, "The yearly VAT return: the boxes, the output VAT sums, the input VAT and box 49.", layout_247())


def layout_173():
    cols = [(3387, 4535), (4520, 5669), (5654, 6803)]
    parts = [("line", ROW, [("S", LEFT, 6803, "Konton för likvida medel")])]
    for label, cells in [("Kassa", [10068, 10069, 10070]), ("PlusGiro", [10071, 10072]),
                         ("Checkräkning", [10073, 10074]), ("Övriga bankkonton", [10075, 10076, 10077])]:
        parts.append(("line", ROW, [("L", LEFT, 3387, label)]
                      + [("T", cols[i][0], cols[i][1], c) for i, c in enumerate(cells)]))
    parts.append(("gap", 156))
    sections = [("KASSA", 10078, [(1000, 12000, 10079), (1010, 11001, 10080), (1020, 11002, 10081)], 10082,
                 (10083, 10084)),
                ("PlusGiro", 10085, [(1030, 11003, 10086), (1040, 11004, 10087)], 10088, (10089, 10090)),
                ("CHECKRÄKNING", 10091, [(1050, 11005, 10092), (1060, 11006, 10093)], 10094, (10095, 10096))]
    for title, ledger, rows, difference, notes in sections:
        parts.append(("line", ROW, [("S", LEFT, 8205, title)]))
        parts.append(("line", ROW, [("L", LEFT, 8205, "Saldo enligt huvudboken"), ("R", 9623, 11169, ledger)]))
        for shown, text, amount in rows:
            parts.append(("line", ROW, [("R", 1119, 1984, shown), ("T", 1969, 8220, text), ("E", 8205, 9638, amount)]))
        parts.append(("line", ROW, [("L", LEFT, 8205, "Differens"), ("R", 9623, 11169, difference)]))
        parts.append(("line", ROW, [("L", LEFT, 2500, "Anteckning"), ("T", 2500, 11169, notes[0])]))
        parts.append(("line", ROW, [("T", 2500, 11169, notes[1])]))
        parts.append(("gap", 120))
    parts.append(("line", ROW, [("S", LEFT, 8205, "ÖVRIGA BANKKONTON")]))
    parts.append(("line", ROW, [("L", LEFT, 8205, "Saldo enligt huvudboken"), ("R", 9623, 11169, 10097)]))
    parts.append(("line", ROW, [("L", 1969, 5386, "Bank"), ("L", 5371, 8220, "Konto nr")]))
    parts.append(("rows", 3, ROW, [("R", 1119, 1984, 1070), ("T", 1969, 5386, 11050), ("T", 5371, 8220, 11100),
                                   ("E", 8205, 9638, 11200)]))
    parts.append(("line", ROW, [("L", LEFT, 8205, "Differens"), ("R", 9623, 11169, 10104)]))
    parts.append(("line", ROW, [("L", LEFT, 2500, "Anteckning"), ("T", 2500, 11169, 10105)]))
    parts.append(("line", ROW, [("T", 2500, 11169, 10106)]))
    parts.append(("gap", 156))
    parts.append(("line", 468, [("L", LEFT, 8205, N("Korrigering av differensen har skett på\n"
                                                  "verifikation/bokföringsorder nr:")), ("T", 8205, 11169, 10107)]))
    return parts


define(173, "Liquid funds against the ledger: the accounts of each kind, the ledger sum, one row per\n"
            "account with its counted or stated amount, and the difference.", layout_173())


def layout_248():
    # One A4 sheet holds the form between the common header and the footer:
    # its lines are lower than the lists' (312), as in many other forms.
    LINE = 250
    R, C, S, D = (7256, 8428), (8456, 9628), (9640, 10050), (10063, 11269)
    parts = [("line", 468, [("S", LEFT, 6000, "Beräkning rättelse av moms"), ("L", 7000, 8000, "Period"),
                            ("T", 8000, 11269, 1000)]),
             ("head", 850, [(R[0], R[1], N("Redovisat i\nskatte-\ndeklaration")),
                            (C[0], C[1], N("Redovisa i\nrättelse-\ndeklaration")),
                            (D[0], D[1], N("Differens att\nbetala/få tillbaka,\nfordran(-),\nskuld (+)"))])]

    def heading(text):
        parts.append(("line", LINE, [("S", LEFT, 6900, text)]))

    def row(box, label, r, c, d, computed=False, bold=False):
        items = [("S" if bold else "L", 1400 if not bold else LEFT, 6975, label)]
        if box:
            items.append(("M", 6975, 7245, box))
        items.append(("R" if computed else "E", R[0], R[1], r))
        items.append(("R" if computed else "E", C[0], C[1], c))
        if d:
            items += [("M", S[0], S[1], "+/-" if box != "49" else "+/- ="), ("R", D[0], D[1], d)]
        parts.append(("line", LINE, items))

    heading("A. Momspliktig försäljning/uttag exkl moms")
    for box, label, r in [("05", "Momspliktig försäljning", 1010), ("06", "Momspliktiga uttag", 1030),
                          ("07", "Beskattningsunderlag vinstmarginal", 1050),
                          ("08", "Hyresinkomster frivillig skattskyldighet", 1070)]:
        row(box, label, r, r + 10, None)
    heading("B. Utgående moms på försäljning")
    for box, label, r in [("10", "Utgående moms 25 %", 1090), ("11", "Utgående moms 12 %", 1120),
                          ("12", "Utgående moms 6 %", 1150)]:
        row(box, label, r, r + 10, r + 20)
    row("", "Summa utgående moms", 1180, 1190, 1200, computed=True)
    heading("C. Momspliktiga inköp omvänd skattskyldighet")
    for box, label, r in [("20", "Inköp av varor från ett annat EU-land", 1210),
                          ("21", "Inköp av tjänster från ett annat EU-land", 1230),
                          ("22", "Inköp av tjänster från land utanför EU", 1250), ("23", "Inköp av varor i Sverige", 1270),
                          ("24", "Övriga inköp av tjänster", 1290)]:
        row(box, label, r, r + 10, None)
    heading("D. Utgående moms på inköp ruta 20-24")
    row("30", "Utgående moms 25 %", 1310, 1320, 1330)
    row("31", "Utgående moms 12 %", 1340, 1350, 1360)
    row("32", "Utgående moms 6 %", 1370, 1390, 1380)
    row("", "Summa utgående moms", 1400, 1410, 1420, computed=True)
    row("50", "H. Beskattningsunderlag vid import", 1392, 1393, None, bold=True)
    heading("I. Utgående moms på import i ruta 50")
    for box, label, r in [("60", "Utgående moms 25 %", 1401), ("61", "Utgående moms 12 %", 1404),
                          ("62", "Utgående moms 6 %", 1407)]:
        row(box, label, r, r + 1, r + 2)
    row("", "Summa utgående moms", 1411, 1412, 1413, computed=True)
    heading("E. Försäljning m.m. som är undantagen fr moms")
    for box, label, r in [("35", "Försäljning av varor till ett annat EU-land", 1430),
                          ("36", "Försäljning av varor utanför EU", 1450),
                          ("37", "Mellanmans inköp av varor vid trepartshandel", 1470),
                          ("38", "Mellanmans försäljning av varor trepartshandel", 1490),
                          ("39", "Tjänsteförsäljning till näringsidkare som är skattskyldig i annat EU-land", 1510),
                          ("40", "Övrig försäljning av tjänster omsatta utanför Sverige", 1530),
                          ("41", "Försäljning när köparen är skattskyldig i Sverige", 1550),
                          ("42", "Övrig försäljning m.m.", 1570)]:
        row(box, label, r, r + 10, None)
    row("48", "F. Ingående moms", 1590, 1600, 1610, bold=True)
    row("49", "G. Moms att betala (+) eller få tillbaka (-)", 1622, 1625, 1620, computed=True, bold=True)
    parts.append(("gap", 156))
    parts.append(("head", LINE, [(R[0], R[1], "Datum"), (C[0], C[1], "Belopp"), (D[0], D[1], "Differens")]))
    parts.append(("line", LINE, [("L", LEFT, 7245, "Rättelsemoms inbetald (+)/återbetald (-)"), ("T", R[0], R[1], 1630),
                                 ("E", C[0], C[1], 1640), ("R", D[0], D[1], 1650)]))
    parts.append(("line", LINE, [("L", LEFT, 3000, "Kommentar")]))
    parts.append(("line", 500, [("T", LEFT, 11269, 1660)]))
    return parts


define(248, "Correction of a filed VAT return: the boxes as reported and as to be reported, the\n"
            "differences, box 49 of both and the correction VAT settled.", layout_248())


def layout_249():
    C, L, R, S = (6056, 7228), (7256, 8428), (8456, 9628), (9660, 10866)
    parts = [("line", ROW, [("C", LEFT, 1434, 1000), ("L", 1434, 8000, "Markera om du har kvartalsmoms/årsmoms")]),
             ("line", ROW, [("S", LEFT, 8000, "Enligt mervärdesskattedeklaration")]),
             ("line", ROW, [("L", LEFT, 5700, "Momsperiod"), ("M", C[0], C[1], "Rättelse"), ("T", L[0], L[1], 1010),
                            ("T", R[0], R[1], 1020), ("M", S[0], S[1], "Summa")])]

    def row(box, label, c, l, r, computed=False):
        items = [("L", 1400, 5730, label)]
        if box:
            items.append(("M", 5730, 6000, box))
        kind = "R" if computed else "E"
        items += [(kind, C[0], C[1], c), (kind, L[0], L[1], l), (kind, R[0], R[1], r)]
        parts.append(("line", ROW, items))

    for title, rows, sums in [("Utgående moms på försäljning", [("10", 1240, 1030, 1040), ("11", 1250, 1050, 1060),
                                                                ("12", 1260, 1070, 1080)], (1270, 1090, 1100)),
                              ("Utgående moms på inköp", [("30", 1350, 1140, 1150), ("31", 1400, 1160, 1170),
                                                          ("32", 1450, 1180, 1190)], (1500, 1200, 1210)),
                              ("Utgående moms på import", [("60", 1511, 1211, 1192), ("61", 1521, 1221, 1194),
                                                           ("62", 1531, 1231, 1196)], (1541, 1543, 1545))]:
        parts.append(("line", ROW, [("S", LEFT, 5700, title)]))
        rates = ["Utgående moms 25 %", "Utgående moms 12 %", "Utgående moms 6 %"]
        for n, (box, c, l, r) in enumerate(rows):
            row(box, rates[n], c, l, r)
        row("", "Summa utgående moms", *sums, computed=True)
    parts.append(("line", ROW, [("S", LEFT, 5730, "Ingående moms"), ("M", 5730, 6000, "48"), ("E", C[0], C[1], 1550),
                                ("E", L[0], L[1], 1220), ("E", R[0], R[1], 1230)]))
    parts.append(("line", 468, [("L", LEFT, 6000, N("Summa moms, mervärdesskattedeklaration\natt betala (+)/återfå (-)")),
                                ("R", L[0], L[1], 1110), ("R", R[0], R[1], 1120), ("R", S[0], S[1], 1130)]))
    parts.append(("line", 468, [("L", LEFT, 6000, N("Summa moms, rättelser\natt betala (+)/återfå (-)")),
                                ("R", C[0], C[1], 1280), ("R", S[0], S[1], 1290)]))
    parts.append(("line", ROW, [("S", LEFT, 9600, "Summa totalt skuld (+)/fordran moms (-)"), ("R", S[0], S[1], 1300)]))
    parts.append(("gap", 156))
    parts.append(("line", ROW, [("S", LEFT, 11169, "Inbetalnings/återbetalningsdatum, enligt skattekontot")]))
    xs = [LEFT, 3000, 4500, 6200, 11169]
    parts.append(("head", ROW, columns(xs, ["Period", "Datum", "Belopp", "Kommentar"])))
    for n in range(5):
        b = 1310 + 50 * n
        parts.append(("line", ROW, cells(xs, [("T", b), ("T", b + 10), ("E", b + 20), ("T", b + 30)])))
    return parts


define(249, "The VAT debt according to the VAT returns of two periods and their corrections, with the\n"
            "payments according to the tax account.", layout_249())


def layout_179():
    xs = [4706 + 1077 * c for c in range(6)] + [11169]

    def period_row(label, first_cells, kind="E"):
        items = [("L" if isinstance(label, str) else "R", LEFT, 4706, label)] if label is not None else []
        items += [(kind, xs[c], xs[c + 1], first_cells[c]) for c in range(6)]
        return items

    parts = [("line", 468, [("M", xs[0], xs[6], "Redovisningsperioder")]),
             ("line", ROW, [("R", xs[c], xs[c + 1], 1000 + 10 * c) for c in range(6)]),
             ("rows", 13, ROW, [("R", LEFT, 4706, 1060)] + [("E", xs[c], xs[c + 1], s0) for c, s0 in
                                                             enumerate([1160, 1260, 1360, 1460, 1560, 1660])]),
             ("line", ROW, [("L", LEFT, 4706, "Betalt - datum")] + [("T", xs[c], xs[c + 1], 1760 + 10 * c)
                                                                     for c in range(6)]),
             ("line", ROW, [("L", LEFT, 4706, "Betalt - ver.nr")] + [("T", xs[c], xs[c + 1], 1820 + 10 * c)
                                                                      for c in range(6)]),
             ("rows", 2, ROW, [("R", LEFT, 4706, 2000)] + [("E", xs[c], xs[c + 1], s0) for c, s0 in
                                                            enumerate([2050, 2020, 2080, 2180, 2280, 2380])]),
             ("line", ROW, [("L", LEFT, 4706, "Differens betalt/återfått, datum")]
              + [("T", xs[c], xs[c + 1], 2480 + 10 * c) for c in range(6)]),
             ("line", ROW, [("L", LEFT, 4706, "Differens betalt/återfått, ver.nr")]
              + [("T", xs[c], xs[c + 1], 2540 + 10 * c) for c in range(6)]),
             ("line", ROW, [("S", LEFT, 4706, "Anteckningar")])]
    for n in range(4):
        parts.append(("line", ROW, [("T", LEFT, 11169, 2600 + 10 * n)]))
    parts.append(("rows", 7, ROW, [("R", LEFT, 4706, 2640)] + [("E", xs[c], xs[c + 1], s0) for c, s0 in
                                                                enumerate([2740, 2840, 2940, 3040, 3140, 3240])]))
    return parts


define(179, "The monthly VAT returns copied in and checked: six months a page, the tax per month,\n"
            "the payment difference and the check differences.", layout_179())


def layout_206():
    xs = [4900 + 895 * k for k in range(7)] + [11169]
    ids = {0: (1110, 1120, 1130, 1140, 1150, 1160, 1170), 1: (1230, 1760, 1970, 2180, 2740, 2890, 1490),
           2: (1240, 1770, 1980, 2190, 2750, 2900, 1500), 3: (1250, 1780, 1990, 2200, 2760, 2910, 1510),
           4: (1260, 1790, 2000, 2210, 2770, 2920, 1520), 5: (1270, 1800, 2010, 2220, 2780, 2930, 1530),
           6: (1280, 1810, 2020, 2230, 2790, 2940, 1540), 7: (1290, 1820, 2030, 2240, 2800, 2950, 1550),
           8: (1300, 1830, 2040, 2250, 2810, 2960, 1560), 9: (1310, 1840, 2050, 2260, 2820, 2970, 1570),
           10: (1320, 1850, 2060, 2270, 2830, 2980, 1580), 11: (1330, 1860, 2070, 2280, 2840, 2990, 1590),
           12: (1340, 1870, 2080, 2290, 2850, 3000, 1600), 13: (1350, 1880, 2090, 2300, 2860, 3010, 1610),
           14: (1360, 1890, 2100, 2310, 2870, 3020, 1620), 15: (1180, 1900, 2110, 2320, 2880, 3030, 1630),
           16: (1370, 1910, 2120, 2330, 2680, 3040, 1640), 17: (1380, 1920, 2130, 2340, 2690, 3050, 1650),
           18: (1390, 1930, 2140, 2350, 2700, 3060, 1660), 19: (1400, 1940, 2150, 2360, 2710, 3070, 1670),
           20: (1410, 1950, 2160, 2370, 2720, 3080, 1680), 21: (1420, 1960, 2170, 2380, 2730, 3090, 1690),
           22: (1430, 2390, 2450, 2510, 2560, 2620, 1700), 23: (1440, 2400, 2460, 2520, 2570, 2630, 1710),
           24: (1450, 2410, 2470, 2530, 2580, 2640, 1720), 25: (3160, 2420, 2480, 1460, 2590, 2650, 1730),
           26: (1470, 2430, 2490, 2540, 2600, 2660, 1740), 27: (1480, 2440, 2500, 2550, 2610, 2670, 1750)}
    computed = {15, 19, 23, 25, 27}
    texts = {16, 17, 20, 21}
    H = 250
    parts = [("line", ROW, [("L", LEFT, 11169, "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.",
                             "screen")]),
             ("line", 468, [("L", LEFT, 6500, N("Denna blankett är avsedd för avstämning\noch kan ej användas som "
                                                "deklarationsblankett"))]),
             ("line", ROW, [("M", xs[0], xs[6], "Redovisningsperioder (månad)")]),
             ("line", ROW, [("R", xs[c], xs[c + 1], 3100 + 10 * c) for c in range(6)] + [("M", xs[6], xs[7], "Summa")])]

    def row(label, r):
        items = [("L", LEFT, xs[0], label)]
        for c in range(6):
            kind = "T" if r in texts else "R" if r in computed else "E"
            items.append((kind, xs[c], xs[c + 1], ids[r][c]))
        if r not in texts:
            items.append(("R", xs[6], xs[7], ids[r][6]))
        parts.append(("line", H, items))

    def section(text):
        parts.append(("line", H, [("S", LEFT, xs[6], text)]))

    section("Omsättning enligt momsdeklaration")
    for r, label in enumerate(["Momspliktig försäljning eller uttag exklusive moms",
                               "Beskattningsunderlag vid vinstmarginalbeskattning", "Inköp av varor från annat EG-land",
                               "Inköp av tjänster från annat EG-land",
                               "Övriga momspliktiga inköp där köparen är skattskyldig",
                               "Försäljning av varor till annat EG-land", "Försäljning av varor utanför EG",
                               "Övrig försäljning m.m. som är undantagen från moms"]):
        row(label, r)
    section("Moms")
    for r, label in enumerate(["Utgående moms på försäljning eller uttag 25 %",
                               "Utgående moms på försäljning eller uttag 12 %",
                               "Utgående moms på försäljning eller uttag 6 %", "Utgående moms på inköp 25 %",
                               "Utgående moms på inköp 12 %", "Utgående moms på inköp 6 %",
                               "Ingående moms att dra av (-)", "Moms att betala eller få tillbaka",
                               "Betalt - datum", "Betalt - ver.nr", "Inbetalt (-) / återbetalat belopp (+)",
                               "Differens (-fordran/+skuld)", "Differens betalt/återfått - datum",
                               "Differens betalt/återfått - ver.nr"], start=8):
        row(label, r)
    section("Anteckningar")
    for n in range(4):
        parts.append(("line", H, [("T", LEFT, 11169, 1190 + 10 * n)]))
    section("Avstämning")
    for r, label in enumerate(["Bokförd omsättning", "Differens omsättning: momsdeklaration - bokförd",
                               "Bokfört varuförvärv från annat EG-land",
                               "Diff varuförvärv från annat EG-land: redovisad - bokförd"], start=22):
        row(label, r)
    section("Kvartalsredovisning")
    row("Summa enligt kvartalsredovisning", 26)
    row("Differens momsdeklaration-kvartalsredovisning", 27)
    return parts


define(206, "The older monthly VAT reconciliation: six months a page with the year's sum.", layout_206())


def main():
    outputs = {}
    for number, (comment, parts) in LAYOUTS.items():
        # The wide period and month tables take their row labels smaller.
        layout = Layout(number, comment, 6 if number in (148, 150, 173, 179, 206, 231, 247, 248, 249) else 18)
        layout.build(parts)
        outputs[number] = layout.render("Written by tools/gen_list_vat_layouts.py from its cell table.")
    write_layouts(outputs)

if __name__ == "__main__":
    main()
