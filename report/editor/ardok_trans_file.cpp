/*
 * Reads the Swedish-to-English text file into a map and reports damaged lines. The whole file is
 * held in memory, and ReadString cuts one line at a time from m_pos and converts it to UTF-8.
 * ReadNonBlankLine skips the empty ones, and ReadTranslationPairs hands the rest to AddPair.
 * LoadTranslationFile wraps these steps and shows the warnings.
 */
#include "report/editor/ardok_trans_file.h"

#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/codepage.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"
#include "util/value/utf8.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace
{
// Plain comparisons keep the bytes of multi-byte UTF-8 characters out; std::isspace is undefined
// for negative char values.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string TrimRightWhite(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && IsSpace(text[end - 1]))
        --end;
    return text.substr(0, end);
}

// False when a Swedish text has no English one after it (no TAB, or
// nothing after the TAB).
bool AddPair(const std::string& line, CTranslationMap& map, bool lowerKeys)
{
    // "Kassa TAB Cash TAB note" gives the key "Kassa" and the value "Cash". Without a TAB, substr
    // takes the whole line as key and the value stays empty.
    const std::size_t tab = line.find('\t');
    std::string key = line.substr(0, tab);
    std::string value;
    if (tab != std::string::npos)
    {
        const std::size_t second = line.find('\t', tab + 1);
        value = line.substr(tab + 1, second == std::string::npos ? std::string::npos : second - tab - 1);
    }
    if (lowerKeys)
        key = LowerText(key);
    key = TrimWhite(key);
    value = TrimWhite(value);
    if (!key.empty() || !value.empty())
        map[key] = value;
    return key.empty() || !value.empty();
}
} // namespace

bool CArdokTransFile::OpenForReading(const std::string& path)
{
    // The old content goes first, so a failed open leaves the reader closed instead of serving the
    // previous file.
    m_open = false;
    m_bytes.clear();
    m_pos = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    // An empty file sets the fail state on `content`, not on `in`, so it still opens and yields no
    // lines.
    content << in.rdbuf();
    if (in.bad())
        return false;
    OpenFromBytes(content.str());
    return true;
}

void CArdokTransFile::OpenFromBytes(std::string bytes)
{
    m_bytes = std::move(bytes);
    m_pos = 0;
    m_lineNumber = 0;
    m_open = true;
}

// For "a CR LF b" the first call returns "a" and moves m_pos to 3; the second returns "b" and
// moves it to 4, the end. A final LF adds no extra empty line.
bool CArdokTransFile::ReadString(std::string& line)
{
    line.clear();
    if (!m_open || m_pos >= m_bytes.size())
        return false;
    const std::size_t lf = m_bytes.find('\n', m_pos);
    const std::size_t end = lf == std::string::npos ? m_bytes.size() : lf;
    std::string_view bytes(m_bytes.data() + m_pos, end - m_pos);
    if (!bytes.empty() && bytes.back() == '\r')
        bytes.remove_suffix(1);
    line = DecodeToUtf8(bytes, ECodePage::Windows1252);
    m_pos = lf == std::string::npos ? m_bytes.size() : lf + 1;
    ++m_lineNumber;
    return true;
}

// Skipped blank lines still count in LineNumber, so a reported number matches the line in the
// file.
bool CArdokTransFile::ReadNonBlankLine(std::string& line)
{
    while (ReadString(line))
    {
        line = TrimRightWhite(line);
        if (!line.empty())
            return true;
    }
    return false;
}

CTranslationReadResult ReadTranslationPairs(CArdokTransFile& file, CTranslationMap& map, bool lowerKeys)
{
    CTranslationReadResult result;
    std::string line;
    while (file.ReadNonBlankLine(line))
    {
        if (AddPair(line, map, lowerKeys))
            continue;
        // Counts every damaged line but keeps the number and text of the first alone.
        if (result.damagedLines++ == 0)
        {
            result.firstDamagedLine = file.LineNumber();
            result.firstDamagedText = line;
        }
    }
    return result;
}

bool LoadTranslationFile(const std::string& path, CTranslationMap& map, bool lowerKeys)
{
    CArdokTransFile file;
    if (!file.OpenForReading(path))
    {
        ShowWarningBox(FormatResArgs(26000, path));
        return false;
    }
    const CTranslationReadResult read = ReadTranslationPairs(file, map, lowerKeys);
    if (read.damagedLines > 0)
    {
        std::string shown = read.firstDamagedText;
        // Counts characters, not bytes, so the cut cannot split a UTF-8 sequence: 81 characters
        // become 80 and "...".
        if (utf8::CharCount(shown) > 80)
            shown = std::string(utf8::LeftChars(shown, 80)) + "...";
        ShowWarningBox(FormatResArgs(30471, path, read.damagedLines, read.firstDamagedLine, shown));
    }
    // Damaged lines do not make the load fail; false is kept for a file that cannot be opened.
    return true;
}

void ReadTranslationFile(const std::string& path, CTranslationMap& map)
{
    LoadTranslationFile(path, map, true);
}
