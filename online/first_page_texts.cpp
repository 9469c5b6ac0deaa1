/*
 * Builds the export status line and the two-line summary of check findings. SummariseFindings
 * flattens the tree of findings into a short list of pointers and formats the first two; the
 * pointers refer to the caller's findings, which must outlive the call.
 */
#include "online/first_page_texts.h"

#include <algorithm>

#include "util/value/format.h"
#include "util/value/res_string.h"

namespace firstpage
{
namespace
{
constexpr int kTextDirectExport = 23070;
constexpr int kTextSieExport = 23071;
constexpr int kTextNoExport = 23072;
constexpr int kTextNoFindings = 23073;

// Walks depth first and stops at three entries: two to show and a third that proves there are
// more. For A with chained B and C, followed by D, the list is A, B, C, and D is not visited.
void Flatten(const std::vector<SCheckFinding>& findings, std::vector<const SCheckFinding*>& out)
{
    for (const SCheckFinding& finding : findings)
    {
        if (out.size() > 2)
            return;
        out.push_back(&finding);
        Flatten(finding.chained, out);
    }
}

std::string Line(const SCheckFinding& finding)
{
    std::string line = finding.reference + " " + finding.text;
    line.erase(std::remove(line.begin(), line.end(), '\t'), line.end());
    return line;
}
} // namespace

std::string ExportStatusText(const SExportRecord& direct, const SExportRecord& sieFile)
{
    if (!direct.user.empty())
        return FormatResArgs(kTextDirectExport, direct.time, direct.user);
    if (!sieFile.user.empty())
        return FormatResArgs(kTextSieExport, sieFile.time, sieFile.user);
    return LoadResString(kTextNoExport);
}

SCheckSummary SummariseFindings(const std::vector<SCheckFinding>& findings)
{
    SCheckSummary summary;
    std::vector<const SCheckFinding*> lines;
    Flatten(findings, lines);
    if (lines.empty())
    {
        summary.line1 = LoadResString(kTextNoFindings);
        return summary;
    }
    summary.line1 = Line(*lines[0]);
    if (lines.size() > 1)
        summary.line2 = Line(*lines[1]);
    summary.more = lines.size() > 2;
    return summary;
}
} // namespace firstpage
