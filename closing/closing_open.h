#pragma once

#include <string>

class CBokfData;
class IClosingOpenPrompt;

// Makes the backup of a closing before it is converted from an older version
// (the backup layer answers). False stops the open: a closing is never
// converted without its backup.
class IConversionBackup
{
public:
    virtual ~IConversionBackup() = default;
    virtual bool BackupBeforeConvert(const std::string& closingFolder, int fileVersion) = 0;
};

struct CClosingOpenRequest
{
    std::string closingFolder; // folder path
    std::string companyFolder; // the folder with BOLAG.BIN
    bool interactive = true;
    bool allowOtherMode = false;
    bool silent = false;
    bool fetchOnly = false;
    // The new-closing command reads the copy of the closing it starts from:
    // the steps of such a basis run after the read.
    bool basisOfNewClosing = false;
    // The caller holds the folder's lock (a crash copy being put in place):
    // it stays held, also when the read fails.
    bool keepLock = false;
    std::string caption;
    IClosingOpenPrompt* prompt = nullptr;  // interrupted saves; none: keep the saved file
    IConversionBackup* backup = nullptr;   // none: older closings are converted without a backup
    bool* refusedOut = nullptr;
    std::string* errorTextOut = nullptr;
};

// Opens the closing of a folder into `closing`, end to end: clears it, locks
// the folder, deals with an interrupted save, backs up a closing that will be
// converted and reads it. The lock is held from before the first look at the
// files to the end, also while the backup runs. The result is that of
// CBokfData::Read; after anything but success nothing is open and the lock is
// released. 1 means the user was told already (or cancelled).
int OpenClosingFolder(CBokfData& closing, const CClosingOpenRequest& request);
// Whether the closing being read now is read as the basis of a new closing
// (CClosingOpenRequest::basisOfNewClosing).
bool IsReadingBasisOfNewClosing();
