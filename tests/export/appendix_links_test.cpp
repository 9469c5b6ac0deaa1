// Linking the appendix tree to the balance sheet's rows by their texts.
#include <gtest/gtest.h>

#include <memory>

#include "blocks/tree/bilage_node_info.h"
#include "closing/tree/node_info.h"
#include "closing/tree/tree_node_list.h"
#include "export/upgrade/appendix_links.h"

namespace {

// The returned reference points at a node the tree owns, so it is good only while the tree keeps
// that node. Link 999 is a marker matching no row id below: a test that still reads 999 knows the
// node was left alone.
CBilageNodeInfo& AddNode(CTreeNodePtrList& tree, const std::string& text, int blockType)
{
    auto node = std::make_unique<CBilageNodeInfo>(1, text, kAppendixKindBlock, false, 0);
    node->m_blockType = blockType;
    node->m_blockId = 1;
    node->AddLink(999);
    // Taken before the move, because the pointer is empty afterwards while the node itself stays
    // at its address.
    CBilageNodeInfo& own = *node;
    tree.Append(std::move(node));
    return own;
}

TEST(AppendixLinksTest, NodesTakeTheRowOfTheirTextAndKeepTheirLinksWithoutOne)
{
    // The ids show which row was chosen. Aktiekapital stands twice, but only the row with id 20
    // can be linked, and its capitals show that letter case is ignored. Varulager stands twice
    // with usable ids, which makes its match ambiguous.
    const CTemplateRows rows = {
        {10, kNodeRoot, "Tillgångar", "", {}, {}},
        {0, kNodeFolder, "Aktiekapital", "", {}, {}},          // no row id: passed over
        {20, kNodeFolder, "AKTIEKAPITAL", "", {}, {}},
        {30, kNodeFolder, "Kassa och\r\nbank", "", {}, {}},
        {40, kNodeFolder, "Varulager", "", {}, {}},
        {41, kNodeFolder, "Varulager", "", {}, {}},
        {0, kNodeEnd, "", "", {}, {}},
        {50, kNodeFolder, "Efter slutet", "", {}, {}},
    };
    CTreeNodePtrList tree;
    // The node's text goes on after the row's text, so whole texts need not be equal:
    // "Aktiekapital (500 aktier)" still finds "AKTIEKAPITAL".
    CBilageNodeInfo& shares = AddNode(tree, "Aktiekapital (500 aktier)", 1);
    // No blank between the last two words: the row's line break is dropped, not turned into a
    // space.
    CBilageNodeInfo& cash = AddNode(tree, "Kassa ochbank", 1);
    CBilageNodeInfo& stock = AddNode(tree, "Varulager", 1);
    CBilageNodeInfo& late = AddNode(tree, "Efter slutet", 0);
    std::vector<std::string> refreshed;
    // The callback notes the texts in call order, so the final comparison checks which nodes were
    // refreshed and in what order. The node with the ambiguous text is not among them either.
    LinkAppendicesToRows(tree, rows, [&](CBilageNodeInfo& node) { refreshed.push_back(node.m_text); });
    EXPECT_EQ(shares.m_rowLinks[0], 20);
    // The slot after the new link reads -1, so the old 999 was replaced and not moved to second
    // place.
    EXPECT_EQ(shares.m_rowLinks[1], -1);
    EXPECT_EQ(cash.m_rowLinks[0], 30) << "line breaks left out";
    EXPECT_EQ(stock.m_rowLinks[0], 999) << "two rows of the same text: its own link stays";
    EXPECT_EQ(late.m_rowLinks[0], 999) << "rows after the end row are not looked at";
    EXPECT_EQ(refreshed, (std::vector<std::string>{"Aktiekapital (500 aktier)", "Kassa ochbank"}))
        << "the node without a block is not refreshed";
}

} // namespace

#include "closing/bokf_data.h"
#include "report/templates/brrr_mall_node_info.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/print/brrr_print.h"
#include "tests/closing/closing_test_support.h"

namespace {

TEST(ShareCountTest, TheCompanysCountReplacesThePlaceholderAndIsRemembered)
{
    CTestStartData startData;
    CBokfData closing;
    closing.Hooks().startData = &startData;
    closing.Clear();
    // The rows and the print context are reached through global accessors and outlive this test,
    // so both are emptied first and the rows again at the end.
    CBrRrTreeNodePtrList& rows = BrRr().balanceSheet;
    rows.DeleteAll();
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_text = "Aktiekapital (xx aktier)";
    CBrRrMallNodeInfo& shares = *row;
    rows.Append(std::move(row));
    // A text remembered from an earlier run would otherwise count as the one put in last time.
    BrRrPrintContext().rememberedShareText.clear();

    // No count in the company data: the placeholder stays.
    ReplaceShareCountPlaceholders(closing, nullptr);
    EXPECT_EQ(shares.m_text, "Aktiekapital (xx aktier)");

    ASSERT_TRUE(closing.SetCompanyFieldByName("Antal A-aktier", "500"));
    ReplaceShareCountPlaceholders(closing, nullptr);
    EXPECT_EQ(shares.m_text, "Aktiekapital (500 aktier)");
    // The remembered text is the only handle for the next change: once "xx" is gone from the row,
    // "500 aktier" is what has to be found and replaced.
    EXPECT_EQ(BrRrPrintContext().rememberedShareText, "500 aktier");
    EXPECT_TRUE(BrRrPrintContext().shareCount.empty()) << "the print context's count is put back";

    // A changed count replaces the text put in last time.
    ASSERT_TRUE(closing.SetCompanyFieldByName("Antal A-aktier", "1000"));
    ReplaceShareCountPlaceholders(closing, nullptr);
    // (digits grouped as the locale groups them)
    EXPECT_EQ(shares.m_text.rfind("Aktiekapital (1", 0), 0u) << shares.m_text;
    // A grouping character may stand between the 1 and the zeros, so the text is checked from its
    // start and its end instead of as a whole.
    EXPECT_NE(shares.m_text.find("000 aktier)"), std::string::npos) << shares.m_text;
    // Shows that the new count took the place of the old one and was not added beside it.
    EXPECT_EQ(shares.m_text.find("500"), std::string::npos) << shares.m_text;
    rows.DeleteAll();
    closing.Hooks().startData = nullptr;
}

} // namespace
