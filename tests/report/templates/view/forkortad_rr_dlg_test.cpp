// The layout of the abridged income-statement settings dialog.

#include "report/templates/view/forkortad_rr_dlg.h"

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <gtest/gtest.h>

#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/support/window_test.h"

// The gross-result labels, the interval edit and the print-format button sit
// in one group box with its caption; the affected-rows list lies outside it.
TEST(AbridgedSettingsLayout, GrossResultControlsShareACaptionedGroupBox)
{
    ResetBrRrState();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell2025", wxDefaultPosition, wxSize(600, 600));
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* dialog = new CForkortadRRDlg;
    ASSERT_TRUE(dialog->Create(frame));
    frame->GetSizer()->Add(dialog, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    windowtest::WaitFramed(*frame);

    wxStaticBox* box = nullptr;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* found = dynamic_cast<wxStaticBox*>(child))
            box = found;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetLabel().utf8_string(), "Egenskaper Bruttovinst/förlust");
    const wxRect area = box->GetRect();
    for (int id : {2869, 1488, 2867, 2859})
    {
        wxWindow* control = dialog->FindWindow(id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_TRUE(area.Contains(control->GetRect())) << id;
    }
    EXPECT_FALSE(area.Intersects(dialog->FindWindow(9714)->GetRect()));
    frame->Destroy();
    windowtest::ProcessEvents();
    ResetBrRrState();
}
