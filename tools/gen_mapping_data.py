#!/usr/bin/env python3
"""Writes the mapping service's data files and the field-code tables.

    tools/gen_mapping_data.py TABLES_DIR DATA_DIR FIELD_CODES_CPP

TABLES_DIR holds the reference tables of resources/tables (the base chart
bas-accounts.tsv and the SRU lists sru-ink2/3/4.tsv and sru-ne.tsv).

DATA_DIR receives, tab-separated, UTF-8, one record a line:

  baskonton.tsv     number, name, not-in-K2 flag (1/0), then the first and
                    second SRU code of each company type in the order
                    corporation, foundation, trading, private
  sru-intervall.tsv company type (1-4), first account, last account, SRU
                    code: the automatic mapping rules, in list order (the
                    first rule that holds an account decides its code)

A base account's first code for a company type is the code of the first rule
of that type whose range holds it; there are no rules for second codes.
Company types: 1 corporation (INK2R), 2 foundation (INK3R), 3 trading
partnership (INK4R), 4 private business (NE). Ranges are the four-digit
account ranges of the lists' BAS columns; words in parentheses are remarks.

FIELD_CODES_CPP receives the C++ field-code tables: label, description and
SRU code of the form fields by company type, each table starting with the
empty row (code 0) and ending with a row of code -1.
"""

import csv
import re
import sys
from pathlib import Path


def read_tsv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


RANGE = re.compile(r"(?<!\d)(\d{4})(?:\s*-\s*(\d{4}))?(?!\d)")


def ranges(text):
    out = []
    for first, last in RANGE.findall(text or ""):
        a = int(first)
        b = int(last) if last else a
        if a <= b:
            out.append((a, b))
    return out


def rules_of(tables):
    """(company type, first, last, code) in list order."""
    rules = []
    for r in read_tsv(tables / "sru-ink2.tsv"):
        if r["form"] == "INK2R":
            rules += [(1, a, b, int(r["code"])) for a, b in ranges(r["bas_accounts"])]
    for r in read_tsv(tables / "sru-ink3.tsv"):
        if r["form"] == "INK3R" and r["column"] in ("", "enligt redovisningen"):
            rules += [(2, a, b, int(r["code"])) for a, b in ranges(r["bas_accounts_suggested"])]
    for r in read_tsv(tables / "sru-ink4.tsv"):
        if r["form"] == "INK4R":
            rules += [(3, a, b, int(r["code"])) for a, b in ranges(r["bas_accounts"])]
    for r in read_tsv(tables / "sru-ne.tsv"):
        if re.fullmatch(r"[BR]\d+", r["box"]):
            rules += [(4, a, b, int(r["code"])) for a, b in ranges(r["bas_accounts"])]
    return rules


def code_for(rules, company_type, number):
    for t, a, b, code in rules:
        if t == company_type and a <= number <= b:
            return code
    return 0


def write_data(tables, out):
    out.mkdir(parents=True, exist_ok=True)
    rules = rules_of(tables)
    lines = []
    for r in read_tsv(tables / "bas-accounts.tsv"):
        number = int(r["account"])
        codes = []
        for company_type in (1, 2, 3, 4):
            codes += [str(code_for(rules, company_type, number)), "0"]
        flag = "1" if r["not_in_k2"].strip().lower() == "yes" else "0"
        lines.append("\t".join([str(number), r["name"].replace("\t", " "), flag] + codes))
    (out / "baskonton.tsv").write_text("\n".join(lines) + "\n", encoding="utf-8")
    (out / "sru-intervall.tsv").write_text(
        "\n".join(f"{t}\t{a}\t{b}\t{c}" for t, a, b, c in rules) + "\n", encoding="utf-8")


def dotted(label):
    """4.3a -> 4.3.a (the labels of the returns' section 4)."""
    return re.sub(r"^(\d+\.\d+)([a-z])$", r"\1.\2", label)


def plain(label):
    """3.2+ / 3.2- -> 3.2: both sides of one field share its label."""
    return label.rstrip("+-")


def rows_of(records, form_prefix, label_pattern, label_column="row", column_filter=None, transform=plain):
    rows = []
    for r in records:
        if form_prefix and not r["form"].startswith(form_prefix):
            continue
        if column_filter and not column_filter(r):
            continue
        label = r[label_column]
        if not re.fullmatch(label_pattern, label):
            continue
        rows.append([transform(label), r["label"], int(r["code"])])
    return rows


def field_tables(tables):
    ink2 = read_tsv(tables / "sru-ink2.tsv")
    ink3 = read_tsv(tables / "sru-ink3.tsv")
    ink4 = read_tsv(tables / "sru-ink4.tsv")
    ne = read_tsv(tables / "sru-ne.tsv")
    t = {}
    t["Ab1"] = rows_of(ink2, "INK2R", r"[23]\.\d+[+-]?")
    ab2 = rows_of(ink2, "INK2S", r"4\.\d+[a-z]?[+-]?", transform=lambda s: dotted(plain(s)))
    # The combined row of the two "other booked" fields follows 4.2.
    combined = ["4.3.c/4.5.c",
                "Bokförda kostnader/intäkter som inte ska dras av/tas upp: "
                "Andra bokförda kostnader/bokförda intäkter", 76537754]
    at = next(i for i, row in enumerate(ab2) if row[0] == "4.2") + 1
    ab2.insert(at, combined)
    # VAT-return boxes: only those with a known field code.
    vat = [["5", "Momspliktig försäljning som inte ingår i annan ruta nedan", 6021],
           ["48", "Avdragsgill ingående moms", 48]]
    t["Ab2V3"] = ab2 + vat
    # 2018P4-2019P3: 4.6.d had the code 7667.
    v2 = [[l, d, 7667 if l == "4.6.d" else c] for l, d, c in ab2]
    t["Ab2V2"] = v2 + vat
    # Before 2018P4: no 4.14.c, and 4.14.b had the code 7664.
    v1 = [[l, d, 7664 if l == "4.14.b" else c] for l, d, c in v2 if l != "4.14.c"]
    t["Ab2V1"] = v1 + vat
    t["Hb1"] = rows_of(ink4, "INK4R", r"[23]\.\d+[+-]?")
    t["Hb2"] = rows_of(ink4, "INK4S", r"4\.\d+[a-z]?[+-]?", transform=lambda s: dotted(plain(s)))
    t["If1"] = rows_of(ink3, "INK3R", r"[56]\.\d+[+-]?",
                       column_filter=lambda r: r["column"] in ("", "enligt redovisningen"))
    t["If2"] = rows_of(ink3, "INK3S", r"7\.\d+[a-z]?[+-]?")
    ef = []
    for r in ne:
        m = re.fullmatch(r"([BR])(\d+)", r["box"])
        if m and (m.group(1) == "B" or int(m.group(2)) <= 11):
            ef.append([r["box"], r["label"], int(r["code"])])
    t["Ef1"] = ef
    return t


def cpp_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_field_codes(tables, out):
    t = field_tables(tables)
    lines = ["// Generated by tools/gen_mapping_data.py from resources/tables; do not edit.",
             '#include "accounts/field_codes.h"', "", "namespace field_code_data", "{"]
    for name, rows in t.items():
        lines.append(f"extern const CFieldCodeRow k{name}[] = {{")
        lines.append('    {"", "", 0},')
        for label, description, code in rows:
            lines.append(f"    {{{cpp_text(label)}, {cpp_text(description)}, {code}}},")
        lines.append('    {"", "", -1},')
        lines.append("};")
    lines.append("} // namespace field_code_data")
    out.parent.mkdir(parents=True, exist_ok=True)
    text = "\n".join(lines) + "\n"
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    tables = Path(sys.argv[1])
    write_data(tables, Path(sys.argv[2]))
    write_field_codes(tables, Path(sys.argv[3]))


if __name__ == "__main__":
    main()
