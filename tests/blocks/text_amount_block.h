/*
 * Gives the tests a small multi-page block whose pages hold rows of text and amount with a sum.
 * The block makes its pages through CreatePage, each page binds its cells when they are
 * registered, and Recalculate then sums every page by itself, with no total across pages.
 */
#pragma once

#include <memory>

#include "blocks/blk_data2_multi.h"

// A page of 35 rows of a text (cells 1000-1034) and an amount (1100-1134)
// with their sum (1200) and its label (1300), the cells of the layout 101.
class CTextAmountPage : public CBlkVariabler
{
public:
    static constexpr int kRows = 35;
    explicit CTextAmountPage(CBlkData2Multi& block) : CBlkVariabler(block) { m_sumLabel = &label; }
    void RegisterCells(int page) override
    {
        CBlkVariabler::RegisterCells(page);
        for (int i = 0; i < kRows; ++i)
        {
            texts[i].Bind(m_block, Register(page, 1000 + i), 0, 60);
            amounts[i].Bind(m_block, Register(page, 1100 + i), 1, 20);
        }
        sum.Bind(m_block, Register(page, 1200), 0, 20);
        label.Bind(m_block, Register(page, 1300), 0, 20);
        // The sum is computed, so typing into its cell is turned off.
        m_block.SetCellEditable(Register(page, 1200), false);
    }
    void Sum()
    {
        CNum2 total;
        for (const auto& amount : amounts)
            total += amount;
        sum = total;
    }
    CBlkString texts[kRows];
    CBlkNum2E amounts[kRows];
    CBlkNum2 sum;
    CBlkString label;
};

class CTextAmountBlock : public CBlkData2Multi
{
public:
    CTextAmountBlock() : CBlkData2Multi(2) { SetInitialPages(1); }
    std::unique_ptr<CBlkVariabler> CreatePage() override { return std::make_unique<CTextAmountPage>(*this); }
    // The static cast holds because CreatePage makes no other kind of page.
    CTextAmountPage& PageAt(int i) { return *static_cast<CTextAmountPage*>(GetPage(i)); }
    void Recalculate(int, int) override
    {
        for (int i = 0; i < GetPageCount(); ++i)
            PageAt(i).Sum();
    }
    const CBlkRowTable* GetRowTables() const override
    {
        // Static, so the returned pointer stays valid after the call. The all-zero entry closes
        // the table.
        static const CBlkRowTable tables[] = {{1000, 1134, 2, {1100, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
        return tables;
    }
};
