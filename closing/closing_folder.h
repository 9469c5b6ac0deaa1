#pragma once

#include <string>

#include "util/file/name_lookup.h"

// Where the files of a closing lie:
//   <data folder>/<company folder>/        BOLAG.BIN and one folder per closing
//   <company folder>/<closing folder>/     TrLock.dat and the bin folder
//   <closing folder>/bin/                  BlkData.bin and its side files
// Folder paths end with '/'.

inline constexpr char kRecordFileName[] = "BlkData.bin";
inline constexpr char kRecordTempFileName[] = "~BlkData.tmp";
inline constexpr char kLockFileName[] = "TrLock.dat";
inline constexpr char kBinFolderName[] = "bin";

// Every file of a closing's folder is found through FindNameNoCase
// (util/file/name_lookup.h): open, save, receive, copy and the list of closings
// find the bin folder and its files whatever their case, and a save writes
// each file under the name it found.

// Names the files of a closing's bin folder.
class IGetBinDir
{
public:
    virtual ~IGetBinDir() = default;
    // The path of `name` in the bin folder; the empty name gives the bin
    // folder itself with its trailing '/'.
    virtual std::string GetBinFilePath(const std::string& name) const = 0;
};

// The bin folder of a closing folder; the folder and the file are found
// whatever their case (FindNameNoCase).
class CStandardGetBin : public IGetBinDir
{
public:
    explicit CStandardGetBin(std::string closingFolder);
    std::string GetBinFilePath(const std::string& name) const override;

private:
    std::string m_closingFolder;
};

// The company folder of an organisation number below the data folder, and a
// closing folder below a company folder (names made valid for the file system).
std::string MakeCompanyFolderPath(const std::string& dataFolder, const std::string& orgNo);
std::string MakeClosingFolderPath(const std::string& companyFolder, const std::string& closingName);

// A company folder holds BOLAG.BIN; a closing folder holds BIN/BLKDATA.BIN.
// Names are compared without regard to case, as closings copied from other
// systems may spell them either way.
bool IsCompanyFolder(const std::string& folder);
bool IsClosingFolder(const std::string& folder);

// The guide builds a new closing in "<company folder>~tmp #<n>" and gives the
// folder the closing's name only at the end. A folder named so is a closing
// being made, or one whose guide never ended (the program was killed): never
// a closing to list, open or back up. `name` is the folder's own name.
inline constexpr char kNewClosingTempPrefix[] = "~tmp #";
bool IsNewClosingTempName(const std::string& name);
// A closing folder that the lists of a company's closings show: a closing
// folder whose name is not the guide's temporary name.
bool IsListedClosingFolder(const std::string& companyFolder, const std::string& name);

// A file of the closing that is a link to a file outside the closing's
// folder is not the closing's: it is neither opened, read nor shown. True
// (the refusal told unless silent) for such a file.
bool RefusesLinkOutside(const std::string& path, const std::string& closingFolder, bool silent);

#include "closing/closing_hooks.h"

// Asks the questions of opening a closing in message boxes.
class CMessageBoxOpenPrompt : public IClosingOpenPrompt
{
public:
    bool UseInterruptedSave(const std::string& tempPath) override;
};
