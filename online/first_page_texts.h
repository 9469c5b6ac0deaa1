#pragma once

#include <string>
#include <vector>

// The texts of the first pages of the start and closing groups.
namespace firstpage
{
// One export of the closing transactions; made when the user is not empty.
struct SExportRecord
{
    std::string time;
    std::string user;
};

// The closing group's export status: the direct export wins over the one
// to an SIE file; with neither "Ingen export ...".
std::string ExportStatusText(const SExportRecord& direct, const SExportRecord& sieFile);

// A finding of the closing check with the findings chained to it.
struct SCheckFinding
{
    std::string reference;
    std::string text;
    std::vector<SCheckFinding> chained;
};

// The two summary lines of a check section and whether there are more:
// findings in list order, each followed by its chained findings, as
// "<reference> <text>" without tab characters; none gives
// "Inga varningar eller fel.".
struct SCheckSummary
{
    std::string line1;
    std::string line2;
    bool more = false;
};
SCheckSummary SummariseFindings(const std::vector<SCheckFinding>& findings);
} // namespace firstpage
