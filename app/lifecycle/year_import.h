#pragma once

#include <string>

#include "app/lifecycle/start_guide.h"

class CKontoHanterare;

// The client-manager program's files of one fiscal year, as the new-closing
// guide and the frame's update from the client manager take them in.
namespace yearimport
{
// The SIE file and the mapping table of the year `start` - `end` (texts
// "YYYY-MM-DD") in `folder` (ending in a separator), as full paths; the
// dates are kept for the message when nothing is found. A table found
// there may then be read by the mapping service from `folder`.
startguide::SYearImport FindYearFiles(const std::string& folder, const std::string& start, const std::string& end);

// Reads the mapping-table file into a mapping grid over the accounts and
// lets the grid store it on them. False when there are no accounts, the
// file cannot be read or holds no table, or the grid cannot apply or store it.
bool LoadYearMappingTable(CKontoHanterare* accounts, const std::string& file);
} // namespace yearimport
