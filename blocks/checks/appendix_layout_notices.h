#pragma once

#include <string>
#include <vector>

class CAppendixWork;

// The lines shown after a closing of an older record file was opened: the
// appendices that exist in a newer layout, then those changed slightly
// since, each group under its heading line. Nothing for a closing whose
// appendix tree was not read from a file.
std::vector<std::string> CollectAppendixLayoutNotices(CAppendixWork& work);
