#include "ui/dialog/app_support_ex.h"

#include <filesystem>

#include "util/file/copy_via_temp.h"
#include "util/file/file_ops.h"
#include "util/file/ini_file.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/char_case.h"
#include "util/value/res_string.h"

namespace
{
// "Kan inte skapa katalogen '%s'."
constexpr int kCannotCreateFolderTextId = 849;

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string ReplacePlaceholder(std::string text, const std::string& value)
{
    const std::size_t pos = text.find("%s");
    if (pos != std::string::npos)
        text.replace(pos, 2, value);
    return text;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return CombinePath(folder, name);
}
} // namespace

CAppSupportEx::CAppSupportEx()
{
    SetAppSupport(this);
}

CAppSupportEx::~CAppSupportEx()
{
    if (GetAppSupport() == this)
        SetAppSupport(nullptr);
}

void SplitModulePath(const std::string& modulePath, std::string& folder, std::string& fileName)
{
    const std::size_t slash = modulePath.rfind('/');
    if (slash == std::string::npos)
    {
        std::error_code error;
        folder = std::filesystem::current_path(error).string();
        if (folder.empty() || folder.back() != '/')
            folder += '/';
        fileName = modulePath;
        return;
    }
    folder = modulePath.substr(0, slash + 1);
    fileName = modulePath.substr(slash + 1);
}

bool IsRegisterSwitch(const std::string& commandLine)
{
    const std::string trimmed = Trim(commandLine);
    for (const char* item : {"/RegServer", "/Register", "-RegServer", "-Register"})
        if (TextEqualsNoCase(trimmed, item))
            return true;
    return false;
}

std::string CAppSupportEx::GetAppName() const
{
    return LoadResString(GetSettingsSectionId());
}

bool CAppSupportEx::InitAppSupport(const std::string& modulePath, const std::string& commandLine)
{
    SplitModulePath(modulePath, programFolder, programFileName);

    const std::string iniName = GetIniFileName();
    if (!iniName.empty())
    {
        const std::string folder = GetIniFolder();
        if (!folder.empty())
            CreateFolderTree(folder);
        iniPath = JoinPath(folder, iniName);
        MigrateIniFile();
    }
    else
        iniPath = m_settingsFilePath;

    appName = GetAppName();
    if (appName.empty())
        appName = LoadResString(GetAppTitleId());
    m_settingsSectionName = appName;
    m_settingsFilePath = iniPath;

    isRegisterRun = IsRegisterSwitch(commandLine);
    return isRegisterRun;
}

void CAppSupportEx::MigrateIniFile()
{
    const std::string folder = GetIniFolder();
    const std::string oldFolder = GetOldIniFolder();
    if (folder.empty() || oldFolder.empty() || TextEqualsNoCase(folder, oldFolder))
        return;
    const std::string iniName = GetIniFileName();
    const std::string newPath = JoinPath(folder, iniName);
    const std::string oldPath = JoinPath(oldFolder, iniName);
    if (FileExists(newPath) || !FileExists(oldPath))
        return;
    if (CopyFileViaTemp(oldPath, newPath, true) == 0)
        OnIniFileMoved();
}

std::string CAppSupportEx::GetCommonDataFolder()
{
    std::string root = GetCommonDataRoot();
    if (root.empty())
        root = programFolder;
    if (!FolderExists(root) && !CreateFolderTree(root))
    {
        WriteAppLog("Can't create '" + root + "'.");
        return {};
    }
    const std::string folder = MakeFolderPath(root, "CommonData");
    if (!FolderExists(folder) && !CreateFolderTree(folder))
    {
        ShowWarningBox(ReplacePlaceholder(LoadResString(kCannotCreateFolderTextId), folder));
        return {};
    }
    return folder;
}

int CAppSupportEx::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const
{
    if (iniPath.empty())
        return defaultValue;
    return GetIniInt(section.c_str(), entry.c_str(), defaultValue, iniPath.c_str());
}

bool CAppSupportEx::WriteProfileInt(const std::string& section, const std::string& entry, int value)
{
    return !iniPath.empty() && IniWriteInt(section.c_str(), entry.c_str(), value, iniPath.c_str());
}

std::string CAppSupportEx::GetProfileString(const std::string& section, const std::string& entry,
                                            const std::string& defaultValue) const
{
    if (iniPath.empty())
        return defaultValue;
    return GetIniString(section.c_str(), entry.c_str(), defaultValue.c_str(), iniPath.c_str());
}

bool CAppSupportEx::WriteProfileString(const std::string& section, const std::string& entry,
                                       const std::string& value)
{
    return !iniPath.empty() && IniWriteString(section.c_str(), entry.c_str(), value.c_str(), iniPath.c_str());
}

// ---- the library's settings ----------------------------------------------------------

namespace
{
bool LibProfile(std::string& file, std::string& section)
{
    const CAppSupport* support = GetAppSupport();
    if (support == nullptr || support->m_settingsFilePath.empty())
        return false;
    file = support->m_settingsFilePath;
    section = support->m_settingsSectionName.empty() ? LoadResString(support->GetSettingsSectionId())
                                                     : support->m_settingsSectionName;
    return !section.empty();
}
} // namespace

std::string GetLibProfileString(const std::string& entry, const std::string& defaultValue)
{
    std::string file, section;
    if (!LibProfile(file, section))
        return defaultValue;
    return GetIniString(section.c_str(), entry.c_str(), defaultValue.c_str(), file.c_str());
}

bool WriteLibProfileString(const std::string& entry, const std::string& value)
{
    std::string file, section;
    return LibProfile(file, section) && IniWriteString(section.c_str(), entry.c_str(), value.c_str(), file.c_str());
}

int GetLibProfileInt(const std::string& entry, int defaultValue)
{
    std::string file, section;
    if (!LibProfile(file, section))
        return defaultValue;
    return GetIniInt(section.c_str(), entry.c_str(), defaultValue, file.c_str());
}

bool WriteLibProfileInt(const std::string& entry, int value)
{
    std::string file, section;
    return LibProfile(file, section) && IniWriteInt(section.c_str(), entry.c_str(), value, file.c_str());
}
