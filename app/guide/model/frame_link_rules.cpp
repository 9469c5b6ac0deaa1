#include "app/guide/model/frame_link_rules.h"

#include <cctype>

#include "util/file/shell.h"
#include "util/value/str_util.h"

namespace
{
constexpr const char* kFarDefault = "https://www.far.se/";
constexpr const char* kSrfDefault = "https://www.srfkonsult.se/";

// An http or https address the browser may be given (no mail link).
bool IsWebAddress(const std::string& address)
{
    std::string scheme = address.substr(0, address.find(':'));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (scheme == "http" || scheme == "https") && address.find(' ') == std::string::npos &&
           IsAllowedUrl(address);
}
} // namespace

std::string ReportSiteAddress(int command, const std::function<std::string(const char* key)>& setting)
{
    const char* key = nullptr;
    const char* fallback = nullptr;
    if (command == kCmdFarReport)
    {
        key = kFarReportAddressKey;
        fallback = kFarDefault;
    }
    else if (command == kCmdSrfReport)
    {
        key = kSrfReportAddressKey;
        fallback = kSrfDefault;
    }
    else
        return std::string();
    std::string address = setting ? TrimWhite(setting(key)) : std::string();
    if (address.empty())
        address = fallback;
    return IsWebAddress(address) ? address : std::string();
}

bool RunAccountCellCommand(const SAccountCellAccess& access, const AccountDialog& dialog)
{
    SAccountCell cell;
    if (!access.read || !access.read(cell) || cell.kind != kAccountCellKind || !dialog)
        return false;
    std::string account;
    if (!dialog(cell.text, account) || !cell.editable || !access.write)
        return false;
    access.write(account);
    return true;
}
