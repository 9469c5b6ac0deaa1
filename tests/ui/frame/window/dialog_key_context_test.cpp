// Return and Escape in a dialog as the user presses them, decided by what
// the focused control really is: a grid in a child page keeps Return, a
// drop-down combo with its list open gives Escape to the list alone.
#include "ui/frame/base_dialog.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>

#include "tests/support/window_test.h"
#include "tests/ui/ctrl/calendar_click.h"
#include "ui/ctrl/dialog_combo.h"

namespace
{
// A child page with a field, a grid of rows and a date combo.
class CRowsPage : public CBaseDialog2
{
public:
    CRowsPage() : CBaseDialog2(1261) { SetPageCaption(nullptr, true, "&Rader"); }
    void CreateControls() override
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        field = new wxTextCtrl(this, wxID_ANY, "Hyra");
        sizer->Add(field, 0, wxEXPAND | wxALL, 6);
        grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(300, 120));
        grid->CreateGrid(3, 2);
        sizer->Add(grid, 1, wxEXPAND | wxALL, 6);
        calendar = std::make_unique<CPDateControlData>();
        date = new CPDialogCombo();
        date->CreateCombo(this, 1262, wxDefaultPosition, wxSize(130, 26), nullptr, calendar.get());
        sizer->Add(date, 0, wxALL, 6);
        after = new wxTextCtrl(this, wxID_ANY, "Sist");
        sizer->Add(after, 0, wxEXPAND | wxALL, 6);
        SetSizer(sizer);
    }
    wxTextCtrl* field = nullptr;
    wxGrid* grid = nullptr;
    std::unique_ptr<CPDateControlData> calendar;
    CPDialogCombo* date = nullptr;
    wxTextCtrl* after = nullptr;
};

// A dialog whose one page is behind a tab.
class CRowsDialog : public CBaseDialog2
{
public:
    CRowsDialog() : CBaseDialog2(1260)
    {
        page = new CRowsPage;
        AddPageTab(page);
    }
    void CreateControls() override
    {
        UseTabAnchor();
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(GetTabAnchor(), 1, wxEXPAND | wxALL, 8);
        SetSizer(sizer);
        SetMinSize(wxSize(420, 360));
    }
    CRowsPage* page = nullptr;
};
} // namespace

// Return on a grid cell of a child page moves within the grid, as the grid
// does it, and never out of it to the next field.
TEST(DialogKeyContext, ReturnInAChildPagesGridStaysInTheGrid)
{
    CRowsDialog* dialog = nullptr;
    bool stayed = false;
    int row = -1;
    wxTheApp->CallAfter([&] {
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        CRowsPage* page = dialog->page;
        page->grid->SetFocus();
        page->grid->SetGridCursor(0, 0);
        windowtest::ProcessEvents();
        PressKeysAsTheUser({WXK_RETURN});
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        wxWindow* focus = wxWindow::FindFocus();
        stayed = focus && (focus == page->grid || page->grid->IsDescendant(focus));
        row = page->grid->GetGridCursorRow();
        wxGetTopLevelParent(page)->Close();
        if (auto* top = dynamic_cast<wxDialog*>(wxGetTopLevelParent(page)); top && top->IsModal())
            top->EndModal(wxID_CANCEL);
    });
    CBaseDialog::RunModal(nullptr, [&] {
        dialog = new CRowsDialog;
        return dialog;
    });
    EXPECT_TRUE(stayed) << "Return left the grid";
    EXPECT_EQ(row, 1) << "Return moves down one row";
}

// Escape with the list of a drop-down combo open closes the list only; the
// dialog stays, and the next Escape is the dialog's.
TEST(DialogKeyContext, EscapeWithAnOpenDropDownClosesOnlyTheList)
{
    CRowsDialog* dialog = nullptr;
    bool openBefore = false, closedList = false, dialogStayed = false;
    wxTheApp->CallAfter([&] {
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        CPDialogComboEdit* edit = dialog->page->date->GetEditPart();
        edit->SetFocus();
        windowtest::ProcessEvents();
        edit->DropDown();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        openBefore = edit->HasOpenDropDown();
        PressKeysAsTheUser({WXK_ESCAPE});
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        closedList = !edit->HasOpenDropDown();
        dialogStayed = wxGetTopLevelParent(edit)->IsShown();
        // The dialog's own Escape ends it.
        edit->SetFocus();
        PressKeysAsTheUser({WXK_ESCAPE});
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        if (auto* top = dynamic_cast<wxDialog*>(wxGetTopLevelParent(edit)); top && top->IsModal())
            top->EndModal(wxID_OK);
    });
    const int result = CBaseDialog::RunModal(nullptr, [&] {
        dialog = new CRowsDialog;
        return dialog;
    });
    EXPECT_TRUE(openBefore);
    EXPECT_TRUE(closedList);
    EXPECT_TRUE(dialogStayed);
    EXPECT_EQ(result, wxID_CANCEL);
}
