#pragma once

#include <string>

// Small file steps on closing folders.
namespace folderops
{
// The closing's name from its folder: the folder's last component, with or
// without a trailing separator.
std::string ClosingNameFromFolder(const std::string& folder);

// True when the name holds none of / \ : * ? " < > | and no full stop.
bool IsValidFolderName(const std::string& name);

// "<folder>/imp<n>.se" for the first n from 1 whose file does not exist;
// empty when the folder is a link.
std::string MakeImportFileName(const std::string& folder);

// Copies the data files of one closing folder into another: the record
// file, the side files and the linked documents of the bin folder, and the
// old tables of early versions when present. A file that is present and
// does not copy fails the whole copy and is named in `failedFile`; so does a
// missing record file. False also when the linked documents do not copy.
bool CopyClosingFiles(const std::string& sourceFolder, const std::string& targetFolder, std::string& failedFile);
} // namespace folderops
