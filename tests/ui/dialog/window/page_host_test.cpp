// A dialog shown as the page of the modal container hands its sizing and its
// fitting into the work area to the container.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/display.h>

#include "tests/support/window_test.h"
#include "ui/dialog/extended_dialog.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
constexpr int kFirst = 1001;
constexpr int kLast = 1002;

// A page of two buttons designed 400 x 400, 70 pixels below the lower one.
class CHostedPage : public CPDialog2
{
public:
    bool Make(wxWindow* host)
    {
        placementFlags = PLACEMENT_HOSTED_PAGE;
        if (!CreateWindow(host))
            return false;
        new wxButton(this, kFirst, "A", wxPoint(10, 10), wxSize(80, 30));
        new wxButton(this, kLast, "B", wxPoint(10, 300), wxSize(80, 30));
        SetInitialSize(wxSize(400, 400));
        return true;
    }
};

struct SHosted
{
    CModalContainerDlg* container = nullptr;
    CHostedPage* page = nullptr;
};

SHosted MakeHosted()
{
    SHosted made;
    made.container = new CModalContainerDlg(nullptr, [&made](wxWindow* host) -> CContainerPage* {
        made.page = new CHostedPage;
        if (made.page->Make(host))
            return made.page;
        delete made.page;
        made.page = nullptr;
        return nullptr;
    });
    if (made.page)
        made.page->InitDialog();
    made.container->Show();
    windowtest::ProcessEvents();
    return made;
}

void Close(SHosted& made)
{
    made.container->Destroy();
    windowtest::ProcessEvents();
}
} // namespace

// Content that grows (a control moved lower, as an opened text area moves
// the controls below it) grows the container; it shrinks back with the
// content, never below the page as designed.
TEST(DialogPageHost, TheContainerFollowsThePagesContent)
{
    SHosted made = MakeHosted();
    ASSERT_NE(made.page, nullptr);
    ASSERT_EQ(made.container->GetClientSize(), wxSize(400, 400));
    wxWindow* last = made.page->GetCtrl(kLast);
    last->Move(10, 500);
    made.page->SizeToContent();
    windowtest::ProcessEvents();
    // The content ends 70 pixels below the lower button.
    EXPECT_EQ(made.container->GetClientSize(), wxSize(400, 530 + 70));
    EXPECT_EQ(made.page->GetSize(), made.container->GetClientSize()) << "the page fills its container";
    last->Move(10, 300);
    made.page->SizeToContent();
    windowtest::ProcessEvents();
    EXPECT_EQ(made.container->GetClientSize(), wxSize(400, 400));
    last->Hide();
    made.page->SizeToContent();
    windowtest::ProcessEvents();
    EXPECT_EQ(made.container->GetClientSize(), wxSize(400, 400)) << "not smaller than designed";
    Close(made);
}

TEST(DialogPageHost, TheContainerFitsIntoTheWorkArea)
{
    SHosted made = MakeHosted();
    ASSERT_NE(made.page, nullptr);
    const wxRect area = wxDisplay(0u).GetClientArea();
    // Standing over the lower right corner of the screen.
    made.container->Move(area.GetRight() - 150, area.GetBottom() - 150);
    windowtest::ProcessEvents();
    ASSERT_FALSE(area.Contains(made.container->GetScreenRect()));
    made.page->FitToWorkArea();
    windowtest::ProcessEvents();
    const wxRect fitted = made.container->GetScreenRect();
    EXPECT_TRUE(area.Contains(fitted)) << fitted.x << "," << fitted.y << " " << fitted.width << "x" << fitted.height;
    EXPECT_EQ(made.container->GetClientSize(), wxSize(400, 400)) << "moved, not shrunk";
    Close(made);
}
