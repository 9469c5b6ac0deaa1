#include "app/backup/conversion_backup.h"

#include <filesystem>

#include "app/backup/backup.h"
#include "closing/settings/app_settings.h"
#include "util/file/log_file.h"
#include "util/file/path.h"

CConversionBackup::CConversionBackup(CBackupEnvironment environment) : m_env(std::move(environment)) {}

bool CConversionBackup::BackupBeforeConvert(const std::string& closingFolder, int fileVersion)
{
    if (m_env.settings && m_env.settings->GetSettingInt("DoBackupBeforeConvert", 1) == 0)
        return true;
    CBackupEnvironment environment = m_env;
    std::string key = m_env.clientCompanyKey;
    if (m_env.standAlone)
    {
        // The company of the closing, wherever its data folder lies.
        std::string closing = std::filesystem::path(closingFolder).lexically_normal().string();
        RemoveTrailingSlash(closing);
        std::string company = GetParentFolder(closing);
        RemoveTrailingSlash(company);
        key = GetFileNamePart(company);
        environment.dataFolder = GetParentFolder(company);
    }
    CBackup backup(CPBackup::kModeBackup, environment);
    backup.SetFolderLockedByCaller(closingFolder);
    // The backup is worth something only with the closing that is converted.
    if (backup.AutoBackup("SavedBeforeConvert", key) && backup.GetSkippedClosings().empty())
        return true;
    // No backup, no conversion: the opener stops and says why.
    WriteAppLog("The backup before converting " + closingFolder + " (version " + std::to_string(fileVersion) +
                ") failed.");
    return false;
}
