#pragma once

#include <string>

// Work folders of a run of the program that say whose they are: their name
// is "<stem>.<host>.<pid>.<six random characters>", so that a later run can
// tell the folders a killed run left (its process is gone) from those of a
// run that is still at work, on this computer or on another one that shares
// the folder.

// A new, private (mode 0700) folder of this process below `parent`, with a
// trailing '/'; empty when none could be made.
std::string MakeOwnedWorkFolder(const std::string& parent, const std::string& stem);

// Removes, with what is in them, the folders of `stem` below `parent` whose
// process on this computer is gone. Links and folders of other computers or
// of living processes stay. The number of folders removed.
int RemoveLeftoverWorkFolders(const std::string& parent, const std::string& stem);
