#pragma once

#include <sys/types.h>

#include <string>

// Writing only where the program means to write. The folders it writes into
// (a closing, a folder of its own, an export folder) are checked before
// anything goes into them; an entry planted below them as a symbolic link, in
// place of a file, a temporary file or a folder, must not carry a write
// elsewhere. Nothing here follows a link at the last step of a path.

// True when the entry itself is a folder (a link to a folder is not).
bool IsRealFolder(const std::string& path);
// True when the entry itself is a symbolic link, dangling or not.
bool IsSymbolicLink(const std::string& path);

// Makes sure that a folder itself stands at `path`, creating it (one level)
// when nothing does. False when a link (errno ELOOP) or anything
// else that is not a folder (ENOTDIR) stands there, or it cannot be created.
bool EnsureRealFolder(const std::string& path);

// Creates a new file for writing, never through a link: whatever entry is
// left at `path` (an earlier temporary file, a planted link) is removed
// first, then the file is made with O_EXCL | O_NOFOLLOW. The descriptor, or
// -1 with errno.
int CreateFreshFile(const std::string& path, mode_t mode = 0644);

// The first entry from the program's own folder `root` down to `path`, both
// included, that is a symbolic link; empty when there is none. A link in any
// of those places would carry the program's writes elsewhere; what lies
// above `root` is the user's own setup and is followed. A `path` outside
// `root` is looked at by itself.
std::string FindLinkFrom(const std::string& root, const std::string& path);

// The refusal of a write through the link at `path`, naming it.
std::string LinkRefusalText(const std::string& path);
