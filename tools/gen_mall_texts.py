#!/usr/bin/env python3
"""Writes the standard-text file resources/mall/k3malltexts.mal.

    tools/gen_mall_texts.py [RESOURCES_FOLDER]

One line per row of the default balance-sheet and income-statement templates
(resources/mall/br.Mal and rr.Mal) that names a taxonomy element, four TAB-
separated fields in UTF-8:

    element name  <TAB>  template row id  <TAB>  row text  <TAB>  meaning

The row text is the template row's heading. The meaning is the Swedish label
of the element in resources/tables/taxonomy-names-k3.tsv (or, for an element
only there, taxonomy-names.tsv); an element without a label keeps an empty
meaning and is listed on standard error, never invented.
"""

import csv
import sys
from pathlib import Path


def unquote(text):
    text = text.strip()
    if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
        return text[1:-1].replace('\\"', '"')
    return text


def template_rows(path):
    rows, row = [], {}
    for raw in path.read_bytes().decode("cp1252").splitlines():
        line = raw.strip()
        if not line.startswith("#"):
            continue
        keyword, _, rest = line[1:].partition(" ")
        if keyword == "RUBRIK":
            row = {"text": unquote(rest)}
        elif keyword == "ID":
            row["id"] = rest.strip()
        elif keyword == "ELEMENTNAME":
            row["element"] = rest.strip()
        elif keyword == "SLUT":
            if row.get("element") and row.get("id"):
                rows.append(row)
            row = {}
    return rows


def labels(tables):
    found = {}
    for name in ("taxonomy-names.tsv", "taxonomy-names-k3.tsv"):
        with open(tables / name, encoding="utf-8", newline="") as f:
            for entry in csv.DictReader(f, delimiter="\t"):
                if entry.get("label_sv"):
                    found[entry["name"]] = entry["label_sv"]
    return found


def main():
    resources = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources"
    meaning = labels(resources / "tables")
    lines, missing = [], []
    for template in ("br.Mal", "rr.Mal"):
        for row in template_rows(resources / "mall" / template):
            label = meaning.get(row["element"], "")
            if not label:
                missing.append(row["element"])
            fields = [row["element"], row["id"], row.get("text", ""), label]
            lines.append("\t".join(f.replace("\t", " ") for f in fields))
    (resources / "mall" / "k3malltexts.mal").write_text("\n".join(lines) + "\n", encoding="utf-8")
    for name in missing:
        print(f"no meaning for {name}", file=sys.stderr)


if __name__ == "__main__":
    main()
