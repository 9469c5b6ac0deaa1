/*
 * Prints the chosen reports into one PDF for electronic signing, then opens its folder and the
 * signing service's login page. RunESigning drives the sequence: the merge runs with the
 * process-wide signing flag on, and only a successful merge leads to the desktop steps. A desktop
 * step that fails does not stop the next one; its text is collected into the result's message. The
 * desktop is reached through IESigningDesk, so a caller can supply another implementation.
 */
#include "report/print/esigning.h"

#include "util/file/ini_file.h"
#include "util/file/shell.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

#include <cstdio>
#include <filesystem>

namespace
{
constexpr int kTextNoAddress = 27310;
constexpr int kTextNoPage = 27311;
constexpr int kTextNoFolder = 27312;

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

std::string PercentEncoded(const std::string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so a character of several bytes gives several groups; a space becomes
    // "%20" and "&" becomes "%26". The unsigned type keeps bytes above 127 from giving a negative
    // index into hex.
    for (unsigned char c : text)
    {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~')
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A name part without path separators or control characters.
std::string FileNamePart(const std::string& text)
{
    std::string out;
    // Unsigned for the comparison with 32: as negative values, the bytes of letters outside ASCII
    // could count as control characters and turn into "-".
    for (unsigned char c : text)
        out += (c < 32 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
                c == '>' || c == '|')
                   ? '-'
                   : static_cast<char>(c);
    return out;
}
} // namespace

void CESigningSettings::Load(const char* iniFile, const char* section)
{
    // A missing key gives an empty string; without an address ESigningLoginPage then returns no
    // page.
    serviceAddress = GetIniString(section, "ESignAddress", "", iniFile);
    affiliateCode = GetIniString(section, "ESignAffiliate", "", iniFile);
}

std::string ESigningLoginPage(const CESigningSettings& settings)
{
    std::string address = settings.serviceAddress;
    // The login carries the affiliate code: never over plain http.
    if (!StartsWith(address, "https://"))
        return std::string();
    // With a query or fragment already in the address, the path appended below would become part
    // of that instead of the path.
    if (address.find_first_of("?#") != std::string::npos)
        return std::string();
    // Avoids a double slash when the setting ends with one.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address + "/sv/login?affiliate=" + PercentEncoded(settings.affiliateCode);
}

std::string MakeDatedPdfName(const std::string& title, const std::string& yearStart, const std::string& yearEnd,
                             const std::string& companyName, const std::tm& now)
{
    // Expects dates that begin with a four-digit year: "2024-07-01" and "2025-06-30" give
    // "2024-2025", while equal years or an empty start give the end year alone.
    const std::string first = yearStart.substr(0, 4);
    const std::string last = yearEnd.substr(0, 4);
    const std::string year = first.empty() || first == last ? last : first + "-" + last;
    char stamp[80]; // room for any int the fields hold
    // std::tm counts years from 1900 and months from 0. The time is written with a dot because the
    // stamp does not pass through FileNamePart, which would replace a colon.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d.%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                  now.tm_hour, now.tm_min);
    return FileNamePart(title) + " " + year + " " + FileNamePart(companyName) + " (" + stamp + ").pdf";
}

bool& ESigningPrintFlag()
{
    static bool flag = false;
    return flag;
}

bool CShellESigningDesk::OpenFolder(const std::string& folder)
{
    return ShellOpenFile(folder) == kShellOpenOk;
}

bool CShellESigningDesk::OpenPage(const std::string& url)
{
    return OpenUrlInBrowser(url);
}

CESigningResult RunESigning(const std::vector<CPrintRunRow>& rows, const PrintOptionSet& options,
                            const CPrintRunRegistry& registry, const std::string& target,
                            const CESigningSettings& settings, IESigningDesk& desk)
{
    CESigningResult result;
    {
        // The scope ends right after the merge and restores the earlier flag value even if the
        // merge throws, so later prints are not taken for signing copies.
        const CESigningPrintScope signing;
        result.run = MergePlannedReports(rows, options, registry, target);
    }
    if (!result.run.merged)
    {
        result.message = PrintRunMessage(result.run, target);
        return result;
    }
    std::string folder = std::filesystem::path(target).parent_path().string();
    // A bare file name such as "report.pdf" has no parent path; its folder is the current one.
    if (folder.empty())
        folder = ".";
    result.folderOpened = desk.OpenFolder(folder);
    std::vector<std::string> told;
    if (!result.folderOpened)
        told.push_back(FormatResArgs(kTextNoFolder, folder));
    const std::string page = ESigningLoginPage(settings);
    if (page.empty())
        told.push_back(FormatResArgs(kTextNoAddress, std::filesystem::path(target).filename().string()));
    else
    {
        result.pageOpened = desk.OpenPage(page);
        if (!result.pageOpened)
            told.push_back(FormatResArgs(kTextNoPage, page));
    }
    // The merge can succeed with some reports missing; the user learns of that after the desktop
    // messages.
    if (!result.run.missing.empty())
        told.push_back(PrintRunMessage(result.run, target));
    // Joins the texts with a blank line between them and none in front of the first.
    for (const std::string& text : told)
        result.message += (result.message.empty() ? "" : "\n\n") + text;
    return result;
}
