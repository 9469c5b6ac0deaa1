#pragma once

#include <string>
#include <vector>

#include "xbrl/template_files.h"
#include "xbrl/tools/k3_template_xml.h"

// Headings of the generated K3 template: the period placeholder of a period
// column, fixed headings of some tables, default headings of tuple tables,
// the template XML's placeholders in the report's form, line breaks
// ("@NyRad") of long headings and the column widths of tuple tables.
// Element names are compared without case unless a function says otherwise.
namespace xbrl::tools {

// What one run of the K3 writer carries from one part and note to the next.
struct K3GenerationState
{
    // Set between the intangible-rights note and the parent-company note:
    // every table there counts as a balance-date table.
    bool balanceDatePeriod = false;
    // The part being written and whether it has written a sub-heading row.
    std::string subheadingPartId;
    bool subheadingWritten = false;
    void ResetSubheading()
    {
        subheadingPartId.clear();
        subheadingWritten = false;
    }
};

// Balance-date tables (names exact, letter case included) or the state's flag.
bool IsBalanceDateTable(const K3GenerationState& state, const std::string& element);
// Tables whose period columns carry no year text.
bool IsPeriodOnlyTable(const std::string& element);
bool IsDispositionTable(const std::string& element);

// The column definition's heading of a period column ("YearZero" …
// "YearMinusThree", "NoPeriod" or empty); `suffix` follows the heading text.
// An unknown period gives an empty text.
std::string GetPeriodColumnHeading(const K3GenerationState& state, const std::string& period,
                                   const std::string& suffix, const std::string& partId);
// The cash-flow table's first columns and the equity-change headings; false
// when the part has no rule for the column (the period heading applies).
bool GetSpecialColumnHeading(const CTemplateRunContext& run, const CK3DokumentPart& part, const std::string& suffix,
                             int column, std::string& heading);
// A tuple table's column heading from its cell text, with default headings
// of empty cells outside a period row.
std::string GetTupleColumnHeading(const std::string& partId, int column, bool periodRow, const std::string& cellText);
// The accrual tables drop the income-period placeholders.
std::string ReplaceAccrualPeriodPlaceholders(const std::string& partId, const std::string& text);

std::string WrapNoteHeading(const std::string& heading);
// Cleans the heading first (CleanTemplateText).
std::string WrapEquityColumnHeading(const std::string& element, const std::string& heading);
std::string WrapRowLabel(const std::string& element, const std::string& label);
std::string WrapTupleColumnHeading(const std::string& element, const std::string& heading);
// Appends ` \KKOLUMNBREDD "<w>"` when the tuple table has a width for the column.
void AppendTupleColumnWidth(const CTemplateRunContext& run, const std::string& element, int column,
                            std::string& heading);
std::string GetTupleSumLabel(const std::string& element);
// Sets the heading of the disposition tables and the auditor's note.
bool GetDispositionHeading(CK3DokumentPart& part);
// Fixed headings by part Id, and Ids by heading for parts that lack one.
void SetDefaultPartHeading(const CK3Dokument& document, CK3DokumentPart& part);

std::string GetPageBreakKeyword(const std::string& element);
std::string GetPageNumberStartKeyword(const std::string& element);
bool IsCurrentYearColumn(const std::vector<std::string>& columnPeriods, int column);
bool IsPreviousYearColumn(const std::vector<std::string>& columnPeriods, int column);
// n times three blanks.
std::string MakeIndent(int level);
// The name without "_Header" when it ends with it.
std::string StripHeaderSuffix(const std::string& name);

} // namespace xbrl::tools
