/*
 * Reads the list of appendices a user can create, filters it, and works out which lines get ticked
 * and how created ones nest. CStandardList::Load turns each TREE_DOC line that has ranges into an
 * entry through SetFromText, which takes its numbers from LeadingInteger. The list owns its
 * entries and ListAll returns pointers into it, so these hold only until the next Load or Clear.
 * CheckEntryAncestors and NestCreatedEntries keep no state and work on what is passed in.
 */
#include "blocks/standard_list.h"

#include <cctype>
#include <climits>

#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "util/file/sie_file.h"
#include "util/value/collate.h"

int LeadingInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
    {
        value = value * 10 + (text[i] - '0');
        // Clamping after every digit keeps the product inside long long however many digits
        // follow: 99999999999 gives INT_MAX, and with a minus sign -INT_MAX.
        if (value > INT_MAX)
            value = INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

void CStandardListObject::SetFromText(int entryLevel, const std::string& entryName, const std::string& entryCode,
                                      const std::string& rangesText)
{
    level = entryLevel;
    name = entryName;
    code = entryCode;
    ranges.clear();
    std::size_t start = 0;
    // The body runs at least once, so an empty text still yields one range, 0 to 0.
    // "1910-1919,1930" gives 1910 to 1919 and 1930 to 1930. Blanks around the dash are allowed,
    // because LeadingInteger skips leading ones and stops at trailing ones.
    for (;;)
    {
        const std::size_t comma = rangesText.find(',', start);
        const std::string item = rangesText.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t dash = item.find('-');
        Range range;
        range.lower = LeadingInteger(item.substr(0, dash));
        const std::string upper = dash == std::string::npos ? std::string() : item.substr(dash + 1);
        range.upper = upper.empty() ? range.lower : LeadingInteger(upper);
        ranges.push_back(range);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

bool CStandardListObject::ContainsAccount(int account) const
{
    for (const Range& r : ranges)
        if (account >= r.lower && account <= r.upper)
            return true;
    return false;
}

bool CStandardListObject::ContainsAccount(std::string_view text) const
{
    return ContainsAccount(LeadingInteger(text));
}

std::string CStandardListObject::GetDisplayText() const
{
    std::string out;
    for (int i = 3; i < level; ++i)
        out += "\xC2\xA0  "; // a no-break space and two blanks
    for (char c : name)
    {
        if (c == '\r')
            out += ' ';
        else if (c != '\n')
            out += c;
    }
    return out;
}

bool CStandardList::Load(const std::string& path, const CPDate& yearStart, const CPDate& yearEnd)
{
    CSieFile file(true);
    if (!file.OpenRead(path))
        return false;
    std::string line;
    while (file.ReadLine(line))
    {
        if (CSieFile::GetItemIndex(line, "TREE_DOC") != 0)
            continue;
        const std::string ranges = CSieFile::GetField(line, 4);
        if (ranges.empty())
            continue;
        CStandardListObject entry;
        entry.SetFromText(LeadingInteger(CSieFile::GetField(line, 1)), CSieFile::GetField(line, 2),
                          CSieFile::GetField(line, 3), ranges);
        if (yearStart.HasValue() && yearStart.GetYear() <= 2015
            && CompareCollated(entry.name, "Eventualförpliktelser specifikation") == 0)
            entry.name = "Ansvarsförbindelser specifikation";
        // A fiscal year across two calendar years gets one more entry ahead of the regular one:
        // for July 2019 to June 2020 its name ends in 2019.
        if (CompareCollated(entry.name, "Avstämning arbetsgivaravgifter") == 0 && yearStart.HasValue()
            && yearEnd.HasValue() && yearStart.GetYear() < yearEnd.GetYear())
        {
            CStandardListObject extra;
            extra.SetFromText(3, "Avstämning arbetsgivaravgifter " + std::to_string(yearStart.GetYear()),
                              "070_2019.startDatum", "2900 - 2999");
            m_entries.push_back(extra);
        }
        m_entries.push_back(entry);
    }
    return true;
}

std::vector<const CStandardListObject*> CStandardList::ListAll(bool underIncomeStatementHeading) const
{
    std::vector<const CStandardListObject*> out;
    for (const CStandardListObject& e : m_entries)
        if (!underIncomeStatementHeading || e.ContainsAccount(3010))
            out.push_back(&e);
    return out;
}

// A null entry or an unknown code is turned down without a name in refusedNames; only a reached
// limit adds one.
bool CStandardList::MayCreateAnother(const CStandardListObject* entry, const CBlkCollection& blocks,
                                     std::string& refusedNames,
                                     bool (*sameKindExists)(const CBlkCollection&, const std::string& code))
{
    if (!entry)
        return false;
    const int type = FindBlockTypeByCode(entry->code);
    if (type < 0)
        return false;
    const CBlkRegistryEntry* record = GetRegistryEntry(type);
    if (!record || record->maxCount == 0)
        return true;
    bool refused;
    // Without a callback these two types are not refused at all. The others are refused once the
    // count reaches the limit, so with maxCount 1 a second block is.
    if (type == 127 || type == 129)
        refused = sameKindExists && sameKindExists(blocks, entry->code);
    else
        refused = blocks.GetBlockCount(type) >= record->maxCount;
    if (!refused)
        return true;
    if (!refusedNames.empty())
        refusedNames += ",\n";
    refusedNames += entry->name;
    return false;
}

void CheckEntryAncestors(std::vector<CStandardListLine>& lines, int selected, const std::string& parentCode)
{
    if (selected < 0 || selected >= static_cast<int>(lines.size()))
        return;
    const CStandardListLine& line = lines[static_cast<std::size_t>(selected)];
    // Here a is the level, counted from 0, that a line above must undercut to be ticked. An
    // unticked line starts at 0, which no unsigned level undercuts, so clearing a tick leaves the
    // lines above alone. With levels 3, 4, 5, 4, 5 and the last line ticked, the walk ticks the
    // second 4 and the 3 and passes over the others.
    unsigned a = line.ticked && line.entry ? static_cast<unsigned>(line.entry->level - 3) : 0u;
    for (int i = selected - 1; i >= 0; --i)
    {
        CStandardListLine& above = lines[static_cast<std::size_t>(i)];
        if (!above.entry)
            continue;
        // Unsigned, so levels below 3 never count.
        const unsigned level = static_cast<unsigned>(above.entry->level - 3);
        if (level >= a)
            continue;
        // Tested before the tick, so the parent entry itself is not ticked.
        if (!parentCode.empty() && CompareCollated(parentCode, above.entry->code) == 0)
            return;
        above.ticked = true;
        a = level;
    }
}

std::vector<int> NestCreatedEntries(const std::vector<int>& levels)
{
    std::vector<int> parents;
    // The bottom pair stands for the chosen parent and is not popped, so back() is valid for any
    // level. Levels 3, 4, 5, 4 give parents -1, 0, 1, 0: the last 4 pops the 5 and the earlier 4
    // and lands under the 3.
    std::vector<std::pair<int, int>> stack = {{-1, 0}}; // (created line, level)
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        if (i > 0)
            stack.push_back({static_cast<int>(i - 1), levels[i - 1]});
        while (stack.size() > 1 && stack.back().second >= levels[i])
            stack.pop_back();
        parents.push_back(stack.back().first);
    }
    return parents;
}
