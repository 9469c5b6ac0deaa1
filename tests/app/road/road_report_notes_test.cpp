// The annual report's notes in the running program: a note the printout
// leaves out while it says nothing stands unnumbered in the report page's
// tree; once a text typed into it is stored, the tree numbers it at once, as
// the printout does, not first when the closing is opened again.
#include <gtest/gtest.h>

#include <string>

#include "closing/bokf_data.h"
#include "report/model/report_rub.h"
#include "report/editor/view/ar_dlg.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/frame/navigate_bar.h"

namespace
{
class RoadReportNotesTest : public CRoadProgramTest
{
};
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
