#include "closing/company_file.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "closing/closing_texts.h"
#include "util/file/file_ops.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/file/sie_file.h"
#include "util/value/codepage.h"
#include "util/value/format.h"

namespace
{
std::string CompanyFilePath(const std::string& folder, const std::string& fileName)
{
    return CombinePath(folder, fileName);
}

// The field as the item line holds it.
std::string LineField(const std::string& text)
{
    std::string field;
    bool quote = false;
    for (char c : text)
    {
        if (c == '\r' || c == '\n')
            c = ' '; // a line holds no line break
        // Blanks, quotes and other control characters are quoted: the
        // reader splits at blanks and trims control characters at a line's end.
        if (c == ' ' || c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            quote = true;
        field += c;
    }
    if (!quote)
        return field;
    std::string quoted = "\"";
    for (char c : field)
    {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Field 1 of the first item line with the keyword.
std::string ReadItem(const std::string& folder, const std::string& fileName, const char* keyword, bool* damaged)
{
    if (damaged)
        *damaged = false;
    const std::string path = CompanyFilePath(folder, fileName);
    if (!FileExists(path))
        return std::string();
    CSieFile file(true);
    bool readable = file.OpenRead(path);
    std::string line;
    while (readable && file.ReadLine(line))
    {
        if (CSieFile::GetItemIndex(line, keyword) == 0)
            return CSieFile::GetField(line, 1);
    }
    if (!readable || !file.IsOk())
    {
        ShowWarningBox(FormatResArgs(kStrDamagedCompanyFile, path));
        if (damaged)
            *damaged = true;
    }
    return std::string();
}
}

bool WriteCompanyFile(const std::string& companyFolder, const std::string& companyName, int companyType,
                      const std::string& fileName)
{
    const std::string text = "#BOLAG " + LineField(companyName) + "\r\n#COMPANYTYPE " +
                             std::to_string(companyType) + "\r\n";
    return WriteFileAtomically(CompanyFilePath(companyFolder, fileName),
                               EncodeFromUtf8(text, ECodePage::Windows1252));
}

std::string ReadCompanyName(const std::string& companyFolder, const std::string& fileName, bool* damaged)
{
    return ReadItem(companyFolder, fileName, "BOLAG", damaged);
}

std::string ReadCompanyType(const std::string& companyFolder, const std::string& fileName, bool* damaged)
{
    return ReadItem(companyFolder, fileName, "COMPANYTYPE", damaged);
}

bool ReplaceCompanyType(const std::string& companyFolder, int oldType, int newType, const std::string& fileName)
{
    const std::string path = CompanyFilePath(companyFolder, fileName);
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    // Only the field of the form lines (the keyword as the reader takes it,
    // in any case) is edited; the keyword and code are plain ASCII, so the
    // bytes are edited as they are and a name holding the same text stays.
    const std::string from = std::to_string(oldType);
    const std::string to = std::to_string(newType);
    std::string result;
    bool replaced = false;
    for (size_t start = 0; start < bytes.size();)
    {
        const size_t newline = bytes.find('\n', start);
        const size_t end = newline == std::string::npos ? bytes.size() : newline + 1;
        std::string line = bytes.substr(start, end - start);
        start = end;
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (CSieFile::GetItemIndex(text, "COMPANYTYPE") == 0 && CSieFile::GetField(text, 1) == from)
        {
            // The field follows the keyword and its blanks.
            size_t at = line.find_first_of(" \t");
            at = at == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", at);
            if (at != std::string::npos && line.compare(at, from.size(), from) == 0)
            {
                line.replace(at, from.size(), to);
                replaced = true;
            }
        }
        result += line;
    }
    return replaced && WriteFileAtomically(path, result);
}

int ReadCompanyFormCached(const std::string& folder)
{
    if (folder.empty())
        return 0;
    // A client's closings lie in the company's "Tamrell" folder, so a
    // closing opened there names that folder; the company file lies one
    // level up.
    std::string companyFolder = folder;
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::path(folder) / kCompanyFileName, missing))
    {
        const std::filesystem::path inner = std::filesystem::path(folder).lexically_normal();
        const std::filesystem::path named = inner.filename().empty() ? inner.parent_path() : inner;
        if (named.filename() == "Tamrell")
            companyFolder = named.parent_path().string() + "/";
    }
    struct CCached
    {
        std::string folder;
        std::filesystem::file_time_type written;
        int form = 0;
    };
    static CCached cached;
    std::error_code error;
    const auto written =
        std::filesystem::last_write_time(std::filesystem::path(companyFolder) / kCompanyFileName, error);
    if (error)
        return 0;
    if (cached.folder != companyFolder || cached.written != written)
    {
        const int form = std::atoi(ReadCompanyType(companyFolder).c_str());
        cached = CCached{companyFolder, written, form >= 1 && form <= 4 ? form : 0};
    }
    return cached.form;
}
