/*
 * Parses the standard texts into a map, checks a candidate file line by line, and answers lookups
 * from one table shared by the program. That table is filled at a lookup, not at start-up, and a
 * mutex guards both it and its path. Setting a path empties the table, which is what makes the
 * next lookup read the new file. The format check runs the ordinary parser on a table of its own
 * first and then adds stricter rules.
 */
#include "report/editor/mall_texts.h"

#include "closing/settings/app_settings.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"
#include "util/value/utf8.h"

#include <algorithm>
#include <mutex>

// String-table ids (resources/strings/app_guide.tsv).
namespace
{
constexpr int kCannotRead = 26305;
constexpr int kFileDamagedAtLine = 26306;
constexpr int kNoLines = 26359;
constexpr int kNotFourFields = 26360;
constexpr int kNoKey = 26361;
} // namespace


namespace {

std::string Field(const std::string& line, int index)
{
    return GetDelimitedFieldByString(line, index, "\t");
}

} // namespace

bool CMallTexts::LoadText(const std::string& bytes, const std::string& fileName, std::string* error)
{
    // Lines collect in a local map that replaces m_texts only at the end, so a damaged line
    // halfway leaves the old table whole.
    std::map<std::string, std::string> texts;
    size_t start = 0;
    int lineNumber = 0;
    // With "a\n" the last round sees an empty line at the very end, which is skipped; `start` then
    // passes the size and ends the loop.
    while (start <= bytes.size())
    {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        // Checked before blank lines are skipped, and every line is counted, so the number in the
        // message matches the line in a text editor.
        if (line.find('\0') != std::string::npos || !utf8::IsValid(line))
        {
            if (error)
                *error = FormatArgs(LoadResString(kFileDamagedAtLine).c_str(), fileName, lineNumber,
                                    "ogiltiga tecken");
            return false;
        }
        // Takes the CR of a CR LF line end too. Trailing TABs stay, as they mark empty fields.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        if (line.empty())
            continue;
        // A field cannot hold a TAB itself, so joining with one keeps the key pair unambiguous and
        // lets Lookup split the value with Field.
        texts[Field(line, 0) + '\t' + Field(line, 1)] = Field(line, 2) + '\t' + Field(line, 3);
    }
    m_texts = std::move(texts);
    return true;
}

bool CheckMallTextsFormat(const std::string& bytes, const std::string& fileName, std::string& reason)
{
    CMallTexts texts;
    if (!texts.LoadText(bytes, fileName, &reason))
        return false;
    // A file of nothing but blank lines loads without error, so it has to be refused here.
    if (texts.IsEmpty())
    {
        reason = LoadResString(kNoLines);
        return false;
    }
    size_t start = 0;
    for (int lineNumber = 1; start < bytes.size(); ++lineNumber)
    {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        if (line.empty())
            continue;
        // Three TABs make four fields. "A\tB\tText" has two and is refused here, although LoadText
        // takes it with an empty meaning.
        if (std::count(line.begin(), line.end(), '\t') < 3)
        {
            reason = FormatArgs(LoadResString(kNotFourFields).c_str(), lineNumber);
            return false;
        }
        const std::string element = Field(line, 0);
        // Only the element key is tested for blanks and angle brackets; the row key just has to be
        // filled.
        if (element.empty() || Field(line, 1).empty() || element.find_first_of(" <>") != std::string::npos)
        {
            reason = FormatArgs(LoadResString(kNoKey).c_str(), lineNumber);
            return false;
        }
    }
    return true;
}

bool CMallTexts::Load(const std::string& path, std::string* error)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
    {
        if (error)
            *error = FormatArgs(LoadResString(kCannotRead).c_str(), path);
        return false;
    }
    return LoadText(bytes, path, error);
}

bool CMallTexts::Lookup(const std::string& elementKey, const std::string& rowKey, std::string& standardText,
                        std::string& meaning) const
{
    // The key is joined as in LoadText and compared exactly, so letter case and blanks count.
    const auto it = m_texts.find(elementKey + '\t' + rowKey);
    if (it == m_texts.end())
        return false;
    standardText = Field(it->second, 0);
    meaning = Field(it->second, 1);
    return true;
}

namespace {

std::mutex g_mallMutex;
CMallTexts g_mallTexts;
std::string g_mallPath;

} // namespace

void SetMallTextsPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_mallMutex);
    g_mallPath = path;
    g_mallTexts = CMallTexts();
}

bool LookupMallText(const std::string& elementKey, const std::string& rowKey, std::string& standardText,
                    std::string& meaning)
{
    std::string error;
    {
        std::lock_guard<std::mutex> lock(g_mallMutex);
        // An empty table stands for "not loaded", so after a failed read each later lookup tries
        // the file again and reports again.
        if (g_mallTexts.IsEmpty())
        {
            const std::string path =
                g_mallPath.empty() ? CAppSettings::Get().GetTemplateFilePath(kMallTextsFileName) : g_mallPath;
            g_mallTexts.Load(path, &error);
        }
        if (error.empty() && !g_mallTexts.IsEmpty())
            return g_mallTexts.Lookup(elementKey, rowKey, standardText, meaning);
    }
    // Shown after the lock is released: a lookup made while the box is open would otherwise wait
    // on the mutex. An empty table without an error gives false silently.
    if (!error.empty())
        PMessageBoxWarning(error, std::string("OK"));
    return false;
}
