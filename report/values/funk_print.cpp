// Printing of the income statement by function, on paper, in preview, to
// PDF and as RTF.

#include "closing/bokf_data.h"
#include "print/line_print.h"
#include "report/values/funk_data.h"
#include "report/values/statement_headings.h"
#include "report/values/table_values.h"
#include "report/values/values_state.h"

namespace
{
constexpr const char* kFace = "Arial";
constexpr int kBodySize = 10;
// The row text wraps at 59, which leaves 60 as the right edge of the note references and keeps the
// text clear of the sum lines that start at 68.
constexpr int kTextRight = 59;
constexpr int kRtfCut = 50;

// Supplies the note numbers of a row. Until a source is set, FunkNoteRefs answers with an empty
// list and no references print.
FunkNoteRefsSource g_notes;

bool IsNonZero(const CNum& value) { return value.IsValue() && value.GetRaw() != 0; }

// Reads a display text back into an amount. Empty and unreadable texts are kept apart, because
// PrintedAmount prints the zero text for an empty amount but lets FormatText write an invalid one.
CNum2 ParseDisplay(const std::string& text)
{
    CNum2 value;
    if (text.empty())
        value.SetEmpty();
    else if (!value.Parse(text, kNumSepLocale, kNumSepLocale))
        value.SetInvalid();
    return value;
}

std::string ZeroText()
{
    return GetClosing().IsDigitalFilingChosen() ? std::string("0") : GetZeroText();
}

// Whole kronor print without a fraction (the statement in the annual report
// is rounded to whole units); an amount with öre prints both of its digits,
// so 1 895,60 never reads as "1 895,6".
std::string PrintedAmount(const CNum2& value)
{
    if (!value.IsInvalid() && !IsNonZero(value))
        return ZeroText();
    // A raw value that divides evenly by kMillion has no öre. 1 895,00 therefore takes format 3,
    // while 1 895,60 leaves a remainder and takes format 1 with both decimals.
    const bool whole = value.IsValue() && value.GetRaw() % CNum::kMillion == 0;
    std::string out;
    return value.FormatText(out, whole ? 3 : 1, kNumSepLocale, kNumSepLocale);
}
} // namespace

void SetFunkNoteRefsSource(FunkNoteRefsSource source) { g_notes = std::move(source); }

std::vector<unsigned> FunkNoteRefs(int rowId) { return g_notes ? g_notes(rowId) : std::vector<unsigned>(); }

// With a print engine the heading is registered as page header, with this object as receiver and
// the flags as its argument, which OnPageTop hands on to PrintPageHeading. Without an engine the
// heading is printed once, directly.
int CRRFunkData::PrintContents(unsigned flags)
{
    const int f = static_cast<int>(flags);
    if (CLinePrint* engine = GetEngine())
        engine->SetPageHeader(false, "", "", "", false, false, this, f, 0);
    else
        PrintPageHeading(f, 0);
    PrintBody(f);
    // The engine holds a pointer to this object for the header, so it is cleared before the
    // statement can go away.
    if (CLinePrint* engine = GetEngine())
        engine->ClearPageHeader();
    return 1;
}

int CRRFunkData::OnPageTop(int argument, int /*pageInGroup*/)
{
    PrintPageHeading(argument, 0);
    return 1;
}

void CRRFunkData::PrintPageHeading(int flags, int /*pageArgument*/)
{
    std::string title = (flags & 1) ? "Resultatrapport" : "Resultaträkning";
    if (!m_swedish)
        title = "Income Statement";
    CBokfData& closing = GetClosing();
    SetFont(kFace, 32, kBodySize, true);
    PrintAt(0, closing.GetReportCompanyName(false), 0);
    PrintRight(100, closing.GetOrganisationNumber(), 1);
    NewLine(50);
    PrintAmountColumnHeadings(*this, m_swedish ? flags : flags | kStatementEnglish, false, title, false);
}

bool CRRFunkData::PrintBody(int flags)
{
    // PrintRows only reads texts and amounts from the rows, so they have to be recalculated first.
    Recalculate(flags, true);
    return PrintRows(flags);
}

bool CRRFunkData::PrintRows(int flags)
{
    const bool inReport = (flags & kStatementInReport) != 0;
    const CBokfData& closing = GetClosing();
    const bool two = !closing.HasNoPreviousYear();
    // A statement on its own opens a page group here and asks for a page break at the end. Inside
    // the report neither happens, so it flows with the surrounding text.
    if (!inReport)
        StartPageGroup();
    SetFont(kFace, 32, kBodySize);
    CLinePrint* engine = GetEngine();
    for (int i = 0; i < GetRowCount(); ++i)
    {
        const CCellContent& row = *GetRow(i);
        // The amounts come from the display texts, so the zero test below judges the figure the
        // reader sees.
        const CNum2 current = ParseDisplay(GetDisplayAmountText(i, false));
        const CNum2 previous = ParseDisplay(GetDisplayAmountText(i, true));
        const bool sum = row.IsSumRow();
        const bool heading = row.IsHeaderRow();
        const bool blank = !row.HasContent() && row.AccountSet().empty();
        if (sum)
        {
            SetFont(kFace, 32, kBodySize, true);
            // The sum lines end at 81 and 98, the right edges of the amount columns. With one year
            // only the column at 98 is used.
            if (two)
            {
                DrawHorizontalLine(68, 81, 0);
                DrawHorizontalLine(85, 98, 0);
            }
            else
                DrawHorizontalLine(86, 98, 0);
            NewLine(50);
        }
        // A plain row without an amount in either year is left out unless its show-zero choice is
        // set. Headings, sums and blank rows stay.
        if (!(heading || sum || blank || IsNonZero(current) || IsNonZero(previous) || row.GetShowZero()))
            continue;
        SetFont(kFace, 32, kBodySize, heading || sum, heading);
        const std::string text = GetRowText(i, 0, false, false);
        int endX = 0;
        int endY = 0;
        // Stays -1 unless the text is printed as a wrapped block, and so tells the end of the loop
        // which line feed to use.
        int endPage = -1;
        if (engine)
        {
            const int lines =
                engine->CountTextLines(text, kFace, kBodySize, 0, kTextRight, heading || sum, heading, false, 0);
            if (lines <= 1)
                PrintAt(0, text, 0);
            else
            {
                int x = 0;
                int y = 0;
                int page = 0;
                // The start of the block is remembered so that notes and amounts land on its first
                // line. If the block ran on to another page, the move back has to name the
                // starting page.
                engine->GetPosition(x, y, page);
                PrintWrappedText(text, kFace, kBodySize, 0, kTextRight, heading || sum, heading);
                engine->GetPosition(endX, endY, endPage);
                engine->MoveTo(x, y, endPage == page ? -1 : page);
            }
        }
        else if (IsRtfMode() && text.size() > static_cast<size_t>(kRtfCut) && text.find('\n') == std::string::npos &&
                 text.rfind(' ', kRtfCut) != std::string::npos)
        {
            // The text breaks at the last blank at or before index 50, and that blank is dropped.
            // With blanks at 43 and 55, the first part is characters 0-42 and the second starts at
            // 44.
            const size_t cut = text.rfind(' ', kRtfCut);
            PrintAt(0, text.substr(0, cut), 1);
            PrintAt(0, text.substr(cut + 1), 0);
        }
        else
            PrintAt(0, text, 0);
        if (inReport)
        {
            const std::string notes = FormatNoteRefs(FunkNoteRefs(row.m_id), true);
            if (!notes.empty())
            {
                SetFont(kFace, 32, kBodySize, false, true);
                PrintRight(60, notes, 0);
                SetFont(kFace, 32, kBodySize);
            }
        }
        // The emphasis of a sum row covers its text only, and its amounts print in the plain font.
        if (sum)
            SetFont(kFace, 32, kBodySize);
        if (!heading && !blank)
        {
            PrintRight(two ? 81 : 98, PrintedAmount(current), 0);
            if (two)
                PrintRight(98, PrintedAmount(previous), 0);
        }
        if (engine && endPage >= 0)
        {
            // The row ends below its text block or its amounts, whichever
            // lies further on.
            KeepFurthestPosition(endX, endY, endPage);
            engine->MoveTo(endX, endY, endPage);
            NewLine(50);
        }
        else
            NewLine(100);
    }
    if (!inReport)
        RequestPageBreak();
    return true;
}

// Replaces the given position with the engine's current one if that lies further on, comparing
// page first, then y, then x. Page 3 at y 20 thus beats page 2 at y 300. Without an engine nothing
// changes.
void CRRFunkData::KeepFurthestPosition(int& x, int& y, int& page)
{
    int nowX = -1;
    int nowY = -1;
    int nowPage = -1;
    if (CLinePrint* engine = GetEngine())
        engine->GetPosition(nowX, nowY, nowPage);
    else
        return;
    if (nowPage > page || (nowPage == page && (nowY > y || (nowY == y && nowX > x))))
    {
        x = nowX;
        y = nowY;
        page = nowPage;
    }
}
