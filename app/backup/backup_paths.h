#pragma once

#include <string>

class CAppSettings;

// The folder last used for backups and transfers: on the first call read
// from the settings ("SenastDiskPath"), else the user's documents folder.
// Changes are kept for the process only.
std::string GetLastDiskPath();
void SetLastDiskPath(const std::string& path);

// The company and closing opened last: on the first call read from the
// settings in stand-alone mode; a restore updates them.
void GetLastOpenedCompanyAndClosing(std::string& company, std::string& closing);
void SetLastOpenedCompanyAndClosing(const std::string& company, const std::string& closing);

// Where the two texts are first read from (the program's settings unless set).
void SetLastPathsSettings(CAppSettings* settings);
// Forgets what was read, so the next call reads the settings again.
void ResetLastPaths();
