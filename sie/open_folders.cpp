#include "sie/open_folders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "closing/closing_folder.h"
#include "closing/company_file.h"
#include "sie/sie_texts.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"

namespace
{
std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::vector<std::string> SubFolders(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] != '.' && it->is_directory(error))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool HoldsFileNoCase(const std::string& folder, const char* name)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string entry = it->path().filename().string();
        if (entry.size() == std::char_traits<char>::length(name) &&
            std::equal(entry.begin(), entry.end(), name, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return true;
    }
    return false;
}
} // namespace

std::vector<std::string> ListClosingFolders(const std::string& companyFolder)
{
    std::vector<std::string> closings;
    for (const std::string& name : SubFolders(companyFolder))
        if (IsClosingFolder(WithSlash(companyFolder) + name + '/'))
            closings.insert(closings.begin(), name);
    return closings;
}

CCompanyFolders ScanCompanyFolders(const std::string& dataFolder)
{
    CCompanyFolders companies;
    for (const std::string& name : SubFolders(dataFolder))
    {
        const std::string folder = WithSlash(dataFolder) + name + '/';
        if (!IsCompanyFolder(folder) && ListClosingFolders(folder).empty())
            continue;
        std::string companyName = ReadCompanyName(folder);
        companies.folderNames.push_back(name);
        companies.companyNames.push_back(companyName.empty() ? name : companyName);
    }
    return companies;
}

std::string CompanyBoxText(const std::string& companyName, const std::string& folderName)
{
    return companyName + " (" + folderName + ")";
}

std::string JoinClosingFolder(const std::string& companyFolder, const std::string& closingName)
{
    std::string path = companyFolder;
    if (!closingName.empty() && closingName[0] == '/')
    {
        while (!path.empty() && path.back() == '/')
            path.pop_back();
    }
    else
        path = WithSlash(path);
    return WithSlash(path + closingName);
}

std::string CheckSignature(std::string& signature)
{
    const size_t first = signature.find_first_not_of(" \t");
    const size_t last = signature.find_last_not_of(" \t");
    signature = first == std::string::npos ? std::string() : signature.substr(first, last - first + 1);
    if (utf8::CharCount(signature) > 10)
        return LoadResString(kStrSieSignatureTooLong);
    if (signature.empty())
        return LoadResString(kStrSieSignatureEmpty);
    return {};
}

std::string StepUpToDataFolder(std::string folder)
{
    folder = WithSlash(folder);
    for (;;)
    {
        const bool inside = HoldsFileNoCase(folder, kCompanyFileName) || HoldsFileNoCase(folder, "KONTO.DBF") ||
                            HoldsFileNoCase(folder, "BLKDATA.BIN") || IsClosingFolder(folder);
        if (!inside || folder == "/")
            return folder;
        std::filesystem::path parent = std::filesystem::path(folder.substr(0, folder.size() - 1)).parent_path();
        folder = WithSlash(parent.string());
    }
}
