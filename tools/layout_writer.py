"""What every layout generator writes the same way: the string table, the
item line, the head of a layout file and the run that writes the files or,
with --check, only compares them.

The text form is the one tools/gen_layouts.py compiles. Texts are counted
in Windows-1252 bytes, as the compiled string table stores them.
"""

import sys
from pathlib import Path

LAYOUT_DIR = Path(__file__).resolve().parent.parent / "resources" / "layouts"


def escape(text):
    """A text as it stands between the quotes of a string line."""
    return text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\x0A")


class Strings:
    """A layout's string table: each text once, at its byte offset."""

    def __init__(self):
        self.lines = ['string 0 ""']
        self.offsets = {"": 0}
        self.next = 1

    def add(self, text):
        if text not in self.offsets:
            self.offsets[text] = self.next
            self.lines.append(f'string {self.next} "{escape(text)}"')
            self.next += len(text.encode("cp1252")) + 1
        return self.offsets[text]


def item(left, top, right, bottom, kind, content=0, font=0, cell=0, frame=0, display=0x0180, text=0, section=0):
    return (f"item {left} {top} {right} {bottom} section={section} kind={kind} bg=0 content={content} font={font} "
            f"spare=0 cell={cell} frame=0x{frame:04X} display=0x{display:04X} text={text} text2=0")


def head(about, written_by, number, newpage=0):
    """The comment lines and the header of one layout file. `about` may go on
    over further lines, each already starting with "# " after its line break."""
    return [f"# {about}", f"# {written_by}", f"layout {number}", f"newpage {newpage}", "anchored 0",
                    "reserved 0000000000000000"]


class ItemLayout:
    """A layout collected item by item, written with its string table: the
    form the employer-contribution and list generators build in."""

    def __init__(self, number, comment):
        self.number = number
        self.comment = comment
        self.strings = Strings()
        self.items = []

    def text(self, s):
        return self.strings.add(s)

    def add(self, x0, y0, x1, y1, kind=1, content=0, font=18, cell=0, frame=0x8000, display=0x0181, text=0,
            section=0):
        self.items.append(dict(left=x0, top=y0, right=x1, bottom=y1, kind=kind, content=content, font=font,
                               cell=cell, frame=frame, display=display, text=text, section=section))

    def box(self, x0, y0, x1, y1, frame=0x0041, section=0):
        self.add(x0, y0, x1, y1, kind=0, content=0, font=0, frame=frame, display=0x0180, section=section)

    def render(self, written_by):
        lines = head("\n# ".join(self.comment.splitlines()), written_by, self.number)
        return "\n".join(lines + self.strings.lines + [item(**it) for it in self.items]) + "\n"


def write_layouts(outputs, argv=None, stale_message="not the layouts the tables give"):
    """Writes each {number: text} into LAYOUT_DIR (or the folder given), or
    with --check fails naming every file that differs."""
    args = sys.argv[1:] if argv is None else argv
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    folder = Path(args[0]) if args else LAYOUT_DIR
    stale = []
    for number, text in sorted(outputs.items()):
        path = folder / f"{number}.txt"
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path.name)
        else:
            path.write_text(text, encoding="utf-8", newline="\n")
    if stale:
        raise SystemExit(f"{stale_message}: " + ", ".join(stale))
