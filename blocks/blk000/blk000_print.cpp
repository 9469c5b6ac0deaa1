/*
 * Prints a main appendix as a paged list: the account rows with their balances, text rows and
 * sums, then, in some modes, the action checklist and the block's comment. PrintContents drives
 * the run and registers this object with the print engine, while OnPageTop and OnPageBottom supply
 * what frames a page. The two sides share m_section, which selects the column headings, and two
 * flags that record whether a heading has already been printed. m_section must therefore be set
 * before any output of its section. Line needs are estimated from row counts, so that related rows
 * stay together across page breaks.
 */
#include "blocks/blk000/blk000_print.h"

#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_texts.h"
#include "blocks/blk_texts.h"
#include "blocks/ready_mark_text.h"
#include "print/line_print.h"
#include "util/value/res_string.h"

namespace
{
// An unset date gives an empty string, which the column headings and the page foot test for.
std::string DateText(const CPDate& date) { return date.HasValue() ? date.ToText(2, '-') : std::string(); }
} // namespace

// Turns a row count into the number of lines to reserve. Up to 10 rows are reserved in full;
// longer blocks may split, so 11 asks for 6, 14 for 9, and 15 or more for 10.
int CBlk000Print::NeededLines(int m)
{
    if (m <= 0)
        return 0;
    if (m <= 10)
        return m;
    if (m <= 14)
        return m - 5;
    return 10;
}

int CBlk000Print::Measure(const CBlk000RadKonto& row)
{
    int m = static_cast<int>(row.textRows.size());
    m += row.heading ? 1 : 0;
    m += row.groupSum ? 1 : 0;
    m += row.grandTotal ? 1 : 0;
    m += row.diffLine ? 1 : 0;
    return m;
}

// A measure of 0 reserves nothing, as NeedLines is then not called.
void CBlk000Print::Need(int measure)
{
    if (const int n = NeededLines(measure))
        NeedLines(n);
}

// Without a context the previous-year column is printed.
bool CBlk000Print::TwoYears() const
{
    IBlk000Context* context = m_block.GetContext();
    return !(context && context->HasNoPreviousYearDates());
}

int CBlk000Print::PrintContents(unsigned)
{
    // Mode 3 combines the status line of mode 2 with the checklist of mode 1.
    m_statusLine = m_mode == 2 || m_mode == 3;
    const bool checklist = m_mode == 1 || m_mode == 3;
    m_block.HasAccountRows();
    if (CLinePrint* engine = GetEngine())
        engine->SetPageHeader(false, "", "", "", false, false, this, 1, 0);
    m_section = 0;
    m_actionsHeadingPrinted = m_commentHeadingPrinted = false;
    NeedLines(100);
    StartPageGroup();
    PrintAccountRows();
    if (m_block.GetAccountRows().empty())
        PrintAt(0, "", 1);
    if (checklist)
    {
        // The section changes before any further output, so that a page top from here on prints
        // the checklist headings instead of the account headings.
        m_section = 1;
        NewLine(100);
        // The checklist's headings, unless a page header printed them.
        if (!m_actionsHeadingPrinted)
            PrintColumnHeadings();
        PrintChecklist();
        DrawHorizontalLine(0, 100, 1);
        m_section = 2;
        NewLine(20);
        NeedLines(3);
        SetFont(nullptr, 0, FontSize(80));
        PrintAt(0, " ", 0);
        // A page top in section 2 prints this heading itself and sets the flag; the test avoids
        // printing it twice.
        if (!m_commentHeadingPrinted)
        {
            PrintAt(0, LoadResString(kStrBlk000PrintCommentHeading), 1);
            m_commentHeadingPrinted = true;
        }
        PrintWrappedText(m_block.GetComment(), "Arial", 10, 0, 100);
    }
    StartPageGroup();
    RequestPageBreak();
    // The engine was given a pointer to this object as page header, so it is released once
    // printing is done.
    if (CLinePrint* engine = GetEngine())
        engine->ClearPageHeader();
    return 1;
}

int CBlk000Print::OnPageTop(int, int pageInGroup)
{
    IBlk000Context* context = m_block.GetContext();
    NewLine(100);
    NewLine(100);
    SetFont(nullptr, 0, FontSize(100), true);
    PrintRight(100, LoadResString(kStrBlk000PrintAppendix) + " " + m_block.AppendixNumber().GetText(), 1);
    SetFont(nullptr, 0, FontSize(140), true);
    std::string company = context ? context->GetCompanyName() : std::string();
    while (!company.empty() && company.back() == ' ')
        company.pop_back();
    PrintAt(0, company, 1);
    SetFont(nullptr, 0, FontSize(100));
    PrintAt(0, context ? context->GetOrganisationNumber() : std::string(), 0);
    // pageInGroup counts from 0, so the first page of a group prints as 1.
    PrintRight(100, LoadResString(kStrBlk000PrintPage) + " " + std::to_string(pageInGroup + 1), 1);
    NewLine(100);
    PrintAt(0, LoadResString(kStrBlk000PrintClosingDate) + " " + (context ? DateText(context->GetClosingEndDate()) : ""),
            0);
    if (m_statusLine)
    {
        PrintAt(84, LoadResString(kStrBlk000PrintStatus) + " " + GetStatusText(m_block.Status()), 0);
    }
    NewLine(100);
    NewLine(100);
    SetFont(nullptr, 0, FontSize(100), true);
    PrintAt(0, m_block.GetAppendixName(), 1);
    PrintColumnHeadings();
    return 1;
}

void CBlk000Print::PrintColumnHeadings()
{
    IBlk000Context* context = m_block.GetContext();
    SetFont(nullptr, 0, FontSize(80));
    if (m_section == 0)
    {
        PrintAt(0, LoadResString(kStrBlk000PrintAccount), 0);
        PrintAt(8, LoadResString(kStrBlk000PrintName), 0);
        std::string now = context ? DateText(context->GetClosingEndDate()) : std::string();
        std::string before = context ? DateText(context->GetPreviousEndDate()) : std::string();
        // Both headings switch to words together, so a date never stands beside a word. A missing
        // previous date matters only when two years are printed.
        if (now.empty() || (before.empty() && TwoYears()))
        {
            now = LoadResString(kStrBlk000PrintBalance);
            before = LoadResString(kStrBlk000PrintPreviousBalance);
        }
        if (TwoYears())
        {
            PrintRight(81, now, 0);
            PrintRight(99, before, 0);
        }
        else
            PrintRight(99, now, 0);
    }
    else if (m_section == 1)
    {
        PrintAt(0, LoadResString(kStrBlk000PrintChecks), 0);
        PrintAt(40, LoadResString(kStrBlk000PrintStatusHeading), 0);
        PrintAt(60, LoadResString(kStrBlk000PrintCommentColumn), 0);
        PrintAt(80, LoadResString(kStrBlk000PrintReference), 0);
        m_actionsHeadingPrinted = true;
    }
    else if (m_section == 2)
    {
        PrintAt(0, LoadResString(kStrBlk000PrintCommentHeading), 0);
        m_commentHeadingPrinted = true;
    }
    NewLine(100);
    DrawHorizontalLine(0, 100, 0);
    NewLine(50);
    SetFont(nullptr, 0, FontSize(100));
}

int CBlk000Print::OnPageBottom(int, int)
{
    IBlk000Context* context = m_block.GetContext();
    const std::string name = m_block.PreparedBy().GetText();
    const std::string date = DateText(m_block.PreparedDate());
    // The foot is left out when both name and date are empty; if just one is present, both labels
    // are still printed.
    if ((name.empty() && date.empty()) || (context && context->NoSignatureAndDatePrint()))
        return 1;
    SetFont(nullptr, 0, FontSize(100));
    PrintAt(50, LoadResString(kStrBlk000PrintPreparedBy) + " " + name, 0);
    PrintRight(100, LoadResString(kStrBlk000PrintDate) + " " + date, 1);
    return 1;
}

void CBlk000Print::PrintAccountRows()
{
    const auto& rows = m_block.GetAccountRows();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // A heading reserves room for its whole group, up to and including the first row with a
        // group sum, or to the end of the list if none follows. Rows measuring 3, 2 and 4 give 9,
        // so 9 lines; a total of 12 reserves 7.
        if (rows[i]->heading)
        {
            int group = 0;
            for (size_t j = i; j < rows.size(); ++j)
            {
                group += Measure(*rows[j]);
                if (rows[j]->groupSum)
                    break;
            }
            Need(group);
        }
        Need(Measure(*rows[i]));
        // Covers an account without text rows or sums, whose measure of 0 reserves nothing.
        NeedLines(2);
        PrintAccountRow(*rows[i]);
    }
}

void CBlk000Print::PrintAccountRow(const CBlk000RadKonto& row)
{
    const bool two = TwoYears();
    if (row.heading)
    {
        SetFont(nullptr, 0, FontSize(100), true);
        NewLine(20);
        PrintAt(0, *row.heading, 0);
        SetFont(nullptr, 0, FontSize(100));
        NewLine(100);
    }
    PrintAt(0, std::to_string(row.account), 0);
    // The name ends short of this year's balance.
    PrintAt(8, FitText(row.name, 8, EdgeBefore(two ? 65 : 83, row.thisYearText, two ? 81 : 99), 0), 0);
    if (two)
    {
        PrintRight(81, row.thisYearText, 0);
        PrintRight(99, row.previousYearText, 0);
    }
    else
        PrintRight(99, row.thisYearText, 0);
    NewLine(100);
    const size_t n = row.textRows.size();
    for (size_t t = 0; t < n; ++t)
    {
        const CBlk000RadText& text = *row.textRows[t];
        if (text.text.empty() && text.amount.IsEmpty())
            continue;
        // Asked while at least two more text rows follow, so the last three start with room for
        // three lines. With four rows, the first two ask and the last two do not.
        if (t + 2 < n)
            NeedLines(3);
        const bool diff = text.kind == kBlk000DiffRow;
        SetFont(nullptr, 0, FontSize(100), false, diff);
        // The amount is printed before the text because the text may wrap over several lines, and
        // the amount belongs beside its first one.
        PrintRight(two ? 65 : 83, CBlk000::FormatBalance(text.amount), 0);
        PrintWrappedText(text.text, nullptr, FontSize(100), 8, 47, false, diff);
        SetFont(nullptr, 0, FontSize(100));
    }
    // The group sum comes before the grand total, and only the grand total prints its label.
    for (const CBlk000SumLine* sum : {row.groupSum.get(), row.grandTotal.get()})
    {
        if (!sum)
            continue;
        DrawHorizontalLine(two ? 66 : 84, 99, 0);
        NewLine(20);
        SetFont(nullptr, 0, FontSize(100), true);
        if (sum == row.grandTotal.get())
            PrintAt(0, sum->label, 0);
        if (two)
        {
            PrintRight(81, CBlk000::FormatBalance(sum->thisYear), 0);
            PrintRight(99, CBlk000::FormatBalance(sum->previousYear), 0);
        }
        else
            PrintRight(99, CBlk000::FormatBalance(sum->thisYear), 0);
        SetFont(nullptr, 0, FontSize(100));
        NewLine(100);
    }
}

void CBlk000Print::PrintChecklist()
{
    IBlk000Context* context = m_block.GetContext();
    if (!context)
        return;
    for (const CBlk000ActionItem& item : context->GetActionItems(m_block.GetId()))
    {
        NeedLines(1);
        int x = 0, y = 0, page = 0;
        // Every column of an item starts from this saved position, and the furthest end reached
        // decides where the next item begins.
        GetPosition(x, y, page);
        int bottomY = y, bottomPage = page;
        auto column = [&](const std::string& text, int left, int right) {
            if (text.empty())
                return;
            MoveTo(x, y, page);
            PrintWrappedText(text, "Arial", 10, left, right);
            int cx = 0, cy = 0, cp = 0;
            GetPosition(cx, cy, cp);
            // The page is compared before the height: a column ending near the top of the next
            // page is further on than one ending low on this page.
            if (cp > bottomPage || (cp == bottomPage && cy > bottomY))
                bottomY = cy, bottomPage = cp;
        };
        column(item.check, 0, 39);
        if (item.ready)
            column(LoadResString(kStrBlkStatusReady) + " " + item.signature + " " + DateText(item.readyDate), 40, 59);
        column(item.comment, 60, 79);
        // An empty reference is passed on without the marks; with them the text would no longer be
        // empty and the column would not be skipped.
        column(item.reference.empty() ? std::string() : "@k" + item.reference + "@n", 80, 100);
        // Continues below the longest column, not the one printed last, so the rule does not cross
        // any text.
        MoveTo(x, bottomY, bottomPage);
        NewLine(50);
        DrawHorizontalLine(0, 100, 0);
    }
}
