// A dialog that scrolls its content brings the control that takes the
// focus into view, also when the control sits in a group box or in a
// scrolled area of the dialog rather than on the dialog itself.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "tests/support/window_test.h"
#include "ui/dialog/extended_dialog.h"

namespace
{
constexpr int kRows = 12;

// A page with a tall group of edits that its 300 x 200 window cannot show
// whole; `inArea` puts the group in a scrolled area that fills the page.
class CTallPage : public CPDialog2
{
public:
    bool Make(wxWindow* parent, bool inArea)
    {
        placementFlags = PLACEMENT_NAVIGATION;
        if (!CreateWindow(parent))
            return false;
        wxWindow* holder = this;
        auto* outer = new wxBoxSizer(wxVERTICAL);
        if (inArea)
        {
            area = new wxScrolledWindow(this, wxID_ANY);
            area->SetScrollRate(10, 10);
            holder = area;
        }
        auto* group = new wxStaticBoxSizer(wxVERTICAL, holder, "Grupp");
        for (int row = 0; row < kRows; ++row)
            edits.push_back(new wxTextCtrl(group->GetStaticBox(), 100 + row, wxString(), wxDefaultPosition,
                                           wxSize(120, -1)));
        for (wxTextCtrl* edit : edits)
            group->Add(edit, 0, wxALL, 4);
        if (area)
        {
            auto* inner = new wxBoxSizer(wxVERTICAL);
            inner->Add(group, 0, wxALL, 6);
            area->SetSizer(inner);
            outer->Add(area, 1, wxEXPAND);
            area->SetMinSize(wxSize(100, 100));
        }
        else
            outer->Add(group, 0, wxALL, 6);
        SetSizer(outer);
        return true;
    }
    std::vector<wxTextCtrl*> edits;
    wxScrolledWindow* area = nullptr;
};

// Whether the control's top left corner shows in the window it lies in
// and in the page.
bool Shows(wxWindow* control, wxWindow* page)
{
    const wxPoint corner = control->GetScreenPosition();
    for (wxWindow* w = control->GetParent(); w; w = w->GetParent())
    {
        if (!wxRect(w->ClientToScreen(wxPoint(0, 0)), w->GetClientSize()).Contains(corner))
            return false;
        if (w == page)
            break;
    }
    return true;
}
} // namespace

TEST(ExtendedDialogWindow, TheFocusedControlOfAGroupOrAnAreaComesIntoView)
{
    for (const bool inArea : {false, true})
    {
        SCOPED_TRACE(inArea ? "in a scrolled area" : "in a group box");
        auto* frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(300, 200));
        auto* page = new CTallPage;
        ASSERT_TRUE(page->Make(frame, inArea));
        page->InitDialog();
        frame->Show();
        windowtest::WaitFramed(*frame);
        // The page as its view gives it room (its own start fits it to the screen).
        frame->SetClientSize(300, 200);
        page->SetSize(0, 0, 300, 200);
        page->Layout();
        if (page->area)
            page->area->FitInside();
        windowtest::ProcessEvents();
        wxTextCtrl* last = page->edits.back();
        ASSERT_FALSE(Shows(last, page)) << "the page is not tall enough for the test: " << page->GetSize().y << " "
                                        << page->ScreenToClient(last->GetScreenPosition()).y;
        for (wxTextCtrl* edit : {last, page->edits.front(), page->edits[kRows / 2], last})
        {
            edit->SetFocus();
            windowtest::WaitFor([edit] { return wxWindow::FindFocus() == edit; });
            windowtest::ProcessEvents();
            EXPECT_TRUE(Shows(edit, page)) << "edit " << edit->GetId() << " at "
                                           << page->ScreenToClient(edit->GetScreenPosition()).y;
        }
        frame->Destroy();
        windowtest::ProcessEvents();
    }
}
