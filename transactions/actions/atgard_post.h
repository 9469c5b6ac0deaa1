#pragma once

#include <string>

#include "util/value/date.h"

class CPCacheFile;

// One chosen action of a closing's checklist with its state.
class CAtgardPost
{
public:
    // Numbers above this mark actions the user added.
    static constexpr int kLastTemplateNumber = 9999;

    void CopyFrom(const CAtgardPost& other) { *this = other; }
    bool IsUserAdded() const { return number > kLastTemplateNumber; }
    // Files before sort orders existed: template actions sort by number ×
    // 100; numbers from `threshold` up were user actions and move above 10000.
    void DeriveOldSortOrder(int threshold);
    // The post's record of the closing file (every field).
    void Write(CPCacheFile& file) const;
    // Reads a record of a file of `version`; false on a short read.
    bool Read(CPCacheFile& file, int version, int threshold);
    // Sets the date from typed text: the empty text empties it; false (and
    // the date unchanged) for text that is no date.
    bool SetDateFromText(const std::string& text);

    int number = 0;
    std::string text;      // may hold CR LF
    int code = 0;          // appendix actions: block id of the main appendix
    int sortOrder = 0;
    int rowNumber = 0;
    std::string user;
    int ready = 0;         // 1 done
    CPDateEx date;         // when it was marked done
    std::string signature;
    std::string comment;
    std::string reference;
    std::string previousComment;
    std::string previousReference;
    int carriedOver = 0;   // 1 after a new fiscal year until edited
};

// One entry of the general or annual-report template.
struct CAllaStandardAtgardPost
{
    int number = 0;
    bool numberValid = true;
    int sortOrder = 0;
    std::string text;
    bool rex = false; // the Rex standard; false: Reko
    int choice = 0;   // pickers: 0 not chosen, 1 chosen, 2 already in the list
};

// One entry of the appendix template.
struct CAllaBilageAtgardPost
{
    int number = 0;
    bool numberValid = true;
    int sortOrder = 0;
    std::string text;
    std::string intervals; // "KONTOI": "1910-1939,1940"
    int code = 0;
    int choice = 0;

    // Whether the account lies in the entry's intervals.
    bool ContainsAccount(int account) const;
};

// Whether `account` lies in a comma-separated list of intervals "a..b" or
// single accounts. Bounds that are not numbers match nothing.
bool IntervalListContains(const std::string& intervals, int account);
