/*
 * Checks the input of the guide's company and source pages and does the file work that goes with
 * it. The page checks return an empty string when the page may end, otherwise a message from the
 * string table. The two functions that touch files return a bool and put their message in an error
 * parameter.
 */
#include "app/guide/model/company_page_rules.h"

#include "app/guide/model/guide_texts.h"
#include "company/received_closing.h"
#include "closing/company_file.h"
#include "sie/sie_file_list.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

std::string CheckCompanyPage(bool newCompany, int selectedIndex, const std::string& key, int formIndex)
{
    // An existing company is judged by its list selection alone; key and form are not looked at.
    if (!newCompany)
        return selectedIndex < 0 ? LoadResString(guide_texts::kChooseCompany) : std::string();
    // The key becomes the company's folder name.
    if (key == "." || key == "..")
        return LoadResString(guide_texts::kCompanyKeyDots);
    if (!IsValidCompanyKey(key))
        return LoadResString(guide_texts::kBadCompanyKey);
    if (formIndex < 1 || formIndex > 4)
        return LoadResString(guide_texts::kChooseCompanyForm);
    return {};
}

std::string CheckSourcePage(bool basedOnEarlier, int selectedIndex)
{
    return basedOnEarlier && selectedIndex < 0 ? LoadResString(guide_texts::kChooseEarlierClosing) : std::string();
}

std::string JoinEarlierClosingFolder(const std::string& companyFolder, const std::string& closingName)
{
    std::string name = closingName;
    // Leading slashes go, so "/2023" under "data/abc" gives "data/abc/2023/". With an empty name
    // find_first_not_of gives npos and the result is the company folder itself.
    name.erase(0, name.find_first_not_of('/'));
    return WithTrailingSlash(WithTrailingSlash(companyFolder) + name);
}

bool SieOrgNoMatches(const std::string& siePath, const std::string& orgNo, std::string* error)
{
    CSieFileRow row;
    if (!ReadSieHeaderRow(siePath, row))
    {
        if (error)
            *error = FormatArgs(LoadResString(guide_texts::kCannotRead).c_str(), siePath);
        return false;
    }
    // A mismatch returns false with *error untouched, which tells it apart from an unreadable
    // header.
    return TextEqualsNoCase(row.orgNo, orgNo);
}

bool SaveChosenCompanyForm(const std::string& dataFolder, const std::string& key, const std::string& name,
                           int form, std::string& error)
{
    const std::string folder = WithTrailingSlash(WithTrailingSlash(dataFolder) + key);
    // The key is tested first, so a bad one stops before anything is written; both failures give
    // the same message.
    if (!IsValidCompanyKey(key) || !WriteCompanyFile(folder, name, form))
    {
        error = FormatArgs(LoadResString(guide_texts::kCompanyFormNotSaved).c_str(), folder + kCompanyFileName);
        return false;
    }
    return true;
}
