/*
 * Checks a received closing and puts its company file in place. CheckReceivedClosing has to pass
 * before PlaceReceivedCompanyFile is called, since the latter turns the form text into a number
 * without testing it. An existing file is changed only after the user agrees, first by replacing
 * just the form and, if that fails, by writing the file anew.
 */
#include "company/received_closing.h"

#include "company/exchange_service.h"
#include "closing/company_file.h"
#include "closing/settings/app_settings.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

#include <charconv>
#include <filesystem>
#include <system_error>

// String-table ids (resources/strings/app_guide.tsv).
namespace
{
constexpr int kAskChangeCompanyForm = 26313;
constexpr int kCannotCreateDataFile = 26312;
constexpr int kCannotWrite = 26319;
constexpr int kReceivedBadForm = 26317;
constexpr int kReceivedBadName = 26316;
constexpr int kReceivedBadOrgNo = 26315;
} // namespace


bool IsValidCompanyKey(const std::string& key)
{
    bool digit = false;
    for (char c : key)
    {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '-')
            return false;
    }
    // Dashes alone are not enough: "12-34" passes, "--" does not.
    return digit;
}

bool IsValidClosingFolderName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.size() > 200)
        return false;
    // The bytes are read as unsigned; as signed values, the bytes of letters such as "å" could be
    // negative and fall below 0x20.
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == 0x7F)
            return false;
    return true;
}

std::string CheckReceivedClosing(const SReceivedClosing& received)
{
    if (!IsValidCompanyKey(received.orgNo))
        return FormatArgs(LoadResString(kReceivedBadOrgNo).c_str(), received.orgNo);
    if (!IsValidClosingFolderName(received.closing))
        return FormatArgs(LoadResString(kReceivedBadName).c_str(), received.closing);
    const std::string& form = received.companyType;
    // Exactly one digit 1-4 is accepted, so "5", "12" and an empty text are refused.
    if (form.size() != 1 || form[0] < '1' || form[0] > '4')
        return FormatArgs(LoadResString(kReceivedBadForm).c_str(), form);
    return {};
}

std::string ChangeFormQuestion(const std::string& presentForm, const std::string& companyName,
                               const std::string& receivedForm)
{
    const std::string present = CAppSettings::GetCompanyFormNameFromText(presentForm);
    const std::string wanted = CAppSettings::GetCompanyFormNameFromText(receivedForm);
    return FormatArgs(LoadResString(kAskChangeCompanyForm).c_str(), present, companyName, wanted, wanted);
}

bool PlaceReceivedCompanyFile(const std::string& companyFolder, const SReceivedClosing& received,
                              const std::function<bool(const std::string&)>& askChange, std::string& error)
{
    // '3' - '0' gives 3; an empty form gives 0. The path below is joined without adding a
    // separator.
    const int form = received.companyType.empty() ? 0 : received.companyType[0] - '0';
    const std::string filePath = companyFolder + kCompanyFileName;
    std::error_code fsError;
    // The error is not examined here; a folder that could not be made shows up when the file is
    // written.
    std::filesystem::create_directories(companyFolder, fsError);
    if (!std::filesystem::exists(filePath, fsError))
    {
        if (!WriteCompanyFile(companyFolder, received.name, form))
        {
            error = FormatArgs(LoadResString(kCannotCreateDataFile).c_str(), filePath);
            return false;
        }
        return true;
    }
    bool damaged = false;
    const std::string present = ReadCompanyType(companyFolder, kCompanyFileName, &damaged);
    // A damaged file is left untouched, and an equal form needs no question. Both count as
    // success.
    if (damaged || present == received.companyType)
        return true;
    // A no keeps the present form and is not an error either.
    if (!askChange(ChangeFormQuestion(present, received.name, received.companyType)))
        return true;
    // The form is replaced where it stands: every other line of the file stays.
    int presentForm = 0;
    // The whole text must be a number: for "2x" parsing stops before the end and the replacement
    // is not tried.
    const auto [end, parsed] = std::from_chars(present.data(), present.data() + present.size(), presentForm);
    if (parsed == std::errc() && end == present.data() + present.size() &&
        ReplaceCompanyType(companyFolder, presentForm, form))
        return true;
    const std::string name = ReadCompanyName(companyFolder, kCompanyFileName, &damaged);
    if (damaged)
        return true;
    // The company's own name is kept; the received one steps in only when the file has none.
    if (!WriteCompanyFile(companyFolder, name.empty() ? received.name : name, form))
    {
        error = FormatArgs(LoadResString(kCannotWrite).c_str(), filePath);
        return false;
    }
    return true;
}
