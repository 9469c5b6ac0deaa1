// The tree lists of two pages of the running program on the test company's
// closing: the annual report's document list, whose "Expandera allt" opens
// every branch and starts again at the first document, which the page then
// shows; and the balance-sheet template's rows, whose "Bara rubriker" leaves
// open exactly the headings with headings below them and keeps the selection
// on its row, or on the nearest row above it that still has a line.
#include <gtest/gtest.h>

#include <string>

#include "closing/bokf_data.h"
#include "closing/tree/node_info.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/model/report_rub.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/support/window_test.h"

namespace
{
constexpr int kBalanceTemplatePage = 11005;

class RoadTreeListsTest : public CRoadProgramTest
{
};
} // namespace

TEST_F(RoadTreeListsTest, ExpandAllOnTheReportPageOpensEveryBranchAndShowsTheFirstDocument)
{
    InstallShippedTemplates();
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    auto* editor = dynamic_cast<CArDlg*>(OpenReportPage(CArDlg::kPageId));
    ASSERT_NE(editor, nullptr);
    editor->SetReviewMode(false);
    CArTreeListBox* tree = editor->GetTree();
    const CArTreeItemList& items = tree->GetItems();
    const int last = static_cast<int>(editor->GetLines().size()) - 1;
    ASSERT_GT(last, 1);
    // A document further down is the one shown when the user expands all.
    ASSERT_TRUE(editor->SelectLine(last));
    windowtest::ProcessEvents();
    ASSERT_EQ(editor->GetSelectedLine(), last);

    ASSERT_TRUE(editor->RunCommand(CArDlg::kCmdExpandAll));
    windowtest::ProcessEvents();
    EXPECT_EQ(tree->GetItemCount(), static_cast<std::size_t>(tree->GetDocumentCount()));
    for (int line = 0; line <= last; ++line)
    {
        if (items.HasChildren(items.FindItem(line)))
        {
            EXPECT_TRUE(tree->IsDocumentExpanded(line)) << line;
        }
    }
    // The list and the page both start again at the first document.
    EXPECT_EQ(tree->GetSelection(), 0);
    EXPECT_EQ(tree->GetSelectedDocumentLine(), 0);
    EXPECT_EQ(editor->GetSelectedLine(), 0);
    EXPECT_EQ(editor->GetHeadingBox()->GetValue().utf8_string(), editor->GetLines()[0].heading->GetSwedishText());
    GetClosing().SetModified(false);
}

TEST_F(RoadTreeListsTest, HeadingsOnlyOnTheTemplatePageKeepsTheSelectionOnItsRowOrTheRowAbove)
{
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    ASSERT_TRUE(m_frame->ShowPage(kBalanceTemplatePage));
    windowtest::ProcessEvents();
    auto* page = dynamic_cast<CBrRrMallDlg*>(ShownPage());
    ASSERT_NE(page, nullptr);
    CBrRrTreeList& tree = page->Editor().Tree();
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();

    // The deepest line without a heading below it closes with "Bara rubriker".
    int deep = -1;
    for (int line = 0; line < tree.GetLineCount(); ++line)
    {
        const CNodeInfo* node = tree.GetNodeAtLine(line);
        if (!tree.HasFolderBelow(node) && tree.GetParentNode(node) && tree.GetParentNode(node)->m_level > 0 &&
            (deep < 0 || node->m_level > tree.GetNodeAtLine(deep)->m_level))
            deep = line;
    }
    ASSERT_GE(deep, 0);
    const CNodeInfo* chosen = tree.GetNodeAtLine(deep);
    page->GetTreeBox()->SetSelection(deep);
    wxCommandEvent select(wxEVT_LISTBOX, page->GetTreeBox()->GetId());
    select.SetEventObject(page->GetTreeBox());
    select.SetInt(deep);
    page->GetTreeBox()->ProcessWindowEvent(select);
    ASSERT_EQ(tree.GetSelectedNode(), chosen);

    page->RunCommand(CBrRrMallDlg::kHeadingsOnlyId);
    windowtest::ProcessEvents();
    for (int line = 0; line < tree.GetLineCount(); ++line)
    {
        const CNodeInfo* node = tree.GetNodeAtLine(line);
        EXPECT_EQ(node->m_expanded != 0, tree.HasFolderBelow(node)) << node->m_text;
    }
    // The chosen row, or the nearest row before it that still has a line.
    const CNodeInfo* expected = chosen;
    for (int step = 0; step < tree.GetNodeCount() && tree.FindLine(expected) < 0; ++step)
        expected = tree.GetPrevNode(expected);
    ASSERT_GE(tree.FindLine(expected), 0);
    EXPECT_EQ(tree.GetSelectedNode(), expected);
    EXPECT_EQ(page->GetTreeBox()->GetSelection(), tree.FindLine(expected));
}
