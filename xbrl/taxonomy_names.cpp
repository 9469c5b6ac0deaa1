/*
 * Parses tab-separated element tables into a map from element name to row, plus a reverse map from
 * tuple member to tuple. AddFile reads a file and hands its text to AddTable, which collects the
 * rows in a local map and merges them into the two shared maps once the whole table has passed.
 * The lookups only read those maps, so the tables must be added first, and the order of adding
 * decides which duplicate is kept.
 */
#include "xbrl/taxonomy_names.h"

#include <algorithm>

#include "util/file/file_ops.h"
#include "xbrl/text_lines.h"

namespace xbrl {

namespace {

constexpr const char* kNoNamespace = "(namespace not found)";

// Exact, case-sensitive match; the first column of that name wins and -1 means absent.
int ColumnOf(const std::vector<std::string>& header, const std::string& name)
{
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace

bool CTaxonomyNames::AddTable(const std::string& text, const std::string& source, std::string& error)
{
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty())
    {
        error = source + ": tabellen är tom.";
        return false;
    }
    const std::vector<std::string> header = SplitFields(lines[0], '\t');
    const char* const needed[] = {"name", "prefix", "namespace", "period_type", "data_type", "abstract"};
    for (const char* column : needed)
        if (ColumnOf(header, column) < 0)
        {
            error = source + ", rad 1: kolumnen \"" + column + "\" saknas.";
            return false;
        }
    const int cName = ColumnOf(header, "name"), cPrefix = ColumnOf(header, "prefix");
    const int cNs = ColumnOf(header, "namespace"), cPeriod = ColumnOf(header, "period_type");
    const int cType = ColumnOf(header, "data_type"), cAbstract = ColumnOf(header, "abstract");
    // The four columns from here on may be absent: the index is then -1 and field() gives an empty
    // text.
    const int cBalance = ColumnOf(header, "balance"), cKind = ColumnOf(header, "kind");
    const int cLabel = ColumnOf(header, "label_sv"), cMembers = ColumnOf(header, "tuple_members");

    std::map<std::string, CTaxonomyName> added;
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        if (lines[i].empty())
            continue;
        const std::vector<std::string> fields = SplitFields(lines[i], '\t');
        auto field = [&](int column) { return column >= 0 && column < static_cast<int>(fields.size()) ? fields[column] : std::string(); };
        // The highest required index must exist: with the required columns at 0 to 5, a row of
        // five fields fails here. Missing optional fields just read as empty.
        if (static_cast<int>(fields.size()) <= std::max({cName, cPrefix, cNs, cPeriod, cType, cAbstract}))
        {
            error = source + ", rad " + std::to_string(i + 1) + ": för få kolumner.";
            return false;
        }
        CTaxonomyName row;
        row.name = field(cName);
        row.prefix = field(cPrefix);
        row.ns = field(cNs) == kNoNamespace ? std::string() : field(cNs);
        const std::string period = field(cPeriod);
        // Tuples have no period of their own; a few rows do not know theirs.
        if (row.name.empty() || (!period.empty() && period != "instant" && period != "duration"))
        {
            error = source + ", rad " + std::to_string(i + 1) + ": namn eller periodtyp saknas.";
            return false;
        }
        row.instant = period == "instant";
        // instant is false for an unknown period too, so this flag is what tells it from duration.
        row.periodKnown = !period.empty();
        row.balance = field(cBalance);
        row.dataType = field(cType);
        row.abstract = field(cAbstract) == "true";
        row.kind = field(cKind);
        row.label = field(cLabel);
        for (const std::string& member : SplitFields(field(cMembers), ','))
        {
            std::string name = member;
            while (!name.empty() && name.back() == '*') // a member that may repeat
                name.pop_back();
            if (!name.empty())
                row.tupleMembers.push_back(name);
        }
        // emplace keeps the earlier row when a name occurs twice in the table.
        added.emplace(row.name, std::move(row));
    }
    for (auto& [name, row] : added)
    {
        // A name already known keeps its row, and with it its members: the
        // dropped row's members belong to no tuple of these names.
        const auto [kept, isNew] = m_names.emplace(name, std::move(row));
        if (!isNew)
            continue;
        // A member listed by several tuples stays with the first one registered; within a table
        // that is name order, since added is sorted.
        for (const std::string& member : kept->second.tupleMembers)
            m_tupleOf.emplace(member, name);
    }
    return true;
}

bool CTaxonomyNames::AddFile(const std::string& path, std::string& error)
{
    std::string text;
    if (!ReadWholeFile(path, text))
    {
        error = "Kan inte läsa '" + path + "'.";
        return false;
    }
    return AddTable(text, path, error);
}

// The pointer goes into the map; later adds leave it valid, but assigning another object over this
// one does not.
const CTaxonomyName* CTaxonomyNames::Find(const std::string& name) const
{
    auto it = m_names.find(name);
    return it == m_names.end() ? nullptr : &it->second;
}

// Asks only the reverse map, so a member counts even when it has no row of its own.
bool CTaxonomyNames::IsTupleMember(const std::string& name) const
{
    return m_tupleOf.count(name) > 0;
}

std::string CTaxonomyNames::TupleOf(const std::string& member) const
{
    const auto it = m_tupleOf.find(member);
    return it == m_tupleOf.end() ? std::string() : it->second;
}

} // namespace xbrl
