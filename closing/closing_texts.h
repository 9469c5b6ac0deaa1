#pragma once

#include <string>

#include "util/value/res_string.h"

// String-table ids of the closing's messages (resources/strings/closing.tsv).
enum EClosingTextId : int
{
    kStrCannotCreateBinFolder = 20100,
    kStrSaveCannotCreate = 20101,
    kStrSaveNotCompleted = 20102,
    kStrCannotRename = 20104,
    kStrFolderLocked = 20105,
    kStrBadDataFile = 20106,
    kStrNewerVersion = 20107,
    kStrStandAloneOnly = 20108,
    kStrCannotExportFromClientMode = 20109,
    kStrOldEFilingStop = 20110,
    kStrOpenOlderVersion = 20111,
    kStrOpenOlderButtons = 20112,
    kStrLockedInOlderVersion = 20113,
    kStrLockedInOlderButtons = 20114,
    kStrTemplatesUpdated = 20115,
    kStrSameNumberSeries = 20116,
    kStrCannotReadDataFile = 20117,
    kStrDamagedDataFile = 20130,
    kStrRecordFileHasMore = 20139,
    kStrTextTooLong = 20131,
    kStrInterruptedSaveFound = 20132,
    kStrInterruptedSaveButtons = 20133,
    kStrInterruptedSaveIncomplete = 20134,
    kStrDamagedCompanyFile = 20135,
    kStrSaveCannotWrite = 20136,
    kStrEarlierVersion = 20137,
    kStrCannotOpenFile = 20138,
    kStrForeignSetFiles = 20140,
    kStrSideFileLinksOutside = 20141,
    kStrFolderNotReachable = 20142,
    kStrNoPermission = 20143,
    kStrReadOnlyFolder = 20144,
    kStrFolderMissing = 20145,
    kStrDiskFull = 20146,
    kStrNoLocks = 20147,
    kStrSystemError = 20148,
    kStrFolderReplaced = 20149,
};

// A message of the table followed by the file it is about, on a line of its own.
inline std::string TextNamingFile(int stringId, const std::string& path)
{
    return LoadResString(stringId) + "\n" + path;
}
