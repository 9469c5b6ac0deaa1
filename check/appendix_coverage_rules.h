#pragma once

#include <map>
#include <string>
#include <vector>

#include "util/value/num_types.h"

class CBrRrMallNodeInfo;
class CCheckList;

// One main appendix (block type 1) as the coverage rules see it.
struct SMainAppendix
{
    int blockId = 0;
    std::string heading;
    bool hasNode = false;          // its node is in the appendix tree
    std::vector<int> rowIds;       // the linked template rows, empty slots closed up
};

// What the coverage rules read of the appendices and accounts.
class IMainAppendixFacts
{
public:
    virtual ~IMainAppendixFacts() = default;
    // In block-collection order.
    virtual std::vector<SMainAppendix> GetMainAppendices() const = 0;
    // A balance in the current or previous year by the row's sign rule.
    virtual bool AccountHasRowBalance(int account, const CBrRrMallNodeInfo& row) const = 0;
    // The appendix tree has the income-statement group "RR Tamrellsbilagor".
    virtual bool HasIncomeStatementGroup() const = 0;
    virtual int GetRegime() const = 0;
    // A block of type 101 (standard income on tax allocation reserves) exists.
    virtual bool HasStandardIncomeAppendix() const = 0;
    // The opening value of the tax allocation reserves that appendix would show.
    virtual CNum2 GetOpeningPeriodisationFunds() const = 0;
};

// The ten row slots with the empty ones (-1) moved to the end.
std::vector<int> CloseUpRowSlots(const int slots[10]);
// The first main appendix other than `skipBlockId` that links the row; null when none.
const SMainAppendix* FindMainAppendixForRow(const std::vector<SMainAppendix>& appendices, int rowId,
                                            int skipBlockId = -1);

int CheckBalanceRowsWithoutMainAppendix(CCheckList& list, const IMainAppendixFacts& facts);
int CheckIncomeRowsWithoutMainAppendix(CCheckList& list, const IMainAppendixFacts& facts);
int CheckMainAppendicesSameRow(CCheckList& list, const IMainAppendixFacts& facts);
int CheckPeriodisationFundAppendix(CCheckList& list, const IMainAppendixFacts& facts);
