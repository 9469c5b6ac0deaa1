// The row marks of "Koppla notreferens": a new note of the annual report
// ("Skapa..." from the Kommando menu, "Egen not", its heading typed by keys)
// is made numbered, and every row mark of the list is clicked, then every
// second one again; the list is switched to
// every row and back, and the marks stay. The note dialog and the document
// dialog are left by their OK, the note opened again by "Ändra
// uppgifter...", and again after the program is saved, closed and started
// anew: every row shows the mark it was left with, and the document dialog
// lists the rows marked.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/modify_doc_dlg.h"
#include "report/editor/view/note_link_dlg.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/in_modal.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
constexpr int kCmdCreate = 40800; // "Skapa..." of the Kommando menu
constexpr int kCmdChange = 40801; // "Ändra uppgifter..."
constexpr int kIdNoteLink = 1005; // the document dialog's button to the note's rows
constexpr int kIdListAll = 2002;  // "Alla" rows
constexpr int kIdListUsed = 2003; // the used rows
const char* const kHeading = "Not Radmarkeringar";

// The marks of the list, one character a row.
std::string Marks(wxCheckListBox& list)
{
    std::string marks;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        marks += list.IsChecked(i) ? '1' : '0';
    return marks;
}

// The rows the line takes in the list's window, the line scrolled into
// view: found by the list's own hit test, so that they are the rows a
// click at them reaches. False when the line is not shown.
bool LineSpan(wxCheckListBox& list, int line, int& top, int& bottom)
{
    list.EnsureVisible(line);
    // The list scrolls when the toolkit next lays it out: the rows are
    // taken once they stay where they are.
    const auto span = [&](int& from, int& to) {
        from = -1;
        to = -1;
        const int height = list.GetClientSize().y;
        for (int y = 0; y < height; ++y)
            if (list.HitTest(wxPoint(list.GetClientSize().x / 2, y)) == line)
            {
                if (from < 0)
                    from = y;
                to = y;
            }
    };
    span(top, bottom);
    for (int tries = 0; tries < 20; ++tries)
    {
        windowtest::ProcessEvents(std::chrono::milliseconds(50));
        int from = 0;
        int to = 0;
        span(from, to);
        if (from == top && to == bottom && top >= 0)
            break;
        top = from;
        bottom = to;
    }
    return top >= 0;
}

// The middle of the line's mark on the screen, the line scrolled into view.
wxPoint MarkOf(wxCheckListBox& list, int line)
{
    int top = 0;
    int bottom = 0;
    if (!LineSpan(list, line, top, bottom))
        return wxDefaultPosition;
    // The box stands at the line's left end.
    return list.ClientToScreen(wxPoint((bottom - top) / 2 + 4, (top + bottom) / 2));
}

// A click on the line's mark, as the user clicks it.
void ClickMark(wxCheckListBox& list, int line)
{
    const wxPoint at = MarkOf(list, line);
    ASSERT_NE(at, wxDefaultPosition) << "line " << line << " is not shown";
    wxUIActionSimulator mouse;
    mouse.MouseMove(at);
    windowtest::ProcessEvents(std::chrono::milliseconds(20));
    mouse.MouseClick();
    windowtest::ProcessEvents(std::chrono::milliseconds(60));
}

class FieldRoundTripNoteLinkMarksTest : public CFieldRoundTripSession
{
protected:
    static CWorkPageView* ActiveView(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }

    bool ShowReport(CMainFrame& frame)
    {
        // The report page offers to create the report at its first showing.
        m_presenter.answers = {1};
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), CArDlg::kPageId);
        const bool shown = windowtest::WaitFor([&] {
            CWorkPageView* view = ActiveView(frame);
            return view && view->GetShownPageId() == CArDlg::kPageId && view->GetDialog() != nullptr;
        });
        m_presenter.answers.clear();
        return shown;
    }

    // The note's line chosen on the report page.
    bool ChooseNote(CMainFrame& frame)
    {
        auto* editor = dynamic_cast<CArDlg*>(ActiveView(frame)->GetDialog());
        if (!editor)
            return false;
        const auto& lines = editor->GetLines();
        for (int line = 0; line < static_cast<int>(lines.size()); ++line)
            if (lines[static_cast<size_t>(line)].title.find(std::string(kHeading).substr(4)) != std::string::npos)
            {
                const bool selected = editor->SelectLine(line);
                windowtest::ProcessEvents();
                return selected;
            }
        for (const auto& shown : lines)
            std::cout << "report line: " << shown.title << "\n";
        return false;
    }

    // `work` on the note dialog that the document dialog's button opens; the
    // document dialog then left by OK (`keep`) or Avbryt. `onDocument` sees
    // the document dialog before the button is clicked.
    std::function<void(wxDialog&)> ThroughDocument(const std::function<void(wxDialog&)>& onDocument,
                                                   const std::function<void(wxDialog&)>& work, bool keep)
    {
        return [onDocument, work, keep](wxDialog& document) {
            if (onDocument)
                onDocument(document);
            wxWindow* button = document.FindWindow(kIdNoteLink);
            ASSERT_TRUE(button && button->IsShownOnScreen() && button->IsEnabled()) << "no button to the note's rows";
            EXPECT_EQ(InModalsOpenedByInput([&] { roundtrip::ClickOn(button); }, {work}), 1u) << "the button opened nothing";
            wxButton* leave = roundtrip::FindButton(&document, keep ? "OK" : "Avbryt");
            ASSERT_NE(leave, nullptr);
            roundtrip::ClickOn(leave);
            windowtest::WaitFor([&] { return !document.IsModal(); });
            EXPECT_FALSE(document.IsModal()) << "the document dialog stayed open";
        };
    }

    // The note opened again by "Ändra uppgifter...": its marks and the rows
    // the document dialog lists.
    void ExpectKept(CMainFrame& frame, const std::string& marks, const std::string& listed, const char* when)
    {
        ASSERT_TRUE(ChooseNote(frame)) << "the note is not on the report page " << when;
        std::string shown;
        std::string shownListed;
        const size_t opened = InModalsOpenedByInput([&] { ChooseFromMenu(frame, kCmdChange); },
                                       {ThroughDocument(
                                           [&](wxDialog& document) {
                                               if (auto* rows = dynamic_cast<wxTextCtrl*>(
                                                       document.FindWindow(CModifyDocDlg::kIdNoteLinks)))
                                                   shownListed = rows->GetValue().utf8_string();
                                           },
                                           [&](wxDialog& dialog) {
                                               auto* list = roundtrip::FindShown<wxCheckListBox>(&dialog);
                                               ASSERT_NE(list, nullptr);
                                               shown = Marks(*list);
                                           },
                                           false)});
        EXPECT_EQ(opened, 1u) << "the note did not open " << when;
        EXPECT_EQ(shown, marks) << when;
        EXPECT_EQ(shownListed, listed) << "the rows the document dialog lists " << when;
    }
};

TEST_F(FieldRoundTripNoteLinkMarksTest, EveryRowMarkIsKept)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    ASSERT_TRUE(ShowReport(*frame));

    std::string marks;  // as the note dialog was left
    std::string listed; // the rows the document dialog listed then
    int rows = 0;
    const auto chooseOwnNote = [](wxDialog& dialog) {
        wxWindow* choice = dialog.FindWindow(CARNewDokumentDlg::kIdOwnNote);
        ASSERT_NE(choice, nullptr);
        roundtrip::ClickOn(choice);
        wxButton* ok = roundtrip::FindButton(&dialog, "OK");
        ASSERT_NE(ok, nullptr);
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
    };
    const auto typeHeading = [](wxDialog& document) {
        auto* heading = dynamic_cast<wxTextCtrl*>(document.FindWindow(CModifyDocModel::kIdHeadingText));
        ASSERT_NE(heading, nullptr);
        roundtrip::TypeKeys(heading, kHeading);
        EXPECT_EQ(heading->GetValue().utf8_string(), kHeading);
    };
    const auto walkMarks = [&](wxDialog& dialog) {
        auto* numbered = dynamic_cast<wxCheckBox*>(dialog.FindWindow(9713));
        auto* list = roundtrip::FindShown<wxCheckListBox>(&dialog);
        ASSERT_TRUE(numbered && list);
        if (!numbered->GetValue())
            roundtrip::ClickOn(numbered);
        ASSERT_TRUE(numbered->GetValue()) << "the note was not made numbered";
        ASSERT_TRUE(list->IsEnabled()) << "the rows of a numbered note are greyed";
        rows = static_cast<int>(list->GetCount());
        ASSERT_GT(rows, 1) << "no rows to mark";
        auto* note = dynamic_cast<CKopplaNot2BrRr*>(&dialog);
        if (!note)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(&dialog))
                note = dynamic_cast<CKopplaNot2BrRr*>(container->GetPage());
        ASSERT_NE(note, nullptr);
        // Every mark clicked: a row the note may belong to takes it, a
        // greyed heading does not.
        for (int line = 0; line < rows; ++line)
        {
            const bool before = list->IsChecked(static_cast<unsigned>(line));
            ClickMark(*list, line);
            const bool may = note->GetRows()[static_cast<size_t>(line)].enabled;
            EXPECT_EQ(list->IsChecked(static_cast<unsigned>(line)), may ? !before : false)
                << "the click on the mark of line " << line << " \"" << list->GetString(static_cast<unsigned>(line))
                << "\"";
            EXPECT_EQ(note->GetRows()[static_cast<size_t>(line)].checked, list->IsChecked(static_cast<unsigned>(line)))
                << "line " << line << " shows a mark the note does not have";
        }
        // Every second one taken away again.
        for (int line = 1; line < rows; line += 2)
        {
            const bool before = list->IsChecked(static_cast<unsigned>(line));
            ClickMark(*list, line);
            const bool may = note->GetRows()[static_cast<size_t>(line)].enabled;
            EXPECT_EQ(list->IsChecked(static_cast<unsigned>(line)), may ? !before : false)
                << "the second click on the mark of line " << line << " \""
                << list->GetString(static_cast<unsigned>(line)) << "\"";
        }
        marks = Marks(*list);
        EXPECT_NE(marks.find('1'), std::string::npos) << "no row marked";
        // Every row shown and the used ones again: the marks stay.
        roundtrip::ClickOn(dialog.FindWindow(kIdListAll));
        EXPECT_GE(static_cast<int>(list->GetCount()), rows);
        roundtrip::ClickOn(dialog.FindWindow(kIdListUsed));
        EXPECT_EQ(Marks(*list), marks) << "the marks after the list showed every row";
        marks = Marks(*list);
        for (unsigned line = 0; line < list->GetCount(); ++line)
            if (list->IsChecked(line))
                listed += std::string(listed.empty() ? "" : ", ") + list->GetString(line).utf8_string();
        wxButton* ok = roundtrip::FindButton(&dialog, "OK");
        ASSERT_NE(ok, nullptr);
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
        EXPECT_FALSE(dialog.IsModal()) << "OK left the note dialog open";
    };
    const size_t boxes = m_presenter.boxes.size();
    const size_t opened = InModalsOpenedByInput([&] { ChooseFromMenu(*frame, kCmdCreate); },
                                   {chooseOwnNote, ThroughDocument(typeHeading, walkMarks, true)});
    ASSERT_EQ(opened, 2u) << "the new note did not open";
    for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
        ADD_FAILURE() << "asked: " << m_presenter.boxes[at].text;
    ASSERT_FALSE(marks.empty());
    std::cout << "note link marks: " << rows << " rows, kept " << marks << "\n";

    ExpectKept(*frame, marks, listed, "opened again");

    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    ASSERT_TRUE(ShowReport(*frame));
    ExpectKept(*frame, marks, listed, "after a restart");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
} // namespace
