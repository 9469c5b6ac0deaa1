#!/usr/bin/env python3
"""Writes the page bodies of the employer-contribution appendices as layout text files.

    tools/gen_employer_layouts.py [--check] [LAYOUT_DIR]

Each layout is built from a list of lines (top to bottom); a line is a
height and its parts, each part placed between two x positions (twips):

    ("L", x0, x1, "text")      fixed label (row-label font)
    ("H", x0, x1, "text")      fixed heading (bold)
    ("M", x0, x1, "text")      fixed label, centred
    ("O", x0, x1, cell)        cell shown only (texts, left-aligned)
    ("OH", x0, x1, cell)       cell shown only, bold (headings)
    ("OC", x0, x1, cell)       cell shown only, centred (period captions)
    ("R", x0, x1, cell)        cell shown only, right-aligned (computed amounts)
    ("E", x0, x1, cell)        edit cell, right-aligned (numbers)
    ("T", x0, x1, cell)        edit cell, left-aligned (texts, dates)
    ("TL", x0, x1, cell)       edit cell, left-aligned, in the row-label font
    ("C", x0, x1, cell)        check box

A ("frame", section, first, last) entry draws a box around the lines from
index first to last in that layout section. The output is
resources/layouts/<number>.txt in the text form of tools/gen_layouts.py;
--check writes nothing and fails when a file differs from what the tables
give.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from layout_writer import ItemLayout, write_layouts  # noqa: E402

LEFT, RIGHT = 1134, 11169
TOP = 113
H = 250
LABEL_FONT, HEAD_FONT, CAPTION_FONT = 6, 19, 6


class Layout(ItemLayout):
    def part(self, it, y0, y1):
        kind, x0, x1, what = it
        # A check box draws its own square: no frame around it.
        if kind in ("E", "T", "TL", "R"):
            self.box(x0, y0, x1, y1)
        if kind == "E":
            self.add(x0, y0, x1, y1, content=2, cell=what, display=0x0184)
        elif kind in ("T", "TL"):
            self.add(x0, y0, x1, y1, content=2, font=LABEL_FONT if kind == "TL" else 18, cell=what, display=0x0181)
        elif kind == "R":
            # A figure is drawn at the top or at the bottom of its cell, never
            # in its middle: a computed figure stands on the row's base line,
            # as the typed figures beside it do.
            self.add(x0, y0, x1, y1, content=4, cell=what, display=0x0184)
        elif kind in ("O", "OH", "OC"):
            font = HEAD_FONT if kind == "OH" else LABEL_FONT
            self.add(x0, y0, x1, y1, content=4, font=font, cell=what, frame=0x4000,
                     display=0x0182 if kind == "OC" else 0x0181)
        elif kind == "C":
            self.add(x0 + 40, y0 + 20, x0 + 280, y1 - 20, content=2, cell=what, display=0x01C1)
        elif kind in ("L", "H", "M"):
            self.add(x0, y0, x1, y1, content=1, font=HEAD_FONT if kind == "H" else LABEL_FONT,
                     display=0x0182 if kind == "M" else 0x0181, text=self.text(what))
        else:
            raise ValueError(f"layout {self.number}: unknown part {it!r}")

    def build(self, lines):
        y = TOP
        tops = []
        for line in lines:
            if line[0] == "frame":
                _, section, first, last = line
                self.box(LEFT - 40, tops[first][0] - 20, RIGHT, tops[last][1] + 20, frame=0x0249, section=section)
                continue
            height, parts = line
            tops.append((y, y + height))
            for it in parts:
                self.part(it, y, y + height)
            y += height


# The 2019 layout: a label column, six payroll months and the Summa column.
LABEL_END = 4900
WIDTH = 895
XS = [LABEL_END + WIDTH * k for k in range(7)] + [RIGHT]
WAGE = [1400 + 50 * p for p in range(6)]
BASE = [1860 + 100 * p for p in range(6)]
REGIONAL = [4210 + 10 * p for p in range(6)]
COMPUTE = [2500, 2560, 2660, 2760, 2860, 2960]
PAYMENT = [3100 + 100 * p for p in range(6)]


def columns(ids, kind="E", summa=None, summa_kind="R"):
    parts = [(kind, XS[p], XS[p + 1], ids[p]) for p in range(6)]
    if summa:
        parts.append((summa_kind, XS[6], XS[7], summa))
    return parts


def layout_254():
    lines = [
        (468, [("L", LEFT, 6500, "Denna blankett är avsedd för avstämning\\noch kan ej användas som "
                                 "deklarationsblankett")]),
        (H, [("M", XS[0], XS[6], "Löneperioder"), ("M", XS[6], XS[7], "Summa")]),
        (H, [("OC", XS[p], XS[p + 1], 1000 + 10 * p) for p in range(6)]),
    ]
    # The young employees' reduced rows (rate 6, base 7, contribution 12)
    # follow the rows of the other categories set by law.
    for r in (0, 1, 2, 3, 6, 4, 5):
        lines.append((H, [("TL", LEFT, LABEL_END, 1100 + r)] + columns([1110 + 10 * p + r for p in range(6)])))
    lines.append((120, []))
    for k in range(3):
        lines.append((H, [("O", LEFT, LABEL_END, 1350 + k)] + columns([w + k for w in WAGE], summa=4270 + k)))
    lines.append((H, [("O", LEFT, LABEL_END, 1354)]))
    lines.append((H, [("O", LEFT, LABEL_END, 1355)] + columns([w + 5 for w in WAGE], summa=4370)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 1680)]))
    for r in (0, 1, 2, 3, 7, 4, 5, 6):
        lines.append((H, [("O", LEFT, LABEL_END, 1760 + r)] + columns([b + r for b in BASE], summa=4470 + r)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2400)]))
    lines.append((H, [("O", LEFT, LABEL_END, 4200)] + columns(REGIONAL, summa=4570)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2370)] + [("OC", XS[p], XS[p + 1], 6000 + 10 * p) for p in range(6)]))
    for r in (0, 1, 2, 3, 12, 4, 5, 6, 7, 8, 9, 10, 11):
        lines.append((H, [("O", LEFT, LABEL_END, 2460 + r)] + columns([c + r for c in COMPUTE], summa=4670 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 3000)] + columns(PAYMENT, kind="T")))
    lines.append((200, []))
    lines += [
        (H, [("O", LEFT, RIGHT, 3111)]),
        (H, [("O", LEFT, RIGHT, 3112)]),
        (H, [("C", LEFT, LEFT + 300, 5011), ("O", LEFT + 350, 4000, 3121), ("R", 4000, 4800, 3122),
             ("O", 4850, 5200, 3130)]),
        (H, [("C", LEFT, LEFT + 300, 3160), ("O", LEFT + 350, 6000, 3161)]),
        (200, []),
        (H + 50, [("O", LEFT, 4200, 5010), ("T", 4200, RIGHT, 5000)]),
    ]
    last = sum(1 for line in lines if line[0] != "frame") - 1
    lines.append(("frame", 200, last, last))
    return lines


B070 = [1400 + 50 * p for p in range(6)]
C070 = [1860 + 100 * p for p in range(6)]


def layout_183():
    """The first layout: rates, bases, contributions and the company-support deduction."""
    lines = [
        (H, [("L", LEFT, RIGHT, "Ny bilaga för 2006 finns under Skapa ny bilaga. För mer information välj F1.")]),
        (468, [("L", LEFT, 6500, "Denna blankett är avsedd för avstämning\\noch kan ej användas som "
                                 "deklarationsblankett")]),
        (H, [("M", XS[0], XS[6], "Löneperioder")]),
        (H, [("OC", XS[p], XS[p + 1], 1000 + 10 * p) for p in range(6)]),
    ]
    for r in range(3):
        lines.append((H, [("O", LEFT, LABEL_END, 1100 + r)] + columns([1110 + 10 * p + r for p in range(6)], "R")))
    lines.append((120, []))
    for r in range(4):
        lines.append((H, [("O", LEFT, LABEL_END, 1350 + r)] + columns([b + r for b in B070])))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 1680)]))
    for r in range(5):
        lines.append((H, [("O", LEFT, LABEL_END, 1760 + r)] + columns([c + r for c in C070])))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2370)]))
    for r in range(8):
        lines.append((H, [("O", LEFT, LABEL_END, 2460 + r)] + columns([c + r for c in COMPUTE])))
    lines.append((H, [("O", LEFT, LABEL_END, 3000)] + columns(PAYMENT, kind="T")))
    lines.append((200, []))
    lines += [
        (H, [("O", LEFT, RIGHT, 3110)]),
        (H, [("O", LEFT, 4000, 3111), ("E", 4000, 4800, 3101), ("O", 4850, 5600, 3112), ("E", 5600, 6600, 3102),
             ("O", 6650, 7200, 3113), ("O", 7300, 9500, 3127)]),
        (H, [("O", LEFT, 4000, 3121), ("E", 4000, 4800, 3122), ("O", 4850, 5600, 3123), ("E", 5600, 6600, 3124),
             ("O", 6650, 7200, 3125), ("O", 7300, 9500, 3128)]),
    ]
    return lines


def split_layout(rates, categories, recon_rows, notice=None, note=False):
    """The layouts from 2007 on that split the base by category: rates, bases, two deductions, Summa."""
    lines = []
    if notice:
        lines.append((H, [("L", LEFT, RIGHT, notice)]))
    lines += [
        (468, [("L", LEFT, 6500, "Denna blankett är avsedd för avstämning\\noch kan ej användas som "
                                 "deklarationsblankett")]),
        (H, [("M", XS[0], XS[6], "Löneperioder"), ("M", XS[6], XS[7], "Summa")]),
        (H, [("OC", XS[p], XS[p + 1], 1000 + 10 * p) for p in range(6)]),
    ]
    for r in range(rates):
        lines.append((H, [("O", LEFT, LABEL_END, 1100 + r)] + columns([1110 + 10 * p + r for p in range(6)], "R")))
    lines.append((120, []))
    for r in range(3):
        lines.append((H, [("O", LEFT, LABEL_END, 1350 + r)] + columns([b + r for b in B070], summa=4270 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 1354)]))
    lines.append((H, [("O", LEFT, LABEL_END, 1355)] + columns([b + 5 for b in B070], summa=4370)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 1680)]))
    for r in range(categories + 1):
        lines.append((H, [("O", LEFT, LABEL_END, 1760 + r)] + columns([c + r for c in C070], summa=4470 + r)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2400)]))
    for r in range(2):
        lines.append((H, [("O", LEFT, LABEL_END, 4200 + r)] + columns([d + r for d in REGIONAL], summa=4570 + r)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2370)]))
    for r in range(recon_rows):
        lines.append((H, [("O", LEFT, LABEL_END, 2460 + r)] + columns([c + r for c in COMPUTE], summa=4670 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 3000)] + columns(PAYMENT, kind="T")))
    lines.append((200, []))
    lines += [
        (H, [("O", LEFT, RIGHT, 3110)]),
        (H, [("O", LEFT, 4400, 3111), ("E", 4400, 5200, 3101), ("O", 5250, 6000, 3112), ("E", 6000, 7000, 3102),
             ("O", 7050, 7600, 3113)]),
        (H, [("O", LEFT, 4400, 3121), ("E", 4400, 5200, 3122), ("O", 5250, 6000, 3123), ("E", 6000, 7000, 3124),
             ("O", 7050, 7600, 3125)]),
    ]
    if note:
        lines += [(200, []), (H + 50, [("O", LEFT, 4200, 5010), ("T", 4200, RIGHT, 5000)])]
        last = sum(1 for line in lines if line[0] != "frame") - 1
        lines.append(("frame", 200, last, last))
    return lines


def layout_201():
    """The old layout: two rates, the lower rate of a support area, one company-support deduction."""
    lines = [
        (H, [("L", LEFT, RIGHT, "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1.")]),
        (468, [("L", LEFT, 6500, "Denna blankett är avsedd för avstämning\\noch kan ej användas som "
                                 "deklarationsblankett")]),
        (H, [("M", XS[0], XS[6], "Löneperioder")]),
        (H, [("OC", XS[p], XS[p + 1], 1000 + 10 * p) for p in range(6)]),
    ]
    for r in range(2):
        lines.append((H, [("O", LEFT, LABEL_END, 1100 + r)] + columns([1110 + 10 * p + r for p in range(6)], "R")))
    lines.append((120, []))
    for r in range(4):
        lines.append((H, [("O", LEFT, LABEL_END, 1350 + r)] + columns([b + r for b in B070])))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 1680)]))
    for r in range(5):
        lines.append((H, [("O", LEFT, LABEL_END, 1760 + r)] + columns([c + r for c in C070])))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2370)]))
    for r in range(8):
        lines.append((H, [("O", LEFT, LABEL_END, 2460 + r)] + columns([c + r for c in COMPUTE])))
    lines.append((H, [("O", LEFT, LABEL_END, 3000)] + columns(PAYMENT, kind="T")))
    lines.append((200, []))
    lines += [
        (H, [("O", LEFT, RIGHT, 3110)]),
        (H, [("O", LEFT, 4000, 3111), ("E", 4000, 4800, 3101), ("O", 4850, 5600, 3112), ("E", 5600, 6600, 3102),
             ("O", 6650, 7200, 3113)]),
    ]
    return lines


def layout_252():
    """The 2016 layout: five rates, six kinds of employee, the regional and research deductions."""
    lines = [
        (468, [("L", LEFT, 6500, "Denna blankett är avsedd för avstämning\\noch kan ej användas som "
                                 "deklarationsblankett")]),
        (H, [("M", XS[0], XS[6], "Löneperioder"), ("M", XS[6], XS[7], "Summa")]),
        (H, [("OC", XS[p], XS[p + 1], 1000 + 10 * p) for p in range(6)]),
    ]
    for r in range(5):
        lines.append((H, [("O", LEFT, LABEL_END, 1100 + r)] + columns([1110 + 10 * p + r for p in range(6)])))
    lines.append((120, []))
    for r in range(3):
        lines.append((H, [("O", LEFT, LABEL_END, 1350 + r)] + columns([b + r for b in B070], summa=4270 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 1354)]))
    lines.append((H, [("O", LEFT, LABEL_END, 1355)] + columns([b + 5 for b in B070], summa=4370)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 1680)]))
    for r in range(6):
        lines.append((H, [("O", LEFT, LABEL_END, 1760 + r)] + columns([c + r for c in C070], summa=4470 + r)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2400)]))
    lines.append((H, [("O", LEFT, LABEL_END, 4200)] + columns(REGIONAL, summa=4570)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2370)] + [("OC", XS[p], XS[p + 1], 6000 + 10 * p) for p in range(6)]))
    for r in range(11):
        lines.append((H, [("O", LEFT, LABEL_END, 2460 + r)] + columns([c + r for c in COMPUTE], summa=4670 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 3000)] + columns(PAYMENT, kind="T")))
    lines.append((200, []))
    lines += [
        (H, [("O", LEFT, RIGHT, 3111)]),
        (H, [("O", LEFT, RIGHT, 3112)]),
        (H, [("C", LEFT, LEFT + 300, 5011), ("O", LEFT + 350, 4000, 3121), ("R", 4000, 4800, 3122),
             ("O", 4850, 5200, 3130)]),
        (H, [("C", LEFT, LEFT + 300, 3160), ("O", LEFT + 350, 4000, 3161), ("R", 4000, 4800, 3162),
             ("O", 4850, 5200, 3163)]),
        (200, []),
        (H + 50, [("O", LEFT, 4200, 5010), ("T", 4200, RIGHT, 5000)]),
    ]
    last = sum(1 for line in lines if line[0] != "frame") - 1
    lines.append(("frame", 200, last, last))
    return lines


def layout_213():
    """The 2009 layout: four rates, four categories, regional support of two age groups under one cap."""
    lines = [
        (468, [("L", LEFT, 6500, "Denna blankett är avsedd för avstämning\\noch kan ej användas som "
                                 "deklarationsblankett")]),
        (H, [("M", XS[0], XS[6], "Löneperioder"), ("M", XS[6], XS[7], "Summa")]),
        (H, [("OC", XS[p], XS[p + 1], 1000 + 10 * p) for p in range(6)]),
    ]
    for r in range(4):
        lines.append((H, [("O", LEFT, LABEL_END, 1100 + r)] + columns([1110 + 10 * p + r for p in range(6)])))
    lines.append((120, []))
    for r in range(3):
        lines.append((H, [("O", LEFT, LABEL_END, 1350 + r)] + columns([b + r for b in B070], summa=4270 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 1354)]))
    lines.append((H, [("O", LEFT, LABEL_END, 1355)] + columns([b + 5 for b in B070], summa=4370)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 1680)]))
    for r in range(5):
        lines.append((H, [("O", LEFT, LABEL_END, 1760 + r)] + columns([c + r for c in C070], summa=4470 + r)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2400)]))
    lines.append((H, [("O", LEFT, LABEL_END, 4200)] + columns(REGIONAL, summa=4570)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2370)]))
    for r in range(9):
        lines.append((H, [("O", LEFT, LABEL_END, 2460 + r)] + columns([c + r for c in COMPUTE], summa=4670 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 3000)] + columns(PAYMENT, kind="T")))
    lines.append((200, []))
    lines += [
        (H, [("O", LEFT, RIGHT, 3111)]),
        (H, [("O", LEFT, 6000, 3112)]),
        (H, [("C", LEFT, LEFT + 300, 5011), ("O", LEFT + 350, 4400, 3121), ("E", 4400, 5200, 3122),
             ("O", 5250, 5600, 3130)]),
        (H, [("O", LEFT, 6000, 3140)]),
        (H, [("C", LEFT, LEFT + 300, 3141), ("O", LEFT + 350, 4400, 3142), ("E", 4400, 5200, 3143),
             ("O", 5250, 5600, 3144)]),
        (H, [("O", LEFT, 4400, 3123), ("E", 4400, 5200, 3124), ("O", 5250, 6500, 3125)]),
        (600, [("L", 1200, 5340, "* Procentsatsen är olika beroende på ålder:\\nfödda 1943-1982 och fr.o.m 1990 "
                                "=24,93 %\\nfödda 1983-1989 = 17,57 %\\nvissa försäkringar = 24,26 %")]),
        (200, []),
        (H + 50, [("O", LEFT, 4200, 5010), ("T", 4200, RIGHT, 5000)]),
    ]
    last = sum(1 for line in lines if line[0] != "frame") - 1
    lines.append(("frame", 200, last, last))
    return lines


def layout_219():
    """The revised 2009 layout: the 2009 rows with a research deduction and a computed footnote."""
    lines = [
        (468, [("L", LEFT, 6500, "Denna blankett är avsedd för avstämning\\noch kan ej användas som "
                                 "deklarationsblankett")]),
        (H, [("M", XS[0], XS[6], "Löneperioder"), ("M", XS[6], XS[7], "Summa")]),
        (H, [("OC", XS[p], XS[p + 1], 1000 + 10 * p) for p in range(6)]),
    ]
    for r in range(4):
        lines.append((H, [("O", LEFT, LABEL_END, 1100 + r)] + columns([1110 + 10 * p + r for p in range(6)])))
    lines.append((120, []))
    for r in range(3):
        lines.append((H, [("O", LEFT, LABEL_END, 1350 + r)] + columns([b + r for b in B070], summa=4270 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 1354)]))
    lines.append((H, [("O", LEFT, LABEL_END, 1355)] + columns([b + 5 for b in B070], summa=4370)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 1680)]))
    for r in range(5):
        lines.append((H, [("O", LEFT, LABEL_END, 1760 + r)] + columns([c + r for c in C070], summa=4470 + r)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2400)]))
    lines.append((H, [("O", LEFT, LABEL_END, 4200)] + columns(REGIONAL, summa=4570)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2370)]))
    for r in range(10):
        lines.append((H, [("O", LEFT, LABEL_END, 2460 + r)] + columns([c + r for c in COMPUTE], summa=4670 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 3000)] + columns(PAYMENT, kind="T")))
    lines.append((200, []))
    lines += [
        (H, [("O", LEFT, RIGHT, 3111)]),
        (H, [("O", LEFT, 6000, 3112)]),
        (H, [("C", LEFT, LEFT + 300, 5011), ("O", LEFT + 350, 4400, 3121), ("E", 4400, 5200, 3122),
             ("O", 5250, 5600, 3130)]),
        (H, [("O", LEFT, 6000, 3140)]),
        (H, [("C", LEFT, LEFT + 300, 3141), ("O", LEFT + 350, 4400, 3142), ("E", 4400, 5200, 3143),
             ("O", 5250, 5600, 3144)]),
        (H, [("C", LEFT, LEFT + 300, 3160), ("O", LEFT + 350, 4400, 3161), ("E", 4400, 5200, 3162),
             ("O", 5250, 5600, 3163)]),
        (800, [("O", 1200, 6500, 3150)]),
        (200, []),
        (H + 50, [("O", LEFT, 4200, 5010), ("T", 4200, RIGHT, 5000)]),
    ]
    last = sum(1 for line in lines if line[0] != "frame") - 1
    lines.append(("frame", 200, last, last))
    return lines


def layout_251():
    """The 2015 layout: seven rates with the youth bands, seven bands, three deduction options."""
    lines = [
        (468, [("L", LEFT, 6500, "Denna blankett är avsedd för avstämning\\noch kan ej användas som "
                                 "deklarationsblankett")]),
        (H, [("M", XS[0], XS[6], "Löneperioder"), ("M", XS[6], XS[7], "Summa")]),
        (H, [("OC", XS[p], XS[p + 1], 1000 + 10 * p) for p in range(6)]),
    ]
    for r in range(7):
        cells = [] if r == 3 else columns([1110 + 10 * p + r for p in range(6)])
        lines.append((H, [("O", LEFT, LABEL_END, 1100 + r)] + cells))
    lines.append((120, []))
    for r in range(3):
        lines.append((H, [("O", LEFT, LABEL_END, 1350 + r)] + columns([b + r for b in B070], summa=4270 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 1354)]))
    lines.append((H, [("O", LEFT, LABEL_END, 1355)] + columns([b + 5 for b in B070], summa=4370)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 1680)]))
    for r in range(7):
        lines.append((H, [("O", LEFT, LABEL_END, 1760 + r)] + columns([c + r for c in C070], summa=4470 + r)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2400)]))
    lines.append((H, [("O", LEFT, LABEL_END, 4200)] + columns(REGIONAL, summa=4570)))
    lines.append((120, []))
    lines.append((H, [("OH", LEFT, LABEL_END, 2370)] + [("OC", XS[p], XS[p + 1], 6000 + 10 * p) for p in range(6)]))
    for r in range(12):
        lines.append((H, [("O", LEFT, LABEL_END, 2460 + r)] + columns([c + r for c in COMPUTE], summa=4670 + r)))
    lines.append((H, [("O", LEFT, LABEL_END, 3000)] + columns(PAYMENT, kind="T")))
    lines.append((200, []))
    lines += [
        (H, [("O", LEFT, RIGHT, 3111)]),
        (H, [("O", LEFT, 6000, 3112), ("O", 6200, RIGHT, 3140)]),
        (H, [("C", LEFT, LEFT + 300, 5011), ("O", LEFT + 350, 4000, 3121), ("R", 4000, 4800, 3122),
             ("O", 4850, 5200, 3130), ("C", 6200, 6500, 3141), ("O", 6550, 9200, 3142), ("R", 9200, 10000, 3143),
             ("O", 10050, 10400, 3144)]),
        (H, [("C", LEFT, LEFT + 300, 3160), ("O", LEFT + 350, 4000, 3161), ("R", 4000, 4800, 3162),
             ("O", 4850, 5200, 3163)]),
        (200, []),
        (H + 50, [("O", LEFT, 4200, 5010), ("T", 4200, RIGHT, 5000)]),
    ]
    last = sum(1 for line in lines if line[0] != "frame") - 1
    lines.append(("frame", 200, last, last))
    return lines


NOTICE = "Ny bilaga finns under Skapa ny bilaga. För mer information välj F1."


LAYOUTS = {
    251: ("Page body of block type 135 (the 2015 employer-contribution layout): seven rates with the\n"
          "youth bands by month, seven bands, the regional, youth and research deductions, payments,\n"
          "the running Summa column and the reconciliation note of the last page.", layout_251),
    219: ("Page body of block type 115 (the revised 2009 employer-contribution layout): four rates,\n"
          "four categories, regional support of two age groups, the research deduction, payments,\n"
          "the running Summa column and the reconciliation note of the last page.", layout_219),
    213: ("Page body of block type 109 (the 2009 employer-contribution layout): four rates, four\n"
          "categories, regional support of two age groups, payments, the running Summa column and\n"
          "the reconciliation note of the last page.", layout_213),
    252: ("Page body of block type 136 (the 2016 employer-contribution layout): five rates, six kinds\n"
          "of employee, the regional and research deductions, payments, the running Summa column and\n"
          "the reconciliation note of the last page.", layout_252),
    201: ("Page body of block type 97 (the old employer-contribution layout): two rates, the lower\n"
          "rate of a support area, one company-support deduction and payments of six payroll months.", layout_201),
    203: ("Page body of block type 99 (the new employer-contribution layout): five rates, the bases\n"
          "of every category, the company-support deductions, payments and the running Summa column.",
          lambda: split_layout(5, 5, 11)),
    207: ("Page body of block type 103 (the 2007 employer-contribution layout): four rates, the bases\n"
          "of every category, the company-support deductions, payments and the running Summa column.",
          lambda: split_layout(4, 4, 10, notice=NOTICE)),
    209: ("Page body of block type 105 (the 2008 employer-contribution layout): five rates, the bases\n"
          "of every category, the company-support deductions, payments, the running Summa column and\n"
          "the reconciliation note of the last page.", lambda: split_layout(5, 5, 11, note=True)),
    183: ("Page body of block type 81 (the first employer-contribution layout): rates, bases,\n"
          "contributions, the company-support deduction and payments of six payroll months.", layout_183),
    254: ("Page body of block type 137 (employer contributions from 2019): rates, wages,\n"
          "bases, contributions and payments of six payroll months and the running Summa column.", layout_254),
}


def main():
    outputs = {}
    for number, (comment, make) in LAYOUTS.items():
        layout = Layout(number, comment)
        layout.build(make())
        outputs[number] = layout.render("Written by tools/gen_employer_layouts.py from its tables; edit the tables.")
    write_layouts(outputs)

if __name__ == "__main__":
    main()
