#include "sie/view/company_list.h"

#include "closing/closing_folder.h"
#include "closing/company_file.h"
#include "sie/open_folders.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/drop_down_rules.h"
#include "util/value/str_fields.h"
#include "util/value/str_util.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::string WithSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

std::vector<std::string> SubFolderNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error))
    {
        std::error_code kindError;
        if (!it->is_directory(kindError))
            continue;
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

int FieldCount(const std::string& list)
{
    return list.empty() ? 0 : static_cast<int>(std::count(list.begin(), list.end(), '\t')) + 1;
}

} // namespace

int CCompanyScan::Count() const
{
    return FieldCount(folders);
}

CCompanyScan ScanCompanyFolder(const std::string& dataFolder, char separator)
{
    CCompanyScan scan;
    const std::string sep(1, separator);
    for (const std::string& name : SubFolderNames(dataFolder))
    {
        const std::string folder = WithSlash(dataFolder) + name + '/';
        if (!IsCompanyFolder(folder))
            continue;
        std::string companyName = ReadCompanyName(folder);
        std::string form = ReadCompanyType(folder);
        // Fields are TAB-separated, so a TAB inside a name would shift them.
        std::replace(companyName.begin(), companyName.end(), '\t', ' ');
        AppendTabSeparated(scan.names, companyName.empty() ? sep : companyName);
        AppendTabSeparated(scan.forms, form.empty() ? sep : form);
        std::string shown = companyName;
        shown.erase(0, shown.find_first_not_of(" \t\r\n"));
        if (shown.find_first_not_of(" \t\r\n") == std::string::npos)
            shown.clear();
        std::string display = shown.empty() ? name : shown + sep + name;
        AppendTabSeparated(scan.display, display);
        AppendTabSeparated(scan.folders, name);
    }
    return scan;
}

std::vector<CFilteredCompany> FilterCompanyList(const std::string& filter, const std::string& folders,
                                                const std::string& names, bool showAll)
{
    std::vector<CFilteredCompany> items;
    const int count = FieldCount(names);
    for (int i = 0; i < count; ++i)
    {
        const std::string text = GetDelimitedField(names, i) + '\t' + GetDelimitedField(folders, i);
        if (showAll || MatchesFilter(text, filter))
            items.push_back({text, i});
    }
    return items;
}

void FillFilteredCompanyList(CPComboDialogList* list, const std::string& filter, const std::string& folders,
                             const std::string& names, bool showAll)
{
    list->ResetContent();
    const std::vector<CFilteredCompany> items = FilterCompanyList(filter, folders, names, showAll);
    for (const CFilteredCompany& item : items)
        list->AddItem(item.text, item.index);
    if (!showAll && !items.empty())
        list->SelectByKey(items.front().index);
}

int CompanyIndexOfKey(const std::string& key, int count)
{
    const int index = key.empty() ? -1 : std::atoi(key.c_str());
    return index >= 0 && index < count ? index : -1;
}

std::string CompanyChoiceText(const std::string& itemText)
{
    std::string name = GetDelimitedField(itemText, 0);
    const std::string folder = GetDelimitedField(itemText, 1);
    // The scan keeps an empty name as the blank separator.
    if (name == " ")
        name.clear();
    return name.empty() ? folder : CompanyBoxText(name, folder);
}

std::vector<std::string> SearchClosingFolders(const std::string& dataFolder, const std::string& companyFolderName,
                                              bool standAlone)
{
    std::string folder = WithSlash(dataFolder);
    if (standAlone)
    {
        std::string company = companyFolderName;
        company.erase(0, company.find_first_not_of('/'));
        folder = WithSlash(folder + company);
    }
    return ListClosingFolders(folder);
}
