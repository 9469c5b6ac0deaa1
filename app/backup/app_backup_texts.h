/*
 * Gives names to the numbers under which the backup and restore code loads its messages, button
 * rows and dialog labels. A plain text is fetched with LoadResString, one with placeholders
 * through FormatResPrintf, so the arguments a caller passes have to fit the text in the table. The
 * numbers have gaps, for example from 20430 to 20440, so don't derive an id by counting on from
 * its neighbour.
 */
#pragma once

// String-table ids of the program's backup texts (resources/strings/app_backup.tsv).
namespace app_backup_texts {

constexpr int kCannotReadFile = 20400;
// The order of the buttons in this row matters: OnOpenError tries the file again on answer 1 and
// gives up on any other.
constexpr int kRetryCancelButtons = 20401;
constexpr int kReadErrorDataFiles = 20402;
constexpr int kFolderWriteProtected = 20403;
constexpr int kWrongBackupType = 20404;
constexpr int kCopyAndRename = 20405;
constexpr int kAskCancelBackup = 20406;
constexpr int kBackupBeforeRestoreRunning = 20407;
constexpr int kNoData = 20408;
constexpr int kNoOrgNo = 20409;
constexpr int kAskRestoreWithName = 20410;
constexpr int kAskRestore = 20411;
constexpr int kYesNoCancelButtons = 20412;
constexpr int kExistsWithName = 20413;
constexpr int kExists = 20414;
constexpr int kCannotCreateDataFile = 20415;
constexpr int kRestoreDone = 20416;
constexpr int kNoClosingForCompany = 20417;
constexpr int kBackupDone = 20418;
constexpr int kCannotDeleteFile = 20419;
constexpr int kDialogCaption = 20420;
constexpr int kGroupCaption = 20421;
constexpr int kDialogPrompt = 20422;
constexpr int kListLabel = 20423;
constexpr int kMarkGroup = 20424;
constexpr int kSelectAll = 20425;
constexpr int kSelectNone = 20426;
constexpr int kCurrentCompany = 20427;
constexpr int kOk = 20428;
constexpr int kCancel = 20429;
constexpr int kHelp = 20430;
constexpr int kBackupDoneSkipped = 20440;
constexpr int kClosingInUse = 20441;
constexpr int kCannotPutInPlace = 20442;
constexpr int kAskRestoreWithoutBackup = 20443;
constexpr int kYesNoButtons = 20445;
constexpr int kRestoreIncomplete = 20446;

} // namespace app_backup_texts
