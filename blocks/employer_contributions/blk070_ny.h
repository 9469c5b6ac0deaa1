#pragma once

#include "blocks/employer_contributions/split_layout.h"

inline constexpr int kBlk070NyType = 99;

// The page of the new layout: the split-layout page with this layout's
// table.
class CBlk070NyVariabler : public CSplitLayoutPage
{
public:
    using CSplitLayoutPage::CSplitLayoutPage;
};

// "070Ny", the new employer-contribution layout (body layout 203): five
// rates (with the old-age pension fee), six categories, the company-support
// and extended company-support deductions; kept for closings made with it.
class CBlk070Ny : public CSplitLayoutBlock
{
public:
    CBlk070Ny();
    std::unique_ptr<CBlkVariabler> CreatePage() override;
    void OnLoaded() override { UpgradeFromVersion(ReadVersion()); }
    // A block read from a file of version 68 or older takes this layout's
    // extended company-support defaults (10.00 %, 7 100 kr).
    void UpgradeFromVersion(int version);
    static const SSplitLayout& Table();
};
