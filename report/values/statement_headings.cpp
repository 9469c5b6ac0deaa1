#include "report/values/statement_headings.h"

#include <algorithm>

#include "closing/bokf_data.h"
#include "print/line_print.h"
#include "print/print_data.h"
#include "report/values/values_state.h"

namespace
{
constexpr const char* kFace = "Arial";
constexpr int kTitleSize = 14;
constexpr int kBodySize = 10;

// The lines of a text: they end at a carriage return (with the line feed
// after it) or at a line feed alone, which is what multi-line fields give
// here. An empty text has no lines; a text that ends with a line end has an
// empty last line.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c != '\r' && c != '\n')
        {
            line += c;
            continue;
        }
        lines.push_back(line);
        line.clear();
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    lines.push_back(line);
    return lines;
}

std::string DateText(const CDDate& date) { return date.HasValue() ? date.ToText(2, '-') : std::string(); }

// "YYYY-01-01" to "YYYY-12-31" of one year.
bool IsCalendarYear(const std::string& start, const std::string& end)
{
    return start.size() == 10 && end.size() == 10 && start.compare(4, 6, "-01-01") == 0 &&
           end.compare(4, 6, "-12-31") == 0 && start.compare(0, 5, end, 0, 5) == 0;
}
} // namespace

CStatementHeadingFacts StatementHeadingFactsOfClosing()
{
    CBokfData& closing = GetClosing();
    CStatementHeadingFacts facts;
    for (int y = 0; y < 2; ++y)
    {
        facts.start[y] = DateText(closing.m_yearStart[y]);
        facts.end[y] = DateText(closing.m_yearEnd[y]);
    }
    // "Tillägg till kolumnrubrik" of each year, typed on the company page.
    for (int y = 0; y < 2; ++y)
        facts.remark[y] = closing.m_columnAddition[y].Text();
    facts.digitalTemplates = closing.IsDigitalAnnualReport();
    // The report's amounts in Euro (units 4 Euro, 5 H Euro, 6 T Euro).
    facts.euro = closing.m_units[0] >= 4 && closing.m_units[0] <= 6;
    facts.reportUnit[0] = closing.GetAmountUnitText(closing.m_units[0], false);
    facts.reportUnit[1] = closing.GetAmountUnitText(closing.m_units[0], true);
    facts.yearsOnly = ShortStatementHeadings();
    return facts;
}

int PrintTextLines(CPrintData& print, int column, const std::string& text, bool atColumn, int secondColumn)
{
    const std::vector<std::string> lines = SplitLines(text);
    const bool engine = print.GetEngine() != nullptr;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (secondColumn != -1)
            print.PrintCentered(column, secondColumn, lines[i], 1);
        else if (atColumn)
            print.PrintAt(column, lines[i], 1);
        else
            print.PrintRight(column, lines[i], engine || i + 1 < lines.size() ? 1 : 0);
    }
    return static_cast<int>(lines.size());
}

void PrintTextBlocksSideBySide(CPrintData& print, int firstColumn, const std::string& first,
                               const std::string& second, int secondColumn)
{
    CLinePrint* engine = print.GetEngine();
    int x = 0;
    int y = 0;
    int page = -1;
    if (engine)
    {
        engine->ApplyPendingPageBreak();
        engine->GetPosition(x, y, page);
    }
    const int n = PrintTextLines(print, firstColumn, first, false);
    if (engine)
    {
        int nowX = 0;
        int nowY = 0;
        int nowPage = 0;
        engine->GetPosition(nowX, nowY, nowPage);
        // The page only when the first text ran onto another one: naming
        // the page being opened would open a further one.
        if (page >= 0 && page < nowPage)
            engine->MoveTo(x, y, page);
        else if (page == nowPage)
            engine->MoveTo(x, y, -1);
    }
    const int m = PrintTextLines(print, secondColumn, second, false);
    if (!engine && n == 1 && m == 1)
        print.NewLine(100);
    else
    {
        for (int i = m; i < n; ++i)
            print.NewLine(100);
    }
}

bool PrintAmountColumnHeadings(CPrintData& print, int flags, bool closingDatesOnly, const std::string& title,
                               bool oneColumn, const CStatementHeadingFacts& facts)
{
    const bool english = (flags & kStatementEnglish) != 0;
    const bool hasPrevious = !facts.start[1].empty() || !facts.end[1].empty();
    const bool two = hasPrevious && !oneColumn;
    print.SetFont(kFace, 32, kTitleSize, true);
    print.PrintAt(0, title, 0);
    print.NewLine(100);
    if (!facts.digitalTemplates)
    {
        print.DrawHorizontalLine(0, 100, 0);
        print.NewLine(10);
    }
    print.SetFont(kFace, 32, kBodySize, false, true);
    std::string unit;
    if (flags & kStatementInReport)
        unit = facts.reportUnit[english ? 1 : 0];
    else if (facts.euro)
        unit = "Euro";
    else
        unit = english ? "SEK" : "kr";
    print.PrintAt(0, (english ? "Amounts in " : "Belopp i ") + unit, 0);
    std::string start[2] = {facts.start[0], facts.start[1]};
    std::string end[2] = {facts.end[0], facts.end[1]};
    if (!closingDatesOnly)
    {
        for (int y = 0; y < 2; ++y)
        {
            if (facts.remark[y].empty())
                continue;
            end[y] += end[y].empty() ? facts.remark[y] : "\r\n" + facts.remark[y];
        }
    }
    if (flags & kStatementInReport)
        print.PrintRight(60, english ? "Note" : "Not", 0);
    const int c1 = two ? 81 : 98;
    if (closingDatesOnly)
        PrintTextBlocksSideBySide(print, c1, end[0], two ? end[1] : std::string(), 98);
    else if (facts.yearsOnly && IsCalendarYear(start[0], end[0]) && (!two || IsCalendarYear(start[1], end[1])))
    {
        print.PrintRight(c1, start[0].substr(0, 4), two ? 0 : 1);
        if (two)
            print.PrintRight(98, start[1].substr(0, 4), 1);
    }
    else if (!two)
    {
        if (!start[0].empty())
            print.PrintRight(98, start[0] + "-", 1);
        PrintTextBlocksSideBySide(print, 98, end[0], std::string(), 98);
    }
    else
    {
        if (!start[0].empty())
            print.PrintRight(81, start[0] + "-", 0);
        if (!start[1].empty())
            print.PrintRight(98, start[1] + "-", 1);
        else if (!start[0].empty())
            print.NewLine(100);
        PrintTextBlocksSideBySide(print, 81, end[0], end[1], 98);
    }
    print.DrawHorizontalLine(0, 100, 1);
    return true;
}

bool PrintAmountColumnHeadings(CPrintData& print, int flags, bool closingDatesOnly, const std::string& title,
                               bool oneColumn)
{
    return PrintAmountColumnHeadings(print, flags, closingDatesOnly, title, oneColumn, StatementHeadingFactsOfClosing());
}

std::string FormatNoteRefs(const std::vector<unsigned>& numbers, bool shortForm, bool english)
{
    if (numbers.empty())
        return std::string();
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i)
    {
        if (i > 0)
            text += ',';
        text += std::to_string(numbers[i]);
    }
    if (shortForm)
        return text;
    return (english ? " (note " : " (not ") + text + ")";
}

int PrintTextLinesAtPosition(CPrintData& print, int mm, const std::string& text)
{
    const std::vector<std::string> lines = SplitLines(text);
    for (const std::string& line : lines)
        print.PrintAtMm(mm, line, 1);
    return static_cast<int>(lines.size());
}

void PrintClosingPageHeader(CPrintData& print, bool english, const std::string& title)
{
    const CBokfData& closing = GetClosing();
    if (!title.empty())
    {
        print.SetFont(kFace, 32, kBodySize * 12 / 10, true);
        print.PrintAt(0, title, 1);
    }
    int x = 0, y = 0, page = 0;
    print.GetPosition(x, y, page);
    CDDate today;
    today.SetToday();
    std::string period = DateText(closing.m_yearStart[0]);
    if (!period.empty() || closing.m_yearEnd[0].HasValue())
        period += " - " + DateText(closing.m_yearEnd[0]);
    print.SetFont(kFace, 32, kBodySize * 8 / 10);
    print.PrintAt(0, (english ? "Page: " : "Sida: ") + std::to_string(std::max(page, 0) + 1), 0);
    print.PrintAt(30, (english ? "Printed: " : "Utskrivet: ") + DateText(today), 0);
    print.PrintAt(65, "Period: " + period, 1);
    print.SetFont(kFace, 32, kBodySize);
}
