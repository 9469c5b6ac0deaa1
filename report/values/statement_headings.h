#pragma once

#include <string>
#include <vector>

class CPrintData;

// The heading block and text printing shared by the statements that print
// amounts in one or two year columns: note references at column 60, amounts
// at 81 (this year) and 98 (last year, or the only year).

// Print flag bits read here.
inline constexpr int kStatementInReport = 4;  // inside the annual report
inline constexpr int kStatementEnglish = 64;  // English texts

// The facts of the closing the headings show.
struct CStatementHeadingFacts
{
    std::string start[2]; // "YYYY-MM-DD", empty when unset; [1] last year
    std::string end[2];
    std::string remark[2];
    bool digitalTemplates = false;
    bool euro = false;
    std::string reportUnit[2]; // the report's unit text, Swedish and English
    bool yearsOnly = false;    // the setting "KortRRRubrik"
};
CStatementHeadingFacts StatementHeadingFactsOfClosing();

// Title, rule, unit, note heading and the period of each amount column.
bool PrintAmountColumnHeadings(CPrintData& print, int flags, bool closingDatesOnly, const std::string& title,
                               bool oneColumn, const CStatementHeadingFacts& facts);
bool PrintAmountColumnHeadings(CPrintData& print, int flags, bool closingDatesOnly, const std::string& title,
                               bool oneColumn = false);
// The text line by line (lines end at CR, CR LF or LF): right-
// aligned at `column`, at `column` with `atColumn`, centred between `column`
// and `secondColumn` when that is not -1. The number of lines.
int PrintTextLines(CPrintData& print, int column, const std::string& text, bool atColumn, int secondColumn = -1);
// Both texts with their first lines on one line.
void PrintTextBlocksSideBySide(CPrintData& print, int firstColumn, const std::string& first,
                               const std::string& second, int secondColumn);
// "3,5"; the long form " (not 3,5)" in Swedish and " (note 3,5)" in English.
std::string FormatNoteRefs(const std::vector<unsigned>& numbers, bool shortForm, bool english = false);
// The text line by line, each line ended, at `mm` millimetres from the
// paper's left edge (a page header's company name). The number of lines.
int PrintTextLinesAtPosition(CPrintData& print, int mm, const std::string& text);

// The closing's standard page header of a report page: the title at 120 %
// of the report size, then at 80 % the page number ("Sida: "/"Page: "), the
// print date ("Utskrivet: "/"Printed: ") and the fiscal year ("Period: ").
void PrintClosingPageHeader(CPrintData& print, bool english, const std::string& title);
