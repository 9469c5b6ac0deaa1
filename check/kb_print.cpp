/*
 * Prints the control balance sheet by letting separate parts write in turn to one shared output.
 * CKbDocumentPrint builds the parts and computes their sums first, then CPrintKBR runs balance
 * sheet, notes, board and, when there are any, auditors. Page headers come through OnPageTop,
 * where m_columnHeader tells whether the balance sheet is being printed. The parts hold references
 * to the data and the handler, which must live as long as the printing.
 */
#include "check/kb_print.h"

#include <set>

#include "check/kbbr_handler.h"
#include "util/value/char_case.h"
#include "check/check_dates.h"
#include "report/values/statement_headings.h"
#include "util/value/format.h"

namespace
{
constexpr int kSwiss = 0x20;
constexpr const char kFace[] = "Arial";

void HeadingStyle(CPrintData& print)
{
    print.SetFont(kFace, kSwiss, 12, true);
}

void BodyStyle(CPrintData& print)
{
    print.SetFont(kFace, kSwiss, 10, false);
}
} // namespace

// The amount is passed on unrounded, whereas the balance grid rounds to whole kronor before it
// formats.
std::string KbAmountText(const CNum2& amount)
{
    if (amount.IsInvalid())
        return "#";
    if (amount.IsEmpty())
        return std::string();
    return FormatArgs("%hE", amount);
}

// Works in two passes: the first gathers the list indices to show, the second prints them in list
// order. The handler must have been recalculated before, since amounts are printed as they stand
// in its lists.
int CKbBalancePrint::PrintContents(unsigned)
{
    CBrRrTreeNodePtrList& controls = m_handler.Controls();
    const auto noteOf = [&](const CBrRrMallNodeInfo& row) { return m_data.GetNoteNumber(row.m_id); };
    // Looks in the stored data, keyed by the row id as decimal text, and not in the handler's
    // list. Totals that the handler computes there therefore do not make a row count as adjusted.
    const auto adjusted = [&](const CBrRrMallNodeInfo& row) {
        const auto found = m_data.m_adjustments.find(std::to_string(row.m_id));
        return found != m_data.m_adjustments.end() && !found->second.empty();
    };
    // The rows the report shows, and every row with a note or an adjustment
    // with its headings and their sums up to the top.
    std::set<int> collected;
    for (int i = 0; i < controls.GetCount(); ++i)
        if (controls.Row(i)->IsShownIn(controls, 6))
            collected.insert(i);
    for (int i = 0; i < controls.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& row = *controls.Row(i);
        if (collected.count(i) || (noteOf(row).empty() && !adjusted(row)))
            continue;
        // Climbs from the row to the top so that its headings are printed with it. The row itself
        // is not inserted, as the second pass accepts it through `special`.
        for (const CNodeInfo* parent = controls.GetParent(&row); parent; parent = controls.GetParent(parent))
        {
            const int at = controls.IndexOf(parent);
            collected.insert(at);
            // Searches the heading's descendants for the first sum exactly one level deeper. For a
            // heading at level 1 that is a sum at level 2; a sum at level 3 belongs to a
            // subheading and is passed over.
            for (int j = at + 1; j < controls.GetCount() && controls.Row(j)->m_level > parent->m_level; ++j)
                if (controls.Row(j)->m_kind == kNodeSum && controls.Row(j)->m_level == parent->m_level + 1)
                {
                    collected.insert(j);
                    break;
                }
        }
    }

    NeedLines(10);
    for (int i = 0; i < controls.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo& row = *controls.Row(i);
        const bool special = !noteOf(row).empty() || adjusted(row);
        if (!collected.count(i) && !special)
            continue;
        // In a digital report the equity and liabilities heading makes the same request as a page
        // break row.
        if (m_digital && TextEqualsNoCase(row.m_elementName, "EgetKapitalSkulderAbstract"))
            NeedLines(80);
        if (row.m_kind == kNodePageBreak)
            NeedLines(80);
        if (row.m_kind != kNodeSum && row.m_kind != kNodeRule && row.m_level <= 1)
            NeedLines(row.m_level == 0 ? 21 : 20);
        if (row.m_kind == kNodeRule)
        {
            NewLine(115);
            DrawHorizontalLine(-10, 100, 0);
            NewLine(100);
        }
        // Looks at the next row of the full list, whether or not that row is printed.
        const bool hasChild = i + 1 < controls.GetCount() && controls.Row(i + 1)->m_level > row.m_level;
        const bool amounts = row.m_hasValues || row.m_kind == kNodeSum || special;
        if (amounts || hasChild)
        {
            SetFont(kFace, kSwiss, 10, row.m_level <= 1 || row.m_kind == kNodeSum);
            std::string text = row.m_text;
            size_t start = 0;
            // Prints one line per CR-separated piece. For "A\r\nB" the first piece is "A" and the
            // second "\nB", whose LF is removed. The loop has no condition because the last piece,
            // where no CR is found, must be printed before leaving.
            for (size_t cr = text.find('\r'); ; cr = text.find('\r', start))
            {
                std::string line = text.substr(start, cr == std::string::npos ? std::string::npos : cr - start);
                if (!line.empty() && line.front() == '\n')
                    line.erase(0, 1);
                PrintAtFitted(-10, 68, line, 0);
                if (cr == std::string::npos)
                    break;
                NewLine(100);
                start = cr + 1;
            }
        }
        // The amounts follow the text without a new line between, so they stand beside the last
        // line of a heading that has several.
        if (amounts)
        {
            SetFont(kFace, kSwiss, 9, false);
            // Matched by row id and not by position; a row missing from a list leaves its column
            // blank.
            const CBrRrMallNodeInfo* balance = m_handler.Balances().FindRowById(row.m_id);
            const CBrRrMallNodeInfo* adjustment = m_handler.Adjustments().FindRowById(row.m_id);
            if (balance)
                PrintRight(68, KbAmountText(balance->m_current), 0);
            if (row.m_kind == kNodeSum && !IsRtfMode())
                DrawHorizontalLine(57, 68, 0);
            if (adjustment)
                PrintRight(80, KbAmountText(adjustment->m_current), 0);
            PrintRight(85, noteOf(row), 0);
            if (row.m_kind == kNodeSum && !IsRtfMode())
                DrawHorizontalLine(89, 100, 0);
            PrintRight(100, KbAmountText(row.m_current), 0);
        }
        else if (hasChild)
        {
            NeedLines(row.m_level == 0 ? 7 : 3);
            if (row.m_level <= 1)
                NewLine(50);
        }
        if (row.m_kind == kNodeSum)
            NewLine(50);
        // A row with neither text nor amounts, such as a plain rule, adds no line here.
        if (amounts || hasChild)
            NewLine(100);
    }
    // The equity sums include an unbooked result, so the reader is told; the text is empty when
    // there is none.
    const std::string notice = UnbookedResultNotice(m_handler);
    if (!notice.empty())
    {
        NewLine(100);
        BodyStyle(*this);
        PrintWrappedText(notice, kFace, 10, -10, 100, true);
        NewLine(100);
    }
    return 1;
}

int CKBNoterHandler::PrintContents(unsigned)
{
    if (m_data.HasNoteTexts())
    {
        HeadingStyle(*this);
        NewLine(300);
        NeedLines(10);
        PrintAt(-10, "Noter", 0);
    }
    NeedLines(10);
    NewLine(170);
    for (const CNot& note : m_data.m_notes)
    {
        // A note with just a number is skipped. With number "2" and heading "Varulager" the
        // heading line reads "Not 2 Varulager".
        if (note.heading.empty() && note.text.empty())
            continue;
        NeedLines(4);
        PrintWrappedText(FormatArgs("Not %s %s", note.number, note.heading), kFace, 13, -10, 100, true);
        NewLine(110);
        BodyStyle(*this);
        PrintWrappedText(note.text, kFace, 10, -10, 100);
        NewLine(200);
    }
    return 1;
}

// The frame shared by both signature parts; the derived class supplies title, introduction and
// signers. The body font is set before PrintIntro because the board's introduction prints without
// choosing a font.
int CKBUnderSkriftHandlerBASE::PrintContents(unsigned)
{
    HeadingStyle(*this);
    NewLine(300);
    NeedLines(10);
    PrintAt(-10, GetTitle(), 0);
    NewLine(200);
    BodyStyle(*this);
    PrintIntro();
    NewLine(300);
    // Signers alternate between the columns at -10 and 50. With three signers, the first two share
    // a row and the third starts a new one on the left.
    bool left = true;
    for (const CKontrollBalansStyrelseKontakt& signer : GetSigners())
    {
        // Must precede GetPosition, so that the saved position already reflects any page change it
        // makes.
        NeedLines(3);
        int x = 0, y = 0, page = 0;
        GetPosition(x, y, page);
        const int column = left ? -10 : 50;
        PrintAt(column, signer.name, 0);
        NewLine(100);
        PrintAt(column, signer.role, 0);
        // Returns to the line of the name so that the next signer can start at the same height.
        // The step down to a new row is taken after the right-hand signer.
        MoveTo(x, y, page);
        if (!left)
            NewLine(500);
        left = !left;
    }
    NewLine(100);
    return 1;
}

void CKBUnderSkriftHandler::PrintIntro()
{
    NewLine(50);
    PrintAt(-10, FormatArgs("%s %s", m_data.m_signaturePlace, IsoDateText(m_data.m_signatureDate)), 0);
}

void CKBRevisionsHandler::PrintIntro()
{
    BodyStyle(*this);
    NewLine(50);
    PrintWrappedText(m_data.m_statement, kFace, 10, -10, 100);
    NewLine(100);
    PrintWrappedText(m_data.m_firmName, kFace, 10, -10, 100);
}

// Stores references to parts it does not own; the caller must keep them and the data alive.
CPrintKBR::CPrintKBR(CKbBalancePrint& balance, CKBNoterHandler& notes, CKBUnderSkriftHandler& board,
                     CKBRevisionsHandler& auditors, const CKontrollBalansData& data, std::string companyName,
                     std::string organisationNumber)
    : m_balance(balance), m_notes(notes), m_board(board), m_auditors(auditors), m_data(data),
      m_companyName(std::move(companyName)), m_organisationNumber(std::move(organisationNumber))
{
}

// The balance part keeps a reference to the handler, which is why the handler is declared before
// it in the struct. Recalculate(-1) then fills in the totals, which loading alone does not do.
CKbPrintParts::CKbPrintParts(CKontrollBalansData& data)
    : handler(data), balance(handler, data), notes(data), board(data), auditors(data)
{
    handler.Recalculate(-1);
}

// CKbPrintParts is the first base class in the declaration, so the parts exist before CPrintKBR
// takes references to them and are destroyed after it. Changing the order of the bases would break
// this.
CKbDocumentPrint::CKbDocumentPrint(CKontrollBalansData& data, std::string companyName, std::string organisationNumber)
    : CKbPrintParts(data), CPrintKBR(balance, notes, board, auditors, data, std::move(companyName),
                                     std::move(organisationNumber))
{
}

int CPrintKBR::PrintContentsWithSettings(CPrintInfoStruct*)
{
    return PrintContents(0);
}

int CPrintKBR::PrintContents(unsigned flags)
{
    // The line is flushed while the part still shares this output, before it is detached.
    const auto printPart = [&](CPrintDataRTF& part) {
        part.ShareOutput(*this, 0);
        part.PrintContents(flags);
        part.FlushRtfLine();
        part.DetachOutput();
    };
    // In print mode the column header comes with the page header of each
    // page of the balance sheet; an RTF document has it once.
    m_columnHeader = true;
    if (IsRtfMode())
        PrintColumnHeader();
    printPart(m_balance);
    // Turned off before the notes start, so pages begun by later parts get the company header
    // without the column titles.
    m_columnHeader = false;
    printPart(m_notes);
    printPart(m_board);
    // Without auditor signers the auditors' statement and firm name are left out too.
    if (!m_data.m_auditorSigners.empty())
        printPart(m_auditors);
    return 1;
}

int CPrintKBR::OnPageTop(int, int)
{
    SetFont(kFace, kSwiss, 10, true);
    PrintTextLinesAtPosition(*this, 14, m_companyName);
    SetFont(kFace, kSwiss, 8, false);
    PrintAtMm(14, m_organisationNumber, 0);
    NewLine(100);
    if (m_columnHeader)
        PrintColumnHeader();
    return 1;
}

void CPrintKBR::PrintColumnHeader()
{
    HeadingStyle(*this);
    // The title with its date is printed with the first header and the flag is not set again, so
    // later pages repeat the column titles alone.
    if (m_firstHeader)
    {
        NewLine(25);
        PrintAt(-10, FormatArgs("Kontrollbalansräkning %s", IsoDateText(m_data.m_date)), 0);
        NewLine(125);
        m_firstHeader = false;
    }
    SetFont(kFace, kSwiss, 9, false, true);
    DrawHorizontalLine(-10, 100, 0);
    PrintAt(-10, "Belopp i kr", 0);
    // The positions 68, 80, 85 and 100 are those that CKbBalancePrint uses for its amounts and
    // note numbers, and must be changed together with them.
    PrintRight(68, "Balansräkning", 0);
    PrintRight(80, "Justering", 0);
    PrintRight(85, "Not", 0);
    PrintRight(100, "Kontroll-", 0);
    NewLine(100);
    PrintRight(68, m_data.HasNoteTexts() ? "Not 1" : " ", 0);
    PrintRight(100, "balansräkning", 0);
    NewLine(100);
    DrawHorizontalLine(-10, 100, 0);
    SetFont(kFace, kSwiss, 8, false);
    NewLine(100);
}
