// The tree list box on screen: lines follow the list, the expand box and
// the activation of document lines.

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "tests/support/window_test.h"
#include "ui/ctrl/tree_list_box.h"

namespace
{
class TreeListBoxWindowTest : public ::testing::Test
{
protected:
    TreeListBoxWindowTest()
    {
        auto add = [this](int level, const char* text, int kind) {
            list.GetNodeList().Append(
                std::make_unique<CNodeInfo>(level, text, kind, false, list.GetNodeList().GetNextFreeId()));
        };
        add(0, "Tamrellsbilagor", kNodeRoot);
        add(1, "Kundfordringar", kNodeFolder);
        add(2, "Kundfakturor", kNodeDocument);
        add(1, "Kassa", kNodeDocument);
        add(-1, "", kNodeEnd);
        list.GetNodeList().GetAt(0)->m_expanded = 1;
        list.FillLines();
        frame = new wxFrame(nullptr, wxID_ANY, "Träd", wxDefaultPosition, wxSize(400, 300));
        box = new CPTreeListBox(frame, list);
        frame->Bind(EVT_TREE_NODE_OPEN, [this](wxCommandEvent& e) { opened.push_back(e.GetInt()); });
        frame->Show();
        windowtest::ProcessEvents();
    }
    ~TreeListBoxWindowTest() override { frame->Destroy(); windowtest::ProcessEvents(); }

    CPTreeList list;
    wxFrame* frame = nullptr;
    CPTreeListBox* box = nullptr;
    std::vector<int> opened;
};

TEST_F(TreeListBoxWindowTest, LinesBoxesAndActivation)
{
    EXPECT_EQ(box->GetItemCount(), 3u); // the root and its two children
    // The folder's box lies at level 1: x from 19 - 10 + 3 to + 12.
    const wxRect folder = box->GetItemRect(1);
    const int middle = (folder.GetTop() + folder.GetBottom()) / 2;
    EXPECT_FALSE(box->ClickBoxAt(wxPoint(60, middle)));
    ASSERT_TRUE(box->ClickBoxAt(wxPoint(16, middle)));
    EXPECT_EQ(box->GetItemCount(), 4u);
    EXPECT_EQ(list.GetNodeAtLine(2)->m_text, "Kundfakturor");
    windowtest::ProcessEvents();
    windowtest::SaveScreenshot(frame, "tree_list_box");

    list.SetSelectedLine(2);
    box->ActivateSelected();
    windowtest::WaitFor([this] { return !opened.empty(); });
    EXPECT_EQ(opened, (std::vector<int>{2}));
    list.SetSelectedLine(1); // a folder opens and closes instead
    box->ActivateSelected();
    EXPECT_EQ(box->GetItemCount(), 3u);
}
} // namespace
