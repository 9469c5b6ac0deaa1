#pragma once

#include <string>

class CAbortDlg;

// Copies that never overwrite a file in place: the copy is written under a
// temporary name beside the target, verified, and then takes the target's
// place. Result codes: 0 success, 2 source missing, -1 verification failed,
// -2 aborted by the user, any other value an errno.

// The six-character marker of temporary names.
extern const char* const kTempCopyMarker; // "~PTMP~"

// Whether the name ends with the marker (case-blind).
bool IsTempCopyName(const std::string& name);
// The name without the trailing marker and, then, without a leading one.
std::string FinalNameOfTempCopy(const std::string& name);
// folder + "~PTMP~" + name + "~PTMP~" for a target path.
std::string TempCopyPath(const std::string& target);

// Copies the source to the temporary name (with the source's modification
// time), compares the copy with the source byte by byte when `verify` is set,
// then renames it over the target in one step: until then the old target is
// untouched, and on any failure it stays and the temporary file is removed.
int CopyFileViaTemp(const std::string& source, const std::string& target, bool verify);
// CopyFileViaTemp, then the source is deleted (only after a full success).
int MoveFileViaTemp(const std::string& source, const std::string& target, bool verify);
// Renames the source over the target; where a rename cannot (another file
// system), MoveFileViaTemp with verification, so that a failure never costs
// the file that was there.
int MoveFileOver(const std::string& source, const std::string& target);
// MoveFileViaTemp; when it fails the target is deleted.
int MoveFileViaTempOrDiscard(const std::string& source, const std::string& target, bool verify);

// Tree copy in four phases: copy every file to its temporary name, verify,
// delete the old files of the target, rename the temporary files. A failure
// in the first two phases leaves the target as it was (the temporary files
// are removed) and shows message 780 or 783; a failure in phase 3 or 4 shows
// 782 or 781 and leaves old and temporary files, which a new copy or
// DeleteTreeTemps recovers. With a dialog, each file name is shown in its
// item `itemId` and the user can abort (-2). A target folder that is a link
// is named and nothing is copied (ELOOP); a sub-folder of the target that is
// one fails the copy as a failed file does.
int CopyFolderTree(const std::string& source, const std::string& target, bool recurse,
                   bool verify, CAbortDlg* dialog = nullptr, int itemId = 0);
// CopyFolderTree (recursive, verified, no dialog); then every non-temporary
// file of the source tree is deleted (folders stay). A source that is a link
// is left alone (ELOOP): its files are another folder's.
int MoveFolderTree(const std::string& source, const std::string& target);

int CopyTreeToTemp(const std::string& source, const std::string& target, bool recurse,
                   CAbortDlg* dialog = nullptr, int itemId = 0);
// 0 when every source file has a temporary copy with the same content.
int VerifyTreeCopy(const std::string& source, const std::string& target, bool recurse);
// tempOnly: deletes the temporary files; else every file that is not one.
int DeleteTreeFiles(const std::string& folder, bool tempOnly, bool recurse);
int RenameTreeTemps(const std::string& folder, bool recurse);
int DeleteTreeTemps(const std::string& folder);
