/*
 * Drives the editor's table grid in a real window with simulated mouse and keyboard input, and
 * checks the outcome in the table model, in the shown cells and in the scripted lock, board and
 * presenter. The fixture loads a report, adds a fee note and a signatures page, opens the dialog
 * and selects the note. Grid calls take row then column, while CRepTabell takes column then row,
 * so Click(0, 1) and GetCellText(1, 0) mean the same cell. Simulated input takes effect only once
 * events are processed, so ProcessEvents or WaitFor follows it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/alt_grid_context.h"
#include "report/editor/report_lookups.h"
#include "report/templates/translate_interface.h"
#include "report/editor/view/alt_grid.h"
#include "report/editor/view/ar_dlg.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
// A K2 closing filed on paper.
class CK2PaperClosing : public CNeutralReportClosing
{
public:
    CK2PaperClosing() { m_version.SetRegime(2); }
};

// The two UTF-8 bytes of the no-break space, which the grid shows between thousands: a stored
// "45000" appears as "45", this character and "000".
const std::string kNbsp = "\xC2\xA0";

// What the screen shows over the rectangle, open menus included.
void SaveScreenArea(const wxRect& rect, const std::string& name)
{
    wxScreenDC screen;
    wxBitmap bitmap(rect.width, rect.height, 24);
    {
        // The inner block ends the memory DC before the bitmap is saved; wxWidgets wants a bitmap
        // released from its DC before it is used elsewhere.
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    const std::filesystem::path folder = TAMRELL_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    bitmap.SaveFile(wxString::FromUTF8((folder / (name + ".png")).string()), wxBITMAP_TYPE_PNG);
}

// Signature data held in memory, with two signers and one auditor. The signers and the deviation
// text are public, so a test can read directly what an edit in the grid has stored.
class CBoardAndAuditor : public ISignatureData
{
public:
    std::vector<CPerson> GetSigners(bool) const override { return signers; }
    std::vector<CPerson> GetAuditors(bool) const override { return {{"Dan Lind", "Auktoriserad revisor", ""}}; }
    int GetAuditorSetting() const override { return 1; }
    bool IsAuditFirm() const override { return false; }
    std::string GetAuditFirmName() const override { return {}; }
    std::string GetAuditReportDate() const override { return "2025-04-02"; }
    std::string GetDeviationText() const override { return deviation; }
    bool IsDatedFromJuly2024() const override { return true; }
    void SetDeviationText(const std::string& text) override { deviation = text; }
    // An index outside the list is answered with false and leaves the signers untouched.
    bool SetSignerDate(int index, const std::string& date) override
    {
        if (index < 0 || index >= static_cast<int>(signers.size()))
            return false;
        signers[index].signing = date;
        return true;
    }
    bool SetAuditReportDate(const std::string&) override { return true; }

    std::vector<CPerson> signers{{"Anna Berg", "Ordförande", ""}, {"Bo Ek", "Ledamot", ""}};
    std::string deviation;
};

// The signatures page in its four-column layout.
std::unique_ptr<CReportRub> SignaturesPage()
{
    // Only four empty columns are added and no rows. The 19 rows that the signatures test expects
    // come from the signature data when the grid shows the page.
    auto heading = std::make_unique<CReportRub>("Underskrifter");
    heading->m_docId = "UndertecknandeForetradareRevisionspateckningAbstract";
    auto alt = std::make_unique<CReportAlt>("Underskrifter, årsredovisning vid avvikelse revisorspåteckning");
    auto table = std::make_unique<CRepTabell>(0);
    for (int i = 0; i < 4; ++i)
        table->AddColumn("", RepType::kText, 2500, "");
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));
    return heading;
}

// The note on the auditors' fees: a choice-list column of services, an
// amount column and the sum row.
std::unique_ptr<CReportRub> AuditFeeNote()
{
    auto heading = std::make_unique<CReportRub>("Ersättning till revisorer");
    heading->m_docId = "NotErsattningRevisorer";
    auto alt = std::make_unique<CReportAlt>("Standard");
    auto table = std::make_unique<CRepTabell>(0);
    // The text before "^^" is the Swedish heading and the one after it the English. The widths
    // 6000, 2000 and 2000 of 10000 give the 60, 20 and 20 per cent that the width check looks for.
    table->AddColumn("Tjänst^^Service", RepType::kChoiceList, 6000, "");
    table->AddColumn("Belopp^^Amount", RepType::kAmount, 2000, "Aktuellt");
    table->AddColumn("Saldo", RepType::kAmount, 2000, "");
    table->AddRow();
    table->SetCellText(0, 0, "Revisionsuppdrag");
    table->SetCellText(1, 0, "45000");
    // A placeholder rather than a number; the context menu test expects exactly this text to be
    // passed on for evaluation.
    table->SetCellText(2, 0, "#KF1930#");
    table->AddRow();
    table->SetCellText(0, 1, "Summa");
    table->SetCellText(1, 1, "#SUM#");
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));
    return heading;
}

class AltGridWindowTest : public ardlgtest::CArPageTest<CK2PaperClosing>
{
protected:
    AltGridWindowTest()
    {
        // gtest's fatal assertions cannot be used in a constructor, so a failed load is only
        // recorded here and the body goes on.
        EXPECT_TRUE(ardlgtest::LoadTestReport(report, false));
        CReportDoc* document = report.GetDataDoc();
        document->InsertHeading(document->GetHeadingCount(), AuditFeeNote());
        // The document took over the heading with the move, so the pointer is fetched back from
        // it. The fixture does not own it.
        note = document->GetHeading(document->GetHeadingCount() - 1);
        // Tracking starts after the table is filled and before the page opens. The typing test
        // later expects IsModified on this alternative.
        note->PeekActiveAlt()->StartTracking();
        document->InsertHeading(document->GetHeadingCount(), SignaturesPage());
        signatures = document->GetHeading(document->GetHeadingCount() - 1);
        // The board is handed over before the page opens, since the page may ask for it. Only the
        // address is passed, so the destructor has to withdraw it.
        SetEditorSignatureData(&board);
        OpenPage(wxSize(1100, 760));
        Show(note);
        grid = dialog->GetGrid();
    }
    // Finds the line by its heading pointer, so the tests need not know how many headings the
    // loaded report has. If no line carries the heading, nothing is selected and the former page
    // stays.
    void Show(CReportRub* heading)
    {
        for (int i = 0; i < static_cast<int>(dialog->GetLines().size()); ++i)
        {
            if (dialog->GetLines()[i].heading == heading)
            {
                EXPECT_TRUE(dialog->SelectLine(i));
            }
        }
        windowtest::ProcessEvents();
    }
    // A destructor body runs before the members are destroyed, so the lock and the board still
    // exist while the global pointers are cleared and the frame is closed.
    ~AltGridWindowTest() override
    {
        // The page goes before the lock and the board data it may still ask.
        CTamrellBaseDialog::SetChangeLock(nullptr);
        SetEditorSignatureData(nullptr);
        ardlgtest::CloseFrame(frame);
        frame = nullptr;
    }
    // Looked up in the model at each call, so a check reads the present table and not a remembered
    // pointer. The cast holds because AuditFeeNote adds the table as the first part.
    CRepTabell* NoteTable() const
    {
        CReportAlt* alt = note->PeekActiveAlt();
        return alt ? static_cast<CRepTabell*>(alt->GetPart(0)) : nullptr;
    }
    // CellToRect gives positions in the unscrolled grid, but the simulator needs screen positions.
    // With the grid scrolled down 50 pixels, a centre at y 80 becomes y 30 in the grid window, and
    // ClientToScreen then adds the window's place on the screen.
    wxPoint CellPoint(int row, int col) const
    {
        const wxRect rect = grid->CellToRect(row, col);
        const wxPoint centre = grid->CalcScrolledPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        return grid->GetGridWindow()->ClientToScreen(centre);
    }
    // The move is processed before the button goes down, so the grid already knows where the
    // pointer is when the click arrives.
    void Click(int row, int col, int button = wxMOUSE_BTN_LEFT)
    {
        sim.MouseMove(CellPoint(row, col));
        windowtest::ProcessEvents();
        sim.MouseClick(button);
        windowtest::ProcessEvents();
    }
    std::string Shown(int row, int col) const { return grid->GetCellValue(row, col).utf8_string(); }

    ardlgtest::CScriptedLock lock;
    CBoardAndAuditor board;
    CReportRub* note = nullptr;
    CReportRub* signatures = nullptr;
    CAltGrid* grid = nullptr;
    wxUIActionSimulator sim;
};
} // namespace

TEST_F(AltGridWindowTest, TypedCellsAreStoredAfterTheLockQuestionAndTheNewRowLineGrows)
{
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->IsShown());
    ASSERT_EQ(grid->GetNumberCols(), 3);
    EXPECT_EQ(grid->GetNumberRows(), 3); // two rows and the new-row line
    EXPECT_EQ(grid->GetColLabelValue(0).utf8_string(), "Tjänst");
    EXPECT_EQ(Shown(0, 1), "45" + kNbsp + "000");
    // The sum row prints bold, and so it shows.
    EXPECT_EQ(grid->GetCellFont(1, 0).GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(grid->GetCellFont(0, 0).GetWeight(), wxFONTWEIGHT_NORMAL);
    // The widths follow the table's per cent: 60, 20, 20.
    const int total = grid->GetColSize(0) + grid->GetColSize(1) + grid->GetColSize(2);
    EXPECT_NEAR(grid->GetColSize(0) * 100.0 / total, 60.0, 2.0);

    // The locked report: typing asks, and the no keeps everything.
    Click(0, 1);
    sim.Text("52000");
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    windowtest::ProcessEvents();
    // At least one question is required, not an exact number, so asking again during the same edit
    // does not fail the test.
    EXPECT_GE(lock.questions, 1);
    EXPECT_EQ(NoteTable()->GetCellText(1, 0), "45000");

    lock.answer = true;
    Click(0, 1);
    sim.Text("52000");
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    // WaitFor only gives the change time to arrive. Its result is not used here, so the check
    // after it decides and prints the actual value on failure.
    windowtest::WaitFor([&] { return NoteTable()->GetCellText(1, 0) == "52000"; });
    EXPECT_EQ(NoteTable()->GetCellText(1, 0), "52000");
    EXPECT_EQ(Shown(0, 1), "52" + kNbsp + "000");
    EXPECT_TRUE(note->PeekActiveAlt()->IsModified());
    // With no edit pending Ctrl+Z takes the last stored edit back.
    grid->SetFocus();
    windowtest::ProcessEvents();
    sim.Char('z', wxMOD_CONTROL);
    windowtest::WaitFor([&] { return NoteTable()->GetCellText(1, 0) == "45000"; });
    EXPECT_EQ(NoteTable()->GetCellText(1, 0), "45000");
    EXPECT_EQ(Shown(0, 1), "45" + kNbsp + "000");

    // Typing into the new-row line appends a row with the text in it.
    Click(2, 1);
    sim.Text("100");
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    windowtest::WaitFor([&] { return NoteTable()->GetRowCount() == 3; });
    ASSERT_EQ(NoteTable()->GetRowCount(), 3);
    EXPECT_EQ(NoteTable()->GetCellText(1, 2), "100");
    windowtest::WaitFor([&] { return grid->GetNumberRows() == 4; });
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "alt_grid_new_row").empty());
    // Undoing the typed new row takes the row away again.
    grid->SetFocus();
    windowtest::ProcessEvents();
    sim.Char('z', wxMOD_CONTROL);
    // One undo is enough: the row and the text typed into it are taken back as a single step.
    windowtest::WaitFor([&] { return NoteTable()->GetRowCount() == 2; });
    EXPECT_EQ(NoteTable()->GetRowCount(), 2);
    windowtest::WaitFor([&] { return grid->GetNumberRows() == 3; });
    EXPECT_EQ(grid->GetNumberRows(), 3);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "alt_grid_edit").empty());
}

TEST_F(AltGridWindowTest, ChoiceListKeysAndTheTitleRow)
{
    lock.answer = true;
    // F4 opens the list of the services this note offers.
    Click(0, 0);
    sim.Char(WXK_F4);
    windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); });
    ASSERT_TRUE(grid->IsCellEditControlShown());
    wxGridCellEditor* editor = grid->GetCellEditor(0, 0);
    auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
    // GetCellEditor hands out a counted reference that the caller must release. The control stays
    // usable after that, because the grid keeps its own reference to the editor.
    editor->DecRef();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->GetCount(), 4u);
    EXPECT_EQ(combo->GetString(0).utf8_string(), "Revisionsuppdrag");
    EXPECT_EQ(combo->GetString(2).utf8_string(), "Revsionsverksamhet utöver revsionsuppdraget");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "alt_grid_list").empty());
    // Escape closes the list without storing a choice, which the unchanged model text confirms.
    sim.Char(WXK_ESCAPE);
    windowtest::WaitFor([&] { return !grid->IsCellEditControlShown(); });
    EXPECT_EQ(NoteTable()->GetCellText(0, 0), "Revisionsuppdrag");

    // Ctrl+Z puts a pending edit back to what the cell holds.
    Click(0, 1);
    // Typing on a selected cell opens the edit with the typed character in place of the old
    // content, so the control holds just "7".
    sim.Text("7");
    windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); });
    editor = grid->GetCellEditor(0, 1);
    auto* text = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    editor->DecRef();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue(), "7");
    sim.Char('z', wxMOD_CONTROL);
    windowtest::ProcessEvents();
    // The text put back is the shown form with the no-break space, while the model keeps the plain
    // "45000".
    EXPECT_EQ(text->GetValue().utf8_string(), "45" + kNbsp + "000");
    sim.Char(WXK_ESCAPE);
    windowtest::WaitFor([&] { return !grid->IsCellEditControlShown(); });
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(NoteTable()->GetCellText(1, 0), "45000");
    // Ctrl+Enter is the line break: it goes into the cell, never to the
    // grid as an Enter.
    grid->SetGridCursor(0, 0);
    grid->SetFocus();
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN, wxMOD_CONTROL);
    windowtest::WaitFor([&] { return NoteTable()->GetCellText(0, 0) != "Revisionsuppdrag"; });
    EXPECT_EQ(NoteTable()->GetCellText(0, 0), "Revisionsuppdrag\r\n");
    EXPECT_FALSE(grid->IsCellEditControlShown());
    // An Enter handled by the grid would have moved the cursor down a row; it is still on row 0.
    EXPECT_EQ(grid->GetGridCursorRow(), 0);

    // A double click on a title edits the column's heading.
    const wxRect rect = grid->CellToRect(0, 1);
    // The title window follows the grid's sideways scrolling, so the column's middle is converted
    // like a cell position. The height is simply half of the title row.
    const int x = grid->CalcScrolledPosition(wxPoint(rect.x + rect.width / 2, 0)).x;
    sim.MouseMove(grid->GetGridColLabelWindow()->ClientToScreen(wxPoint(x, grid->GetColLabelSize() / 2)));
    windowtest::ProcessEvents();
    sim.MouseDblClick();
    windowtest::WaitFor([&] { return grid->GetTitleEditor() != nullptr; });
    ASSERT_NE(grid->GetTitleEditor(), nullptr);
    // With the whole title selected, the typed word replaces it instead of being added to it.
    grid->GetTitleEditor()->SelectAll();
    sim.Text("Arvode");
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    windowtest::WaitFor([&] { return grid->GetTitleEditor() == nullptr; });
    // With true the Swedish heading is read, which is the one the title editor changed.
    EXPECT_EQ(NoteTable()->GetColumnHeading(1, true), "Arvode");
    EXPECT_EQ(grid->GetColLabelValue(1).utf8_string(), "Arvode");
}

// With digital submission of the newest templates a list cell offers its
// element's own choices, after an empty first entry.
TEST_F(AltGridWindowTest, ListCellsOfTheNewestDigitalTemplatesStartWithTheEmptyChoice)
{
    lock.answer = true;
    // The newest digital templates are picked by these three settings together: digital
    // submission, regime 3 and version 33.
    closing.m_version.SetDigital(true);
    closing.m_version.SetRegime(3);
    closing.m_version.SetVersion(33);
    // The choices follow the element set on the cell and not the column, so the name has to be in
    // place before the grid reads the note again.
    NoteTable()->GetCell(0, 0)->elementName = "se-gen-base#RevisorerRevisionsforetagUppdragList";
    // Leaving the note and coming back makes the grid build its cells anew with the settings just
    // changed.
    Show(signatures);
    Show(note);
    grid = dialog->GetGrid();
    Click(0, 0);
    sim.Char(WXK_F4);
    windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); });
    ASSERT_TRUE(grid->IsCellEditControlShown());
    wxGridCellEditor* editor = grid->GetCellEditor(0, 0);
    auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
    editor->DecRef();
    ASSERT_NE(combo, nullptr);
    std::vector<std::string> shown;
    for (unsigned i = 0; i < combo->GetCount(); ++i)
        shown.push_back(combo->GetString(i).utf8_string());
    // Five entries, against the four that the same cell offers without digital submission; the
    // additional one is the empty choice at the start.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "Revisionsuppdrag", "Revisionsverksamhet utöver revisionsuppdraget",
                                               "Skatterådgivning", "Övriga tjänster"}));
    sim.Char(WXK_ESCAPE);
    windowtest::WaitFor([&] { return !grid->IsCellEditControlShown(); });
    EXPECT_EQ(NoteTable()->GetCellText(0, 0), "Revisionsuppdrag");
}

// The line break goes in where the caret stands in the open cell edit; with
// no edit open it ends the cell's text.
TEST_F(AltGridWindowTest, LineBreakSplitsTheEditedCellAtTheCaret)
{
    lock.answer = true;
    // "Revisionsuppdrag" has 16 letters, so caret 0 is before the text, 16 after it, and 6 splits
    // it into "Revisi" and "onsuppdrag". In the last case no edit is open, so the 6 is not used
    // and the break ends the text.
    const struct
    {
        bool editing;
        long caret;
        const char* expected;
    } cases[] = {
        {true, 6, "Revisi\r\nonsuppdrag"},
        {true, 0, "\r\nRevisionsuppdrag"},
        {true, 16, "Revisionsuppdrag\r\n"},
        {false, 6, "Revisionsuppdrag\r\n"},
    };
    for (const auto& c : cases)
    {
        // Each case starts from the same text. It is written straight to the model, so the grid
        // must be refreshed before it shows the text and can open an edit on it.
        NoteTable()->SetCellText(0, 0, "Revisionsuppdrag");
        grid->RefreshGrid();
        grid->SetGridCursor(0, 0);
        windowtest::ProcessEvents();
        if (c.editing)
        {
            grid->EnableCellEditControl();
            windowtest::ProcessEvents();
            ASSERT_TRUE(grid->IsCellEditControlShown());
            wxGridCellEditor* editor = grid->GetCellEditor(0, 0);
            // wxTextEntry is the text part that wxComboBox and wxTextCtrl have in common, so the
            // caret can be set without knowing which control the column uses.
            auto* edit = dynamic_cast<wxTextEntry*>(editor->GetControl());
            editor->DecRef();
            ASSERT_NE(edit, nullptr);
            edit->SetInsertionPoint(c.caret);
        }
        // The command stores the text and closes the edit itself, so the model can be read without
        // pressing Enter.
        EXPECT_TRUE(grid->RunMenuCommand(AltGridCommand::kLineBreak)) << c.caret;
        windowtest::ProcessEvents();
        EXPECT_EQ(NoteTable()->GetCellText(0, 0), c.expected) << c.editing << " " << c.caret;
        EXPECT_FALSE(grid->IsCellEditControlShown());
    }
}

TEST_F(AltGridWindowTest, ContextMenuOffersTheBalanceAndStylesTheCell)
{
    lock.answer = true;
    std::string asked;
    // Replaces the evaluation with one that notes the formula and answers with a fixed amount, so
    // the menu text does not depend on any accounts.
    grid->m_evaluate = [&asked](const std::string& formula) {
        asked = formula;
        return std::string("12000");
    };
    // A real right click on the placeholder cell opens the menu; it is
    // pictured and closed again.
    bool closed = false;
    // An open popup menu handles events itself, and the click may not return until the menu is
    // closed. The timer is therefore started before the click; it takes the picture and sends the
    // Escape from inside that wait.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // The menu opens at the click and may reach beyond the frame.
        wxRect area = frame->GetScreenRect();
        area.width += 450;
        area.height += 250;
        // The widened area is cut to the display, so the copy does not reach outside the screen.
        SaveScreenArea(area.Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize())), "alt_grid_menu");
        wxUIActionSimulator keys;
        keys.Char(WXK_ESCAPE);
        closed = true;
    });
    // The delay gives the menu time to open before it is pictured and closed.
    timer.StartOnce(700);
    Click(0, 2, wxMOUSE_BTN_RIGHT);
    windowtest::WaitFor([&] { return closed; });
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(asked, "#KF1930#");
    // The prepared text is the plain amount as evaluated, while the menu line below shows it with
    // the no-break space.
    EXPECT_EQ(BalanceClipboardText(), "12000");
    // The right click also moved the cursor to the clicked cell, which the commands run further
    // down depend on.
    EXPECT_EQ(grid->GetGridCursorRow(), 0);
    EXPECT_EQ(grid->GetGridCursorCol(), 2);

    const std::vector<CAltMenuItem> items = grid->MenuItems(0);
    // Looked up by command number, so the place of the line in the menu does not matter.
    const auto copy = std::find_if(items.begin(), items.end(), [](const CAltMenuItem& i) { return i.command == 45031; });
    ASSERT_NE(copy, items.end());
    EXPECT_EQ(copy->text, "12" + kNbsp + "000 (kopiera saldo genom att klicka på raden)\tKF1930");
    // The copy command empties the prepared text.
    EXPECT_TRUE(grid->RunMenuCommand(45031));
    EXPECT_TRUE(BalanceClipboardText().empty());

    // Bold from the menu becomes the cell's own setting, after the question.
    const int before = lock.questions;
    EXPECT_TRUE(grid->RunMenuCommand(45010));
    EXPECT_GT(lock.questions, before);
    EXPECT_EQ(NoteTable()->GetCell(2, 0)->bold, 1);
    EXPECT_EQ(grid->GetCellFont(0, 2).GetWeight(), wxFONTWEIGHT_BOLD);
    // Ctrl+U from the keyboard underlines the cell the same way.
    grid->SetFocus();
    windowtest::ProcessEvents();
    sim.Char('u', wxMOD_CONTROL);
    windowtest::WaitFor([&] { return NoteTable()->GetCell(2, 0)->underline == 1; });
    EXPECT_EQ(NoteTable()->GetCell(2, 0)->underline, 1);
    EXPECT_TRUE(grid->GetCellFont(0, 2).GetUnderlined());
    // Ctrl+Insert puts a new row above the current one (the editor's command).
    sim.Char(WXK_INSERT, wxMOD_CONTROL);
    windowtest::WaitFor([&] { return NoteTable()->GetRowCount() == 3; });
    EXPECT_EQ(NoteTable()->GetRowCount(), 3);
    // The cursor was on row 0, so the new row took index 0 and the old first row moved to index 1.
    EXPECT_EQ(NoteTable()->GetCellText(0, 1), "Revisionsuppdrag");

    // The translation of the current cell goes through the grid's model.
    grid->SetGridCursor(1, 0);
    // Takes the place of the translation dialog: it gets the current cell as an item, checks its
    // Swedish text and stores an English one through the same interface.
    grid->m_translate = [](CTranslateInterface& item) {
        std::string swedish, english;
        int kind = 0;
        item.GetTexts(swedish, english, kind);
        EXPECT_EQ(swedish, "Revisionsuppdrag");
        return item.SetEnglishText("Audit assignment");
    };
    EXPECT_TRUE(grid->RunMenuCommand(45023));
    EXPECT_EQ(NoteTable()->GetCellTextEnglish(0, 1), "Audit assignment");

    lock.answer = false;
    EXPECT_FALSE(grid->RunMenuCommand(45011));
    EXPECT_EQ(NoteTable()->GetCell(2, 0)->italic, -1);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "alt_grid_bold").empty());
}

TEST_F(AltGridWindowTest, SignaturesPageIsLaidOutFromTheBoardAndTakesTheDates)
{
    lock.answer = true;
    Show(signatures);
    ASSERT_TRUE(grid->GetAltData()->IsSignatureTable());
    // Two signers and one auditor: the statement on row 13, the last row 19.
    ASSERT_EQ(grid->GetNumberRows(), 19);
    const struct
    {
        // Counted from 1, while the grid counts from 0, hence the row - 1 in the loop. Model row 6
        // with "Anna Berg" is grid row 5, so the date cell above "Datum" is clicked as (5, 1).
        int row; // the model's row
        int col;
        std::string text;
    } cases[] = {
        {3, 0, "Ort"},
        {3, 3, "Årsredovisningens innehåll bestämdes"},
        {6, 0, "Anna Berg"},
        {7, 0, "Ordförande"},
        {6, 2, "Bo Ek"},
        {7, 1, "Datum"},
        {13, 0, "Min revisionsberättelse har lämnats"},
        {13, 1, "2025-04-02"},
        {14, 0, "<Välj avvikelsetext genom att klicka här>"},
        {14, 1, "Datum för revisionsberättelse"},
        {16, 0, "Dan Lind"},
        {19, 0, "Inställning för underskrift finns under Grunduppgifter årsredovisning."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.row - 1, c.col), c.text) << c.row << " " << c.col;
    // The signing date above "Datum" is typed in; a text that is no date is refused.
    Click(5, 1);
    sim.Text("20250315");
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    // The date is typed without dashes and is both stored and shown as 2025-03-15.
    windowtest::WaitFor([&] { return board.signers[0].signing == "2025-03-15"; });
    EXPECT_EQ(board.signers[0].signing, "2025-03-15");
    EXPECT_EQ(Shown(5, 1), "2025-03-15");
    // Columns 0 and 1 belong to the first signer and 2 and 3 to the second, so this is the date
    // cell of Bo Ek.
    Click(5, 3);
    sim.Text("ingen dag");
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    // A refusal changes nothing that could be waited for, so events are processed for a fixed time
    // instead.
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_TRUE(board.signers[1].signing.empty());
    sim.Char(WXK_ESCAPE);
    windowtest::ProcessEvents();
    // The name cells are generated, not typed.
    EXPECT_TRUE(grid->IsReadOnly(5, 0) || grid->GetAltData()->IsCellReadOnly(6, 0));
    // The deviation cell offers the phrases of one auditor.
    grid->SetGridCursor(13, 0);
    grid->SetFocus();
    windowtest::ProcessEvents();
    sim.Char(WXK_F4);
    windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); });
    ASSERT_TRUE(grid->IsCellEditControlShown());
    wxGridCellEditor* editor = grid->GetCellEditor(13, 0);
    auto* combo = dynamic_cast<wxComboBox*>(editor->GetControl());
    editor->DecRef();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->GetCount(), 6u);
    EXPECT_EQ(combo->GetString(0).utf8_string(),
              "Jag har i denna avstyrkt att resultaträkningen och balansräkningen fastställs.");
    sim.Char(WXK_ESCAPE);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "alt_grid_signatures").empty());
}

TEST_F(AltGridWindowTest, DigitalFilingColoursTheCells)
{
    // Only the amount cell gets an element name. The service cell beside it stays without one, so
    // the two can be compared below.
    NoteTable()->GetCell(1, 0)->elementName = "se:ArvodeRevisionsuppdrag";
    dialog->SetDigitalFiling(true);
    // The digital setting was changed while the note was open; the page is left and shown again so
    // that its cells are made with the new setting.
    Show(signatures);
    Show(note);
    // Rows count from 1 here, so this is the cell at grid row 0, column 1, whose colour is checked
    // next. The light yellow marks a cell that can be typed in, and the other cell stays white.
    ASSERT_FALSE(grid->GetAltData()->IsCellReadOnly(1, 1));
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 1), wxColour(255, 255, 224));
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 0), wxColour(255, 255, 255));
    EXPECT_EQ(grid->GetLabelBackgroundColour(), wxColour(227, 227, 227));
    // Read-only cells keep black text with digital filing.
    EXPECT_EQ(grid->GetCellTextColour(0, 0), wxColour(0, 0, 0));
    // The titles of a filed table stay as they are.
    EXPECT_FALSE(grid->EditColumnTitle(1));
    EXPECT_EQ(grid->GetTitleEditor(), nullptr);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "alt_grid_digital").empty());
}

#include "report/model/equity_carry.h"

TEST_F(AltGridWindowTest, EquityStatementsMenuCarriesItsTotalForward)
{
    // Regime 1 with digital submission takes every row of the last column.
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    version.SetRegime(1);
    version.SetDigital(true);
    auto heading = std::make_unique<CReportRub>("Förändring av eget kapital");
    heading->m_docId = "ForandringEgetKapital";
    auto alt = std::make_unique<CReportAlt>("Standard");
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Post", RepType::kText, 6000, "");
    table->AddColumn("Belopp", RepType::kAmount, 2000, "Aktuellt");
    const char* rows[][2] = {{"Årets resultat", "100"}, {"Utdelning", "250"}, {"Balanseras", "#Balanseras i ny räkning#"}};
    for (int r = 0; r < 3; ++r)
    {
        table->AddRow();
        table->SetCellText(0, r, rows[r][0]);
        table->SetCellText(1, r, rows[r][1]);
    }
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));
    CReportDoc* document = report.GetDataDoc();
    document->InsertHeading(document->GetHeadingCount(), std::move(heading));
    CReportRub* equityHeading = document->GetHeading(document->GetHeadingCount() - 1);

    // The carried text exists only while the menu is being made, so the evaluation callback has to
    // save a copy for the checks afterwards.
    std::string carriedWhileEvaluating;
    grid->m_evaluate = [&](const std::string& formula) {
        if (formula == "#Balanseras i ny räkning#")
        {
            carriedWhileEvaluating = equity::CarriedForwardText();
            return carriedWhileEvaluating;
        }
        // Any other formula is its own value, so the rows count as 100 and 250.
        return formula;
    };
    CAltGridData data(static_cast<CRepTabell*>(equityHeading->PeekActiveAlt()->GetPart(0)),
                      MakeEditorGridContext(&report, *equityHeading, 0, false, true));
    // The grid keeps a pointer to this local object, so it has to be unbound before the test ends
    // and the object goes away.
    grid->BindData(&data);
    windowtest::ProcessEvents();
    grid->SetGridCursor(2, 1);
    // Called only for what happens on the way: making the menu evaluates the placeholder under the
    // cursor. The returned items are not used.
    grid->MenuItems(2);
    // 100 + 250 in the locale's form with two decimals.
    EXPECT_EQ(carriedWhileEvaluating.rfind("350", 0), 0u) << carriedWhileEvaluating;
    EXPECT_NE(carriedWhileEvaluating.find("00"), std::string::npos);
    // Only while the menu is made.
    EXPECT_TRUE(equity::CarriedForwardText().empty());
    grid->BindData(nullptr);
    version.SetDigital(false);
    version.SetRegime(2);
}

#include "tests/ui/grid/window/refused_edit.h"

namespace
{
// A report filed digitally: a cell of an amount column takes only a number.
// "1-2" typed into the note's amount cell is refused with a word, and the
// text stays in its cell; then each way out of it: another heading of the
// report, the grid read again, and the window closing over it. The amount
// stored stays; nothing crashes.
TEST_F(AltGridWindowTest, ARefusedAmountOfADigitalReportThenEveryWayOut)
{
    closing.m_digital = true;
    closing.TemplateVersion().SetDigital(true);
    lock.answer = true; // the report is unlocked at the question
    ASSERT_TRUE(GetReportClosing().IsDigitalClosing());
    enum class EWay
    {
        OtherHeading,
        Reload,
        CloseWindow
    };
    // Closing the window has to come last, because it leaves the edit pending for the fixture's
    // destructor, and no later round could start from that.
    for (auto [way, name] : {std::pair{EWay::OtherHeading, "another heading"}, std::pair{EWay::Reload, "reload"},
                             std::pair{EWay::CloseWindow, "the window closes"}})
    {
        SCOPED_TRACE(name);
        // The round before may have ended on the signatures page, so the note is selected again
        // and the grid fetched anew.
        Show(note);
        grid = dialog->GetGrid();
        // Emptied in each round, so the box found below comes from this refusal and not from an
        // earlier one.
        presenter.boxes.clear();
        gridtest::ClickCell(grid, 0, 1);
        sim.Text("1-2");
        windowtest::ProcessEvents();
        sim.Char(WXK_RETURN);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        // A refusal is complete when three things hold together: the message has come, the edit is
        // still open and it still has the refused text.
        EXPECT_TRUE(windowtest::WaitFor([&] {
            return !presenter.boxes.empty() && grid->IsCellEditControlEnabled() && grid->GetActiveControlText() == "1-2";
        }));
        ASSERT_FALSE(presenter.boxes.empty());
        EXPECT_EQ(presenter.boxes.back().text, "Ange ett tal i cellen.");
        EXPECT_EQ(NoteTable()->GetCellText(1, 0), "45000");
        switch (way)
        {
        case EWay::OtherHeading:
            Show(signatures);
            // Changing heading gives up the pending edit; the refused text does not follow to the
            // new page.
            EXPECT_FALSE(grid->IsCellEditControlEnabled());
            break;
        case EWay::Reload:
            grid->RefreshGrid();
            windowtest::ProcessEvents();
            // Reading the grid again keeps both the open edit and its refused text, so Escape is
            // needed to leave it.
            EXPECT_EQ(grid->GetActiveControlText(), "1-2");
            grid->SetFocus();
            sim.Char(WXK_ESCAPE);
            windowtest::ProcessEvents();
            EXPECT_FALSE(grid->IsCellEditControlEnabled());
            break;
        case EWay::CloseWindow:
            // The fixture closes the window over the pending text.
            break;
        }
        // Checked in each round: whichever way was taken, the refused text never reached the
        // model.
        EXPECT_EQ(NoteTable()->GetCellText(1, 0), "45000");
    }
}
} // namespace
