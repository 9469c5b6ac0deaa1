/*
 * Reads company and closing folders from disk for the dialogs and checks what the user enters
 * there. SubFolders supplies sorted folder names to both ListClosingFolders and ScanCompanyFolder,
 * which keep those that pass the closing or company test. The remaining functions build the texts
 * and paths shown or handed back, trim the signature and climb from a picked folder to the data
 * folder. Nothing is cached, so each call sees the disk as it is then.
 */
#include "sie/open_folders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "closing/closing_folder.h"
#include "closing/company_file.h"
#include "sie/sie_texts.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"
#include "util/value/str_util.h"
#include "util/value/utf8.h"

namespace
{
std::string WithSlash(std::string folder)
{
    // An empty folder also gets the slash and so becomes "/", the root.
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// The sub-folders in name order; hidden ones (a leading '.') only when asked.
std::vector<std::string> SubFolders(const std::string& folder, bool skipHidden)
{
    std::vector<std::string> names;
    std::error_code error;
    // The error code versions do not throw: a folder that cannot be read gives an empty list, and
    // an error on the way ends the list with the names found so far.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        // Kept apart from the loop's error, so an entry whose kind cannot be read is skipped
        // without ending the listing.
        std::error_code kindError;
        if (!name.empty() && !(skipHidden && name[0] == '.') && it->is_directory(kindError))
            names.push_back(name);
    }
    // The directory iterator promises no order, and both callers rely on name order.
    std::sort(names.begin(), names.end());
    return names;
}

bool HoldsFileNoCase(const std::string& folder, const char* name)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string entry = it->path().filename().string();
        // The lengths must agree before std::equal runs, since it reads as many characters of name
        // as entry has.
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
    // Each hit goes in at the front, which turns the ascending names around: 2022, 2023 become
    // 2023, 2022.
    for (const std::string& name : SubFolders(companyFolder, true))
        if (IsListedClosingFolder(WithSlash(companyFolder), name))
            closings.insert(closings.begin(), name);
    return closings;
}

int CCompanyScan::Count() const
{
    return CountFieldsByChar(folders, '\t', true);
}

CCompanyScan ScanCompanyFolder(const std::string& dataFolder, char separator)
{
    CCompanyScan scan;
    const std::string sep(1, separator);
    for (const std::string& name : SubFolders(dataFolder, false))
    {
        const std::string folder = WithSlash(dataFolder) + name + '/';
        if (!IsCompanyFolder(folder))
            continue;
        std::string companyName = ReadCompanyName(folder);
        std::string form = ReadCompanyType(folder);
        // Fields are TAB-separated, so a TAB inside a name would shift them.
        std::replace(companyName.begin(), companyName.end(), '\t', ' ');
        // An empty field would be hard to tell from no field, so the separator takes its place and
        // field i still belongs to company i in each list.
        AppendTabSeparated(scan.names, companyName.empty() ? sep : companyName);
        AppendTabSeparated(scan.forms, form.empty() ? sep : form);
        // Only the display copy loses its leading blanks; the names list keeps them. With '|' as
        // separator, "  Berg AB" in folder 17 shows as "Berg AB|17", and a company without a name
        // shows as "17" alone.
        std::string shown = companyName;
        shown.erase(0, shown.find_first_not_of(" \t\r\n"));
        if (shown.find_first_not_of(" \t\r\n") == std::string::npos)
            shown.clear();
        AppendTabSeparated(scan.display, shown.empty() ? name : shown + sep + name);
        AppendTabSeparated(scan.folders, name);
    }
    return scan;
}

std::string CompanyBoxText(const std::string& companyName, const std::string& folderName)
{
    return companyName + " (" + folderName + ")";
}

std::string JoinClosingFolder(const std::string& companyFolder, const std::string& closingName)
{
    std::string path = companyFolder;
    // A closing name may come with its own leading slash, so the company folder gives up its
    // slashes: "/data/co/" with "/2023" or "2023" gives "/data/co/2023/" both times. An empty name
    // gives the company folder itself.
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
    // The caller's text is trimmed in place, also when a message is returned. Blanks alone leave
    // an empty signature.
    const size_t first = signature.find_first_not_of(" \t");
    const size_t last = signature.find_last_not_of(" \t");
    signature = first == std::string::npos ? std::string() : signature.substr(first, last - first + 1);
    // Counts characters, not bytes: ten letters 'Å' take twenty bytes in UTF-8 and still fit.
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
        // The root ends the climb whatever it holds, since it has no parent to move to.
        if (!inside || folder == "/")
            return folder;
        // The trailing slash must go first. The parent of "/data/co/" is "/data/co", so with the
        // slash left on the loop would stay on the same folder forever.
        std::filesystem::path parent = std::filesystem::path(folder.substr(0, folder.size() - 1)).parent_path();
        folder = WithSlash(parent.string());
    }
}
