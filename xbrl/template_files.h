#pragma once

#include <string>
#include <string_view>
#include <vector>

// The source files of the digital template tools: section files, which hold
// finished report-definition text between "#START "<name>"" and "#END"
// lines, and element tables, tab-separated lists of taxonomy elements with
// a header line. Every reader fails with a message that names the file
// (and the line) rather than returning a partial text.
namespace xbrl {

// The tools' run: the template folder and the mode of the version files.
// One context per run, so nothing of one run leaks into the next.
struct CTemplateRunContext
{
    std::string folder;
    bool k2Template2021 = false;
    bool k3Template2021 = false;
    bool Template2021() const { return k2Template2021 || k3Template2021; }
    // The folder joined with a file name.
    std::string PathOf(const std::string& fileName) const;
};

// The program data folder's "mall" folder joined with the file name, in
// which the first "Mallar" (exact case) then reads "Digital".
std::string GetDigitalTemplatePath(const std::string& programDataFolder, const std::string& fileName);

// The file's text as UTF-8: a file that is not valid UTF-8 is read as
// Windows-1252. False with "Kan inte läsa '<path>'." when it cannot be read.
bool ReadToolTextFile(const std::string& path, std::string& text, std::string& error);

// The lines after the start line of the section up to its "#END" line
// (both compared whole, letter case ignored), each followed by CR LF. A
// repeated start line is skipped. A missing file, a missing section and a
// section without its end line fail, naming the file (and line).
bool ReadTemplateSection(const std::string& path, const std::string& name, std::string& text, std::string& error);
// The same over text already read (`source` names it in messages).
bool ReadTemplateSectionText(std::string_view fileText, const std::string& source, const std::string& name,
                             std::string& text, std::string& error);
// The base section file "TemplateK2Digital.txt".
bool ReadBaseTemplateSection(const CTemplateRunContext& run, const std::string& name, std::string& text,
                             std::string& error);
// "TemplateK2Digital_21.txt" in K2 2021 mode, else "TemplateK3Digital_21.txt"
// in K3 2021 mode, else "TemplateK3Digital.txt".
bool ReadVersionTemplateSection(const CTemplateRunContext& run, const std::string& name, std::string& text,
                                std::string& error);
std::string VersionSectionFile(const CTemplateRunContext& run);

// Removes soft hyphens, makes no-break spaces plain ones and writes
// "Rex - svensk" (any case) as "Rex-Svensk". Question marks stay.
void CleanTemplateText(std::string& text);

// An empty text becomes the line; else text + CR LF + line.
void AppendLine(std::string& text, std::string_view line);

// The column indices of an element table, found by header name (first
// match, letter case ignored); -1 for a name the header lacks.
struct TemplateColumns
{
    int id = -1;
    int type = -1;
    int standardHeading = -1;
    int abstract = -1;
    int element = -1;
    int firstLevel = -1;
    int lastLevel = -1; // element - 1
    std::vector<int> numbers; // every "Nummer" column, in header order

    static TemplateColumns FromHeader(std::string_view header);
    // The first field named `name` at or after `start`; -1 when none.
    static int FindColumn(std::string_view header, std::string_view name, int start = 0);
    // The name of the first needed column that is missing; empty when all are there.
    std::string MissingColumn() const;
};

struct TemplateRow
{
    std::string id;
    std::string levels[6];
    std::string element;
    std::string standardHeading;
    int level = -1;
    bool abstract = false;
    std::string itemType;
    std::vector<std::string> numbers; // the "Nummer" fields

    // Fills the row from one line; false with `error` for a line that lacks
    // a needed field (the row is then reset).
    bool Parse(const TemplateColumns& columns, std::string_view line, std::string& error);
    void Reset() { *this = TemplateRow{}; }
    // The six heading texts joined in level order.
    std::string GetLabel() const;
    // As many TAB characters as the level.
    std::string GetIndent() const;
};

// A row of an element table with its line number in the file.
struct CNumberedRow
{
    int line = 0;
    TemplateRow row;
};

// Every non-empty line after the header (trailing white space removed),
// parsed; false naming file and line at the first line that fails.
bool ReadElementTable(const std::string& path, TemplateColumns& columns, std::vector<CNumberedRow>& rows,
                      std::string& error);
bool ReadElementTableText(std::string_view text, const std::string& source, TemplateColumns& columns,
                          std::vector<CNumberedRow>& rows, std::string& error);

} // namespace xbrl
