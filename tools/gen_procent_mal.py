#!/usr/bin/env python3
"""Writes the rates file resources/procent.mal from the public rates table.

    tools/gen_procent_mal.py [--check] [RATES_TSV] [RATE_IDS_TSV] [OUTPUT]

defaults: resources/tables/rates.tsv, resources/tables/rate-ids.tsv and
resources/procent.mal (all in the repository; resources/tables/README.md
names the tables' sources). --check writes nothing and fails when OUTPUT
differs from what the tables give (a test runs it).

The rates file lists every key of rate-ids.tsv in id order (the 47 classic
keys 0-46, then the keys from 1000 that the program registers at start-up):
a description line, then one line per year from the newest to the oldest
year of the file, "#" where no sourced value exists (the program reports
such a constant as missing; it never reads it as 0). Values are fractions
for rates (31.42 % is 0.314200) and kronor for amounts, six decimals, '.' as
the decimal sign. The file is Windows-1252 with CR LF line ends.

rate-ids.tsv is the one list of keys: its columns `id` and `keyword` are
the program's key table (a test compares the two), its column `key` names
the rows of rates.tsv each constant takes, and its last column
`years_with_value` lists the constant years that have a value; the tool
writes that column from the tables (--check fails when it is stale):

  key             the row of year Y gives the constant of year Y
  key(+1)         the row of year Y gives the constant of year Y + 1
  key[a-b]        only for the constant years a..b ("a-" open-ended,
                  "a" that year only)
  key@2008[a-b]   the row of 2008 gives every constant year a..b
  k1[..];k2[..]   several keys, each for its years

Rates in percent and amounts in SEK per month are divided by 100; amounts
in SEK are taken as they stand. Only rows whose status is in ACCEPTED_STATUS are used; "unverified"
rows are left out, so their years stay missing. A constant id without a key
has no sourced value yet and stays missing in every year.
"""

import csv
import re
import sys
from decimal import Decimal, ROUND_HALF_UP
from pathlib import Path

ACCEPTED_STATUS = {"verified-2", "one-source", "no-change-known", "derived"}
# Amounts per month (the TGL premium per employee) are kept in hundreds of
# kronor: the appendices show them times 100, as they show the rates.
DIVISORS = {"percent": Decimal(100), "SEK": Decimal(1), "SEK/month": Decimal(100)}

KEY_PATTERN = re.compile(r"^([a-z0-9_]+)(?:@(\d{4}))?(?:\(\+(\d+)\))?(?:\[(\d{4})(-(\d{4})?)?\])?$")


class Key:
    def __init__(self, text):
        match = KEY_PATTERN.match(text.strip())
        if not match:
            raise SystemExit(f"rate-ids: cannot read the key {text!r}")
        self.name = match.group(1)
        self.fixed_year = int(match.group(2)) if match.group(2) else None
        self.offset = int(match.group(3)) if match.group(3) else 0
        self.first = int(match.group(4)) if match.group(4) else None
        if match.group(5) is None:
            self.last = self.first  # "[a]": that year only
        else:
            self.last = int(match.group(6)) if match.group(6) else None

    def covers(self, year):
        return (self.first is None or year >= self.first) and (self.last is None or year <= self.last)


def read_keys(rate_ids_path):
    """(id, keyword, description, [Key]) in id order."""
    keys = []
    with open(rate_ids_path, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            cid = int(row["id"])
            keyword = row["keyword"]
            if not keyword or any(c.isspace() or c == '"' for c in keyword):
                raise SystemExit(f"{rate_ids_path}: id {cid} has no usable keyword")
            mapped = [Key(k) for k in row["key"].split(";") if k.strip()]
            keys.append((cid, keyword, description_of(row), mapped))
    ids = [k[0] for k in keys]
    if ids != sorted(set(ids)):
        raise SystemExit(f"{rate_ids_path}: ids are not unique and ascending")
    words = [k[1].casefold() for k in keys]
    if len(set(words)) != len(words):
        raise SystemExit(f"{rate_ids_path}: a keyword stands for two ids")
    return keys


# The description lines the rates editor shows (Swedish); a key without
# one shows its keyword.
DESCRIPTIONS = {
    4: "Statslåneränta 30 november föregående år",
    7: "Särskild löneskatt på pensionskostnader",
    8: "Arbetsgivaravgifter",
    10: "Ålderspensionsavgift, födda 1938 och senare som fyllt 65 år",
    1012: "Tillfälligt sänkta arbetsgivaravgifter för unga",
    31: "Prisbasbelopp",
    32: "Inkomstbasbelopp",
    1100: "Mervärdesskatt, normalskattesats",
}


def description_of(row):
    return DESCRIPTIONS.get(int(row["id"]), row["keyword"])


def read_table(rates_path):
    """(key, year) -> (value text, unit), accepted rows only."""
    table = {}
    with open(rates_path, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            if row["status"] not in ACCEPTED_STATUS:
                continue
            key = (row["key"], int(row["year"]))
            if key in table:
                raise SystemExit(f"{rates_path}: two rows for {row['key']} {row['year']}")
            table[key] = (row["value"], row["unit"])
    return table


def constant_values(keys, table):
    """(id, year) -> value of the rates file."""
    years = sorted({year for (_, year) in table})
    values = {}
    for cid, _, _, mapped in keys:
        for key in mapped:
            for year in range(years[0], years[-1] + key.offset + 1):
                if not key.covers(year):
                    continue
                source_year = key.fixed_year if key.fixed_year is not None else year - key.offset
                found = table.get((key.name, source_year))
                if found is None:
                    continue
                value, unit = found
                if unit not in DIVISORS:
                    raise SystemExit(f"{key.name} {source_year}: unit {unit!r} is no rate or amount")
                if (cid, year) in values:
                    raise SystemExit(f"id {cid}: two keys give the year {year}")
                values[(cid, year)] = Decimal(value) / DIVISORS[unit]
    return values


def year_ranges(years):
    """2012, 2018, 2020-2024: consecutive years joined into ranges."""
    parts = []
    for year in sorted(years):
        if parts and parts[-1][1] == year - 1:
            parts[-1][1] = year
        else:
            parts.append([year, year])
    return ",".join(str(a) if a == b else f"{a}-{b}" for a, b in parts)


def with_years_column(rate_ids_text, values):
    """rate-ids.tsv with its last column, the years with a value, written
    from `values`; every other field stays as it stands."""
    lines = rate_ids_text.split("\n")
    header = lines[0].split("\t")
    if header[-1] != "years_with_value":
        raise SystemExit("rate-ids: the last column is not years_with_value")
    out = [lines[0]]
    for line in lines[1:]:
        if not line:
            out.append(line)
            continue
        fields = line.split("\t")
        cid = int(fields[0])
        fields[-1] = year_ranges(year for (i, year) in values if i == cid)
        out.append("\t".join(fields))
    return "\n".join(out)


def quote(text):
    if text == "" or any(c in text for c in ' \t"') or text.startswith("{"):
        return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'
    return text


def format_value(value):
    # Six decimals, half away from zero, without float noise.
    from decimal import Decimal, ROUND_HALF_UP
    return str(Decimal(value).quantize(Decimal("0.000001"), rounding=ROUND_HALF_UP))


def build(keys, values):
    years = [year for (_, year) in values]
    lines = []
    for cid, keyword, description, _ in keys:
        lines.append("#Text " + quote(description))
        for year in range(max(years), min(years) - 1, -1):
            value = values.get((cid, year))
            lines.append(f"#{keyword} {year} " + (format_value(value) if value is not None else "#"))
        lines.append("")
    return "\r\n".join(lines) + "\r\n"


def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    root = Path(__file__).resolve().parent.parent
    tables = root / "resources" / "tables"
    rates = Path(args[0]) if len(args) > 0 else tables / "rates.tsv"
    rate_ids = Path(args[1]) if len(args) > 1 else tables / "rate-ids.tsv"
    output = Path(args[2]) if len(args) > 2 else root / "resources" / "procent.mal"
    keys = read_keys(rate_ids)
    values = constant_values(keys, read_table(rates))
    text = build(keys, values)
    ids_text = rate_ids.read_text(encoding="utf-8")
    years_text = with_years_column(ids_text, values)
    if check:
        if not output.exists() or output.read_bytes() != text.encode("cp1252"):
            raise SystemExit(f"{output} is not the file the tables give: run {Path(__file__).name}")
        if years_text != ids_text:
            raise SystemExit(f"{rate_ids}: years_with_value is stale: run {Path(__file__).name}")
        return
    write_through_temp(output, text.encode("cp1252"))
    if years_text != ids_text:
        write_through_temp(rate_ids, years_text.encode("utf-8"))


def write_through_temp(path, data):
    temp = path.with_suffix(".tmp")
    temp.write_bytes(data)
    temp.replace(path)


if __name__ == "__main__":
    main()
