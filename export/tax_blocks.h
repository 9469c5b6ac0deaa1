#pragma once

#include <string>
#include <vector>

#include "util/value/num_types.h"

// One SRU-coded amount: the field code of the tax or VAT form (or the code
// text a block gives its own items, which may be a form field label such as
// "1.4") and its amount.
struct CSruItem
{
    std::string code;
    CNum amount;
};

// An appendix block as the tax transfer file reads it. The appendix block
// families that carry tax-return figures answer for their own items.
class ITaxBlock
{
public:
    virtual ~ITaxBlock() = default;
    virtual std::string GetTitle() const = 0;
    virtual std::string GetAppendixNumber() const = 0;
    // The cell's value as the block shows it; empty for an empty cell.
    virtual std::string GetCellValueText(int cellId) const = 0;
    // The block's own items; `firstCode` is the code the export names for
    // them (0 none). The block decides its code texts, some by company form.
    virtual std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const = 0;
    // Whether a depreciation-plan block is to be exported at all.
    virtual bool PassesExportTest() const { return true; }
};

// The blocks of one block type in the order of the block collection.
class ITaxBlockSource
{
public:
    virtual ~ITaxBlockSource() = default;
    virtual std::vector<const ITaxBlock*> GetBlocks(int blockType) const = 0;
};

// What a block family implements for its own SRU items and its export test;
// the closing's block source asks every block for it.
class ISruItemBlock
{
public:
    virtual ~ISruItemBlock() = default;
    virtual std::vector<CSruItem> GetOwnSruItems(int firstCode, int companyForm) const = 0;
    virtual bool PassesExportTest() const { return true; }
};
