/*
 * Builds the paths of a company's data, creates the folder of a new company and works out
 * month-end dates for interim closings. CreateCompanyFolder makes the folder, the optional TAMRELL
 * folder and the company file in that order, and undoes the earlier steps when a later one fails.
 * GetInterimClosingDateText picks its answer from the TAB-separated text of GetMonthEndList, which
 * takes each entry from GetMonthEndDate.
 */
#include "sie/link/company_folder.h"

#include <filesystem>
#include <system_error>

#include "closing/company_file.h"
#include "util/file/message_box.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
enum ECompanyFolderTextId : int
{
    kStrCompanyExists = 24060,
    kStrCannotCreateDataFolder = 24061,
    kStrCannotCreateCompanyFile = 24062,
    kStrCannotCreateTamrellFolder = 24063,
};

std::string Join(std::string base, const std::string& part)
{
    // An empty part returns the base untouched, trailing slash included. Otherwise "/data/" and
    // "/X" give "/data/X", and a base of "/" loses its slash and gets it back from the joining
    // one.
    if (part.empty())
        return base;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/" + (part[0] == '/' ? part.substr(1) : part);
}

std::string Iso(const CPDate& date)
{
    std::string out;
    date.FormatText(out, 2, '-');
    return out;
}

// An organisation number is one folder name: no separators, not "." or "..".
bool IsOneFolderName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
} // namespace

std::string GetCompanyDataPath(const std::string& dataFolder, const std::string& companyFolderName,
                               const std::string& subPath, bool clientManager)
{
    std::string path = Join(dataFolder, companyFolderName);
    if (clientManager)
        path = Join(path, "TAMRELL");
    return Join(path, subPath);
}

bool CreateCompanyFolder(const std::string& dataFolder, const std::string& orgNo, const std::string& companyName,
                         int companyForm, bool clientManager)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string path = Join(dataFolder, orgNo);
    // With a separator or ".." in it, the name would not stand for a folder directly inside the
    // data folder, so it is tested before the disk is touched.
    if (!IsOneFolderName(orgNo))
    {
        ShowWarningBox(LoadResString(kStrCannotCreateDataFolder));
        return false;
    }
    if (fs::exists(path, error))
    {
        ShowWarningBox(FormatResArgs(kStrCompanyExists, orgNo));
        return false;
    }
    // A data folder that is not there yet is made with it.
    if (!fs::create_directories(path, error))
    {
        ShowWarningBox(LoadResString(kStrCannotCreateDataFolder));
        return false;
    }
    // Removes the company folder with all it holds. That is sound only because the folder was
    // found missing above and made here. A data folder created along with it stays.
    auto rollBack = [&]() { fs::remove_all(path, error); };
    if (clientManager && !fs::create_directory(GetCompanyDataPath(dataFolder, orgNo, "", true), error))
    {
        rollBack();
        ShowWarningBox(LoadResString(kStrCannotCreateTamrellFolder));
        return false;
    }
    if (!WriteCompanyFile(path + "/", companyName, companyForm))
    {
        rollBack();
        ShowWarningBox(FormatResArgs(kStrCannotCreateCompanyFile, orgNo));
        return false;
    }
    return true;
}

std::string GetMonthEndDate(const CPDate& date)
{
    // The month end is the day before the first of the next month, which takes care of month
    // lengths and leap years: 2024-02-10 gives 2024-03-01 less one day, 2024-02-29. December moves
    // on to January of the next year.
    const int year = date.GetYear() + (date.GetMonth() == 12 ? 1 : 0);
    const int month = date.GetMonth() == 12 ? 1 : date.GetMonth() + 1;
    return Iso(CPDate(year, month, 1) - 1);
}

std::string GetMonthEndList(const CPDate& first, const CPDate& last)
{
    std::string list;
    if (!first.HasValue() || !last.HasValue())
        return list;
    // Starting on the first of the month keeps a late start day from losing a month: from
    // 2024-01-31 to 2024-02-15 both months are listed.
    CPDate current(first.GetYear(), first.GetMonth(), 1);
    // A month counts once its first day is reached, so the last entry can lie after the last date:
    // an end of 2024-06-15 still gives 2024-06-30.
    while (current.HasValue() && current.GetJulianDay() <= last.GetJulianDay())
    {
        if (!list.empty())
            list += '\t';
        list += GetMonthEndDate(current);
        current = current.AddMonths(1, 1);
    }
    return list;
}

std::string GetInterimClosingDateText(const CPDate& yearStart, const CPDate& yearEnd, int months)
{
    if (months <= 0)
        return std::string();
    const std::string list = GetMonthEndList(yearStart, yearEnd);
    size_t start = 0;
    // Skips months - 1 entries. For the year 2024 and 3 months it passes two TABs and stops at
    // 2024-03-31; for 13 months no TAB is left and the year's end is returned.
    for (int item = 0; item < months - 1; ++item)
    {
        const size_t tab = list.find('\t', start);
        if (tab == std::string::npos)
            return Iso(yearEnd);
        start = tab + 1;
    }
    // Reached with an empty list, as when the start date is missing and months is 1.
    if (start >= list.size())
        return Iso(yearEnd);
    // The last entry has no TAB after it; the length is then larger than the rest of the text, and
    // substr stops at the end.
    return list.substr(start, list.find('\t', start) - start);
}
