#!/usr/bin/env python3
"""Writes the rates file resources/procent.mal from the public rates table.

    tools/gen_procent_mal.py [RATES_TSV] [OUTPUT]

defaults: resources/tables/rates.tsv and resources/procent.mal (both in
the repository; resources/tables/README.md names the table's sources).

The rates file lists every key of the constants store in id order: a
description line, then one line per year from the newest to the oldest year
of the file, "#" where no sourced value exists (the program reports such a
constant as missing; it never reads it as 0). Values are fractions for rates
(31.42 % is 0.314200) and kronor for base amounts, six decimals, '.' as the
decimal sign. The file is Windows-1252 with CR LF line ends.

Only rows whose status is in ACCEPTED_STATUS are used; "unverified" rows
are left out, so their years stay missing.

Mapping, table key -> constant keyword (id):

  prisbasbelopp                         -> Prisbasbelopp(PBB) (31), kronor
  inkomstbasbelopp                      -> Inkomstbasbelopp(IBB) (32), kronor
  arbetsgivaravgift_full                -> ARBETGIVARAVGIFTER (8), full
                                           employer contribution rate
  arbetsgivaravgift_aldre_65plus        -> ARBETGIVARAVGIFTER38 (10), the
                                           old-age pension fee paid for those
                                           born 1938 or later who are 65+
  sarskild_loneskatt_pensionskostnader  -> LÖNESKATT (7), special payroll
                                           tax on pension costs and certain
                                           insurances
  statslaneranta_30nov (year Y)         -> SCHABLONINTÄKTPFOND (4) for year
                                           Y + 1: the government borrowing
                                           rate at 30 November of the year
                                           before, used for the standard
                                           income of tax allocation reserves

Every other key of the store has no source in the table yet and stays
missing. Table keys without a keyword here (corporate tax, VAT, ...) are
not constants of this file: the corporate tax rate is a rule of the program.
"""

import csv
import sys
from pathlib import Path

ACCEPTED_STATUS = {"verified-2", "one-source", "no-change-known", "derived"}

# The store's keywords in id order (the id is the position).
KEYWORDS = [
    "LÖNESKATTSPP", "LÖNESKATTSPPBAS", "LÖNESKATTTGL", "LÖNESKATTAVKASTNING",
    "SCHABLONINTÄKTPFOND", "LÖNESKATTAVKASTNING2", "AVKASTNINGSSKATT", "LÖNESKATT",
    "ARBETGIVARAVGIFTER", "ARBETGIVARAVGIFTER8288", "ARBETGIVARAVGIFTER38",
    "ARBETGIVARAVGIFTER38_TOM2019", "ARBETSGIVARAVGIFTERUTL", "ARBETSGIVARAVGIFTERUTLEJ26",
    "SÄRSKILDLÖNESKATT", "AVTALSPENSIONUNDER7_5IBB", "AVTALSPENSIONÖVER7_5IBB",
    "UPPLUPNATFA", "UPPLUPNAAGB", "UPPLUPNAAGS", "TGLarb.lönedelarupptill7_5PBB",
    "AGBarb.lönedelarupptill7_5PBB", "TFA,arbetare", "UPPLUPNAOMSTÄLLN",
    "Omst.förshängavtalupptill7_5PBB", "UPPLUPNATRYGGSN", "UPPLUPNATRYGGEJSN",
    "ExtrapensionEIOSv.elektrikerförb", "ExtrapensionEFASv.elektrikerförb",
    "ExtrapensionEGASv.elektrikerförb", "ExtrapensionMålareförbundet",
    "Prisbasbelopp(PBB)", "Inkomstbasbelopp(IBB)", "Småhus", "SmåhusHalv",
    "Hyreshus,bostäder", "Hyreshus,bostäderHalv", "Tomtförsmåhusunderuppförande",
    "Tomtförhyreshus,bostäderunderuppförande", "Hyreshus,lokaler",
    "Industri/Elproduktionsenhet,värmekraftverk", "Elproduktionsenhet,vattenkraftverk",
    "Elproduktionsenhet,vindkraftverk", "Småhusenhet,bostadsbyggnotillhörandetomtmark",
    "Småhusenhet,bostadsbyggnotillhörandetomtmarkHalv", "Hyreshusenhet,bostäder",
    "Hyreshusenhet,bostäderHalv",
]

# table key -> (constant id, year offset, divisor of the table value)
MAPPING = {
    "prisbasbelopp": (31, 0, 1),
    "inkomstbasbelopp": (32, 0, 1),
    "arbetsgivaravgift_full": (8, 0, 100),
    "arbetsgivaravgift_aldre_65plus": (10, 0, 100),
    "sarskild_loneskatt_pensionskostnader": (7, 0, 100),
    "statslaneranta_30nov": (4, 1, 100),
}

# Descriptions of the keys that have values; the others show their keyword.
DESCRIPTIONS = {
    4: "Statslåneränta 30 november föregående år",
    7: "Särskild löneskatt på pensionskostnader",
    8: "Arbetsgivaravgifter",
    10: "Ålderspensionsavgift, födda 1938 och senare som fyllt 65 år",
    31: "Prisbasbelopp",
    32: "Inkomstbasbelopp",
}


def quote(text):
    if text == "" or any(c in text for c in ' \t"') or text.startswith("{"):
        return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'
    return text


def format_value(value):
    # Six decimals, half away from zero, without float noise.
    from decimal import Decimal, ROUND_HALF_UP
    return str(Decimal(value).quantize(Decimal("0.000001"), rounding=ROUND_HALF_UP))


def read_values(rates_path):
    from decimal import Decimal
    values = {}
    with open(rates_path, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            mapped = MAPPING.get(row["key"])
            if not mapped or row["status"] not in ACCEPTED_STATUS:
                continue
            cid, offset, divisor = mapped
            year = int(row["year"]) + offset
            if (cid, year) in values:
                raise SystemExit(f"{rates_path}: two rows for {row['key']} {row['year']}")
            values[(cid, year)] = Decimal(row["value"]) / Decimal(divisor)
    return values


def build(values):
    years = [year for (_, year) in values]
    lines = []
    for cid, keyword in enumerate(KEYWORDS):
        lines.append("#Text " + quote(DESCRIPTIONS.get(cid, keyword)))
        for year in range(max(years), min(years) - 1, -1):
            value = values.get((cid, year))
            lines.append(f"#{keyword} {year} " + (format_value(value) if value is not None else "#"))
        lines.append("")
    return "\r\n".join(lines) + "\r\n"


def main():
    root = Path(__file__).resolve().parent.parent
    rates = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources" / "tables" / "rates.tsv"
    output = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "resources" / "procent.mal"
    text = build(read_values(rates))
    temp = output.with_suffix(".tmp")
    temp.write_bytes(text.encode("cp1252"))
    temp.replace(output)


if __name__ == "__main__":
    main()
