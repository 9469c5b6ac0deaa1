#include "online/login/status_reporting.h"

#include "util/file/ini_file.h"

namespace online
{
namespace
{
constexpr const char* kSection = "Klientstatus";
constexpr const char* kKey = "Statusrapportering";

std::string SettingsFile(const std::string& closingFolder)
{
    if (closingFolder.empty())
        return std::string();
    return closingFolder.back() == '/' ? closingFolder + kClosingSettingsFile
                                       : closingFolder + "/" + kClosingSettingsFile;
}
} // namespace

bool ReadClosingStatusReporting(const std::string& closingFolder)
{
    const std::string file = SettingsFile(closingFolder);
    if (file.empty())
        return true;
    return GetIniInt(kSection, kKey, 1, file.c_str()) != 0;
}

bool WriteClosingStatusReporting(const std::string& closingFolder, bool report)
{
    const std::string file = SettingsFile(closingFolder);
    return !file.empty() && IniWriteInt(kSection, kKey, report ? 1 : 0, file.c_str());
}
} // namespace online
