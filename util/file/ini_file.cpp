/*
 * Reads and writes ini settings by parsing the whole file into a list of lines, changing that list
 * and writing it back. No parsed content is kept between calls, so a read sees what is on disk at
 * that moment. Each line keeps its original text beside its parsed meaning, which lets comments,
 * blank lines and unknown text survive a rewrite in their old order. The free functions do the
 * work and report refusal through their result; CPIniFile supplies them with a stored file and
 * section, and can move keys over from the application's own settings file.
 */
#include "util/file/ini_file.h"

#include <cerrno>
#include <cstdlib>
#include <set>

#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"
#include "util/value/app_support.h"
#include "util/value/char_case.h"
#include "util/value/int_value.h"

namespace
{
// A marker no one can type into a settings file by hand: it tells an absent
// key from one that is present but empty.
const char kAbsentMarker[] = "\x01";

// The line feed is missing from the set because lines are already split at it; the carriage return
// is included.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

std::string Trim(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// One line of the file, with what it means.
struct CLine
{
    // The only field SaveLines writes. Code that changes a name or value must rebuild this text
    // too, or the change never reaches the file.
    std::string text; // as in the file, without the line end
    enum EKind { Other, Section, Key } kind = Other;
    std::string name;  // section or key name, trimmed
    std::string value; // key value, trimmed and unquoted
};

std::vector<CLine> ParseLines(const std::string& bytes)
{
    std::vector<CLine> lines;
    size_t start = 0;
    // A final line without a line feed still counts, and a line feed at the very end adds no empty
    // line: "a\nb" and "a\nb\n" both give two lines.
    while (start < bytes.size())
    {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        CLine line;
        line.text = bytes.substr(start, end - start);
        // Carriage returns are dropped here and SaveLines ends lines with a line feed alone, so a
        // file with CRLF line ends is converted on its first rewrite.
        if (!line.text.empty() && line.text.back() == '\r')
            line.text.pop_back();
        start = end + 1;
        const std::string trimmed = Trim(line.text);
        // Blank lines and comments keep the kind Other, so lookups pass over them while the text
        // stays in the list.
        if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#')
        {
        }
        else if (trimmed[0] == '[')
        {
            const size_t close = trimmed.find(']');
            line.kind = CLine::Section;
            // A header without ']' takes the rest of the line as its name; text after the first
            // ']' is ignored.
            line.name = Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos
                                                                             : close - 1));
        }
        else
        {
            const size_t equals = trimmed.find('=');
            line.kind = CLine::Key;
            // Without '=' the position is npos, so the whole line becomes the key name and the
            // value stays empty. Such a key counts as present.
            line.name = Trim(trimmed.substr(0, equals));
            if (equals != std::string::npos)
            {
                std::string value = Trim(trimmed.substr(equals + 1));
                // Only one matching pair goes, and after trimming, so blanks inside the quotes
                // survive: Name = " x " gives a value of three characters. The size test keeps a
                // lone quote from being taken as both ends of a pair.
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                    value.back() == value.front())
                    value = value.substr(1, value.size() - 2);
                line.value = value;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// On failure `lines` is left untouched and the writing callers look at errno next, so no call that
// could change errno may come between the failed read and their test.
bool LoadLines(const std::string& file, std::vector<CLine>& lines)
{
    std::string bytes;
    if (!ReadWholeFile(ResolveIniPath(file), bytes))
        return false;
    lines = ParseLines(bytes);
    return true;
}

} // namespace

bool RefusedAsSettingsLink(const std::string& path)
{
    // Without a settings folder the search for links starts from an empty root.
    std::string root;
    if (!GetAppFolderPath(root, EShellFolder::Settings))
        root.clear();
    const std::string link = FindLinkFrom(root, path);
    if (link.empty())
        return false;
    // Remembers the links already reported for the life of the process. The insertion succeeds
    // only the first time, so repeated writes are refused without another box or log line.
    static std::set<std::string> told;
    if (told.insert(link).second)
    {
        WriteAppLog(LinkRefusalText(link));
        ShowWarningBox(LinkRefusalText(link));
    }
    return true;
}

namespace
{

bool SaveLines(const std::string& file, const std::vector<CLine>& lines)
{
    std::string bytes;
    for (const CLine& line : lines)
        bytes += line.text + "\n";
    const std::string path = ResolveIniPath(file);
    // Tested before the folder tree is made, so that no folder is created through a link either.
    if (RefusedAsSettingsLink(path))
        return false;
    CreateFolderTree(GetFolderPart(path));
    // Mode 0600 lets only the owner read and write the file.
    return WriteFileAtomically(path, bytes, nullptr, 0600);
}

// Index of the first section header with the name; npos when none.
size_t FindSection(const std::vector<CLine>& lines, const std::string& section)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == CLine::Section && TextEqualsNoCase(lines[i].name, section))
            return i;
    return std::string::npos;
}

// End of the section that starts at `header`: the index of the next header.
size_t SectionEnd(const std::vector<CLine>& lines, size_t header)
{
    // The last section has no following header and ends at lines.size(). The result is thus one
    // past the section's last line and fits directly as the end of an erase range.
    size_t i = header + 1;
    while (i < lines.size() && lines[i].kind != CLine::Section)
        ++i;
    return i;
}

// `header` must be the index of an existing section header. Keys above the first header of the
// file belong to no section and are never found.
size_t FindKey(const std::vector<CLine>& lines, size_t header, const std::string& key)
{
    const size_t end = SectionEnd(lines, header);
    for (size_t i = header + 1; i < end; ++i)
        if (lines[i].kind == CLine::Key && TextEqualsNoCase(lines[i].name, key))
            return i;
    return std::string::npos;
}

bool Given(const char* text)
{
    return text && *text;
}

// A section or key name that reads back as written: none of `forbidden`
// (a line break would start a line of its own, a ']' end the section name
// early) and no blank at either end (names are read trimmed).
bool IsWritableName(const std::string& name, const char* forbidden)
{
    return !name.empty() && name.find_first_of(forbidden) == std::string::npos && !IsBlank(name.front()) &&
           !IsBlank(name.back());
}

// Values are written as they are; a value with blanks or quotes at its ends
// gets quotes so it reads back unchanged.
std::string StoredValue(const std::string& value)
{
    // front() and back() below need at least one character, and an empty value needs no quotes to
    // read back as empty.
    if (value.empty())
        return value;
    // The reader strips one outer pair, so a value that already has a pair gets another: 'a' is
    // stored as "'a'" and reads back as 'a'. A value with a quote at one end only is stored bare,
    // as the reader leaves it alone.
    const bool needsQuotes = IsBlank(value.front()) || IsBlank(value.back()) ||
                             ((value.front() == '"' || value.front() == '\'') &&
                              value.back() == value.front() && value.size() >= 2);
    return needsQuotes ? "\"" + value + "\"" : value;
}
} // namespace

std::string ResolveIniPath(const std::string& fileName)
{
    // Absolute paths pass through, and an empty name stays empty instead of turning into the
    // settings folder itself.
    if (fileName.empty() || fileName.front() == '/')
        return fileName;
    std::string folder;
    if (!GetAppFolderPath(folder, EShellFolder::Settings))
        return fileName;
    // Joined without a separator, so the folder text has to end in one. When the folder is not
    // known, the name is returned as given and is then relative to the current directory.
    return folder + fileName;
}

std::optional<std::string> ReadIniValue(const std::string& file, const std::string& section,
                                        const std::string& key)
{
    std::vector<CLine> lines;
    if (file.empty() || !LoadLines(file, lines))
        return std::nullopt;
    const size_t header = FindSection(lines, section);
    if (header == std::string::npos)
        return std::nullopt;
    const size_t line = FindKey(lines, header, key);
    if (line == std::string::npos)
        return std::nullopt;
    // Empty text is a real answer here: the key exists and has no value. Only nullopt means
    // absent.
    return lines[line].value;
}

std::vector<std::string> GetIniSectionNames(const std::string& file)
{
    std::vector<CLine> lines;
    std::vector<std::string> names;
    if (file.empty() || !LoadLines(file, lines))
        return names;
    // A name is listed only at the index where a lookup would find it. With [A], [b], [a] the
    // third header finds index 0, not 2, and is left out, so the list is "A", "b".
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == CLine::Section && FindSection(lines, lines[i].name) == i)
            names.push_back(lines[i].name);
    return names;
}

std::vector<std::string> GetIniKeyNames(const std::string& file, const std::string& section)
{
    std::vector<CLine> lines;
    std::vector<std::string> names;
    if (file.empty() || !LoadLines(file, lines))
        return names;
    const size_t header = FindSection(lines, section);
    if (header == std::string::npos)
        return names;
    // A repeated key is listed once, by the same test as for sections. Keys of a later section
    // with the same name do not appear, since reads do not reach them.
    for (size_t i = header + 1; i < SectionEnd(lines, header); ++i)
        if (lines[i].kind == CLine::Key && FindKey(lines, header, lines[i].name) == i)
            names.push_back(lines[i].name);
    return names;
}

std::string GetIniString(const char* section, const char* key, const char* defaultValue,
                         const char* file)
{
    if (!Given(file) || !defaultValue || !section || !key)
        return {};
    // The default replaces an absent value only; a key that is present but empty gives empty text.
    return ReadIniValue(file, section, key).value_or(defaultValue);
}

int GetIniInt(const char* section, const char* key, int defaultValue, const char* file)
{
    if (!Given(file) || !section || !key)
        return defaultValue;
    const std::optional<std::string> value = ReadIniValue(file, section, key);
    if (!value)
        return defaultValue;
    // Base 10 is fixed, so "010" is 10 and not octal. "12abc" gives 12 and "abc" gives 0, not the
    // default.
    return static_cast<int>(std::strtol(value->c_str(), nullptr, 10));
}

bool IniWriteString(const char* section, const char* key, const char* value, const char* file)
{
    if (!Given(file) || !Given(section) || !Given(key) || !value)
        return false;
    const std::string text = value;
    // All checks come before the file is read, so a refused call changes nothing. A key that began
    // with '[' would read back as a header, and one that began with ';' or '#' as a comment.
    if (text.find_first_of("\r\n") != std::string::npos || !IsWritableName(key, "=\r\n[") ||
        !IsWritableName(section, "\r\n]") || key[0] == ';' || key[0] == '#')
        return false;
    std::vector<CLine> lines;
    // ENOENT means the file is not there yet: the list stays empty and saving creates the file
    // with this one section.
    if (!LoadLines(file, lines) && errno != ENOENT)
        return false; // an unreadable file is never replaced by a fresh one
    CLine line;
    line.kind = CLine::Key;
    line.name = key;
    line.value = text;
    line.text = line.name + "=" + StoredValue(text);
    size_t header = FindSection(lines, section);
    if (header == std::string::npos)
    {
        // One blank line sets the new section apart, unless the file is empty or already ends in a
        // blank line.
        if (!lines.empty() && !Trim(lines.back().text).empty())
            lines.push_back(CLine{});
        CLine sectionLine;
        sectionLine.kind = CLine::Section;
        sectionLine.name = section;
        sectionLine.text = "[" + std::string(section) + "]";
        lines.push_back(sectionLine);
        lines.push_back(line);
        return SaveLines(file, lines);
    }
    const size_t existing = FindKey(lines, header, key);
    if (existing != std::string::npos)
    {
        // The whole line is replaced in its old place, so the key takes the caller's spelling and
        // the old spacing around '=' is lost.
        lines[existing] = line;
        return SaveLines(file, lines);
    }
    // After the section's last non-blank line.
    size_t insert = SectionEnd(lines, header);
    // With the header at 0, a key at 1, a blank at 2 and the next header at 3, the search starts
    // at 3 and stops at 2: the key goes in above the blank line. The bound header + 1 keeps it
    // below its own header.
    while (insert > header + 1 && Trim(lines[insert - 1].text).empty())
        --insert;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert), line);
    return SaveLines(file, lines);
}

bool IniWriteInt(const char* section, const char* key, int value, const char* file)
{
    return IniWriteString(section, key, std::to_string(value).c_str(), file);
}

bool IniWriteLogg(const char* section, bool on, const char* file)
{
    return IniWriteInt(section, "Logg", on ? 1 : 0, file);
}

bool IniDeleteSection(const char* file, const char* section)
{
    if (!Given(file) || !Given(section))
        return false;
    std::vector<CLine> lines;
    // A missing file already is in the wanted state and counts as success; any other read failure
    // does not.
    if (!LoadLines(file, lines))
        return errno == ENOENT; // nothing to delete
    const size_t header = FindSection(lines, section);
    if (header == std::string::npos)
        return true;
    // Comments and blank lines between this header and the next go with the section.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header),
                lines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(lines, header)));
    return SaveLines(file, lines);
}

bool IniDeleteKey(const char* section, const char* key, const char* file)
{
    if (!Given(file) || !Given(section) || !Given(key))
        return false;
    std::vector<CLine> lines;
    if (!LoadLines(file, lines))
        return errno == ENOENT;
    const size_t header = FindSection(lines, section);
    if (header == std::string::npos)
        return true;
    // Every line of the key goes: a second one left behind would be read
    // as the key's value next time.
    bool removed = false;
    // Searched afresh after each erase, because removing a line shifts the indexes and the
    // section's end.
    for (size_t line = FindKey(lines, header, key); line != std::string::npos; line = FindKey(lines, header, key))
    {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line));
        removed = true;
    }
    // The file is left alone when the key was not there.
    return !removed || SaveLines(file, lines);
}

void IniFlush(const char*)
{
}

int IniGetLogFelnet(const char* section, int defaultValue, const char* file)
{
    // Tested here because GetIniInt would answer a missing file name with the caller's default.
    if (!Given(file))
        return 0;
    return GetIniInt(section, "LogFelnet", defaultValue, file);
}

bool IniIsLogFelnet(const char* section, const char* file)
{
    return IniGetLogFelnet(section, 0, file) != 0;
}

// The setters turn null into empty text. An empty file name later reaches the free functions as
// null, which makes them refuse to write.
CPIniFile::CPIniFile(const char* fileName, const char* section)
{
    SetFileName(fileName);
    SetSection(section);
}

bool CPIniFile::WriteString(const char* key, const char* value)
{
    return IniWriteString(Section(), key, value, File());
}

bool CPIniFile::WriteInt(const char* key, int value)
{
    return IniWriteInt(Section(), key, value, File());
}

bool CPIniFile::WriteLogg(bool on)
{
    return IniWriteLogg(Section(), on, File());
}

std::string CPIniFile::GetString(const char* key, const char* defaultValue) const
{
    return GetIniString(Section(), key, defaultValue, File());
}

int CPIniFile::GetLogFelnet() const
{
    // An absent key means off: error logging of the web services is asked for.
    return IniGetLogFelnet(Section(), 0, File());
}

bool CPIniFile::IsLogFelnet() const
{
    return IniIsLogFelnet(Section(), File());
}

void CPIniFile::DeleteSection()
{
    // The outcome is dropped; a caller that must know it can use IniDeleteSection.
    IniDeleteSection(File(), Section());
}

std::string CPIniFile::GetStringMigrated(const char* key)
{
    // A key present here but empty is returned as it is and never overwritten from the old place.
    // Without a file name GetIniString gives empty text, not the marker, so nothing is moved then.
    const std::string here = GetIniString(Section(), key, kAbsentMarker, File());
    if (here != kAbsentMarker)
        return here;
    const CAppSupport* app = GetAppSupport();
    if (!app || app->m_settingsFilePath.empty() || app->m_settingsSectionName.empty())
        return {};
    const char* appFile = app->m_settingsFilePath.c_str();
    const char* appSection = app->m_settingsSectionName.c_str();
    const std::string there = GetIniString(appSection, key, kAbsentMarker, appFile);
    if (there == kAbsentMarker)
        return {};
    // Delete in the old place only once the value is safe in the new one.
    if (WriteString(key, there.c_str()))
        IniDeleteKey(appSection, key, appFile);
    return there;
}

int CPIniFile::GetIntMigrated(const char* key, int defaultValue)
{
    const std::string text = GetStringMigrated(key);
    CInt value;
    // Text that CInt does not accept gives the default, unlike GetIniInt, which reads leading
    // digits or answers 0. Any move to the new place has already happened by then.
    if (text.empty() || !value.ParseText(text) || value.IsEmpty() || !value.IsValid())
        return defaultValue;
    return value.GetValue();
}

bool CPIniFile::GetBoolMigrated(const char* key, bool defaultValue)
{
    // The default travels as 1 or 0, and any number other than 0 reads as true.
    return GetIntMigrated(key, defaultValue ? 1 : 0) != 0;
}
