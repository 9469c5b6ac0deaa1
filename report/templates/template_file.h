#pragma once

#include <string>

class CBrRrTreeNodePtrList;

// A file with both templates in sections ("BR" ... "BRSLUT", "RR" ...
// "RRSLUT") after a regime line; written under a temporary name and renamed
// over the path, so a failed write leaves the old file whole.
std::string FormatCombinedTemplateFile(const CBrRrTreeNodePtrList& br, const CBrRrTreeNodePtrList& rr);
bool WriteCombinedTemplateFile(const CBrRrTreeNodePtrList& br, const CBrRrTreeNodePtrList& rr,
                               const std::string& path);
// Writes bytes under a temporary name beside the path, then renames.
bool WriteFileViaTemp(const std::string& path, const std::string& bytes);
