#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/value/date.h"

class CBlkCollection;

// One entry of the standard appendix list ("bilagor.mal"): a sub-appendix
// the user can create, with the base-account ranges it documents.
class CStandardListObject
{
public:
    struct Range
    {
        int upper = 0;
        int lower = 0;
    };

    int level = 3; // 3 is the top level
    std::string name;
    std::string code; // block code, optionally "." and a creation parameter
    std::vector<Range> ranges;

    // Items separated by ","; each "lower-upper" or a single number.
    void SetFromText(int entryLevel, const std::string& entryName, const std::string& entryCode,
                     const std::string& rangesText);
    // The leading integer of the text lies in one of the ranges.
    bool ContainsAccount(std::string_view text) const;
    bool ContainsAccount(int account) const;
    // The line of the create-appendix dialog: one indent per level below 3.
    std::string GetDisplayText() const;
};

// The leading integer of a text as the C library reads it (blanks, a sign,
// digits); 0 without digits.
int LeadingInteger(std::string_view text);

// One line of the dialog's standard list: its entry (null for a line
// without one) and its tick.
struct CStandardListLine
{
    const CStandardListObject* entry = nullptr;
    bool ticked = false;
};

// After the user changed the tick of line `selected`: the entries above a
// ticked entry are ticked up to the top level, stopping at an entry with
// the code of the parent entry (`parentCode`, compared with the Swedish
// collation).
void CheckEntryAncestors(std::vector<CStandardListLine>& lines, int selected, const std::string& parentCode);

// The parents of appendices created from lines of the given levels, in
// list order: -1 for the chosen parent, else the index of the created line
// it nests under (the nearest earlier line of a smaller level).
std::vector<int> NestCreatedEntries(const std::vector<int>& levels);

class CStandardList
{
public:
    // Appends the entries of the file; false when it cannot be read (the
    // list stays as it was). The fiscal year adjusts two entries.
    bool Load(const std::string& path, const CPDate& yearStart, const CPDate& yearEnd);
    const std::vector<CStandardListObject>& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }

    // Every entry; under the income-statement heading only those covering
    // account 3010.
    std::vector<const CStandardListObject*> ListAll(bool underIncomeStatementHeading) const;

    // Whether another block of the entry's type may be created; a refused
    // entry's name is added to `refusedNames` (",\n" between names). Types
    // 127 and 129 compare property kinds through `sameKindExists`.
    static bool MayCreateAnother(const CStandardListObject* entry, const CBlkCollection& blocks,
                                 std::string& refusedNames, bool (*sameKindExists)(const CBlkCollection&,
                                                                                   const std::string& code) = nullptr);

private:
    std::vector<CStandardListObject> m_entries;
};
