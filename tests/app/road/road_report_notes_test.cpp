// The annual report's notes in the running program: a note the printout
// leaves out while it says nothing stands unnumbered in the report page's
// tree; once a text typed into it is stored, the tree numbers it at once, as
// the printout does, not first when the closing is opened again. The page
// is the program's MDI dialog, and a locked report asks before its first
// change.
#include <gtest/gtest.h>

#include <string>

#include "closing/bokf_data.h"
#include "report/model/report_rub.h"
#include "report/editor/view/ar_dlg.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/frame/mdi_dialog.h"
#include "ui/frame/navigate_bar.h"

namespace
{
class RoadReportNotesTest : public CRoadProgramTest
{
};

// A typed letter as the text box's key handler gets it.
void TypeLetter(wxWindow* box, int letter)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = letter;
    event.m_uniChar = static_cast<wxChar>(letter);
    event.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(event);
}
} // namespace

TEST_F(RoadReportNotesTest, ANoteGivenATextIsNumberedInTheTreeAtOnce)
{
    InstallShippedTemplates();
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    auto* editor = dynamic_cast<CArDlg*>(OpenReportPage(CArDlg::kPageId));
    ASSERT_NE(editor, nullptr);
    editor->SetReviewMode(false);
    // An unnumbered note whose text box takes a text.
    int line = -1;
    bool numbered = false;
    for (int i = 0; i < static_cast<int>(editor->GetLines().size()) && line < 0; ++i)
    {
        CReportRub* heading = editor->GetLines()[static_cast<std::size_t>(i)].heading;
        if (!heading || !heading->GetNoteFlag())
            continue;
        if (editor->GetTreeTitle(i).rfind("Not ", 0) == 0)
        {
            numbered = true;
            continue;
        }
        if (!editor->SelectLine(i))
            continue;
        windowtest::ProcessEvents();
        if (editor->GetBodyBox()->IsShown() && editor->GetBodyBox()->IsEnabled())
            line = i;
    }
    EXPECT_TRUE(numbered) << "the tree numbers the printed notes";
    ASSERT_GE(line, 0) << "no unnumbered note with a text box";
    const std::string title = editor->GetTreeTitle(line);
    m_presenter.boxes.clear();
    editor->GetBodyBox()->SetMarkup("Moderföretaget är Exempel Holding AB.");
    editor->GetBodyBox()->MarkDirty();
    EXPECT_TRUE(editor->StoreShown());
    EXPECT_EQ(editor->GetTreeTitle(line).rfind("Not ", 0), 0u) << editor->GetTreeTitle(line);
    EXPECT_NE(editor->GetTreeTitle(line).find(title), std::string::npos) << editor->GetTreeTitle(line);
    GetClosing().SetModified(false);
}

// The report page stands on the MDI dialog base; on a locked annual report
// the first letter typed asks the closing's unlock question: "Nej" keeps it
// locked and the letter out, and the next letter asks again; "Ja" unlocks
// it and takes the letter, and the letters after that are typed unasked. Escape leaves the page shown.
TEST_F(RoadReportNotesTest, TheLockedReportPageAsksBeforeItsFirstChange)
{
    InstallShippedTemplates();
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    CBaseDialog2* page = OpenReportPage(CArDlg::kPageId);
    EXPECT_NE(dynamic_cast<CMDIDialog*>(page), nullptr) << "the report page is not an MDI dialog";
    auto* editor = dynamic_cast<CArDlg*>(page);
    ASSERT_NE(editor, nullptr);
    editor->SetReviewMode(false);
    bool shown = false;
    for (int i = 0; i < static_cast<int>(editor->GetLines().size()) && !shown; ++i)
    {
        if (!editor->GetLines()[static_cast<std::size_t>(i)].heading || !editor->SelectLine(i))
            continue;
        windowtest::ProcessEvents();
        shown = editor->GetBodyBox()->IsShown() && editor->GetBodyBox()->IsEnabled();
    }
    ASSERT_TRUE(shown) << "no document with a text box";

    CBokfData& closing = GetClosing();
    closing.m_reportLocked = 1;
    const std::string question = "Årsredovisningen är låst. Vill du låsa upp och börja ändra?";
    const std::string before = editor->GetBodyBox()->GetMarkup();
    m_presenter.boxes.clear();
    // Each letter typed, with the answer to the question it brings.
    const struct
    {
        int answer;
        bool lockedAfter;
    } letters[] = {{2 /* "Nej" */, true}, {1 /* "Ja" */, false}};
    for (const auto& letter : letters)
    {
        SCOPED_TRACE(letter.answer);
        const std::size_t asked = m_presenter.boxes.size();
        m_presenter.answers = {letter.answer};
        TypeLetter(editor->GetBodyBox(), 'x');
        windowtest::ProcessEvents();
        ASSERT_EQ(m_presenter.boxes.size(), asked + 1);
        EXPECT_EQ(m_presenter.boxes.back().text, question);
        EXPECT_EQ(closing.IsLocked(CBaseBokfData::kPartAnnualReport), letter.lockedAfter);
        EXPECT_EQ(editor->GetBodyBox()->IsEditable(), !letter.lockedAfter);
        // The letter goes in only once the report is unlocked.
        EXPECT_EQ(editor->GetBodyBox()->GetMarkup(), letter.lockedAfter ? before : "x" + before);
    }

    TypeLetter(editor->GetBodyBox(), 'y');
    windowtest::ProcessEvents();
    EXPECT_EQ(m_presenter.boxes.size(), 2u) << "asked again after the unlock";
    EXPECT_EQ(editor->GetBodyBox()->GetMarkup(), "xy" + before);

    // Escape in the page leaves it as it is: it closes only by its commands.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(editor->GetBodyBox());
    escape.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    editor->GetBodyBox()->GetEventHandler()->ProcessEvent(escape);
    windowtest::ProcessEvents();
    EXPECT_EQ(ShownPage(), page);
    EXPECT_EQ(frame->GetCurrentPageId(), CArDlg::kPageId);
    GetClosing().SetModified(false);
}
