// The items of the annual report's document list: one per heading, the
// documents as the list's top lines, sub-headings shown as their branches
// open.

#include "report/editor/ar_tree_items.h"

#include <memory>
#include <vector>

#include "report/model/report_rub.h"

#include <gtest/gtest.h>

namespace
{
// Document A { A1 { A11 } A2 }, document B, document C { C1 }.
struct Fixture
{
    std::vector<std::unique_ptr<CReportRub>> headings;
    std::vector<CArTreeLine> lines;
    Fixture()
    {
        const std::pair<const char*, int> shape[] = {{"A", 0}, {"A1", 1}, {"A11", 2}, {"A2", 1},
                                                     {"B", 0}, {"C", 0},  {"C1", 1}};
        for (const auto& [name, depth] : shape)
        {
            headings.push_back(std::make_unique<CReportRub>(name));
            lines.push_back({headings.back().get(), depth, name});
        }
    }
};

std::vector<std::string> ShownTexts(const CArTreeItemList& list)
{
    std::vector<std::string> texts;
    for (int line = 0; line < list.GetLineCount(); ++line)
        texts.push_back(list.GetItemAtLine(line)->m_text);
    return texts;
}
} // namespace

TEST(ArTreeItems, OneItemPerHeadingWithItsLevelAndHeading)
{
    Fixture f;
    CArTreeItemList list;
    CArTreeVisitor(list).Fill(f.lines);
    ASSERT_EQ(list.GetNodeList().GetCount(), 7);
    for (int i = 0; i < 7; ++i)
    {
        const CArTreeNode* item = list.FindItem(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->m_heading, f.headings[static_cast<std::size_t>(i)].get()) << i;
        EXPECT_EQ(item->m_level, f.lines[static_cast<std::size_t>(i)].depth) << i;
        EXPECT_EQ(item->m_kind, item->m_level == 0 ? kNodeRoot : kNodeDocument) << i;
    }
    EXPECT_EQ(list.FindItem(7), nullptr);
    // Only the documents are in sight at first.
    EXPECT_EQ(ShownTexts(list), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(list.GetSelectedDocumentLine(), -1);

    // A second fill replaces the items.
    f.lines.resize(2);
    CArTreeVisitor(list).Fill(f.lines);
    EXPECT_EQ(list.GetNodeList().GetCount(), 2);
    EXPECT_EQ(ShownTexts(list), (std::vector<std::string>{"A"}));
}

TEST(ArTreeItems, SelectingAHiddenHeadingOpensTheBranchesAboveIt)
{
    Fixture f;
    CArTreeItemList list;
    CArTreeVisitor(list).Fill(f.lines);
    // document line, the lines in sight afterwards
    const struct
    {
        int docLine;
        std::vector<std::string> shown;
    } cases[] = {
        {2, {"A", "A1", "A11", "A2", "B", "C"}},
        {6, {"A", "A1", "A11", "A2", "B", "C", "C1"}},
        {4, {"A", "A1", "A11", "A2", "B", "C", "C1"}},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(list.SelectDocumentLine(c.docLine)) << c.docLine;
        EXPECT_EQ(list.GetSelectedDocumentLine(), c.docLine);
        EXPECT_EQ(ShownTexts(list), c.shown) << c.docLine;
    }
    EXPECT_FALSE(list.SelectDocumentLine(9));
    EXPECT_EQ(list.GetSelectedDocumentLine(), 4);
}
