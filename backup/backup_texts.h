#pragma once

// String-table ids of the backup texts (resources/strings/backup.tsv; 607
// and 57344 belong to the shared message texts).
namespace backup_texts {

constexpr int kNoMailProgram = 607;
constexpr int kWrongBackupType = 796;
constexpr int kOpenError = 797;
constexpr int kFolderMissing = 798;
constexpr int kNotEmpty = 799;
constexpr int kWriteProtected = 800;
constexpr int kHoldsBackup = 801;
constexpr int kInsertDisk = 802;
constexpr int kInsertLastDisk = 803;
constexpr int kDuplicateModule = 804;
constexpr int kWriteError = 805;
constexpr int kReadError = 806;
constexpr int kBackupDone = 807;
constexpr int kNameTooLong = 808;
constexpr int kNameTooLongButtons = 809;
constexpr int kBackupAborted = 832;
constexpr int kRestoreAborted = 833;
constexpr int kOutOfMemory = 834;
constexpr int kDoneButtons = 846;
constexpr int kExtension = 874;
constexpr int kNewerVersion = 875;
constexpr int kRestoreDone = 908;
constexpr int kProgramTitle = 57344;

// Texts without a string-table id.
constexpr const char* kRefusedName =
    "Säkerhetskopian innehåller filnamnet '%s', som pekar utanför den katalog som återställs.";

} // namespace backup_texts
