/*
 * Parses tab-separated record text line by line into a report for the iXBRL writer. Lines with "#"
 * set report fields and can stand before or after the column header; the first other line must be
 * that header, and those after it become facts. ReadInt guards the numeric fields. Parsing stops
 * at the first bad line, and the caller's report is replaced only when the whole text was
 * accepted.
 */
#include "xbrl/tools/ixbrl_records.h"

#include "util/value/codepage.h"
#include "xbrl/text_lines.h"

namespace xbrl::tools {

namespace {

bool ReadInt(const std::string& text, int low, int high, int& value)
{
    // Four characters at most, so std::stoi cannot overflow. A lone "-" is refused below, as is
    // any sign or blank other than a leading minus.
    if (text.empty() || text.size() > 4)
        return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    for (std::size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9')
            return false;
    value = std::stoi(text);
    return value >= low && value <= high;
}

} // namespace

bool ReadIxbrlRecords(const std::string& bytes, const std::string& source, CIxbrlReport& report, std::string& error)
{
    CIxbrlReport read;
    // A file that is not UTF-8 was written in Windows-1252.
    const std::string text = IsValidUtf8(bytes) ? bytes : DecodeToUtf8(bytes, ECodePage::Windows1252);
    const std::vector<std::string> lines = SplitLines(text);
    bool header = false;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        // Lines are counted from 1, with blank ones and comments included.
        const std::string where = source + ", rad " + std::to_string(i + 1) + ": ";
        const std::string& line = lines[i];
        if (line.empty())
            continue;
        const std::vector<std::string> fields = SplitFields(line, '\t');
        if (line[0] == '#')
        {
            const std::string& key = fields[0];
            // Checked before fields[1] is read below. An unknown key has no such demand and falls
            // through as a comment.
            if ((key == "#org" || key == "#company" || key == "#schema" || key == "#scale") && fields.size() != 2)
            {
                error = where + "raden ska ha ett värde efter " + key + ".";
                return false;
            }
            if (key == "#org")
                read.orgNumber = fields[1];
            else if (key == "#company")
                read.companyName = fields[1];
            else if (key == "#schema")
                read.schemaRef = fields[1];
            else if (key == "#scale")
            {
                if (!ReadInt(fields[1], 0, 9, read.scale))
                {
                    error = where + "skalan ska vara 0-9.";
                    return false;
                }
            }
            else if (key == "#year")
            {
                int year = 0;
                if (fields.size() != 4 || !ReadInt(fields[1], 0, 3, year))
                {
                    error = where + "#year ska ha år 0-3, startdatum och slutdatum.";
                    return false;
                }
                // Years may come in any order. A single "#year 2" grows the list to three entries,
                // of which 0 and 1 keep their defaults; a repeated year replaces the earlier one.
                if (read.years.size() <= static_cast<std::size_t>(year))
                    read.years.resize(year + 1);
                read.years[year] = {fields[2], fields[3]};
            }
            continue;
        }
        if (!header)
        {
            // Only the first two names and a count of at least four are tested, so unit and
            // decimals may be left out of the header.
            if (fields.size() < 4 || fields[0] != "document" || fields[1] != "element")
            {
                error = where + "rubrikraden \"document\telement\tyear\tvalue\tunit\tdecimals\" saknas.";
                return false;
            }
            header = true;
            continue;
        }
        if (fields.size() < 4 || fields.size() > 6)
        {
            error = where + "raden ska ha 4-6 fält, den har " + std::to_string(fields.size()) + ".";
            return false;
        }
        CIxbrlFact fact;
        fact.document = fields[0];
        fact.element = fields[1];
        if (!ReadInt(fields[2], -1, 3, fact.year))
        {
            error = where + "året '" + fields[2] + "' ska vara -1 till 3.";
            return false;
        }
        fact.value = fields[3];
        // Unit and decimals are optional; a four-field row leaves both at their defaults.
        if (fields.size() > 4)
            fact.unit = fields[4];
        if (fields.size() > 5)
            fact.decimals = fields[5];
        if (fact.element.empty())
        {
            error = where + "elementnamnet saknas.";
            return false;
        }
        read.facts.push_back(std::move(fact));
    }
    if (!header)
    {
        // Reached by an empty file or one with "#" lines only, so there is no line to name.
        error = source + ": rubrikraden saknas.";
        return false;
    }
    report = std::move(read);
    return true;
}

} // namespace xbrl::tools
