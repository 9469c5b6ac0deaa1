/*
 * Answers version queries for the running executable from values fixed at build time. Lookups by
 * path first test whether the path is the same file as /proc/self/exe, and GetOwnVersionString
 * supplies the texts. A CModuleVersion yields its text only after a successful ReadVersionInfo.
 */
#include "util/value/version.h"

#include <filesystem>
#include <system_error>

#include "util/value/app_support.h"
#include "util/value/res_string.h"
#include "version_info.h"

namespace {

constexpr std::uint16_t kSwedish = 0x041D;
constexpr std::uint16_t kWindows1252 = 1252;

std::string ProductName()
{
    const int titleId = GetAppSupport() ? GetAppSupport()->GetAppTitleId() : CAppSupport::kAppTitleId;
    return LoadResString(titleId);
}

bool IsRunningProgram(const std::string& filePath)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || filePath.empty())
        return false;
    // Compares file identity, not spelling, so a link to the program matches too. A path that does
    // not exist sets error and gives false instead of throwing.
    return std::filesystem::equivalent(filePath, self, error) && !error;
}

} // namespace

std::string GetOwnVersionString(const std::string& valueName)
{
    if (valueName == "FileVersion")
        return std::string(TAMRELL_VERSION_TEXT) + "  " + TAMRELL_BUILD_DATE;
    if (valueName == "ProductVersion")
        return TAMRELL_VERSION_TEXT;
    if (valueName == "ProductName")
        return ProductName();
    return {};
}

std::string GetVersionString(const std::string& filePath, const std::string& valueName)
{
    return IsRunningProgram(filePath) ? GetOwnVersionString(valueName) : std::string("?");
}

bool CModuleVersion::ReadVersionInfo(const char* filePath)
{
    // Cleared before the file test, so a failed read on a reused object does not keep the earlier
    // version numbers.
    static_cast<CFixedFileInfo&>(*this) = CFixedFileInfo();
    m_codePage = kWindows1252;
    m_hasBlock = false;
    if (filePath != nullptr && !IsRunningProgram(filePath))
        return false;

    dwSignature = kVersionSignature;
    dwStrucVersion = 0x00010000;
    // Major goes in the high 16 bits and minor in the low: 3.2 becomes 0x00030002.
    dwFileVersionMS = (static_cast<std::uint32_t>(TAMRELL_VERSION_MAJOR) << 16) |
                      static_cast<std::uint32_t>(TAMRELL_VERSION_MINOR);
    dwFileVersionLS = static_cast<std::uint32_t>(TAMRELL_VERSION_PATCH) << 16;
    dwProductVersionMS = dwFileVersionMS;
    dwProductVersionLS = dwFileVersionLS;
    dwFileType = 1; // an application
    m_language = kSwedish;
    m_hasBlock = true;
    return dwSignature == kVersionSignature;
}

std::string CModuleVersion::GetFileVersion() const
{
    return m_hasBlock ? GetOwnVersionString("FileVersion") : std::string();
}
