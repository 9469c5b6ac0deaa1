/*
 * Turns the tab-separated name and folder lists of a company scan into drop-down items, and an
 * item's key back into a company. The two lists run in parallel, so one index means the same
 * company in both; that index travels as the item's key. SearchClosingFolders then lists the
 * closings of one company's folder.
 */
#include "sie/view/company_list.h"

#include "sie/open_folders.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/drop_down_rules.h"
#include "util/file/path.h"
#include "util/value/str_fields.h"

#include <cstdlib>

std::vector<CFilteredCompany> FilterCompanyList(const std::string& filter, const std::string& folders,
                                                const std::string& names, bool showAll)
{
    std::vector<CFilteredCompany> items;
    const int count = CountFieldsByChar(names, '\t', true);
    for (int i = 0; i < count; ++i)
    {
        // The filter sees name and folder as one text. The index is the place in the full list,
        // not among the matches: if only the third company passes, its item has index 2.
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
    std::string folder = dataFolder;
    AddTrailingSlash(folder);
    if (standAlone)
    {
        std::string company = companyFolderName;
        // Leading slashes go before the join: "/data/" and "/acme" give "/data/acme/". A name of
        // slashes alone becomes empty and leaves the data folder.
        company.erase(0, company.find_first_not_of('/'));
        folder += company;
        AddTrailingSlash(folder);
    }
    return ListClosingFolders(folder);
}
