#pragma once

#include <string>

class CPDate;

// The information lines of the start page and where its links lead.
struct SStartPageFacts
{
    bool loaded = false;
    bool reportLocked = false;
    bool closingLocked = false;
    std::string lockTexts[2]; // who locked and when
    std::string company;
    std::string yearStart; // "YYYY-MM-DD"
    std::string yearEnd;
    bool checkCounted = false; // the closing check ran
    int errors = 0;
    int warnings = 0;
};
struct SStartPageLines
{
    std::string company;
    std::string fiscalYear;
    std::string status;
    std::string check;
};
SStartPageLines MakeStartPageLines(const SStartPageFacts& facts);

// Link ids of the start page and what they open: a page id or a command.
struct SStartLinkTarget
{
    int pageId = 0;
    int command = 0;
};
SStartLinkTarget StartLinkTarget(int linkId);

inline constexpr int kStartPageId = 10000;
