#pragma once

#include "blocks/employer_contributions/split_layout.h"

inline constexpr int kBlk070_2007Type = 103;
inline constexpr int kBlk070_2008Type = 105;

class CBlk070_2007Variabler : public CSplitLayoutPage
{
public:
    using CSplitLayoutPage::CSplitLayoutPage;
};

// "070_2007", the 2007 employer-contribution layout (body layout 207): four
// rates, five categories and the two company-support deductions; kept for
// closings made with it.
class CBlk070_2007 : public CSplitLayoutBlock
{
public:
    CBlk070_2007();
    std::unique_ptr<CBlkVariabler> CreatePage() override;
    static const SSplitLayout& Table();
};

class CBlk070_2008Variabler : public CSplitLayoutPage
{
public:
    using CSplitLayoutPage::CSplitLayoutPage;
};

// "070_2008", the 2008 layout (body layout 209): the 2007 layout with the
// rate for those born 1982-1988 and the reconciliation note on the last
// page, whose frame only the last page draws.
class CBlk070_2008 : public CSplitLayoutBlock
{
public:
    CBlk070_2008();
    std::unique_ptr<CBlkVariabler> CreatePage() override;
    bool ShareHiddenSections() const override { return false; }
    std::vector<std::uint8_t> GetHiddenSections(bool forPrint, int selector) override;
    std::vector<std::uint8_t> GetBlockHiddenSections(bool forPrint) override;
    static const SSplitLayout& Table();

protected:
    int AdjustedCell() const override { return 2468; }
};
