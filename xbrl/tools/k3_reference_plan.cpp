/*
 * Turns the tab-separated K3 reference account plan into two maps, from element to accounts and
 * from note criterion to accounts, and answers lookups in the first. The reader fills a copy of
 * the caller's plan and moves it back only after the last line has parsed and the fixed intervals
 * are in, which is what keeps a failed read from leaving half a plan behind. GetElementAccounts
 * then formats an element's ranges as the text that account placeholders are built from.
 */
#include "xbrl/tools/k3_reference_plan.h"

#include "util/value/char_case.h"
#include "xbrl/template_files.h"
#include "xbrl/text_lines.h"

namespace xbrl::tools {

namespace {

// Each entry is merged into whatever the plan's lines gave the same element, so it widens the
// element's accounts and never replaces them.
const std::pair<const char*, CAccountRanges> kFixedIntervals[] = {
    {"ErhallnaKoncernbidrag", {{8820, 8829}}},
    {"LamnadeKoncernbidrag", {{8830, 8839}}},
    {"ForandringPeriodiseringsfondAvsattning", {{8811, 8811}}},
    {"ForandringPeriodiseringsfondAterforing", {{8819, 8819}}},
    {"ForandringOveravskrivningar", {{8850, 8859}}},
    {"AvsattningErsattningsfond", {{8861, 8861}}},
    {"ResultatForeSkatt", {{3000, 8899}}},
    {"AckumuleradeOveravskrivningar", {{2150, 2159}}},
    {"AvsattningarPensionerLiknandeForpliktelserEnligtLag", {{2210, 2219}}},
    {"FaktureradEjUpparbetadIntakt", {{2450, 2459}}},
    {"IanspraktagetBeloppErsattningsfondAvskrivningar", {{8865, 8865}}},
    {"AterforingErsattningsfond", {{8869, 8869}}},
    {"UpparbetadEjFaktureradIntakt", {{1620, 1629}}},
};

// The order is the field index used by the reader: 0 is the account, 1 to 4 name elements and 5
// holds note criteria. Moving a name would send accounts to the wrong map.
const char* const kColumns[] = {"Ref Account", "AnnualReportK3", "AnnualReportChangesInEquityK3",
                                "AnnualReportAppropriationOfProfitK3", "Cash flow statementK3",
                                "AnnualReportNoteCriteriaK3"};

void AddRanges(std::map<std::string, CAccountRanges>& map, const std::string& element, const CAccountRanges& ranges)
{
    // An empty cell means that the account feeds nothing in that column. Without this test such
    // accounts would gather under an empty name.
    if (element.empty())
        return;
    CAccountRanges& list = map[element];
    list.insert(list.end(), ranges.begin(), ranges.end());
    list = MergeRanges(list);
}

std::string TrimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string RemoveAllNoCase(std::string text, std::string_view part)
{
    // Erasing closes the gap, so the search goes on from the same index and repeats that follow
    // each other directly are removed too.
    for (std::size_t at = FindNoCase(text, part); at != std::string::npos; at = FindNoCase(text, part, at))
        text.erase(at, part.size());
    return text;
}

} // namespace

std::string K3ReferencePlanFileName(bool template2021)
{
    return template2021 ? "Reference account plan_Aktiebolag_SE_2025 - Reference account plan.tsv"
                        : "Reference account plan_Aktiebolag_SE_2020 - Reference account plan.tsv";
}

bool IsIntervalMappedAccount(const std::string& account)
{
    for (const char* mapped : {"8820", "8830", "8850", "8851", "8852", "8853"})
        if (account == mapped)
            return true;
    return false;
}

bool ReadK3ReferenceAccountPlanText(const std::string& text, const std::string& source, CK3AccountPlan& plan,
                                    std::string& error)
{
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.size() < 2)
    {
        error = source + ": rubrikraden (rad 2) saknas.";
        return false;
    }
    const std::vector<std::string> header = SplitFields(lines[1], '\t');
    int positions[6];
    for (int c = 0; c < 6; ++c)
    {
        positions[c] = -1;
        // Columns are found by name, so their order in the file is free and further columns do no
        // harm. The first match wins if a name occurs twice.
        for (std::size_t i = 0; i < header.size(); ++i)
            if (TextEqualsNoCase(TrimBlanks(header[i]), kColumns[c]))
            {
                positions[c] = static_cast<int>(i);
                break;
            }
        if (positions[c] < 0)
        {
            error = source + ", rad 2: kolumnen \"" + kColumns[c] + "\" saknas.";
            return false;
        }
    }
    // Starting from the caller's plan keeps and extends the entries it already has.
    CK3AccountPlan read = plan;
    for (std::size_t i = 2; i < lines.size(); ++i)
    {
        // Tabs count as blanks here, so a line of nothing but empty fields is skipped as well.
        const std::string line = TrimBlanks(lines[i]);
        if (line.empty())
            continue;
        std::vector<std::string> fields = SplitFields(lines[i], '\t');
        auto field = [&](int c) {
            // A line may have fewer fields than the header. The missing ones read as empty and add
            // nothing.
            return positions[c] < static_cast<int>(fields.size()) ? TrimBlanks(fields[positions[c]]) : std::string();
        };
        const std::string account = field(0);
        CAccountRanges ranges;
        if (!ParseAccountRanges(account, ranges) || ranges.size() != 1)
        {
            // The index counts from zero, the reported line number from one.
            error = source + ", rad " + std::to_string(i + 1) + ": kontot '" + account + "' är inget kontonummer.";
            return false;
        }
        if (IsIntervalMappedAccount(account))
            continue; // the fixed intervals cover it
        for (int c = 1; c <= 4; ++c)
            AddRanges(read.elementAccounts, field(c), ranges);
        // One cell can name several criteria, separated by semicolons, and the account is added to
        // each.
        const std::string criteria = field(5);
        if (!criteria.empty())
            for (const std::string& piece : SplitFields(criteria, ';'))
                AddRanges(read.noteCriterionAccounts, TrimBlanks(piece), ranges);
    }
    for (const auto& [element, ranges] : kFixedIntervals)
        AddRanges(read.elementAccounts, element, ranges);
    plan = std::move(read);
    return true;
}

bool ReadK3ReferenceAccountPlan(const std::string& path, CK3AccountPlan& plan, std::string& error)
{
    std::string text;
    return ReadToolTextFile(path, text, error) && ReadK3ReferenceAccountPlanText(text, path, plan, error);
}

std::string GetElementAccounts(const CK3AccountPlan& plan, const std::string& element, bool& opening)
{
    // The 9 is the length of "_Ingaende". Only an ending sets the flag, while the removal below
    // takes the suffixes out wherever they stand in the name.
    opening = element.size() >= 9 && TextEqualsNoCase(std::string_view(element).substr(element.size() - 9), "_Ingaende");
    const std::string name = RemoveAllNoCase(RemoveAllNoCase(element, "_Ingaende"), "_Utgaende");
    auto it = plan.elementAccounts.find(name);
    if (it == plan.elementAccounts.end())
        return {};
    std::string text;
    for (const auto& [low, high] : it->second)
    {
        if (!text.empty())
            text += ',';
        text += low == high ? std::to_string(low) : std::to_string(low) + ".." + std::to_string(high);
    }
    return text;
}

} // namespace xbrl::tools
