#!/usr/bin/env python3
"""Writes the small dBASE III tables and memo files the table-reader tests read.

Run from any folder: python3 make_fixtures.py  (writes next to this script).
The files are committed; rerun only when the fixtures are meant to change.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def descriptor(name, type_letter, length, decimals=0):
    raw = name.encode("cp1252")
    assert len(raw) <= 10
    return (raw.ljust(11, b"\0") + type_letter.encode() + b"\0" * 4 +
            bytes([length, decimals]) + b"\0" * 14)


def table(fields, records, record_count=None):
    """fields: (name, type, length, decimals); records: (mark, [values])."""
    record_length = 1 + sum(f[2] for f in fields)
    header_length = 32 + 32 * len(fields) + 1
    count = len(records) if record_count is None else record_count
    header = struct.pack("<B3BIHH20x", 0x03, 124, 12, 31, count, header_length, record_length)
    body = b"".join(descriptor(*f) for f in fields) + b"\r"
    rows = b""
    for mark, values in records:
        row = mark.encode()
        for (name, type_letter, length, decimals), value in zip(fields, values):
            raw = value.encode("cp1252")
            assert len(raw) == length, (name, value)
            row += raw
        assert len(row) == record_length
        rows += row
    return header + body + rows + b"\x1a"


def memo_file(block_size, memos):
    """memos: {block: text}; block 0 holds the next free block number."""
    last = max(memos)
    data = bytearray(block_size * (last + 1))
    struct.pack_into("<I", data, 0, last + 1)
    for block, text in memos.items():
        raw = text.encode("cp1252")
        start = block * block_size
        struct.pack_into("<4sI", data, start, b"\xff\xff\x08\x00", len(raw))
        data[start + 8:start + 8 + len(raw)] = raw
    return bytes(data)


KONTO_FIELDS = [
    ("KONTO", "N", 4, 0),
    ("Namn", "C", 20, 0),    # mixed case in the file: the reader upper-cases it
    ("SALDO", "N", 12, 2),
    ("DATUM", "D", 8, 0),
    ("AKTIV", "L", 1, 0),
    ("NOTERING", "M", 10, 0),
]

KONTO_RECORDS = [
    (" ", ["1910", "  Kassa             ", "     1234.50", "20231231", "T", "         1"]),
    ("*", ["1920", "Borttagen           ", "        0.00", "20230101", "F", "          "]),
    (" ", ["2440", "Leverantörsskulder  ", "   -98765.25", "20231231", "F", "         2"]),
    (" ", ["3001", "Försäljning\0skräp   ", "           0", "        ", "?", "          "]),
]

# The account table of a closing before record-file version 75, as the
# account register reads it (number, name, base account).
OLD_ACCOUNT_FIELDS = [
    ("KONTONR", "N", 4, 0),
    ("KONTONAMN", "C", 20, 0),
    ("BASKONTO", "N", 4, 0),
]

OLD_ACCOUNT_RECORDS = [
    (" ", ["1910", "Kassa               ", "1910"]),
    (" ", ["3001", "Försäljning         ", "3001"]),
]


def main():
    files = {
        "konto.dbf": table(KONTO_FIELDS, KONTO_RECORDS),
        "empty.dbf": table(KONTO_FIELDS, []),
        "closing_accounts.dbf": table(OLD_ACCOUNT_FIELDS, OLD_ACCOUNT_RECORDS),
        "konto.dbt": memo_file(512, {
            1: "  Första raden\r\nandra raden  \r\n",
            2: "    indragen text\r\n    rad två\r\n\r\n",
        }),
        "memo1024.dbt": memo_file(1024, {1: "\r\n  Stort block  \r\n"}),
    }
    for name, data in files.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
