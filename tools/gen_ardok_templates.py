#!/usr/bin/env python3
"""Writes the annual-report templates into resources/mall/.

    tools/gen_ardok_templates.py [TABLES_FOLDER] [OUTPUT_FOLDER]

The templates a closing's report starts from when it is not filed
digitally: K2 "ardokk2from2016.mal" (fiscal years from 2016), "ardokk2.mal"
(earlier years: the same documents, the principles citing BFNAR 2008:1) and
K3 "ardokk3.mal" (the same documents over the K3 balance sheet, the
principles citing BFNAR 2012:1, and the overdraft facility's note): the
cover, the directors' report (its opening sentence, business and seat,
significant events, multi-year overview, changes in equity, proposed
appropriation), income statement, balance sheet, the notes of a small K2
company (accounting principles, average number of employees, each
fixed-asset class with its cost and depreciation over the accounts of its
balance-sheet row in k2-balance-sheet.tsv, long-term liabilities, pledged
assets and contingent liabilities), each a numbered note, and the
signatures table (the board's seat and the date; the board's signature lines
come from the closing's board list). Amounts are cell formulas over the
accounts and the report values' key ratios and equity rows, so the report
shows the books' figures; a text names the public text it follows (the
Annual Accounts Act, BFNAR 2016:10, BFNAR 2012:1, Bolagsverket's guidance)
where it is written. A paragraph or point is named only where it was checked
against the published text; otherwise the chapter is named.

Three templates of the digital annual report, each with the same documents:
cover page, adoption certificate, directors' report (business, significant
events, multi-year overview, changes in equity, proposed appropriation),
income statement, balance sheet, the abridged net-turnover document, notes
(accounting principles, average number of employees, in the 2021 templates
each fixed-asset class, long-term liabilities and pledged assets, parent
company), two free-text documents and the signatures.

- "ardokk2digital21.mal": K2 on the 2021-10-31 taxonomy;
- "ardokk3digital21.mal": K3 on the 2021-10-31 taxonomy;
- "ardokk2digital.mal": K2 on the older digital template, whose documents
  and cells carry the names under which the older taxonomy stored them (the
  names the template upgrade maps back to);
- "ardokk3digital.mal": K3 on the older digital template version. The older
  K3 names are not on the shelf, so it holds the documents and names of
  "ardokk3digital21.mal" under the older version's regime keyword; the
  template upgrade brings a report from it to the 2021 version unchanged.

"ardokk.mal", the template of the remaining regime (K1), holds the paper
documents of "ardokk2.mal" under the K1 regime keyword.

Element names of the 2021 templates are the published taxonomy names of
resources/tables/taxonomy-names.tsv (K2) and taxonomy-names-k3.tsv with the
general names of taxonomy-names.tsv (K3); the
script refuses to write a template with a name missing there. Names that
begin with "_" are the program's own, "_Ingaende" marks the opening balance
of a name and "#"/":" parts belong to list columns; those are not checked,
nor are document ids (the template's own where the taxonomy has none).
The files are report definitions in code page 1252 with CR LF line ends.

The English text file "ardoctexts.mal" (Swedish text, TAB, English text per
line, code page 1252, CR LF) is written too. No English text of the templates
has a public source, so it is written without pairs: the program finds the
file, translates what needs no words (placeholders, sums), keeps the English
texts a report already has, and the closing check lists what is left.
"""

import csv
import sys
from pathlib import Path

# Column types and period codes of the definition text.
TEXT, AMOUNT, RATIO = "TEXT", "BELOPP", "TAL1"
PERIODS = {"A": "A", "F": "F", "FF": "FF", "FFF": "FFF"}


def q(text):
    return '"' + text.replace('"', '\\"') + '"'


class Doc:
    """One heading: level, text, document id, alternatives of parts; `note`
    makes it a numbered note."""

    def __init__(self, level, text, docid, alts=None, subs=None, note=False, note_rows="", page_break=False,
                 page_header=True, title=None):
        self.level, self.text, self.docid = level, text, docid
        # The printed title: the heading's name unless given (an empty title
        # for a part that prints under its group's title).
        self.title = text if title is None else title
        # A level-1 heading that starts a new page, and one printed without
        # the page header and number (the cover).
        self.page_break, self.page_header = page_break, page_header
        self.alts = alts or [("Standard", [])]
        self.subs = subs or []
        # A note, and the statement rows (ids, comma-separated) that refer to it.
        self.note, self.note_rows = note, note_rows


def text_part(body, element=""):
    return ("text", body, element)


def table_part(columns, rows):
    # columns: (type, heading, period code or "", taxonomy element or "")
    # rows: (row element or "", [cell text or (cell text, cell element)])
    return ("table", columns, rows)


CRLF = "\r\n"


def write_doc(doc, regime_flag, out, digital=True):
    """Appends one heading with its alternatives and sub-headings, laid out
    as the program's own report writer lays them out."""
    out.append(CRLF * (3 if doc.level == 1 else 2))
    # A heading's name, then its printed title (the digital templates keep
    # the empty title they were written with).
    line = f"\\RUB{doc.level} {q(doc.text)} {q('' if digital and not doc.page_header else doc.title)} "
    if doc.note:
        line += f"\\NOTDEF {q(doc.note_rows)} "
    if doc.page_break:
        line += "\\FF "
    if doc.level == 1:
        shown = "Ja" if doc.page_header else "Nej"
        line += f'\\VISASIDHUVUD "{shown}" \\VISASIDNUM "{shown}" \\PÅBÖRJASIDNUM "Nej" '
    if doc.docid:
        line += f"\\DOCID {q(doc.docid)} "
    if digital:
        line += '\\KOPPLINGRADNIVA "Ja" '
    out.append(line + '\\STATUS "0" ' + CRLF)
    for alt in doc.alts:
        name, parts = alt[0], alt[1]
        version = '\\VERSIONALT "0" ' if digital else ""
        # An alternative with a condition is the one a new report takes
        # where the condition holds (the first that holds wins).
        default = f"\\DEFAULT {q(alt[2])} " if len(alt) > 2 else ""
        out.append(CRLF + f"\\ALT {q(name)} {default}{regime_flag} {version}" + CRLF)
        for part in parts:
            if part[0] == "text":
                _, body, element = part
                out.append("\\BRÖDTEXT" + CRLF + body + "\\TEXTSLUT" + CRLF)
                if element:
                    out.append(f"\\ELEMENTNAMN {q(element)} ")
            else:
                _, columns, rows = part
                out.append("\\TABELL" + CRLF)
                for column in columns:
                    ctype, heading, period, element = column[:4]
                    line = f"\\KOLUMN \\{ctype} {q(heading)}" + CRLF
                    # A width in percent of the line, where the even split
                    # would crowd the columns.
                    if len(column) > 4:
                        line += f"\\KKOLUMNBREDD {q(str(column[4]))} "
                    if element:
                        line += f"\\XBRLTAX {q(element)} "
                    if period:
                        line += f"\\ARINFO {q(PERIODS[period])} "
                    out.append(line + CRLF)
                for i, (element, cells) in enumerate(rows):
                    line = CRLF if i > 0 else ""
                    line += "\\RAD "
                    if element:
                        line += f"\\ELEMENTNAMN {q(element)} "
                    for cell in cells:
                        if isinstance(cell, tuple):
                            line += f"{q(cell[0])} "
                            if cell[1]:
                                line += f"\\CELLELEMENTNAMN {q(cell[1])} "
                            if len(cell) > 2:
                                line += f"\\{cell[2]} "
                        else:
                            line += f"{q(cell)} "
                    out.append(line)
                out.append(CRLF)
    for sub in doc.subs:
        write_doc(sub, regime_flag, out, digital)


def template_bytes(regime_keyword, regime_flag, docs, digital=True):
    out = [CRLF.join(['\\FORMATVERSION "1"', "\\MALLFIL", "", regime_keyword, "", "\\SIDFOT", "\\TEXTSLUT", "",
                      "\\SIDRUBRIK", "\\TEXTSLUT", ""])]
    for doc in docs:
        write_doc(doc, regime_flag, out, digital)
    return "".join(out).encode("cp1252")


# The columns of a note over the closing's two years, the years as heads.
NOTE_YEARS = [(TEXT, "", "", "", 56), (AMOUNT, "#Räkår#", "A", "", 22), (AMOUNT, "#FgRäkår#", "F", "", 22)]


# A cell that shows "-" until an amount is entered: nothing in the books
# says what was pledged.
NONE_YET = ("-", "", TEXT)


def ratio(formula):
    """A cell of a percentage with one decimal in an amount column (amount
    cells round to whole kronor)."""
    return (formula, "", RATIO)
FOUR_YEARS = [(AMOUNT, "", p, "") for p in ("A", "F", "FF", "FFF")]


def digital_notes(tables, balance_sheet):
    """The notes on the balance sheet's rows in the digital templates, in the
    taxonomy's names: each fixed-asset class with its opening cost, the
    year's purchases and sales, depreciation and book value (the notes of
    ÅRL 5 kap.; BFNAR 2016:10 kapitel 10 and 18, BFNAR 2012:1 kapitel 17),
    the long-term liabilities with the part due after five years and the
    pledged assets and contingent liabilities (BFNAR 2012:1 kapitel 21 for
    K3). The rows refer to `balance_sheet`, the statement table the regime's
    templates are made from."""
    years = NOTE_YEARS
    notes = []
    for title, element in (("Byggnader och mark", "ByggnaderMark"),
                           ("Maskiner och andra tekniska anläggningar", "MaskinerAndraTekniskaAnlaggningar"),
                           ("Inventarier, verktyg och installationer", "InventarierVerktygInstallationer")):
        row, intervals = balance_sheet_row(tables, element, balance_sheet)
        notes.append(Doc(2, title, "Not" + element, [("Standard", [table_part(
            years, fixed_asset_note_rows(intervals, element))])], note=True, note_rows=row))
    debt_row, debt_intervals = balance_sheet_row(tables, "OvrigaLangfristigaSkulderKreditinstitut", balance_sheet)
    notes.append(Doc(2, "Långfristiga skulder", "NotLangfristigaSkulder", [("Standard", [table_part(years, [
        ("", ["Skulder till kreditinstitut", *k2_amounts([f"{low}..{high}" for low, high in debt_intervals])]),
        ("LangfristigaSkulderForfallerSenare5Ar", ["Förfaller senare än fem år efter balansdagen", NONE_YET,
                                                  NONE_YET])])])], note=True, note_rows=debt_row))
    if balance_sheet.startswith("k3"):
        # The overdraft facility that digital K3 filing asks for: the drawn
        # part is the balance of the overdraft rows; the granted limit is not
        # in the books and prints "-" until entered.
        long_row, long_intervals = balance_sheet_row(tables, "CheckrakningskreditLangfristig", balance_sheet)
        short_row, short_intervals = balance_sheet_row(tables, "CheckrakningskreditKortfristig", balance_sheet)
        drawn = [f"{low}..{high}" for low, high in long_intervals + short_intervals]
        notes.append(Doc(2, "Checkräkningskredit", "NotCheckrakningskredit", [("Standard", [table_part(years, [
            ("CheckrakningskreditBeviljatBelopp", ["Beviljad kreditgräns", NONE_YET, NONE_YET]),
            ("", ["Utnyttjad kredit", *k2_amounts(drawn)])])])], note=True, note_rows=f"{long_row},{short_row}"))
    notes.append(Doc(2, "Ställda säkerheter och eventualförpliktelser", "NotStalldaSakerheter", [
        ("Ställda säkerheter och eventualförpliktelser", [table_part(years, [
            ("StalldaSakerheter", ["Ställda säkerheter", NONE_YET, NONE_YET]),
            ("EventualForpliktelser", ["Eventualförpliktelser", NONE_YET, NONE_YET])])]),
        ("Inga ställda säkerheter", [text_part(K2_NO_PLEDGES)])], note=True))
    return notes


def documents(names, notes=(), moves=None):
    """The documents of one template; `names` gives the ids and element
    names that differ between the older and the newer taxonomy, `notes` the
    notes on the balance sheet's rows."""
    n = names
    # The equity changes from the balance sheet's equity rows: last year's
    # end is the year's opening, last year's result is carried to retained
    # earnings, and the year's result closes the year (the directors'
    # report, ÅRL 6 kap. 1 §).
    # The reserve fund has a column of its own, so the table reconciles with
    # the balance sheet's restricted equity. The moves between the equity
    # accounts are the books' (see equity_moves), each on both sides; the
    # owners' contribution is typed by the user (the closing check names a
    # column that does not add up). The printout leaves out the fifth row
    # when the two rows above it are empty, so rows are added after it only.
    equity_rows = [
        ("", ["Belopp vid årets ingång", ("#Aktiekapital fg år#", n["share_capital_open"]),
              ("#Reservfond fg år#", "Reservfond_Ingaende"),
              ("#Balanserat resultat fg år#", n["retained_open"]), ("#Årets resultat fg år#", "AretsResultat_Ingaende")]),
        ("", ["Disposition av föregående års resultat", "", "",
              (moves["disposition"], "ForandringEgetKapitalBalanseratResultatBalanserasNyRakning"),
              (f"-({moves['disposition']})", "ForandringEgetKapitalAretsResultatBalanserasNyRakning")]),
        ("", [n["contribution_text"], "", "", ("", n["contribution"]), ""]),
        ("", [n["repayment_text"], (f"-({moves['reduced']})", n["repayment"]), "",
              (moves["reduced"], n["reduction"]), ""]),
        # A row for other changes the user may enter.
        ("", ["Övriga förändringar", "", "", "", ""]),
        ("", ["Förändring av reservfond", "", (moves["reserve"], n["reserve_change"]),
              (f"-({moves['reserve']})", n["reserve_from_retained"]), ""]),
        ("", ["Nyemission", (moves["issued"], "ForandringEgetKapitalAktiekapitalNyemission"), "", "", ""]),
        ("", ["Årets resultat", "", "", "", (YEAR_RESULT, "ForandringEgetKapitalAretsResultatAretsResultat")]),
        ("", ["Belopp vid årets utgång", ("#Aktiekapital#", "Aktiekapital"), ("#Reservfond#", "Reservfond"),
              ("#Balanserat resultat#", "BalanseratResultat"), ("#Årets resultat#", "AretsResultatEgetKapital")]),
    ]
    # Widths and headings on two lines, so the headings of the amount
    # columns stay apart.
    equity_columns = [(TEXT, "", "", "", 28), (AMOUNT, "Aktiekapital", "", "", 18),
                      (AMOUNT, "Reservfond", "", "", 18), (AMOUNT, "Balanserat\\nresultat", "", "", 18),
                      (AMOUNT, "Årets\\nresultat", "", "", 18)]
    if not n["nested"]:
        # The older taxonomy's table keeps the columns and rows it was
        # written with (the upgrade maps its names to the new ones).
        equity_rows = [
            ("", ["Belopp vid årets ingång", ("#Aktiekapital fg år#", n["share_capital_open"]),
                  ("#Balanserat resultat fg år#", n["retained_open"]),
                  ("#Årets resultat fg år#", "AretsResultat_Ingaende")]),
            ("", ["Disposition av föregående års resultat", "",
                  ("#Årets resultat fg år#", "ForandringEgetKapitalBalanseratResultatBalanserasNyRakning"),
                  ("-#Årets resultat fg år#", "ForandringEgetKapitalAretsResultatBalanserasNyRakning")]),
            ("", [n["contribution_text"], "", ("", n["contribution"]), ""]),
            ("", [n["repayment_text"], ("", n["repayment"]), "", ""]),
            ("", ["Övriga förändringar", "", "", ""]),
            ("", ["Årets resultat", "", "", ("#Årets resultat#", "ForandringEgetKapitalAretsResultatAretsResultat")]),
            ("", ["Belopp vid årets utgång", ("#Aktiekapital#", "Aktiekapital"),
                  ("#Balanserat resultat#", "BalanseratResultat"), ("#Årets resultat#", "AretsResultatEgetKapital")]),
        ]
        equity_columns = [(TEXT, "", "", ""), (AMOUNT, "Aktiekapital", "", ""),
                          (AMOUNT, "Balanserat resultat", "", ""), (AMOUNT, "Årets resultat", "", "")]
    available = "#Balanserat resultat#+#Årets resultat#"
    # Net turnover, result after financial items and equity ratio of the
    # year and the three before it (BFNAR 2016:10 kapitel 4), the ratio's
    # definition and a comment the user may write (the directors' report,
    # ÅRL 6 kap. 1 §). The closing holds two years: the two earlier ones are
    # typed in the report editor and print "-" until then.
    earlier = [NONE_YET, NONE_YET]
    # The labels' column is wider than the amounts', so a label fits on its
    # line beside them.
    overview = table_part(
        [(TEXT, "", "", "", 36), (AMOUNT, "#Räkår#", "A", "", 16), (AMOUNT, "#FgRäkår#", "F", "", 16),
         (AMOUNT, "#FFgRäkår#", "FF", "", 16), (AMOUNT, "#FFFgRäkår#", "FFF", "", 16)],
        [(n["turnover"], ["Nettoomsättning", "#Nettoomsättning#", "#Nettoomsättning fg år#", *earlier]),
         ("ResultatEfterFinansiellaPoster", ["Resultat efter finansiella poster", "#Resultat efter finansiella poster#",
                                             "#Resultat efter finansiella poster fg år#", *earlier]),
         (n["total_assets"], ["Balansomslutning", "#Balansomslutning#", "#Balansomslutning fg år#", *earlier]),
         ("Soliditet", ["Soliditet (%)", ratio("#Soliditet#"), ratio("#Soliditet fg år#"), *earlier])])
    definition = text_part(K2_RATIO_DEFINITION, "Nyckeltalsdefinitioner")
    comment = text_part("", "KommentarFlerarsoversikt")
    equity_table = table_part(equity_columns, equity_rows)
    if n["nested"]:
        # The 2021 taxonomy's documents: the overview's table, definitions
        # and comment, and the equity changes' table, each a part of its own
        # below the group that prints the title.
        multi_year = Doc(2, "Flerårsöversikt", "Flerarsoversikt", [("Standard", [])], subs=[
            Doc(3, "Flerårsöversikt, tabell", "Flerarsoversikt2", [("Standard", [overview])], title=""),
            Doc(3, "Nyckeltalsdefinitioner", "Nyckeltalsdefinitioner", [("Standard", [definition])], title=""),
            Doc(3, "Kommentar till flerårsöversikt", "KommentarFlerarsoversikt", [("Standard", [comment])],
                title="")])
        equity = Doc(2, "Förändringar i eget kapital", "ForandringEgetKapitalAbstract", [("Standard", [])], subs=[
            Doc(3, "Förändringar i eget kapital, tabell", "ForandringEgetKapital", [("Standard", [equity_table])],
                title="")])
    else:
        # The older taxonomy's documents hold their parts themselves.
        multi_year = Doc(2, "Flerårsöversikt", n["multi_year"], [("Standard", [overview, definition])])
        equity = Doc(2, "Förändringar i eget kapital", n["equity"], [("Standard", [equity_table])])
    principles_text = text_part(K3_PRINCIPLES if n["principles_sentence"] == "K3" else K2_PRINCIPLES,
                                n["principles_text"])
    principles_alts = [("Standard", [principles_text])]
    if n["principles_sentence"] != "K3":
        # A fiscal year beginning before 2016 followed the K2 rule of its
        # time, as the paper templates of those years cite it: a new report
        # of such a year takes this alternative.
        principles_alts.insert(0, ("BFNAR 2008:1", [text_part(K2_EARLIER_PRINCIPLES, n["principles_text"])],
                                   EARLIER_K2_YEAR))
    # The years over the columns, which stand where the other notes' do.
    staff_table = table_part(NOTE_YEARS, [
        ("MedelantaletAnstallda", ["Medelantalet anställda", "#Antal anst#", "#Antal anst fg år#"])])
    if n["nested"]:
        principles = Doc(2, "Redovisningsprinciper", n["principles"], [("Standard", [])], subs=[
            Doc(3, "Redovisnings- och värderingsprinciper", "RedovisningsVarderingsprinciper",
                principles_alts, title="")])
    else:
        principles = Doc(2, "Redovisningsprinciper", n["principles"], principles_alts)
    if n["staff"] == "NotPersonal":
        # K3 names the staff note "NotPersonal" with the average number of
        # employees as its table.
        staff = Doc(2, "Medelantalet anställda", "NotPersonal", [("Standard", [])], subs=[
            Doc(3, "Medelantalet anställda, tabell", "Table_MedelantaletAnstallda", [("Standard", [staff_table])],
                title="")], note=True)
    else:
        # A document whose id begins with "Not" is a numbered note.
        staff = Doc(2, "Medelantalet anställda", n["staff"], [("Standard", [staff_table])], note=True)
    docs = [
        # The cover: the printout lays it out from the company's name,
        # number and fiscal year.
        Doc(1, "Försättsblad årsredovisning", n["cover"], [("Standard", [])], page_header=False),
        # The adoption certificate (its content as Bolagsverket's guidance on
        # the certificate lists it): its standard texts are
        # the printout's; the text here is the one the digital filing keeps.
        Doc(1, "Fastställelseintyg", n["adoption"], [
            ("Fastställelseintyg - godkänner styrelsens förslag", [text_part("Undertecknad styrelseledamot intygar")]),
            # The meeting's own decision on the profit or loss, typed here.
            ("Fastställelseintyg - godkänner inte styrelsens förslag", [text_part("")])], page_break=True),
        # The directors' report in the taxonomy's documents: each part the
        # filing names (business, overview table, ratio definitions,
        # appropriation) is a document of its own below its group.
        Doc(1, "Förvaltningsberättelse", "ForvaltningsberattelseAbstract", page_break=True, subs=[
            Doc(2, "Verksamheten", "VerksamhetenAbstract", [("Standard", [])], subs=[
                Doc(3, "Allmänt om verksamheten", n["business"],
                    [("Standard", [text_part(K2_BUSINESS, n["business"])])]),
                Doc(3, "Väsentliga händelser under räkenskapsåret", "VasentligaHandelserRakenskapsaret",
                    [("Standard", [text_part(K2_NO_EVENTS, "VasentligaHandelserRakenskapsaret")])])]),
            multi_year,
            equity,
            # The board's proposal (the directors' report, ÅRL 6 kap. 1 §):
            # the retained earnings and the year's result at the meeting's
            # disposal, carried forward unless a dividend is entered; the
            # board's statement on a proposed dividend is written by the user.
            Doc(2, "Resultatdisposition", "Resultatdisposition_Forvaltningsberattelse", [("Standard", [])], subs=[
                Doc(3, "Till årsstämmans förfogande står följande medel", "MedelDisponeraAbstract", [("Standard", [
                    table_part([(TEXT, "", "", ""), (AMOUNT, "", "A", "")],
                               [("BalanseratResultat", ["Balanserat resultat", "#Balanserat resultat#"]),
                                ("AretsResultatEgetKapital", ["Årets resultat", "#Årets resultat#"]),
                                ("MedelDisponera", ["Summa", available])])])]),
                Doc(3, "Styrelsen föreslår att medlen disponeras enligt följande", "ForslagDispositionAbstract",
                    [("Standard", [table_part([(TEXT, "", "", ""), (AMOUNT, "", "A", "")],
                                              [(n["dividend"], ["Utdelning", ""]),
                                               ("ForslagDispositionBalanserasINyRakning",
                                                ["Balanseras i ny räkning", available])])])]),
                # Printed without a title: nothing shows until the board
                # writes its statement in the second alternative.
                Doc(3, "Styrelsens yttrande om vinstutdelning", "StyrelsensYttrandeVinstutdelning", [
                    ("Ingen vinstutdelning", []),
                    ("Vinstutdelning", [text_part("", "StyrelsensYttrandeVinstutdelning")])], title="")]),
        ]),
        Doc(1, "Resultaträkning", "ResultatrakningKostnadsslagsindeladAbstract",
            [("Kostnadsslagsindelad", [text_part("")])], page_break=True),
        Doc(1, "Balansräkning", "BalansrakningAbstract", [("Standard", [text_part("")])], page_break=True, subs=[
            # The filing's group of the equity and liabilities: the balance
            # sheet above prints them, so the group prints no title of its
            # own after it.
            Doc(2, "Eget kapital och skulder", "EgetKapitalSkulderAbstract", [("Standard", [text_part("")])],
                title=""),
        ]),
        # Printed without a title: an empty document would leave its title
        # alone after the balance sheet.
        Doc(1, "Nettoomsättning i resultaträkning i förkortad form", "NotResultatrakningForkortadForm",
            [("Standard", [text_part("")])], title=""),
        Doc(1, "Noter", "NoterAbstract", [("Standard", [])], page_break=True, subs=[
            principles,
            staff,
            *notes,
            Doc(2, "Upplysning om moderföretag", n["parent"],
                [("Standard", [text_part("", n["parent_text"])])]),
        ]),
        Doc(1, "Övriga upplysningar", "S1900", [("Standard", [
            text_part(""),
            table_part([(TEXT, "Upplysning", "", ""), (TEXT, "Text", "", "")], [("", ["", ""])])])]),
        # A free text the user may add after the other information; it
        # prints nothing until written.
        Doc(1, "Fri text", "S1920", [("Standard", [text_part("")])], title=""),
        Doc(1, "Händelser efter räkenskapsårets slut", "S1910", [
            ("Inga väsentliga händelser", [text_part("Inga väsentliga händelser har inträffat.")]),
            ("Väsentliga händelser", [text_part(""),
                                      table_part([(TEXT, "Händelse", "", ""), (TEXT, "Text", "", "")],
                                                 [("", ["", ""])])])]),
        # The place and the date the board decided the report's content
        # (ÅRL 2 kap. 7 §); the board's signature lines follow from the
        # company's board list.
        Doc(1, "Underskrifter", n["signatures"], [("Standard", [table_part(
            [(TEXT, "Ort", "", ""), (TEXT, "Datum", "", "")],
            [("", ["Ort", "Datum"]),
             ("", [("#Styrelsens säte#", "UndertecknandeArsredovisningOrt"),
                   ("", "UndertecknandeArsredovisningDatum")])])])]),
    ]
    return docs


NEW_K2 = {
    "cover": "_Forsattsblad", "adoption": "FaststallelseintygAbstract",
    "signatures": "UndertecknandeForetradareRevisionspateckningAbstract",
    "multi_year": "Flerarsoversikt2", "turnover": "Nettoomsattning", "total_assets": "Balansomslutning",
    "equity": "ForandringEgetKapital",
    "share_capital_open": "Aktiekapital_Ingaende", "retained_open": "BalanseratResultat_Ingaende",
    "contribution_text": "Erhållna aktieägartillskott",
    "contribution": "ForandringEgetKapitalBalanseratResultatErhallnaAktieagartillskott",
    "repayment_text": "Minskning av aktiekapitalet till fritt eget kapital",
    "repayment": "ForandringEgetKapitalAktiekapitalOverforingFrittEgetKapitalAterbetalningAktieagare",
    "dividend": "ForslagDispositionUtdelningAnnanUtdelning",
    # The share capital reduced into free equity, and the reserve fund's
    # change with its counterpart in retained earnings.
    "reduction": "ForandringEgetKapitalBalanseratResultatMinskningAktiekapital",
    "reserve_change": "ForandringEgetKapitalReservfondForandringReservfond",
    "reserve_from_retained": "ForandringEgetKapitalBalanseratResultatForandringReservfond",
    "principles": "RedovisningsprinciperAbstract", "principles_text": "RedovisningsVarderingsprinciper",
    "principles_sentence": None, "business": "AllmantVerksamheten", "nested": True,
    "staff": "NotMedelantaletAnstallda",
    "parent": "UppgiftNarmasteModerforetagTuple", "parent_text": "NotUpplysningModerforetagKommentar",
}
# The older K2 template: the names the upgrade maps the new ones back to.
OLD_K2 = dict(NEW_K2, **{
    "cover": "S0010", "adoption": "S1890", "signatures": "S1880", "repayment_text": "Återbetalning till aktieägare",
    "multi_year": "Flerarsoversikt", "equity": "ForandringEgetKapitalAbstract",
    "share_capital_open": "Aktiekapital_Ingaende", "retained_open": "BalanseratResultat_Ingaende",
    "contribution": "ForandringEgetKapitalBalanseratResultatErhalletAktieagartillskott",
    "repayment": "ForandringEgetKapitalAktiekapitalMinskningAktiekapital",
    "dividend": "_ForslagDispositionAktieutdelning",
    "principles": "Redovisningsprinciper", "principles_text": "Redovisningsprinciper",
    "parent": "NotUpplysningModerforetag", "parent_text": "NotUpplysningModerforetag", "nested": False,
})
# K3 on the 2021 taxonomy: the multi-year overview names total assets "Tillgangar".
NEW_K3 = dict(NEW_K2, **{"total_assets": "Tillgangar", "parent": "UppgiftModerforetagTuple",
                         "principles_sentence": "K3", "business": "VerksamhetenArtInriktning",
                         "staff": "NotPersonal"})


# The K2 annual report a closing's report starts from (not filed
# digitally): directors' report, the statements the program prints from the
# closing's templates, the notes of a small K2 company and the signatures.
# Amount cells are the report's cell formulas: "#K<intervals>#" this year's
# balance of the accounts, "#KF<intervals>#" last year's.
def k2_amounts(intervals):
    return ("+".join(f"#K{i}#" for i in intervals), "+".join(f"#KF{i}#" for i in intervals))


# The income statement's result as the report values give it: the year's
# result of the equity changes.
YEAR_RESULT = "#Resultaträkningens årets resultat#"


def equity_moves(tables, sheet):
    """The cell formulas of the year's equity changes: the share capital
    reduced into free equity (the year's debits on the balance sheet's share
    capital accounts, shown against retained earnings), the rest of the
    share capital's change as new shares, the reserve fund's change against
    retained earnings (an allocation or a dissolution), and last year's
    result moved on to retained earnings: what the balance sheet's result no
    longer holds of it (zero, which leaves the row out, where the books
    never moved it)."""
    share = ["..".join(map(str, i)) for i in balance_sheet_row(tables, "Aktiekapital", sheet)[1]]
    # A movement term without movements is empty: "(term-0)" is then "(-0)",
    # a zero the expression can still read.
    reduced = "+".join(f"(#KD{i}#-0)" for i in share)
    return {
        "reduced": reduced,
        "issued": f"#Aktiekapital#-(#Aktiekapital fg år#)+{reduced}",
        "reserve": "#Reservfond#-(#Reservfond fg år#)",
        "disposition": f"#Årets resultat fg år#-(#Årets resultat#-({YEAR_RESULT}))",
    }


def balance_sheet_row(tables, element, table="k2-balance-sheet.tsv"):
    """The id and the account intervals of a row of a balance sheet table."""
    with open(tables / table, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            if row["element"] == element:
                return row["id"], [tuple(map(int, i.split(".."))) for i in row["intervals"].split(",")]
    sys.exit(f"{table}: no row {element}")


def fixed_asset_rows(intervals):
    """The note rows of a fixed-asset item: cost, accumulated depreciation
    (the BAS accounts ending in 9 of each ten) and the book value, which is
    the item's balance-sheet amount."""
    cost, depreciation, value = [], [], []
    for low, high in intervals:
        for ten in range(low // 10 * 10, high + 1, 10):
            cost.append(f"{ten}..{ten + 8}")
            depreciation.append(f"{ten + 9}")
        value.append(f"{low}..{high}")
    return [("", ["Anskaffningsvärden", *k2_amounts(cost)]),
            ("", ["Ackumulerade avskrivningar", *k2_amounts(depreciation)]),
            ("", ["Redovisat värde", *k2_amounts(value)])]


def fixed_asset_note_rows(intervals, element=""):
    """The rows of a fixed-asset note over the balances of the closing's two
    years (the notes of ÅRL 5 kap. 8 §, BFNAR 2016:10 kapitel 10): the cost
    at the year's start and end with the year's purchases and sales between
    them, the accumulated depreciation likewise (the BAS accounts ending in 9
    of each ten: the year's depreciation and the depreciation reversed on
    what was sold), the accumulated write-downs (the accounts ending in 8:
    the year's write-downs and those reversed) and the book value, which is
    the item's balance-sheet amount. Purchases and sales are the year's
    debits and credits on the accounts in the closing's vouchers ("#KD...#",
    "#KC...#"; each voucher counts by what it leaves on an account, so a row
    reversed in its own voucher is neither); what the vouchers do not explain (a file without vouchers,
    balances moved otherwise) is one net row, so the rows always sum to the
    closing balance. Last year's opening values are not in the closing, so
    those cells are left empty and print "-"; rows without amounts (a company
    without write-downs) are left out of the printout. With `element`
    (digital templates) each row but the net ones names its taxonomy
    element; "_Ingaende" marks an opening balance."""
    cost, depreciation, writedowns, value = [], [], [], []
    for low, high in intervals:
        for ten in range(low // 10 * 10, high + 1, 10):
            cost.append(f"{ten}..{ten + 7}")
            writedowns.append(f"{ten + 8}")
            depreciation.append(f"{ten + 9}")
        value.append(f"{low}..{high}")
    now_cost, last_cost = k2_amounts(cost)
    now_dep, last_dep = k2_amounts(depreciation)
    now_down, last_down = k2_amounts(writedowns)
    now_value, last_value = k2_amounts(value)

    def moved(kind, accounts):
        return "+".join(f"#K{kind}{i}#" for i in accounts)

    def rest(now, last, accounts):
        return f"{now}-({last})-({moved('D', accounts)})+({moved('C', accounts)})"

    def named(suffix):
        return element + suffix if element else ""

    return [(named("Anskaffningsvarden_Ingaende"), ["Ingående anskaffningsvärden", last_cost, ""]),
            (named("ForandringAnskaffningsvardenInkop"), ["Inköp", moved("D", cost), ""]),
            (named("ForandringAnskaffningsvardenForsaljningarUtrangeringar"),
             ["Försäljningar och utrangeringar", f"-({moved('C', cost)})", ""]),
            ("", ["Övriga förändringar, netto", rest(now_cost, last_cost, cost), ""]),
            (named("Anskaffningsvarden"), ["Utgående anskaffningsvärden", now_cost, last_cost]),
            (named("Avskrivningar_Ingaende"), ["Ingående avskrivningar", last_dep, ""]),
            (named("ForandringAvskrivningarAterfordaAvskrivningarForsaljningarRespUtrangeringar"),
             ["Återförda avskrivningar på försäljningar och utrangeringar", moved("D", depreciation), ""]),
            (named("ForandringAvskrivningarAretsAvskrivningar"),
             ["Årets avskrivningar", f"-({moved('C', depreciation)})", ""]),
            ("", ["Övriga förändringar av avskrivningar, netto", rest(now_dep, last_dep, depreciation), ""]),
            (named("Avskrivningar"), ["Utgående ackumulerade avskrivningar", now_dep, last_dep]),
            (named("Nedskrivningar_Ingaende"), ["Ingående nedskrivningar", last_down, ""]),
            (named("ForandringNedskrivningarAterfordaNedskrivningar"),
             ["Återförda nedskrivningar", moved("D", writedowns), ""]),
            (named("ForandringNedskrivningarAretsNedskrivningar"),
             ["Årets nedskrivningar", f"-({moved('C', writedowns)})", ""]),
            ("", ["Övriga förändringar av nedskrivningar, netto", rest(now_down, last_down, writedowns), ""]),
            (named("Nedskrivningar"), ["Utgående ackumulerade nedskrivningar", now_down, last_down]),
            (named(""), ["Redovisat värde", now_value, last_value])]


# The condition word of a fiscal year beginning before 2016 (the report
# values' conditions).
EARLIER_K2_YEAR = "ÄLDREKTVÅ"

# Texts of the K2 annual report; each names the public text it follows.
# The opening sentence of the directors' report (ÅRL 6 kap. 1 §; the
# wording of BFN's example reports to BFNAR 2016:10).
K2_OPENING = ("Styrelsen för #Företagsnamn#, #Orgnr#, får härmed avge årsredovisning för "
              "räkenskapsåret #Räkenskapsår#.")
# The business and the company's seat (ÅRL 6 kap. 1 §).
K2_BUSINESS = "Bolaget har sitt säte i #Styrelsens säte#."
# Significant events of the year (ÅRL 6 kap. 1 §).
K2_NO_EVENTS = "Inga väsentliga händelser har inträffat under räkenskapsåret."
# The multi-year overview: net turnover, result after financial items and
# equity ratio for the years the closing holds, and the key ratio's
# definition (the directors' report of ÅRL 6 kap. 1 §, as BFN's example
# reports to BFNAR 2016:10 give it).
K2_RATIO_DEFINITION = ("Soliditet: justerat eget kapital (eget kapital och obeskattade reserver med "
                       "avdrag för uppskjuten skatt) i procent av balansomslutningen.")
# The board's proposal for the profit or loss (ÅRL 6 kap. 1 §).
K2_APPROPRIATION = "Styrelsen föreslår att till förfogande stående medel disponeras enligt följande:"
# Accounting principles (ÅRL 5 kap. 4 §; BFNAR 2016:10 punkt 18.2 puts them
# first among the notes, kapitel 10 on depreciation).
K2_PRINCIPLES = ("Årsredovisningen har upprättats i enlighet med årsredovisningslagen och Bokföringsnämndens "
                 "allmänna råd BFNAR 2016:10 Årsredovisning i mindre företag (K2). "
                 "Materiella anläggningstillgångar skrivs av linjärt över den bedömda nyttjandeperioden.")
# The same under K3 (ÅRL 5 kap. 4 §, BFNAR 2012:1 kapitel 17).
K3_PRINCIPLES = ("Årsredovisningen har upprättats i enlighet med årsredovisningslagen och Bokföringsnämndens "
                 "allmänna råd BFNAR 2012:1 Årsredovisning och koncernredovisning (K3). "
                 "Materiella anläggningstillgångar skrivs av systematiskt över den bedömda nyttjandeperioden.")
# The same for fiscal years before 2016, whose K2 rule for limited
# companies was BFNAR 2008:1 (applied to fiscal years ending on 31 December
# 2008 or later; BFNAR 2016:10 replaced it).
K2_EARLIER_PRINCIPLES = ("Årsredovisningen har upprättats i enlighet med årsredovisningslagen och "
                         "Bokföringsnämndens allmänna råd BFNAR 2008:1 Årsredovisning i mindre aktiebolag (K2). "
                         "Materiella anläggningstillgångar skrivs av linjärt över den bedömda nyttjandeperioden.")
# Pledged assets and contingent liabilities (the notes of ÅRL 5 kap., BFNAR
# 2016:10 kapitel 18); the alternative for a company that has none. Pledges
# are kept outside the books (no BAS account holds them) and the company
# data has no field for them, so the note's amounts are typed by the user:
# they print "-" until entered, and "inga" only when the user picks this
# alternative, never by default.
K2_NO_PLEDGES = "Företaget har inga ställda säkerheter och inga eventualförpliktelser."


def credit_note(tables, sheet, years):
    """The overdraft facility: the granted limit is not in the books and
    prints "-" until entered, the drawn part is the balance of the
    overdraft rows."""
    long_row, long_intervals = balance_sheet_row(tables, "CheckrakningskreditLangfristig", sheet)
    short_row, short_intervals = balance_sheet_row(tables, "CheckrakningskreditKortfristig", sheet)
    drawn = [f"{low}..{high}" for low, high in long_intervals + short_intervals]
    return Doc(2, "Checkräkningskredit", "S0337", [("Standard", [table_part(years, [
        ("", ["Beviljad kreditgräns", NONE_YET, NONE_YET]),
        ("", ["Utnyttjad kredit", *k2_amounts(drawn)])])])], note=True, note_rows=f"{long_row},{short_row}")


# The regimes of the reports on paper: the balance-sheet table the notes'
# rows refer to, and whether the overdraft facility has a note.
K2_PAPER = {"balance_sheet": "k2-balance-sheet.tsv", "credit_note": False}
K3_PAPER = {"balance_sheet": "k3-balance-sheet.tsv", "credit_note": True}


def paper_documents(tables, regime, principles):
    """The documents of the report on paper, in the order of ÅRL 2 kap. 1 §
    (directors' report, income statement, balance sheet, notes) after the
    cover, and the signatures with place and date (ÅRL 2 kap. 7 §).
    `principles` is the accounting-principles text of the rule the
    template's fiscal years follow; K3 adds the overdraft facility's note
    that its digital template has (BFNAR 2012:1 kapitel 11)."""
    sheet = regime["balance_sheet"]
    equipment_row, equipment_intervals = balance_sheet_row(tables, "InventarierVerktygInstallationer", sheet)
    buildings_row, buildings_intervals = balance_sheet_row(tables, "ByggnaderMark", sheet)
    machines_row, machines_intervals = balance_sheet_row(tables, "MaskinerAndraTekniskaAnlaggningar", sheet)
    long_debt_row, long_debt_intervals = balance_sheet_row(tables, "OvrigaLangfristigaSkulderKreditinstitut", sheet)
    # The notes show the years as their column heads.
    years = NOTE_YEARS
    this_year = [(TEXT, "", "", ""), (AMOUNT, "#Räkår#", "A", "")]
    # The multi-year overview covers the year and the three before it
    # (BFNAR 2016:10 kapitel 4). The closing holds two years; the two
    # earlier ones are typed into their cells in the report editor and kept
    # with the report, and print "-" until then.
    overview_years = [(TEXT, "", "", "", 36), (AMOUNT, "#Räkår#", "A", "", 16), (AMOUNT, "#FgRäkår#", "F", "", 16),
                      (AMOUNT, "#FFgRäkår#", "FF", "", 16), (AMOUNT, "#FFFgRäkår#", "FFF", "", 16)]
    earlier = [NONE_YET, NONE_YET]
    # The equity changes (the directors' report, ÅRL 6 kap. 1 §): the equity
    # rows of the balance sheet at the year's start (last year's end), the
    # year's changes and the balance sheet's amounts at the end; each column
    # and the total reconcile to the balance sheet. A move between equity
    # accounts shows on both sides (see equity_moves). A dividend or a
    # shareholder's contribution is typed by the user, and the closing check
    # names a column that does not add up (no row here balances retained
    # earnings away).
    opening = ["#Aktiekapital fg år#", "#Reservfond fg år#", "#Balanserat resultat fg år#", "#Årets resultat fg år#"]
    closing = ["#Aktiekapital#", "#Reservfond#", "#Balanserat resultat#", "#Årets resultat#"]
    moves = equity_moves(tables, sheet)
    equity_rows = [
        ("", ["Belopp vid årets ingång", *opening, "+".join(opening)]),
        ("", ["Disposition av föregående års resultat", "", "", moves["disposition"],
              f"-({moves['disposition']})", ""]),
        ("", ["Utdelning", "", "", "", "", ""]),
        ("", ["Erhållna aktieägartillskott", "", "", "", "", ""]),
        ("", ["Nyemission", moves["issued"], "", "", "", moves["issued"]]),
        ("", ["Minskning av aktiekapitalet till fritt eget kapital", f"-({moves['reduced']})", "",
              moves["reduced"], "", ""]),
        ("", ["Förändring av reservfonden", "", moves["reserve"], f"-({moves['reserve']})", "", ""]),
        ("", ["Årets resultat", "", "", "", YEAR_RESULT, YEAR_RESULT]),
        ("", ["Belopp vid årets utgång", *closing, "+".join(closing)]),
    ]
    equity_columns = [(TEXT, "", "", "", 30), (AMOUNT, "Aktiekapital", "", "", 14), (AMOUNT, "Reservfond", "", "", 14),
                      (AMOUNT, "Balanserat\\nresultat", "", "", 14), (AMOUNT, "Årets\\nresultat", "", "", 14),
                      (AMOUNT, "Totalt", "", "", 14)]
    appropriation_rows = [
        ("", ["Balanserat resultat", "#Balanserat resultat#"]),
        ("", ["Årets resultat", "#Årets resultat#"]),
        ("", ["Summa", "#Balanserat resultat#+#Årets resultat#"]),
        ("", ["Balanseras i ny räkning", "#Balanserat resultat#+#Årets resultat#"]),
    ]
    return [
        # The cover page: the printout lays it out from the company's name,
        # number and fiscal year (what Bolagsverket's guidance puts on the
        # first page: the organisation number, the company's name and the
        # fiscal year).
        Doc(1, "Försättsblad", "S0010", [("Standard", [])], page_header=False),
        Doc(1, "Förvaltningsberättelse", "S0020", [("Standard", [text_part(K2_OPENING)])], page_break=True, subs=[
            # The business as the digital report's "Allmänt om verksamheten"
            # asks for it: the second alternative leaves a paragraph for the
            # user's description of the business before the seat.
            Doc(2, "Verksamheten", "S0021", [("Standard", [text_part(K2_BUSINESS)]),
                                             ("Verksamhetens art och inriktning",
                                              [text_part(""), text_part(K2_BUSINESS)])]),
            Doc(2, "Väsentliga händelser under räkenskapsåret", "S0022", [
                ("Inga väsentliga händelser", [text_part(K2_NO_EVENTS)]),
                ("Väsentliga händelser", [text_part("")])]),
            Doc(2, "Flerårsöversikt", "S0023", [("Standard", [
                table_part(overview_years,
                           [("", ["Nettoomsättning", "#Nettoomsättning#", "#Nettoomsättning fg år#", *earlier]),
                            ("", ["Resultat efter finansiella poster", "#Resultat efter finansiella poster#",
                                  "#Resultat efter finansiella poster fg år#", *earlier]),
                            ("", ["Soliditet (%)", ratio("#Soliditet#"), ratio("#Soliditet fg år#"), *earlier])]),
                text_part(K2_RATIO_DEFINITION)])]),
            Doc(2, "Förändringar i eget kapital", "S0024", [("Standard", [table_part(equity_columns, equity_rows)])]),
            Doc(2, "Resultatdisposition", "S0025", [("Standard", [
                text_part(K2_APPROPRIATION), table_part(this_year, appropriation_rows)])]),
        ]),
        Doc(1, "Resultaträkning", "S0100", [("Kostnadsslagsindelad", [text_part("")])], page_break=True),
        Doc(1, "Balansräkning", "S0200", [("Standard", [text_part("")])], page_break=True),
        Doc(1, "Noter", "S0300", [("Standard", [])], page_break=True, subs=[
            Doc(2, "Redovisningsprinciper", "S0310", [("Standard", [text_part(principles)])], note=True),
            # The average number of employees (the notes of ÅRL 5 kap.).
            Doc(2, "Medelantalet anställda", "S0320", [("Standard", [table_part(
                years, [("", ["Medelantalet anställda", "#Antal anst#", "#Antal anst fg år#"])])])],
                note=True),
            Doc(2, "Byggnader och mark", "S0325", [("Standard", [table_part(
                years, fixed_asset_note_rows(buildings_intervals))])],
                note=True, note_rows=buildings_row),
            Doc(2, "Maskiner och andra tekniska anläggningar", "S0327", [("Standard", [table_part(
                years, fixed_asset_note_rows(machines_intervals))])],
                note=True, note_rows=machines_row),
            Doc(2, "Inventarier, verktyg och installationer", "S0330", [("Standard", [table_part(
                years, fixed_asset_note_rows(equipment_intervals))])],
                note=True, note_rows=equipment_row),
            # Long-term liabilities due after five years (the notes of ÅRL
            # 5 kap.): the part due later is not in the
            # books, so it prints "-" until it is entered.
            Doc(2, "Långfristiga skulder", "S0335", [("Standard", [table_part(
                years, [("", ["Skulder till kreditinstitut", *k2_amounts(
                    [f"{low}..{high}" for low, high in long_debt_intervals])]),
                        ("", ["varav förfaller senare än fem år efter balansdagen", "", ""])])])],
                note=True, note_rows=long_debt_row),
            *([credit_note(tables, sheet, years)] if regime["credit_note"] else []),
            Doc(2, "Ställda säkerheter och eventualförpliktelser", "S0340", [
                ("Ställda säkerheter och eventualförpliktelser", [table_part(years, [
                    ("", ["Företagsinteckningar", NONE_YET, NONE_YET]),
                    ("", ["Fastighetsinteckningar", NONE_YET, NONE_YET]),
                    ("", ["Eventualförpliktelser", NONE_YET, NONE_YET])])]),
                ("Inga ställda säkerheter", [text_part(K2_NO_PLEDGES)])], note=True),
            # Significant events after the year's end (the notes of ÅRL 5
            # kap.): the user writes them; left empty, the note is left out
            # of the printout. Last of the notes, so no number is skipped.
            Doc(2, "Händelser efter räkenskapsårets slut", "S1910", [("Standard", [text_part("")])], note=True),
        ]),
        # The signatures: the place and the date the board decided the
        # report's content (ÅRL 2 kap. 7 §); the board's signature lines
        # follow from the company's board list, and the auditor's note from
        # the company's auditors.
        Doc(1, "Underskrifter", "S1880", [("Standard", [table_part(
            [(TEXT, "Ort", "", ""), (TEXT, "", "", ""), (TEXT, "", "", ""), (TEXT, "Datum", "", "")],
            [("", ["Ort", "", "", "Datum"]),
             ("", [("#Styrelsens säte#", "UndertecknandeArsredovisningOrt"), "", "",
                   ("", "UndertecknandeArsredovisningDatum")])])])]),
    ]


def element_names(docs):
    # Document ids are the template's own where the taxonomy has no
    # document of that kind, so only the values' names are checked.
    for doc in docs:
        for alt in doc.alts:
            for part in alt[1]:
                if part[0] == "text":
                    yield part[2]
                else:
                    for column in part[1]:
                        yield column[3]
                    for element, cells in part[2]:
                        yield element
                        for cell in cells:
                            if isinstance(cell, tuple):
                                yield cell[1]
        yield from element_names(doc.subs)


def checked_name(name):
    """The taxonomy name to look up, or None for names that are not checked."""
    if not name or name.startswith("_") or (name[0] == "S" and name[1:].isdigit()):
        return None
    name = name.split("#")[0].split(":")[0]
    if name.endswith("_Ingaende"):
        name = name[: -len("_Ingaende")]
    return name


def check_names(docs, tables, label):
    known = set()
    for table in tables:
        with open(table, encoding="utf-8", newline="") as f:
            known |= {row["name"].lower() for row in csv.DictReader(f, delimiter="\t")}
    missing = sorted({n for n in map(checked_name, element_names(docs)) if n and n.lower() not in known})
    if missing:
        sys.exit(f"{label}: names not in {', '.join(t.name for t in tables)}: {', '.join(missing)}")


# Swedish text -> English text of the English text file; only pairs whose
# English text has a public source belong here.
ENGLISH_TEXTS = []


def english_text_bytes(pairs):
    return "".join(f"{sv}\t{en}{CRLF}" for sv, en in pairs).encode("cp1252")


def main():
    root = Path(__file__).resolve().parent.parent
    tables = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "resources" / "tables"
    out = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "resources" / "mall"
    k2_new = documents(NEW_K2, digital_notes(tables, "k2-balance-sheet.tsv"), equity_moves(tables, "k2-balance-sheet.tsv"))
    k2_old = documents(OLD_K2, moves=equity_moves(tables, "k2-balance-sheet.tsv"))
    k3_new = documents(NEW_K3, digital_notes(tables, "k3-balance-sheet.tsv"), equity_moves(tables, "k3-balance-sheet.tsv"))
    check_names(k2_new, [tables / "taxonomy-names.tsv"], "ardokk2digital21.mal")
    # The K3 list holds the names particular to K3; the general ones of the
    # directors' report and the signatures are in the K2 list.
    check_names(k3_new, [tables / "taxonomy-names-k3.tsv", tables / "taxonomy-names.tsv"], "ardokk3digital21.mal")
    (out / "ardokk2digital21.mal").write_bytes(template_bytes("\\K2_21TAMRELL", "\\K2ALT", k2_new))
    (out / "ardokk3digital21.mal").write_bytes(template_bytes("\\K3_21TAMRELL", "\\K3ALT", k3_new))
    (out / "ardokk2digital.mal").write_bytes(template_bytes("\\K2TAMRELL", "\\K2ALT", k2_old))
    (out / "ardokk3digital.mal").write_bytes(template_bytes("\\K3TAMRELL", "\\K3ALT", k3_new))
    (out / "ardoctexts.mal").write_bytes(english_text_bytes(ENGLISH_TEXTS))
    # The K2 template of fiscal years from 2016 on cites BFNAR 2016:10, the
    # one of earlier years the K2 rule those years followed.
    (out / "ardokk2from2016.mal").write_bytes(template_bytes(
        "\\K2TAMRELL", "\\K2ALT", paper_documents(tables, K2_PAPER, K2_PRINCIPLES), digital=False))
    (out / "ardokk2.mal").write_bytes(template_bytes(
        "\\K2TAMRELL", "\\K2ALT", paper_documents(tables, K2_PAPER, K2_EARLIER_PRINCIPLES), digital=False))
    (out / "ardokk.mal").write_bytes(template_bytes(
        "\\K1TAMRELL", "\\K2ALT", paper_documents(tables, K2_PAPER, K2_EARLIER_PRINCIPLES), digital=False))
    (out / "ardokk3.mal").write_bytes(template_bytes(
        "\\K3TAMRELL", "\\K3ALT", paper_documents(tables, K3_PAPER, K3_PRINCIPLES), digital=False))


if __name__ == "__main__":
    main()
