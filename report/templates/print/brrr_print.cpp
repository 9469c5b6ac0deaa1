/*
 * Prints the balance sheet or income statement from the row list m_list, or gathers its printable
 * rows into another list. PrintBody has the row amounts calculated before printing; Print then
 * walks the list, with NextPrintableRow skipping branches that have nothing to show and the
 * smaller print methods drawing labels, note references, amounts and sums. Flags select the
 * statement, language, unit and abridged form, while the shared print context holds the settings
 * of the run. The scaling switch in the BrRr() state is changed during printing and put back
 * afterwards, because PrintAmount reads it.
 */
#include "report/templates/print/brrr_print.h"

#include <cctype>

#include "closing/bokf_data.h"
#include "report/templates/abridged_rows.h"
#include "report/templates/account_intervals.h"
#include "print/label_lines.h"
#include "report/templates/row_text_format.h"
#include "report/values/statement_headings.h"
#include "util/value/char_case.h"
#include "util/value/num_text.h"
#include "util/value/str_search.h"

namespace
{
// Reads the account number at the start of a row text: "1510 Kundfordringar" gives 1510, and text
// that does not start with a digit gives 0. The limit stops after nine digits, before the next
// multiplication could overflow an int.
int LeadingNumber(const std::string& text)
{
    int n = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9' || n > 99999999)
            break;
        n = n * 10 + (c - '0');
    }
    return n;
}

// An amount without a value is neither zero nor non-zero, so IsZero and IsNonZero are not
// opposites: both are false for an empty amount, and callers must choose the one they mean.
bool IsZero(const CNum& n)
{
    return n.IsValue() && n.GetRaw() == 0;
}

bool IsNonZero(const CNum& n)
{
    return n.IsValue() && n.GetRaw() != 0;
}

CNum2 Rounded(const CNum& n)
{
    CNum2 r;
    r = n;
    r.Round(0);
    return r;
}

bool IsOneOf(const std::string& text, std::initializer_list<const char*> texts)
{
    for (const char* t : texts)
        if (TextEqualsNoCase(text, t))
            return true;
    return false;
}

std::string TrimRight(std::string text)
{
    // The cast is needed because isspace is undefined for negative values, which letters such as å
    // can have where char is signed.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

struct SGroupDefault
{
    const char* swedish;
    const char* english;
    const char* intervals;
};
// The order matters: Print refers to the pension group by its index 9, and loops in this code rely
// on twelve entries. A \r in a text is a forced line break that PrintRowText splits on. The gaps
// in the intervals keep single accounts out of a group, such as 1370 between 1369 and 1371.
const SGroupDefault kGroups[12] = {
    {"Immateriella anläggningstillgångar", "Intangible assets", "1020-1099"},
    {"Materiella anläggningstillgångar", "Tangible assets", "1100-1299"},
    {"Finansiella anläggningstillgångar", "Financial assets", "1310-1369,1371-1399"},
    {"Varulager", "Inventories", "1410-1499"},
    {"Kortfristiga fordringar", "Current receivables", "1510-1599,1610-1689,1691-1799"},
    {"Kortfristiga placeringar", "Investment in securities etc.", "1800-1899"},
    {"Kassa och bank", "Cash and bank balances", "1900-1989,1991-1999"},
    {"Obeskattade reserver", "Untaxed reserves", "2100-2199"},
    {"Avsättningar", "Provisions", "2200-2209,2219-2250,2252-2299"},
    {"Avsättningar för pensioner och liknande förpliktelser enligt\rlagen (1967:531) om tryggande av "
     "pensionsutfästelse m.m.",
     "Provisions for pensions and similar obligations\raccording to regulation of pension commitment etc.",
     "2210-2218"},
    {"Långfristiga skulder", "Non-current liabilities", "2300-2339,2341-2399"},
    {"Kortfristiga skulder", "Current liabilities", "2410-2999"},
};
// Leaves the given texts as they are when no closing is open or the company field is not found, so
// the caller's empty strings then count as zero shares.
void CompanyShareCounts(std::string (&shares)[2])
{
    const CBokfData& closing = GetClosing();
    if (!closing.IsOpen())
        return;
    const char* names[2] = {"Antal A-aktier", "Antal B-aktier"};
    for (int i = 0; i < 2; ++i)
        if (const int index = closing.FindCompanyField(names[i]); index >= 0)
            shares[i] = closing.GetCompanyFieldValue(index, false);
}
} // namespace

// The groups are set up as ordinary row nodes, which lets PrintGroupRow pass them to the same
// formatting code as the rows of the statement.
CBrRrPrintContext::CBrRrPrintContext()
{
    for (int i = 0; i < 12; ++i)
    {
        groups[i].m_text = kGroups[i].swedish;
        groups[i].m_english = kGroups[i].english;
        groups[i].m_intervals = kGroups[i].intervals;
        groups[i].m_kind = kNodeDocument;
        groups[i].m_level = 1;
    }
}

int PreviewPrintFlags(bool balanceSheet, bool abridged, bool english)
{
    int flags = kPrintHeadingAmounts | kPrintReportUnit;
    if (!balanceSheet)
        flags |= kPrintIncomeStatement;
    if (abridged)
        flags |= balanceSheet ? kPrintAbridgedBalance : kPrintAbridgedIncome;
    return english ? flags | kPrintEnglish : flags;
}

CBrRrPrintContext& BrRrPrintContext()
{
    // One context is shared by all callers and lives until the program ends, so a setting made for
    // one printout stays for the next until it is changed or reset.
    static CBrRrPrintContext context;
    return context;
}

void ResetBrRrPrintContext()
{
    CBrRrPrintContext& c = BrRrPrintContext();
    // A newly built context supplies the defaults, including the twelve groups, so they are
    // defined in one place. A field added to the context needs its own line here to be reset.
    CBrRrPrintContext fresh;
    c.previousYear = fresh.previousYear;
    c.zeroAmountText = fresh.zeroAmountText;
    c.companyName.clear();
    c.shareCount.clear();
    c.shareCountB.clear();
    for (int i = 0; i < 12; ++i)
        c.groups[i].CopyFrom(fresh.groups[i]);
    c.editorPreview = false;
    c.pageHeader = nullptr;
    c.rememberedShareText.clear();
}

std::string GetSignConditionText(bool credit, bool english)
{
    if (english)
        return credit ? "Credit balance" : "Debit balance";
    return credit ? "Kreditsaldo" : "Debetsaldo";
}

std::string BuildShareCountText()
{
    const CBrRrPrintContext& c = BrRrPrintContext();
    const auto count = [](const std::string& text) {
        CNum2 n;
        if (text.empty())
            n = CNum(0);
        else
            n.Parse(text, kNumSepLocale, kNumSepLocale);
        return n;
    };
    // The counts a printout put in for its run, else the open closing's
    // as typed on the company page.
    std::string shares[2] = {c.shareCount, c.shareCountB};
    // The company page is consulted only when both counts are empty; if a printout has set just
    // one of them, the other counts as zero.
    if (shares[0].empty() && shares[1].empty())
        CompanyShareCounts(shares);
    const CNum2 first = count(shares[0]);
    const CNum2 second = count(shares[1]);
    const auto number = [](const CNum2& n) { return n.FormatText(3, kNumSepLocale, kNumSepLocale); };
    // Both classes are named only when there are B shares: counts 500 and 200 give "500 A-aktier,
    // 200 B-aktier", while 500 and 0 give "500 aktier".
    if (IsNonZero(second))
        return number(first) + " A-aktier, " + number(second) + " B-aktier";
    // The comparison goes through CNum2(1) because raw values are in the number type's internal
    // scale, which need not be whole units.
    if (first.IsValue() && first.GetRaw() == CNum2(1).GetRaw())
        return number(first) + " aktie";
    return number(first) + " aktier";
}

// Fills the share count into the text in place and returns the inserted wording, or an empty
// string when the text had nothing to replace. Besides the placeholder it recognises the
// remembered wording, so a text that was filled earlier follows a changed count.
std::string ReplaceShareCountText(std::string& text)
{
    const std::string& remembered = BrRrPrintContext().rememberedShareText;
    const bool hasPlaceholder = text.find("xx aktier") != std::string::npos;
    const bool hasRemembered = !remembered.empty() && text.find(remembered) != std::string::npos;
    if (!hasPlaceholder && !hasRemembered)
        return std::string();
    const std::string shares = BuildShareCountText();
    // The remembered wording is replaced before the placeholder. In the other order, a remembered
    // "500 aktier" would also match inside a newly inserted "1500 aktier" and damage it.
    if (!remembered.empty())
        text = ReplaceText(text, remembered, shares, true);
    text = ReplaceText(text, "xx aktier", shares, true);
    return shares;
}

// A disabled set stores nothing and contains nothing, so callers can use it without asking whether
// sums are being tracked.
void SumTextSet::Add(const std::string& text)
{
    if (m_enabled)
        m_texts.push_back(text);
}

bool SumTextSet::Contains(const std::string& text) const
{
    if (!m_enabled)
        return false;
    for (const std::string& t : m_texts)
        if (TextEqualsNoCase(t, text))
            return true;
    return false;
}

// ---- the printout ---------------------------------------------------------------

int CBrRrPrint::PrintContents(unsigned)
{
    return PrintBody(m_flags) ? 1 : 0;
}

int CBrRrPrint::OnPageTop(int, int pageInGroup)
{
    PrintPageHeading(m_flags, pageInGroup);
    return 1;
}

bool CBrRrPrint::PrintBody(int flags)
{
    // The amount scaling is the printout's only while it runs.
    CBrRrState& s = BrRr();
    const bool savedScaling = s.scaling;
    // Only the flags that affect the calculation are passed on. If it fails, PrintAll is not run,
    // and the scaling is restored in either case.
    const bool ok = m_list.CalculateRowAmounts(flags & (kPrintIncomeStatement | kPrintReportUnit |
                                                        kPrintAbridgedIncome | kPrintHeadingAmounts)) &&
                    PrintAll(flags);
    s.scaling = savedScaling;
    return ok;
}

void CBrRrPrint::TableFont(bool bold)
{
    const CReportFonts& fonts = ReportFonts();
    SetFont(fonts.tableFace.c_str(), 32, fonts.tableSize, bold, false);
}

void CBrRrPrint::SelectFormat(const RowTextFormat& format)
{
    SetFont(format.faceName.c_str(), format.charSet, format.size, format.bold != 0, format.italic != 0,
            format.underline != 0);
}

// The rules match the amount columns: a single one from 85 to 98, or two from 66 to 81 and 83 to
// 98 with a gap between the years.
void CBrRrPrint::ColumnRules(bool oneColumn)
{
    if (oneColumn)
        DrawHorizontalLine(85, 98, 0);
    else
    {
        DrawHorizontalLine(66, 81, 0);
        DrawHorizontalLine(83, 98, 0);
    }
}

void CBrRrPrint::PrintAmount(int column, const CNum& amount, int mode)
{
    std::string text;
    // The replacement text applies to true zeros while scaling is on. An empty amount is not zero
    // here and goes through the normal formatting.
    if (BrRr().scaling && IsZero(amount))
        text = BrRrPrintContext().zeroAmountText;
    else
        text = amount.FormatText(mode, kNumSepLocale, kNumSepLocale);
    PrintRight(column, text, 0);
}

void CBrRrPrint::PrintRowText(const std::string& text)
{
    // The label ends before the note reference (right-aligned at 60) and
    // the amounts; a longer one wraps between words onto more lines, the
    // amounts standing beside its last line.
    const int width = 56;
    // FitText hands back the line unchanged when it fits the width, so equality serves as the test
    // that WrapLabel uses for each attempt.
    const auto fits = [&](const std::string& line) { return FitText(line, 0, width, 0) == line; };
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size() && !text.empty())
    {
        const size_t cr = text.find('\r', start);
        std::string line = text.substr(start, cr == std::string::npos ? std::string::npos : cr - start);
        // With \r\n line ends the split happens at \r, and the \n left at the start of the next
        // part is removed here.
        if (!line.empty() && line[0] == '\n')
            line.erase(0, 1);
        for (std::string& part : WrapLabel(line, fits))
            lines.push_back(std::move(part));
        if (cr == std::string::npos)
            break;
        start = cr + 1;
    }
    if (lines.empty())
    {
        // An empty label still claims its line, so the amounts the caller prints next have a place
        // to stand.
        NeedLines(1);
        PrintAt(0, std::string(), 0);
        return;
    }
    // Room is requested for all the lines together, so that a wrapped label is not divided between
    // pages.
    NeedLines(static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
    {
        PrintAt(0, lines[i], 0);
        // No line feed follows the last line, because the caller still has to print the note
        // reference and amounts on it.
        if (i + 1 < lines.size())
            NewLine(100);
    }
}

// Selects a font of its own, italic and one size smaller unless the table size is 7 or less: size
// 9 prints as 8, size 7 stays 7. Callers must select the table font again before printing amounts.
void CBrRrPrint::PrintNoteRef(const std::string& noteText)
{
    if (noteText.empty())
        return;
    const CReportFonts& fonts = ReportFonts();
    SetFont(fonts.tableFace.c_str(), 32, fonts.tableSize > 7 ? fonts.tableSize - 1 : fonts.tableSize, false, true);
    PrintRight(60, noteText, 0);
}

// Prints a sum with its rules. For a sum row of the statement, row is that row itself; for a sum
// that Print makes up from a heading, it is the row that follows. It therefore supplies the height
// of the line feed, but bold type only when it is a bold sum row. It may be null.
void CBrRrPrint::PrintSumLine(bool oneColumn, const std::string& text, const CNum& current, const CNum& previous,
                              const std::string& noteText, const CBrRrMallNodeInfo* row, bool reportUnit)
{
    const CBrRrState& s = BrRr();
    bool bold = row && row->m_kind == kNodeSum && row->m_boldSum;
    if (!IsRtfMode())
    {
        ColumnRules(oneColumn);
        NewLine(15);
    }
    PrintRowText(text);
    if (reportUnit)
        PrintNoteRef(noteText);
    // Set after the label is printed, so in a digital report this makes the amounts bold and
    // leaves the label in the font chosen before.
    if (s.regime != 0 && s.digitalReport)
        bold = true;
    TableFont(bold);
    // In the report unit amounts are rounded to whole numbers before formatting; otherwise they
    // are printed unrounded in the other format mode.
    const int mode = reportUnit ? 3 : 1;
    PrintAmount(CurrentColumn(oneColumn), reportUnit ? Rounded(current) : CNum2(current), mode);
    if (!oneColumn)
        PrintAmount(98, reportUnit ? Rounded(previous) : CNum2(previous), mode);
    NewLine(15);
    NewLine(row && row->m_rowHeight != -1 ? row->m_rowHeight : 100);
}

// Prints one line that stands for all rows of an abridged group, with their summed amounts and
// collected notes. The members are not printed themselves; Print skips them.
void CBrRrPrint::PrintGroupRow(const CBrRrMallNodeInfo& group, const std::vector<CBrRrMallNodeInfo*>& members,
                               bool balanceSheet, bool headingAmounts, bool oneColumn, bool english)
{
    std::string notes;
    CNum2 current, previous;
    SumAbridgedRows(members, notes, current, previous);
    RowTextFormat format;
    if (GetRowTextFormat(&format, &group, balanceSheet, headingAmounts, &m_list))
        SelectFormat(format);
    std::string text = english ? group.m_english : group.m_text;
    // In the income statement the label depends on the sign of the current year's sum, with zero
    // treated as positive and an empty sum as not positive.
    if (!balanceSheet)
        text = GetGrossResultText(group, current.IsValue() && current.GetRaw() >= 0, english);
    PrintRowText(text);
    PrintNoteRef(notes);
    TableFont(group.m_boldSum != 0);
    PrintAmount(CurrentColumn(oneColumn), Rounded(current), 3);
    if (!oneColumn)
        PrintAmount(98, Rounded(previous), 3);
    NewLine(100);
}

// Returns the first row from the given one onwards that deserves printing, or null when there is
// none. A row that can have content below it is judged by its subtree, meaning the following rows
// with a higher level. If nothing there qualifies, the search jumps past the whole subtree. With
// collect set, previous-year amounts and rounding do not count.
CBrRrMallNodeInfo* CBrRrPrint::NextPrintableRow(CBrRrMallNodeInfo* row, const CBrRrMallNodeInfo* lastPrinted,
                                                bool collect)
{
    const CBrRrState& s = BrRr();
    while (row)
    {
        if (collect && IsNonZero(row->m_current))
            return row;
        int countCur = 0, countPrev = 0;
        CountRoundingRowsOf(m_list, &countCur, &countPrev);
        switch (row->m_kind)
        {
        case kNodeDocument:
        case kNodeEmptyRow:
        case kNodePageBreak:
        case kNodeEnd: return row;
        case kNodeSum:
            // A sum is wanted once something other than its own heading was printed last. If its
            // parent is the last printed row, or nothing is printed yet, there is nothing to add
            // up and the row is normally stepped over below.
            if (lastPrinted && lastPrinted != m_list.GetParent(row))
                return row;
            break;
        case kNodeRule: return row;
        default: break;
        }
        if (row->IsHeadingLike())
            return row;
        // A row that takes a rounding difference must be kept even when its accounts are zero, or
        // the difference would vanish from the statement. With more than one rounding row the
        // asset side and the other side are tested separately, each against its own difference;
        // otherwise the total difference decides.
        const auto currentRule = [&](const CBrRrMallNodeInfo& r) {
            if (countCur > 1)
                return (IsNonZero(s.assetDiffCur) && (row->m_roundCur || r.m_roundCur)) ||
                       (IsNonZero(s.otherDiffCur) && (row->m_roundCurOther || r.m_roundCurOther));
            return IsNonZero(s.diffCur) && (row->HasCurrentRounding() || r.HasCurrentRounding());
        };
        const auto previousRule = [&](const CBrRrMallNodeInfo& r) {
            if (countPrev > 1)
                return (IsNonZero(s.assetDiffPrev) && (row->m_roundPrev || r.m_roundPrev)) ||
                       (IsNonZero(s.otherDiffPrev) && (row->m_roundPrevOther || r.m_roundPrevOther));
            return IsNonZero(s.diffPrev) && (row->HasPreviousRounding() || r.HasPreviousRounding());
        };
        const int start = m_list.IndexOf(row);
        int i = start + 1;
        for (; i < m_list.GetCount(); ++i)
        {
            CBrRrMallNodeInfo& sub = *m_list.Row(i);
            // A row at the same or a lower level ends the subtree. For a heading at level 1 in
            // position 5 with level 2 rows in 6 to 9, the scan stops at 10 if that row is at level
            // 1.
            if (sub.m_level <= row->m_level || sub.m_kind == kNodeEnd)
                break;
            // A year-result account keeps its heading even when its amounts are zero, in line with
            // printRow, which prints such an account regardless.
            if (sub.IsHeadingLike() || (sub.m_kind == kNodeDocument && IsYearResultAccount(LeadingNumber(sub.m_text))))
                return row;
            if (currentRule(sub) || (!collect && previousRule(sub)))
                return row;
            if (sub.m_kind == kNodeDocument)
            {
                const auto* parent = static_cast<const CBrRrMallNodeInfo*>(m_list.GetParent(&sub));
                CNum2 cur, prev;
                m_list.GetAccountRowAmounts(sub, cur, prev);
                // The parent's hide-zero setting takes effect only when both years are true zeros;
                // an account with an empty amount is still examined.
                const bool hiddenZero = parent && parent->m_hideZero && IsZero(cur) && IsZero(prev);
                if (!hiddenZero)
                {
                    if (collect)
                    {
                        // Collecting needs a current amount with the right sign. Printing also
                        // accepts a previous amount, because the row may be needed for the
                        // comparison year alone.
                        if (m_list.AccountRowMatchesSign(sub, true) && IsNonZero(cur))
                            return row;
                    }
                    else if ((m_list.AccountRowMatchesSign(sub, true) && (IsNonZero(cur) || IsNonZero(prev))) ||
                             (m_list.AccountRowMatchesSign(sub, false) && IsNonZero(prev)))
                        return row;
                }
            }
        }
        // The subtree ran to the end of the list without a printable row, so no later row is left
        // to try.
        if (i >= m_list.GetCount())
            return nullptr;
        // A folder with nothing below it is returned as printable. Other rows without a subtree,
        // and those whose subtree was empty of amounts, are passed over, and the search goes on at
        // the row that ended the scan.
        if (i > start + 1 || row->m_kind != kNodeFolder)
        {
            row = m_list.Row(i);
            continue;
        }
        return row;
    }
    return nullptr;
}

// Walks the statement once. With collect set nothing is printed: the rows that would appear are
// copied to target, judged on the current year alone. Otherwise the rows are printed, with group
// lines in place of abridged rows. Returns false only for an empty list.
bool CBrRrPrint::Print(int flags, bool collect, CBrRrTreeNodePtrList* target)
{
    CBrRrState& s = BrRr();
    const CBrRrPrintContext& ctx = BrRrPrintContext();
    const bool oneColumn = collect || !ctx.previousYear;
    if (m_list.IsEmpty())
        return false;
    // The amount scaling is this printout's only while it runs.
    const bool savedScaling = s.scaling;
    const bool reportUnit = (flags & kPrintReportUnit) != 0;
    // PrintAmount reads this switch, so it must be set before the first amount and restored after
    // the last.
    s.scaling = reportUnit;
    if (!reportUnit && !collect)
        StartPageGroup();
    const bool income = (flags & kPrintIncomeStatement) != 0;
    const bool balance = !income;
    const bool headingAmounts = (flags & kPrintHeadingAmounts) != 0;
    const bool english = (flags & kPrintEnglish) != 0;
    const bool digital = s.regime != 0 && s.digitalReport;
    const int currentColumn = CurrentColumn(oneColumn);

    int start = 0;
    // A top-level row that opens the income statement is skipped, and printing starts with the row
    // after it.
    if (income && m_list.Row(0)->m_level == 0)
        start = 1;
    std::vector<CBrRrMallNodeInfo*> incomeMembers;
    // The members are gathered before the walk, since each row is checked against them and the
    // group line needs the whole sum when its first member turns up.
    if (flags & kPrintAbridgedIncome)
        CollectAbridgedRows(s.abridged.m_intervals, false, false, &m_list, incomeMembers);
    std::vector<CBrRrMallNodeInfo*> groupMembers[12];
    if (flags & kPrintAbridgedBalance)
        for (int k = 0; k < 12; ++k)
            CollectAbridgedRows(ctx.groups[k].m_intervals, false, true, &m_list, groupMembers[k]);
    // Repeated sums are suppressed only when flags is exactly 1; with another combination the set
    // is disabled and equal sum texts may recur.
    SumTextSet sums(flags == 1);

    CBrRrMallNodeInfo* lastPrinted = nullptr;
    CBrRrMallNodeInfo* lastHeading = nullptr;
    // True means that no heading is waiting for a sum. Printing a heading without amounts sets it
    // to false, and the checks at the end of each round settle it.
    bool headingSumPrinted = true;
    CBrRrMallNodeInfo* k2Heading = nullptr;
    int k2Count = 0;
    int level2Accounts = 0;
    bool printedAnything = false;
    bool groupPrinted[12] = {};
    bool incomeGroupPrinted = false;
    // The group at index 9 is not printed where its first member stands but held back until the
    // provisions sum is reached.
    bool group10Pending = false;

    const auto sumLine = [&](CBrRrMallNodeInfo& heading, const CBrRrMallNodeInfo* next) {
        const std::string text = "Summa " + heading.m_text;
        if (!sums.Contains(text))
        {
            sums.Add(text);
            PrintSumLine(oneColumn, text, heading.m_current, heading.m_previous, std::string(), next, false);
        }
    };

    // Prints the row by its kind; false when it is left unprinted.
    const auto printRow = [&](CBrRrMallNodeInfo& row, std::string text, const std::string& noteText) {
        switch (row.m_kind)
        {
        case kNodeRoot:
        case kNodeFolder:
        {
            // When headings carry no amounts, the heading is remembered so that a sum line can be
            // made up for it once its rows are done.
            if (!headingAmounts)
            {
                lastHeading = &row;
                headingSumPrinted = false;
            }
            if (balance)
            {
                // These headings are represented by the group lines in an abridged balance sheet,
                // and printing them too would show the same item twice.
                if ((flags & kPrintAbridgedBalance) &&
                    IsOneOf(row.m_text, {"Immateriella anläggningstillgångar", "Materiella anläggningstillgångar",
                                         "Finansiella anläggningstillgångar", "Varulager m.m.",
                                         "Kortfristiga fordringar", "Kortfristiga placeringar", "Kassa och bank",
                                         "Obeskattade reserver", "Avsättningar", "Långfristiga skulder",
                                         "Kortfristiga skulder"}))
                    return false;
                // Room for following rows is requested along with the heading, so that it does not
                // end up alone at the bottom of a page.
                if (row.m_level == 0)
                    NeedLines(21);
                else if (row.m_level == 1)
                    NeedLines(20);
            }
            else
            {
                if (row.m_kind == kNodeRoot)
                    NeedLines(headingAmounts ? 2 : 4);
                text = TrimRight(text);
                // The year's result is recognised by its text or by account 8999 in its intervals,
                // so a renamed heading still gets its rules.
                if (TextEqualsNoCase(row.m_text, "Årets resultat") || IntervalsContainAccount(row.m_intervals, 8999))
                {
                    NeedLines(2);
                    NewLine(70);
                    ColumnRules(oneColumn);
                    NewLine(15);
                    TableFont(true);
                }
                if (s.regime == 2)
                {
                    // Noted before the returns below, so that accounts are counted under this
                    // heading even when the heading itself is left out.
                    k2Heading = &row;
                    k2Count = 0;
                    if ((flags & kPrintAbridgedIncome) &&
                        IsOneOf(row.m_text, {"Rörelseintäkter, lagerförändring m.m.",
                                             "Rörelseintäkter, lagerförändringar m.m.", "Rörelsekostnader"}))
                        return false;
                    if (digital && TextEqualsNoCase(row.m_text, "Rörelseresultat"))
                        return false;
                }
                else if ((s.regime == 1 || s.regime == 3) && (flags & kPrintAbridgedIncome) &&
                         IsOneOf(row.m_text, {"Rörelsens kostnader", "Rörelsekostnader"}))
                    return false;
            }
            printedAnything = true;
            PrintRowText(text);
            if (reportUnit)
                PrintNoteRef(noteText);
            // A group heading whose group closes with its own sum row leaves
            // the amounts to that row: they would print twice.
            const bool sumFollows = row.m_subHeading && m_list.FindRowByText("Summa " + TrimRight(row.m_text));
            // The year's result heading stands under the rules drawn above
            // its amount columns: it carries the statement's result even
            // when the account rows are printed.
            const bool resultAmounts = income && !headingAmounts && IsYearResultHeading(row) && row.m_hasValues;
            if (resultAmounts)
            {
                const int mode = reportUnit ? 3 : 1;
                const auto amount = [&](const CNum2& n) { return reportUnit ? Rounded(n) : n; };
                PrintAmount(currentColumn, amount(row.m_current), mode);
                if (!oneColumn)
                    PrintAmount(98, amount(row.m_previous), mode);
            }
            if (headingAmounts && !sumFollows)
            {
                const int mode = reportUnit ? 3 : 1;
                const auto amount = [&](const CNum2& n) { return reportUnit ? Rounded(n) : n; };
                if (row.m_hasValues || row.m_subHeading)
                {
                    if (!TextEqualsNoCase(row.m_text, "Årets resultat"))
                        TableFont(row.m_boldSum != 0);
                    PrintAmount(currentColumn, amount(row.m_current), mode);
                    if (!oneColumn)
                        PrintAmount(98, amount(row.m_previous), mode);
                }
                else
                {
                    // A heading without values of its own shows the sum of the account rows below
                    // it. If there is nothing to sum, the amount columns stay blank.
                    CNum2 cur, prev;
                    if (m_list.SumChildAccountRows(row, cur, prev))
                    {
                        TableFont(false);
                        PrintAmount(currentColumn, amount(cur), mode);
                        if (!oneColumn)
                            PrintAmount(98, amount(prev), mode);
                    }
                }
            }
            if (!(s.regime == 3 && s.digitalReport && row.m_id == 198))
                NewLine(row.m_rowHeight == -1 ? 100 : row.m_rowHeight);
            lastPrinted = &row;
            return true;
        }
        case kNodeDocument:
        {
            const int account = LeadingNumber(row.m_text);
            const bool result = IsYearResultAccount(account);
            // An account is left out when neither year has an amount, except a year-result
            // account, which is shown even at zero.
            if (!(result || IsNonZero(row.m_current) || (!row.m_previous.IsEmpty() && !IsZero(row.m_previous))))
                return false;
            if (row.m_level == 2)
                ++level2Accounts;
            if (k2Heading)
                ++k2Count;
            PrintAt(0, text, 0);
            TableFont(false);
            // A year-result account holds the booked counterpart of the
            // result: in the statement's sign its row is the other way round
            // (the heading sums reverse it too), so it is turned back to show
            // the result itself.
            const bool reverse = m_list.IsYearResultAccountRow(row);
            // A stored -500 is thus shown as 500. An amount without a value passes through
            // unchanged, as there is nothing to negate.
            const auto shown = [reverse](const CNum2& n) {
                if (!reverse || !n.IsValue())
                    return n;
                CNum2 turned;
                CNum::Negate(n, turned);
                return turned;
            };
            if (result || IsNonZero(row.m_current))
            {
                // When the balance does not have the sign the row is conditioned on, the column
                // shows the wording for that condition instead of the amount.
                if (m_list.AccountMatchesSign(row, account, true))
                    PrintAmount(currentColumn, shown(row.m_current), 1);
                else
                    PrintRight(currentColumn, GetSignConditionText(row.m_signCondition == 1, english), 0);
                printedAnything = true;
            }
            if (!oneColumn && (result || (!row.m_previous.IsEmpty() && !IsZero(row.m_previous))))
            {
                if (m_list.AccountMatchesSign(row, account, false))
                    PrintAmount(98, shown(row.m_previous), 1);
                else
                    PrintRight(98, GetSignConditionText(row.m_signCondition == 1, english), 0);
                printedAnything = true;
            }
            NewLine(100);
            lastPrinted = &row;
            return true;
        }
        case kNodeSum:
        {
            if (s.regime == 2 && (flags & kPrintAbridgedIncome) &&
                IsOneOf(row.m_text, {"Summa rörelseintäkter, lagerförändring m.m.",
                                     "Summa rörelseintäkter, lagerförändringar m.m.", "Summa rörelsekostnader"}))
                return false;
            if (flags & kPrintAbridgedBalance)
            {
                // The held-back group is printed here, just before the provisions sum would come.
                // That sum row is itself dropped by the next test, so this is the last chance to
                // print the group beside the other provisions.
                if (TextEqualsNoCase(row.m_text, "Summa avsättningar") && group10Pending)
                {
                    PrintGroupRow(ctx.groups[9], groupMembers[9], balance, headingAmounts, oneColumn, english);
                    group10Pending = false;
                }
                if (IsOneOf(row.m_text,
                            {"Summa immateriella anläggningstillgångar", "Summa materiella anläggningstillgångar",
                             "Summa finansiella anläggningstillgångar", "Summa varulager",
                             "Summa kortfristiga fordringar", "Summa kortfristiga placeringar", "Summa kassa och bank",
                             "Summa obeskattade reserver", "Summa avsättningar", "Summa långfristiga skulder",
                             "Summa kortfristiga skulder"}))
                    return false;
            }
            // A sum is pointless before any content, and a sum with the same text may already have
            // been made up by sumLine. In both cases the row counts as unprinted and gets no extra
            // spacing.
            if (!printedAnything || sums.Contains(text))
                return false;
            sums.Add(text);
            PrintSumLine(oneColumn, text, row.m_current, row.m_previous, noteText, &row, reportUnit);
            return true;
        }
        case kNodeRule:
            NewLine(15);
            DrawHorizontalLine(0, 100, 0);
            NewLine(100);
            return true;
        case kNodeEmptyRow: NewLine(100); return true;
        // The page break is a request for 80 free lines, not an unconditional break.
        case kNodePageBreak: NeedLines(80); return true;
        default: return false;
        }
    };

    CBrRrMallNodeInfo* candidate = start < m_list.GetCount() ? m_list.Row(start) : nullptr;
    while (candidate)
    {
        CBrRrMallNodeInfo* row = NextPrintableRow(candidate, lastPrinted, collect);
        if (!row || row->m_kind == kNodeEnd)
            break;
        // The block runs once. Each break inside it drops the current row but still reaches the
        // code below, which settles sums that are due and moves on.
        do
        {
            // Marks the row in the list itself before it is copied, so the collected copy also
            // says that it has values.
            if (collect && !row->m_intervals.empty() && IsNonZero(row->m_current))
                row->m_hasValues = 1;
            // When headings carry the amounts, the accounts behind them are not listed.
            if (headingAmounts && row->m_kind == kNodeDocument)
                break;
            const std::string noteText =
                reportUnit && s.noteNumbersForId ? s.noteNumbersForId(row->m_id) : std::string();
            if (row->m_noContent)
                break;
            // A group heading whose group holds no amount in either year is
            // left out with its sum row (an empty "Avsättningar").
            const auto withoutAmounts = [oneColumn](const CBrRrMallNodeInfo* r) {
                return r && !IsNonZero(r->m_current) && (oneColumn || !IsNonZero(r->m_previous));
            };
            const auto* parent = static_cast<const CBrRrMallNodeInfo*>(m_list.GetParent(row));
            // A sum row goes only if its folder is empty too. One-column output ignores the
            // previous year, so a heading with last year's amount alone is then left out.
            if ((row->m_kind == kNodeFolder && withoutAmounts(row)) ||
                (row->m_kind == kNodeSum && withoutAmounts(row) && parent && parent->m_kind == kNodeFolder &&
                 withoutAmounts(parent)))
                break;
            if ((flags & kPrintAbridgedIncome) && IsAbridgedRow(incomeMembers, *row))
            {
                // The first member met brings out the line for the whole group; later members are
                // skipped. While collecting, the members are skipped in the same way, but no group
                // line is made.
                if (!incomeGroupPrinted && !collect)
                    PrintGroupRow(s.abridged, incomeMembers, balance, headingAmounts, oneColumn, english);
                incomeGroupPrinted = true;
                break;
            }
            if (flags & kPrintAbridgedBalance)
            {
                int group = -1;
                // The search stops at the first matching group, so a row is not counted in two of
                // them.
                for (int k = 0; k < 12 && group < 0; ++k)
                    if (IsAbridgedRow(groupMembers[k], *row))
                        group = k;
                if (group >= 0)
                {
                    if (group == 9)
                        group10Pending = true;
                    else if (!groupPrinted[group])
                    {
                        if (!collect)
                            PrintGroupRow(ctx.groups[group], groupMembers[group], balance, headingAmounts, oneColumn,
                                          english);
                        groupPrinted[group] = true;
                        // The member counts as printed, so that NextPrintableRow sees content
                        // after the heading when it comes to a following sum.
                        lastPrinted = row;
                    }
                    break;
                }
            }
            // Account rows keep their own text in an English printout; only other kinds of row use
            // the English text.
            std::string text = english && row->m_kind != kNodeDocument ? row->m_english : row->m_text;
            ReplaceShareCountText(text);
            if (row->m_hideZero && IsZero(row->m_current) && (oneColumn || IsZero(row->m_previous)))
                break;
            if (collect)
            {
                // The target receives a copy of its own, so later changes to it do not reach the
                // statement's rows.
                if (target)
                {
                    auto copy = std::make_unique<CBrRrMallNodeInfo>();
                    copy->CopyFrom(*row);
                    target->Append(std::move(copy));
                }
                lastPrinted = row;
                break;
            }
            RowTextFormat format;
            if (GetRowTextFormat(&format, row, balance, headingAmounts, &m_list))
                SelectFormat(format);
            if (!IsRtfMode() && balance &&
                (row->m_level == 1 ||
                 ((row->m_kind == kNodeDocument || row->m_kind == kNodeSum) && row->m_level == 2)))
                NewLine(50);
            if (digital && TextEqualsNoCase(row->m_elementName, "EgetKapitalSkulderAbstract"))
                NeedLines(80);
            if (printRow(*row, text, noteText) && !IsRtfMode())
            {
                // Shifts the levels so that one test serves both statements. Extra space follows a
                // balance sheet row at level 1 or an income statement row at level 0, and sums at
                // balance levels 2 and 3 or income levels 1 and 2.
                const int x = balance ? row->m_level + 1 : row->m_level + 2;
                if (digital && row->m_id == 204)
                    NewLine(50);
                else if (x == 2 || (row->m_kind == kNodeSum && (x == 3 || x == 4)))
                    NewLine(50);
            }
        } while (false);

        // The walk continues from the row actually handled, not from the candidate, since
        // NextPrintableRow may have jumped past several rows.
        CBrRrMallNodeInfo* next = static_cast<CBrRrMallNodeInfo*>(m_list.GetNext(row));
        if (!next)
            break;
        if (flags == 1 && !collect)
        {
            if (digital)
            {
                // In a digital report the sum is due when the next row leaves the heading's
                // branch: after a heading at level 2, a next row at level 2 or 1 triggers it,
                // while one at level 3 does not.
                if (lastPrinted && lastHeading && !headingSumPrinted && lastHeading->m_level >= next->m_level)
                {
                    sumLine(*lastHeading, next);
                    headingSumPrinted = true;
                    lastHeading = nullptr;
                }
            }
            else if (next->m_level == 1 && lastPrinted && lastHeading && !headingSumPrinted)
            {
                // With a single account the sum would only repeat the amount above it. The heading
                // is treated as settled either way, so the sum is not made up later.
                if (level2Accounts > 1)
                    sumLine(*lastHeading, next);
                headingSumPrinted = true;
                lastHeading = nullptr;
            }
            else if (s.regime == 2 && k2Heading && lastPrinted && k2Count >= 2 && next->m_kind != kNodeDocument &&
                     next->m_level != 3)
            {
                sumLine(*k2Heading, next);
                k2Heading = nullptr;
                k2Count = 0;
            }
        }
        // Reset after the checks above, which still need the count for the section that just
        // ended.
        if (next->m_level == 1)
            level2Accounts = 0;
        candidate = next;
        if (candidate->m_kind == kNodeEnd)
            break;
    }

    // Only the unrounded report ends with the unbooked result and a page break; in the report
    // unit, and while collecting, neither is wanted.
    if (!reportUnit && !collect)
    {
        const bool euro = StatementHeadingFactsOfClosing().euro;
        const CNum2 result = UnbookedYearResult();
        if (IsNonZero(result))
        {
            NewLine(100);
            std::string text;
            if (english)
                text = std::string(euro ? "Unbooked result Euro " : "Unbooked result SEK ") +
                       result.FormatText(1, kNumSepLocale, kNumSepLocale);
            else
                text = "Obokat resultat " + result.FormatText(1, kNumSepLocale, kNumSepLocale) +
                       (euro ? " Euro" : " kr");
            TableFont(false);
            PrintAt(0, text, 0);
            NewLine(100);
        }
        RequestPageBreak();
    }
    s.scaling = savedScaling;
    return true;
}

// Stores the title on the list as well as printing the headings, so a call with an empty title
// also clears the stored one.
void CBrRrPrint::PrintColumnHeadings(int flags, const std::string& title, bool oneColumn)
{
    m_list.m_title = title;
    // The balance sheet's columns are the closing days, the income
    // statement's the fiscal years; the one-column argument only narrows
    // the report's own heading, else the columns follow the closing's years.
    const bool income = (flags & kPrintIncomeStatement) != 0;
    PrintAmountColumnHeadings(*this, flags, !income, title, oneColumn && (flags & kPrintOneColumnHeading) != 0,
                              StatementHeadingFactsOfClosing());
    NewLine(50);
}

void CBrRrPrint::PrintPageHeading(int flags, int)
{
    const bool english = (flags & kPrintEnglish) != 0;
    const bool income = (flags & kPrintIncomeStatement) != 0;
    const CBrRrPrintContext& ctx = BrRrPrintContext();
    // A header supplied in the context takes over completely. The default prints the title on the
    // left, the company name, if any, on the right of the same line, and one blank line.
    const auto header = [&](const std::string& title) {
        if (ctx.pageHeader)
            ctx.pageHeader(*this, title);
        else
        {
            const CReportFonts& fonts = ReportFonts();
            SetFont(fonts.tableFace.c_str(), 32, fonts.heading1Size, true);
            PrintAt(0, title, 0);
            if (!ctx.companyName.empty())
                PrintRight(100, ctx.companyName, 0);
            NewLine(100);
            NewLine(100);
        }
    };
    // A real printout in the report unit leaves the page header without a title and puts the
    // list's own title with the column headings. The editor's preview takes the path below
    // instead, with a title made from the flags.
    if (!ctx.editorPreview && (flags & kPrintReportUnit))
    {
        header(std::string());
        PrintColumnHeadings(flags, m_list.m_title, (flags & kPrintOneColumnHeading) != 0);
        return;
    }
    std::string title;
    if (english)
        title = income ? "Income Statement" : "Balance Sheet";
    else
        title = std::string(income ? "Resultat" : "Balans") + ((flags & kPrintReportUnit) ? "räkning" : "rapport");
    header(title);
    // The true here has an effect only when the flags also ask for a one-column heading.
    PrintColumnHeadings(flags, std::string(), true);
}
