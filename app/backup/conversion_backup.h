#pragma once

#include "app/backup/backup_environment.h"
#include "closing/closing_open.h"

// The backup of a company before one of its closings is converted from an
// older version. The closing being opened is copied under the lock its
// opener holds. When the backup fails the closing is not converted: the
// answer is false (after a line in the program log) and the opener stops.
class CConversionBackup : public IConversionBackup
{
public:
    explicit CConversionBackup(CBackupEnvironment environment);
    bool BackupBeforeConvert(const std::string& closingFolder, int fileVersion) override;

private:
    CBackupEnvironment m_env;
};
