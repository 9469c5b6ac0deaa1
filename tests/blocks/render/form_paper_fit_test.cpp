// Every appendix form printed through its layouts stays on its A4 sheet, and
// its body above the footer's row, at the program's default margins and at
// the margins' extremes: the printed layouts are the shipped ones, built as
// the printout builds them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_descr.h"
#include "blocks/blk_layout.h"
#include "blocks/blk_registry.h"
#include "blocks/render/blk_page_renderer.h"
#include "tests/blocks/render/form_families.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/message_box.h"

namespace
{
class CPaperClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Byggnadsfirman Östergren & Söner Aktiebolag"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna-Karin Lindqvist"; }
};

// The main appendix (type 1) prints its account rows through a printout of
// its own, not through its layout.
constexpr int kMainAppendixType = 1;

class FormPaperFitTest : public ::testing::Test
{
protected:
    FormPaperFitTest()
    {
        SetBlkClosingInfo(&m_closing);
        RegisterFormFamilies();
    }
    ~FormPaperFitTest() override
    {
        SetBlkPrintMargins(kFormLayoutLeftMarginMm, kFormLayoutTopMarginMm);
        SetBlkClosingInfo(nullptr);
    }

    // The printed items of every form that lie outside the paper or reach
    // into the row of the page's footer ("Upprättad av", "Datum"), and the
    // number of forms built.
    std::vector<std::string> ItemsOffThePaper(int& forms)
    {
        std::vector<std::string> faults;
        for (int type = 0; type < 256; ++type)
        {
            if (type == kMainAppendixType || !GetRegistryEntry(type))
                continue;
            const int index = m_blocks.CreateBlock(type, false, true);
            CBlkData* block = index < 0 ? nullptr : m_blocks.GetBlockData(type, index);
            if (!block)
                continue;
            if (block->BeginBlockPrint(CBlkDevice{1440, 1440}) != 1 || !block->GetPrintDescr())
            {
                faults.push_back("type " + std::to_string(type) + ": no printed layout");
                continue;
            }
            ++forms;
            const CBlkDescr& descr = *block->GetPrintDescr();
            for (int p = 0; p < descr.GetPageCount(); ++p)
                if (const BlkPage* page = descr.GetPage(p))
                    if (const BlkPageItem* off = FirstItemOffThePaper(*page))
                        faults.push_back("type " + std::to_string(type) + " page " + std::to_string(p + 1) + " cell " +
                                         std::to_string(off->cell) + ": " + std::to_string(off->left) + "," +
                                         std::to_string(off->top) + "-" + std::to_string(off->right) + "," +
                                         std::to_string(off->bottom));
            block->EndBlockPrint();
        }
        return faults;
    }

    // The first printed item of the page outside the paper, or above the
    // footer's row and reaching into it; null when none.
    static const BlkPageItem* FirstItemOffThePaper(const BlkPage& page)
    {
        constexpr int kFooterNameCell = 30000; // "Upprättad av"
        const BlkRect paper = blk_render::kA4Twips;
        const BlkPageItem* footer = nullptr;
        for (const BlkPageItem& item : page.items)
            if (item.cell % 100000 == kFooterNameCell)
                footer = &item;
        for (const BlkPageItem& item : page.items)
        {
            if (item.kind == kItemPageBreak || (item.kind == kItemBox && item.content == 6))
                continue;
            if (item.left < paper.left || item.top < paper.top || item.right > paper.right + 1 ||
                item.bottom > paper.bottom + 1)
                return &item;
            if (footer && item.top < footer->top && item.bottom > footer->top + 1)
                return &item;
        }
        return nullptr;
    }

    CPaperClosing m_closing;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CBlkCollection m_blocks;
};

} // namespace

// At the default margins the forms print where their layouts put them, and
// no margin the settings take moves one off its sheet or its body into the
// footer's row.
TEST_F(FormPaperFitTest, EveryFormStaysOnItsSheetAtTheDefaultAndTheExtremeMargins)
{
    struct SCase
    {
        int left, top;
    };
    for (const SCase margins : {SCase{kFormLayoutLeftMarginMm, kFormLayoutTopMarginMm}, SCase{0, 0}, SCase{80, 80},
                                SCase{80, 0}, SCase{0, 80}, SCase{-50, -50}})
    {
        SCOPED_TRACE("left " + std::to_string(margins.left) + " mm, top " + std::to_string(margins.top) + " mm");
        SetBlkPrintMargins(margins.left, margins.top);
        int forms = 0;
        const std::vector<std::string> faults = ItemsOffThePaper(forms);
        EXPECT_GT(forms, 100);
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

// The forms' layouts are drawn for the default margins: there a form gets
// no left shift and its 8 mm below the top edge, as it always printed;
// another left margin moves it by the difference, a smaller top margin moves
// it up (to the paper's edge at most), a larger one leaves it.
TEST_F(FormPaperFitTest, TheDefaultMarginsLeaveTheLayoutsWhereTheyAreDrawn)
{
    const int index = m_blocks.CreateBlock(52, false, true); // "Ställda säkerheter"
    CBlkData* block = m_blocks.GetBlockData(52, index);
    ASSERT_NE(block, nullptr);
    struct SCase
    {
        int left, top, shiftLeft, shiftTop; // millimetres; tenths of a millimetre
    };
    for (const SCase c : {SCase{30, 25, 0, 80}, SCase{40, 25, 100, 80}, SCase{22, 20, -80, 30},
                          SCase{35, 35, 50, 80}, SCase{30, 10, 0, 0}, SCase{5, 25, -200, 80}})
    {
        SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.top));
        SetBlkPrintMargins(c.left, c.top);
        const std::vector<int> offsets = block->GetLayoutOffsets(true);
        ASSERT_EQ(offsets.size(), 369u);
        EXPECT_EQ(offsets[0], c.shiftLeft);
        EXPECT_EQ(offsets[1], c.shiftTop);
        EXPECT_EQ(offsets[366], c.shiftLeft);
        EXPECT_EQ(offsets[367], c.shiftTop);
        EXPECT_EQ(offsets[368], -1);
    }
}
