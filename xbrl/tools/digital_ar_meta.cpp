/*
 * Loads a tab-separated table with a header line and answers lookups by row key and column name.
 * LoadText keeps each row as one whole line under its key and merges rows that repeat a key field
 * by field. GetValue finds the column's position in the header and splits the stored line at each
 * call.
 */
#include "xbrl/tools/digital_ar_meta.h"

#include "util/value/char_case.h"
#include "xbrl/template_files.h"
#include "xbrl/text_lines.h"

namespace xbrl::tools {

namespace {

std::string TrimLeft(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimRight(const std::string& text)
{
    const std::size_t last = text.find_last_not_of(" \t");
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

} // namespace

std::string DigitalArMetaFile::FileName(bool k2, bool k2Template2021)
{
    // The 2021 flag decides first, so it gives the K2 2021 name even when k2 is false.
    if (k2Template2021)
        return "Digital_AR_K2_21_Meta.txt";
    return k2 ? "Digital_AR_K2_Meta.txt" : "Digital_AR_K3_Meta.txt";
}

bool DigitalArMetaFile::Load(const std::string& path, std::string& error)
{
    std::string text;
    return ReadToolTextFile(path, text, error) && LoadText(text, path, error);
}

bool DigitalArMetaFile::LoadText(const std::string& text, const std::string& source, std::string& error)
{
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty())
    {
        error = source + ": rubrikraden saknas.";
        return false;
    }
    std::vector<std::string> header = SplitFields(lines[0], '\t');
    std::map<std::string, std::string> rows;
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        // Leading tabs go as well, so the first field with text becomes the key and fields count
        // from there. Trailing tabs stay, because empty last fields count when rows are merged.
        const std::string line = TrimLeft(lines[i]);
        if (line.empty())
            continue;
        const std::string key = TrimRight(SplitFields(line, '\t')[0]);
        auto [it, added] = rows.emplace(key, line);
        if (added)
            continue;
        // The newer line goes first, so its spelling wins where two values differ in letter case
        // alone. An empty result signals unequal field counts.
        const std::string merged = MergeTabLines(line, it->second);
        if (merged.empty())
        {
            error = source + ", rad " + std::to_string(i + 1) + ": raden för '" + key +
                    "' har inte lika många fält som den förra.";
            return false;
        }
        it->second = merged;
    }
    // Replaced together after the last row, so a failed load keeps the former table.
    m_header = std::move(header);
    m_rows = std::move(rows);
    return true;
}

// The key must match in letter case, the column need not. An unknown key, an unknown column and a
// row too short for the column all give an empty text.
std::string DigitalArMetaFile::GetValue(const std::string& key, const std::string& column) const
{
    auto it = m_rows.find(key);
    if (it == m_rows.end())
        return {};
    for (std::size_t i = 0; i < m_header.size(); ++i)
        if (TextEqualsNoCase(m_header[i], column))
        {
            const std::vector<std::string> fields = SplitFields(it->second, '\t');
            return i < fields.size() ? fields[i] : std::string();
        }
    return {};
}

// A filled value wins over an empty one; two different filled values cancel out to an empty text.
std::string MergeTwoValues(const std::string& a, const std::string& b)
{
    if (TextEqualsNoCase(a, b))
        return a;
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {};
}

// Fields are paired by position: "K", "", "x" with "K", "y", "" gives "K", "y", "x".
std::string MergeTabLines(const std::string& a, const std::string& b)
{
    if (a.empty())
        return {};
    const std::vector<std::string> fa = SplitFields(a, '\t');
    const std::vector<std::string> fb = SplitFields(b, '\t');
    if (fa.size() != fb.size())
        return {};
    std::string merged;
    for (std::size_t i = 0; i < fa.size(); ++i)
    {
        if (i)
            merged += '\t';
        merged += MergeTwoValues(fa[i], fb[i]);
    }
    return merged;
}

} // namespace xbrl::tools
