#pragma once

#include <string>
#include <vector>

#include "util/value/date.h"

// A block appendix of the appendix tree as the open-time notices see it.
struct SNoticeAppendix
{
    int blockType = 0;
    bool blockExists = false;
    int layoutVariant = 0;
    std::string appendixNumber; // header cell 30
    std::string heading;        // header cell 40
};

// After a closing of record-file version `fileVersion` was read: the
// appendices that exist in a newer layout, under their heading line.
int ListAppendicesWithNewLayout(std::vector<std::string>& messages, const std::vector<SNoticeAppendix>& appendices,
                                int fileVersion);
// The appendices changed slightly since that version.
int ListAppendicesWithMinorChanges(std::vector<std::string>& messages, const std::vector<SNoticeAppendix>& appendices,
                                   int fileVersion, const CPDate& fiscalYearEnd);
