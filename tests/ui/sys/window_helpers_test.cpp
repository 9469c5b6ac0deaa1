/*
 * Runs the window helpers on real controls inside a frame that is shown before each test and
 * destroyed after it. The controls are children of that frame, so no test deletes one itself.
 * Focus and the scrollbar are used after pending events have been processed, because both depend
 * on the toolkit's own handling.
 */
#include "ui/sys/window_helpers.h"

#include "tests/support/window_test.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

namespace
{
class WindowHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Hjälpare", wxDefaultPosition, wxSize(400, 300));
        frame->Show();
        windowtest::ProcessEvents();
    }
    void TearDown() override
    {
        // Destroy() only queues a top-level window for deletion; the event run after it gives that
        // a chance to happen before the next test.
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    wxFrame* frame = nullptr;
};

TEST_F(WindowHelpersTest, ClassesAndAncestors)
{
    auto* panel = new wxPanel(frame);
    auto* edit = new wxTextCtrl(panel, 42);
    // Case is ignored, but the whole class name has to match.
    EXPECT_TRUE(IsWindowOfClass(edit, "WXTEXTCTRL"));
    EXPECT_FALSE(IsWindowOfClass(edit, "wxTextCtrlX"));
    EXPECT_FALSE(IsWindowOfClass(nullptr, "wxTextCtrl"));
    EXPECT_TRUE(IsDescendantWindow(frame, edit));
    EXPECT_FALSE(IsDescendantWindow(edit, frame));
    EXPECT_FALSE(IsDescendantWindow(frame, nullptr));

    edit->SetFocus();
    windowtest::ProcessEvents();
    EXPECT_EQ(GetFocusedCtrlId(), 42);
}

TEST_F(WindowHelpersTest, ListSelectionMatchesWholeTextsWithoutCase)
{
    wxArrayString items;
    items.Add("Bokslut 2024");
    items.Add(wxString::FromUTF8("Årsredovisning"));
    auto* list = new wxListBox(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, items);
    EXPECT_EQ(SelectListItemByText(list, "ÅRSREDOVISNING"), 1);
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(SelectListItemByText(list, "Bokslut"), -1); // a beginning is not a match
    // A failed search leaves the earlier selection alone.
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(SelectListItemByText(list, nullptr), -1);

    auto* combo = new wxComboBox(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, items, wxCB_READONLY);
    EXPECT_EQ(SelectComboItemByText(combo, "bokslut 2024"), 0);
}

TEST_F(WindowHelpersTest, WheelScrollsLinesWithinTheRange)
{
    auto* panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(300, 200), wxVSCROLL);
    panel->SetScrollbar(wxVERTICAL, 0, 100, 1000);
    windowtest::ProcessEvents();
    // Three lines of 16 pixels give 48, and a positive result means the position grew.
    EXPECT_EQ(ScrollByWheel(-120, panel, 16, 0, 0, 3), 48); // one notch back: down
    EXPECT_EQ(panel->GetScrollPos(wxVERTICAL), 48);
    EXPECT_EQ(ScrollByWheel(120, panel, 16, 0, 0, 3), -48);
    EXPECT_EQ(ScrollByWheel(120, panel, 16, 0, 0, 3), 0); // at the top
    // A line height of 0 scrolls nothing, although there is room below.
    EXPECT_EQ(ScrollByWheel(-120, panel, 0, 0, 0, 3), 0);
    // With -1 as line count the step is the client height less 20, not a number of lines.
    const int page = ScrollByWheel(-120, panel, 16, 0, 10, -1);
    EXPECT_EQ(page, panel->GetClientSize().y - 20);
}
}
