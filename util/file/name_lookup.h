#pragma once

#include <string>

// The entry of `folder` named `name` (one path component) whatever the case
// of either, as copies from systems that ignore case spell them ("BIN",
// "ARDOK.BIN"); the entry spelt exactly so comes first, else the first in
// byte order, so that every caller finds the same one. `name` as given when
// there is none, so that a new file takes the program's own spelling.
std::string FindNameNoCase(const std::string& folder, const std::string& name);
