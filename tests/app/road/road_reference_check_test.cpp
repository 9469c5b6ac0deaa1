// "Koppla referenser" on a note table of the test company's annual report,
// opened from the report page as the user opens it: a reference picked in
// the grid, then "Förhandsgranska ..." shows "Kontroll av kopplingsreferenser"
// for the table as it stands in the dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <wx/checkbox.h>
#include <wx/uiaction.h>

#include "closing/bokf_data.h"
#include "mapping/view/ref_mapping_dlg.h"
#include "print/print_handler.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "report/editor/view/ar_dlg.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_rub.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/pdf_text.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/grid/grid_types.h"
#include "ui/grid/grid_window.h"

namespace fs = std::filesystem;

namespace
{
class RoadReferenceCheckTest : public CRoadProgramTest
{
protected:
    // The report page made from its template ("&Ja") with the first note
    // that has a table of two rows or more selected, and the group
    // program's templates for it in the template folder; null on failure.
    CArDlg* OpenFirstNoteTable(CMainFrame& frame, int& noteLine, std::string& note);
};

// The group program's template with one document for the note: two rows
// the note's first table can be connected to.
std::string GroupTemplate(const std::string& note)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Export><RubrikRader><RubrikRad Namn=\"" + note +
           "\" DocID=\"S2000\"><AlternativRader><Alt Namn=\"Enda\" Default=\"1\">"
           "<Rad RadNamn=\"Första raden\" KopplingsRef=\"KR101\"/><Rad RadNamn=\"Andra raden\" KopplingsRef=\"KR102\"/>"
           "</Alt></AlternativRader></RubrikRad></RubrikRader></Export>";
}

CRepTabell* FirstTable(CReportRub& heading)
{
    CReportAlt* alt = heading.GetActiveAlt();
    for (int i = 0; alt && i < alt->GetPartCount(); ++i)
        if (alt->GetPart(i)->IsTable())
            return static_cast<CRepTabell*>(alt->GetPart(i));
    return nullptr;
}

void ClickButton(wxWindow& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}
} // namespace

CArDlg* RoadReferenceCheckTest::OpenFirstNoteTable(CMainFrame& frame, int& noteLine, std::string& note)
{
    // The report page makes the annual report from its template ("&Ja").
    m_presenter.answers = {1};
    if (!windowtest::ClickNavigationPage(*frame.GetNavigateBar(), CArDlg::kPageId))
        return nullptr;
    auto* editor = dynamic_cast<CArDlg*>(ShownPage());
    if (!editor)
        return nullptr;
    // The first note with a table (the notes follow the heading "Noter").
    noteLine = -1;
    bool inNotes = false;
    for (int line = 0; line < static_cast<int>(editor->GetLines().size()) && noteLine < 0; ++line)
    {
        CReportRub* heading = editor->GetLines()[static_cast<size_t>(line)].heading;
        if (!heading)
            continue;
        inNotes = inNotes || heading->GetSwedishText() == "Noter";
        if (!inNotes || !FirstTable(*heading) || FirstTable(*heading)->GetRowCount() < 2 || !editor->SelectLine(line))
            continue;
        windowtest::ProcessEvents();
        noteLine = line;
        note = heading->GetSwedishText();
    }
    if (noteLine < 0)
        return nullptr;
    for (const char* name : {"VadrikMall.xml", "VadrikMallK3.xml"})
        std::ofstream(m_settings->GetTemplateFilePath(name)) << GroupTemplate(note);
    return editor;
}

TEST_F(RoadReferenceCheckTest, ThePreviewPrintsTheCheckOfTheReferencesPicked)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    InstallShippedTemplates();
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    int noteLine = -1;
    std::string note;
    CArDlg* editor = OpenFirstNoteTable(*frame, noteLine, note);
    ASSERT_NE(editor, nullptr);
    CRepTabell* table = FirstTable(*editor->GetLines()[static_cast<size_t>(noteLine)].heading);

    std::string checkText;
    std::string tableText;
    std::string rowName;
    int pickedRow = -1;
    bool shown = false;
    const auto work = [&](CARKopplaRefDlg& dialog) {
        shown = true;
        // Row level: one reference per row; "KR101" picked for the first row.
        if (!dialog.RowLevel()->GetValue())
        {
            dialog.RowLevel()->SetValue(true);
            wxCommandEvent tick(wxEVT_CHECKBOX, CARKopplaRefDlg::kIdRowLevel);
            tick.SetEventObject(dialog.RowLevel());
            dialog.RowLevel()->GetEventHandler()->ProcessEvent(tick);
            windowtest::ProcessEvents();
        }
        CPGrid* grid = dialog.Grid();
        constexpr int refCol = 2;
        for (int r = 0; r < table->GetRowCount() && pickedRow < 0; ++r)
            if (grid->GetData()->GetCellControl(r, refCol) == GRIDCTRL_COMBO)
                pickedRow = r;
        ASSERT_GE(pickedRow, 0) << "no row takes a reference";
        rowName = table->GetRow(pickedRow)->GetCellCount() > 0 ? table->GetRow(pickedRow)->GetCell(0)->text : "";
        wxUIActionSimulator sim;
        gridtest::ClickCell(grid, pickedRow, refCol);
        sim.Char(WXK_F4);
        windowtest::ProcessEvents();
        sim.Text("KR101");
        windowtest::ProcessEvents();
        sim.Char(WXK_RETURN);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        tableText = grid->GetCellValue(pickedRow, refCol).utf8_string();

        WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
            if (CPrintHandler* job = preview.GetJob())
            {
                std::string path = (m_company.Root() / "kontroll.pdf").string();
                if (job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "kontroll.pdf"))
                    checkText = testsupport::PdfText(path);
            }
            ClickButton(preview, CPreviewDlgBase::kCloseId);
        });
        ClickButton(dialog, CARKopplaRefDlg::kIdPreview);
        windowtest::ProcessEvents();
    };
    // "Koppla referenser" from the main window's menu with the table in focus.
    editor->GetGrid()->GetGridWindow()->SetFocus();
    windowtest::ProcessEvents();
    WhenShown<CARKopplaRefDlg>([&](CARKopplaRefDlg& dialog) {
        work(dialog);
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(45008);
    windowtest::ProcessEvents();
    ASSERT_TRUE(shown);
    EXPECT_EQ(tableText, "KR101");
    const std::string squeezed = std::regex_replace(checkText, std::regex("[ \t]+"), " ");
    for (const std::string& expected :
         {std::string("Kontroll av kopplingsreferenser"), std::string("Sida: 1"), std::string("Period: "),
          std::string("Enhet: kr"), note, std::string("Beskrivning"),
          std::string("Referens"), std::string("Akt År"), std::string("Fg År"), std::string("KR101")})
        EXPECT_NE(squeezed.find(expected), std::string::npos) << expected << "\n" << checkText;
    if (!rowName.empty())
    {
        EXPECT_TRUE(testsupport::HasLineWith(checkText, {rowName.substr(0, 12), "KR101"})) << checkText;
    }
    EXPECT_EQ(table->GetRow(pickedRow)->m_linkReference, "") << "nothing written before OK";
}

// "Koppla referenser" from the main window's menu runs on the program's
// dialog base in the modal container: the container carries its caption,
// can be made larger (the grid grows with it) but never smaller than the
// dialog was made, and Escape on an unchanged dialog closes it unasked.
TEST_F(RoadReferenceCheckTest, TheReferenceDialogRunsOnTheDialogBaseInTheContainer)
{
    InstallShippedTemplates();
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    int noteLine = -1;
    std::string note;
    CArDlg* editor = OpenFirstNoteTable(*frame, noteLine, note);
    ASSERT_NE(editor, nullptr) << "no note with a table";
    editor->GetGrid()->GetGridWindow()->SetFocus();
    windowtest::ProcessEvents();
    CRefusePlainDialogs plain;
    bool shown = false, closed = false;
    const size_t boxes = m_presenter.boxes.size();
    WhenShown<CModalContainerDlg>([&](CModalContainerDlg& container) {
        auto* dialog = dynamic_cast<CARKopplaRefDlg*>(container.GetPage());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(container.GetTitle().utf8_string(), "Koppla referenser");
        EXPECT_TRUE(container.HasFlag(wxRESIZE_BORDER));
        const wxSize designed = container.GetSize();
        const int gridWidth = dialog->Grid()->GetSize().x;
        container.SetSize(designed.x + 150, designed.y + 60);
        windowtest::ProcessEvents();
        EXPECT_EQ(dialog->Grid()->GetSize().x, gridWidth + 150);
        container.SetSize(designed.x - 300, designed.y - 200);
        windowtest::ProcessEvents();
        EXPECT_GE(container.GetSize().x, designed.x);
        EXPECT_GE(container.GetSize().y, designed.y);
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(dialog->Grid());
        container.ProcessWindowEvent(escape);
        windowtest::ProcessEvents();
        closed = !container.IsModal();
        if (container.IsModal())
            container.EndModal(wxID_ABORT);
    });
    frame->RunCommand(45008);
    windowtest::ProcessEvents();
    EXPECT_TRUE(shown) << "the reference dialog did not come up in the modal container";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    EXPECT_TRUE(closed);
    EXPECT_EQ(m_presenter.boxes.size(), boxes) << "an unchanged dialog closes unasked";
}
