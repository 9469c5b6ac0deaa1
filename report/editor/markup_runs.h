#pragma once

#include <string>
#include <vector>

// The report's text markup as runs of equally styled text, the form a rich
// text box shows ("@f" bold, "@k" italic, "@U" underline, "@u" superscript,
// "@n" all off, "@v" + a two-character column a tab, "@@" one "@").
struct CMarkupRun
{
    std::string text; // UTF-8; a tab stands as '\t', line ends as CR LF
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool superscript = false;

    bool SameStyle(const CMarkupRun& other) const
    {
        return bold == other.bold && italic == other.italic && underline == other.underline &&
               superscript == other.superscript;
    }
};

struct CMarkupRuns
{
    std::vector<CMarkupRun> runs;
    // The column of each tab in text order.
    std::vector<std::string> tabColumns;
};

CMarkupRuns MarkupToRuns(const std::string& markup);
// Runs back to markup: styles switched on by their codes, switched off by
// "@n" and the codes of the styles that stay on. Tabs take their columns in
// order; a tab without one gets "00".
std::string RunsToMarkup(const CMarkupRuns& runs);
