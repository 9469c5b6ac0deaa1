/*
 * Reads template text files: either the text between a named #START line and its #END line, or a
 * tab-separated table of elements as parsed rows. Both paths go through ReadToolTextFile, which
 * hands on UTF-8, and then through a text-only function that takes the source name for its
 * messages. For a table, TemplateColumns finds the column indexes in the header line first and
 * TemplateRow::Parse uses them for the lines after it. Failures come back as false with a Swedish
 * message, and the caller's section text or rows are replaced only on success.
 */
#include "xbrl/template_files.h"

#include <algorithm>

#include "util/file/file_ops.h"
#include "util/value/char_case.h"
#include "util/value/codepage.h"
#include "xbrl/text_lines.h"
#include "util/file/path.h"

namespace xbrl {

namespace {

std::string TrimRight(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    return std::string(text.substr(0, end));
}

// The search resumes after the inserted text, so a replacement is not searched again and cannot
// keep the loop going, even if it contains what.
void ReplaceAllNoCase(std::string& text, std::string_view what, std::string_view with)
{
    for (std::size_t at = FindNoCase(text, what); at != std::string::npos; at = FindNoCase(text, what, at + with.size()))
        text.replace(at, what.size(), with);
}

std::string LineRef(const std::string& source, int line)
{
    return source + ", rad " + std::to_string(line);
}

} // namespace

std::string CTemplateRunContext::PathOf(const std::string& fileName) const
{
    if (folder.empty())
        return fileName;
    return folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
}

std::string GetDigitalTemplatePath(const std::string& programDataFolder, const std::string& fileName)
{
    std::string path = programDataFolder;
    AddTrailingSlash(path);
    path += "mall/" + fileName;
    // Case-sensitive, and just the first hit in the whole path, file name included:
    // "/data/Mallar/mall/a.txt" becomes "/data/Digital/mall/a.txt".
    const std::size_t at = path.find("Mallar");
    if (at != std::string::npos)
        path.replace(at, 6, "Digital");
    return path;
}

bool ReadToolTextFile(const std::string& path, std::string& text, std::string& error)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
    {
        error = "Kan inte läsa '" + path + "'.";
        return false;
    }
    // Plain ASCII passes as UTF-8 unchanged. An "ö" stored as the single byte F6 is not valid
    // UTF-8 and sends the whole file through Windows-1252.
    text = IsValidUtf8(bytes) ? std::move(bytes) : DecodeToUtf8(bytes, ECodePage::Windows1252);
    return true;
}

bool ReadTemplateSectionText(std::string_view fileText, const std::string& source, const std::string& name,
                             std::string& text, std::string& error)
{
    const std::string startLine = "#START \"" + name + "\"";
    const std::vector<std::string> lines = SplitLines(fileText);
    std::string section;
    // One-based number of the first start line; 0 means the section has not begun, and it also
    // picks the message at the end.
    int startedAt = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        if (TextEqualsNoCase(line, startLine))
        {
            if (!startedAt)
                startedAt = static_cast<int>(i + 1);
            // A repeat of the start line inside the section is dropped, whereas the start line of
            // another section is copied as text.
            continue;
        }
        if (!startedAt)
            continue;
        // An #END ahead of the wanted section was skipped above, so this one closes it. A section
        // without lines succeeds with an empty text.
        if (TextEqualsNoCase(line, "#END"))
        {
            text = std::move(section);
            return true;
        }
        section += line + "\r\n";
    }
    error = startedAt ? LineRef(source, startedAt) + ": avsnittet \"" + name + "\" saknar sin #END-rad."
                      : source + ": avsnittet \"" + name + "\" finns inte.";
    return false;
}

bool ReadTemplateSection(const std::string& path, const std::string& name, std::string& text, std::string& error)
{
    std::string fileText;
    return ReadToolTextFile(path, fileText, error) && ReadTemplateSectionText(fileText, path, name, text, error);
}

bool ReadBaseTemplateSection(const CTemplateRunContext& run, const std::string& name, std::string& text,
                             std::string& error)
{
    return ReadTemplateSection(run.PathOf("TemplateK2Digital.txt"), name, text, error);
}

// The 2021 K2 flag wins over the K3 one; with neither set the answer is TemplateK3Digital.txt.
std::string VersionSectionFile(const CTemplateRunContext& run)
{
    if (run.k2Template2021)
        return "TemplateK2Digital_21.txt";
    return run.k3Template2021 ? "TemplateK3Digital_21.txt" : "TemplateK3Digital.txt";
}

bool ReadVersionTemplateSection(const CTemplateRunContext& run, const std::string& name, std::string& text,
                                std::string& error)
{
    return ReadTemplateSection(run.PathOf(VersionSectionFile(run)), name, text, error);
}

// Needs UTF-8 text. The order matters: once soft hyphens are gone and no-break spaces are plain, a
// "Rex - svensk" written with them matches the last replacement too.
void CleanTemplateText(std::string& text)
{
    ReplaceAllNoCase(text, "\xC2\xAD", "");   // soft hyphen
    ReplaceAllNoCase(text, "\xC2\xA0", " ");  // no-break space
    ReplaceAllNoCase(text, "Rex - svensk", "Rex-Svensk");
}

void AppendLine(std::string& text, std::string_view line)
{
    // The break goes between lines, so none is added at the end; an empty line added to an empty
    // text leaves no trace.
    if (text.empty())
        text = line;
    else
    {
        text += "\r\n";
        text += line;
    }
}

// Trailing blanks in the header field are ignored; a negative start counts as 0, and one past the
// end gives -1.
int TemplateColumns::FindColumn(std::string_view header, std::string_view name, int start)
{
    const std::vector<std::string> fields = SplitFields(header, '\t');
    for (int i = std::max(start, 0); i < static_cast<int>(fields.size()); ++i)
        if (TextEqualsNoCase(TrimRight(fields[i]), name))
            return i;
    return -1;
}

TemplateColumns TemplateColumns::FromHeader(std::string_view header)
{
    TemplateColumns columns;
    columns.id = FindColumn(header, "ID");
    columns.type = FindColumn(header, "Datatyp");
    columns.standardHeading = FindColumn(header, "Standardrubrik");
    columns.abstract = FindColumn(header, "Abstrakt");
    columns.element = FindColumn(header, "Elementnamn");
    columns.firstLevel = FindColumn(header, "Radrubrik");
    columns.lastLevel = columns.element >= 0 ? columns.element - 1 : -1;
    // Several columns may be named "Nummer"; starting at + 1 moves past the one just found.
    for (int at = FindColumn(header, "Nummer"); at >= 0; at = FindColumn(header, "Nummer", at + 1))
        columns.numbers.push_back(at);
    return columns;
}

// Names the first required column that was not found; "Nummer" is optional and not tested.
std::string TemplateColumns::MissingColumn() const
{
    const std::pair<int, const char*> needed[] = {{id, "ID"},           {type, "Datatyp"},
                                                  {standardHeading, "Standardrubrik"}, {abstract, "Abstrakt"},
                                                  {element, "Elementnamn"},           {firstLevel, "Radrubrik"}};
    for (const auto& [index, name] : needed)
        if (index < 0)
            return name;
    return {};
}

bool TemplateRow::Parse(const TemplateColumns& columns, std::string_view line, std::string& error)
{
    Reset();
    const std::string missing = columns.MissingColumn();
    if (!missing.empty())
    {
        error = "kolumnen \"" + missing + "\" saknas i rubrikraden.";
        return false;
    }
    const std::vector<std::string> fields = SplitFields(line, '\t');
    const int count = static_cast<int>(fields.size());
    // Level texts and account masks at the end of a line may have been
    // trimmed off with its trailing blanks; they read as empty.
    const int needed = std::max({columns.id, columns.type, columns.standardHeading, columns.abstract, columns.element});
    if (needed >= count)
    {
        error = "raden har " + std::to_string(count) + " fält, " + std::to_string(needed + 1) + " behövs.";
        return false;
    }
    id = fields[columns.id];
    for (int level = 0; level < 6; ++level)
    {
        // Levels 4 and 5 only while their column lies before the element's.
        const int column = columns.firstLevel + level;
        // With firstLevel 3 and element 8, lastLevel is 7: level 4 reads column 7, while level 5
        // would hit the element's own column 8 and is not read.
        if ((level < 4 || column <= columns.lastLevel) && column < count)
            levels[level] = fields[column];
    }
    standardHeading = TrimRight(fields[columns.standardHeading]);
    element = fields[columns.element];
    abstract = TextEqualsNoCase(fields[columns.abstract], "true");
    itemType = fields[columns.type];
    for (int number : columns.numbers) // account masks may be left off at the end
        numbers.push_back(number < count ? fields[number] : std::string());
    // The deepest level with a text wins: texts at levels 1 and 3 give 3. The loop variable hides
    // the member, hence this->.
    for (int level = 0; level < 6; ++level)
        if (!levels[level].empty())
            this->level = level;
    return true;
}

// Texts at several levels run together without a separator.
std::string TemplateRow::GetLabel() const
{
    std::string label;
    for (const std::string& text : levels)
        label += text;
    return label;
}

// One tab per level. The test also keeps a negative level from turning into a huge string length.
std::string TemplateRow::GetIndent() const
{
    return level > 0 ? std::string(level, '\t') : std::string();
}

bool ReadElementTableText(std::string_view text, const std::string& source, TemplateColumns& columns,
                          std::vector<CNumberedRow>& rows, std::string& error)
{
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty())
    {
        error = source + ": rubrikraden saknas.";
        return false;
    }
    columns = TemplateColumns::FromHeader(lines[0]);
    // Parse tests this too, but checking here reports row 1 and also fails a table that has no
    // data rows.
    const std::string missing = columns.MissingColumn();
    if (!missing.empty())
    {
        error = LineRef(source, 1) + ": kolumnen \"" + missing + "\" saknas.";
        return false;
    }
    std::vector<CNumberedRow> read;
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        // Trailing tabs go too, so a line of nothing but tabs counts as blank and is skipped.
        const std::string line = TrimRight(lines[i]);
        if (line.empty())
            continue;
        CNumberedRow numbered{static_cast<int>(i + 1), {}};
        std::string why;
        if (!numbered.row.Parse(columns, line, why))
        {
            error = LineRef(source, numbered.line) + ": " + why;
            return false;
        }
        read.push_back(std::move(numbered));
    }
    // By now columns has long been overwritten: a row that fails leaves the caller with the new
    // columns and the old rows.
    rows = std::move(read);
    return true;
}

bool ReadElementTable(const std::string& path, TemplateColumns& columns, std::vector<CNumberedRow>& rows,
                      std::string& error)
{
    std::string text;
    return ReadToolTextFile(path, text, error) && ReadElementTableText(text, path, columns, rows, error);
}

} // namespace xbrl
