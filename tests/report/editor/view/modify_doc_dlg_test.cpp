// The group boxes of the document dialog and what each of them holds.

#include "report/editor/view/modify_doc_dlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/ar_ctrl.h"
#include "report/editor/modify_doc_model.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "tests/support/window_test.h"

// Checks the layout by geometry alone: a control belongs to a group box when its rectangle lies
// within the box's rectangle. GetRect is relative to the parent window, so the comparison means
// something only while the boxes and the controls share one parent.
TEST(DocumentDialogLayout, EachGroupBoxCarriesItsCaptionAndItsControls)
{
    CReportCtrl report;
    ASSERT_TRUE(report.LoadDataFile(TAMRELL_TEST_DATA_DIR "/report/data_k2.txt"));
    // The model works on the report and the page on the model, so they are declared in that order
    // and both stay alive until the frame is gone at the end of the test.
    ardlgtest::CFirstDocumentModel doc(report);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(900, 760));
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* page = new CModifyDocDlg(doc.model, false);
    ASSERT_TRUE(page->Create(frame));
    frame->GetSizer()->Add(page, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    // The rectangles are read only after the frame is really on the screen; before that the sizes
    // may still change.
    windowtest::WaitFramed(*frame);

    // Finds a group box by its exact label, a trailing space included, as in the first caption
    // below. Gives null when no direct child of the page has that label.
    auto boxCalled = [&](const char* caption) -> wxStaticBox* {
        for (wxWindow* child : page->GetChildren())
            if (auto* box = dynamic_cast<wxStaticBox*>(child))
                if (box->GetLabel().utf8_string() == caption)
                    return box;
        return nullptr;
    };
    // Each case names one control the box must enclose and one it must not even touch. The pairs
    // cross over: the table check box has to be outside the first box and inside the second, so
    // two boxes that changed places would fail.
    const struct
    {
        const char* caption;
        wxWindow* inside;
        wxWindow* outside;
    } cases[] = {
        {"Här anger du dokumentets egenskaper i trädet. ", page->GetHeadingBox(),
         page->GetCheck(CModifyDocDlg::kIdTable)},
        {"Här anger du vilka delar dokumentet består av", page->GetCheck(CModifyDocDlg::kIdTable),
         page->GetPlaceBox()},
        {"Utskriftsegenskaper", page->GetCheck(CModifyDocDlg::kIdPageHeader), page->GetHeadingBox()},
        {"Här anger du till vilken rad i balans-/ och resultaträkning som noten är kopplad till",
         page->GetNoteLinksBox(), page->GetHeadingBox()},
    };
    for (const auto& c : cases)
    {
        wxStaticBox* box = boxCalled(c.caption);
        ASSERT_NE(box, nullptr) << c.caption;
        EXPECT_TRUE(box->GetRect().Contains(c.inside->GetRect())) << c.caption;
        EXPECT_FALSE(box->GetRect().Intersects(c.outside->GetRect())) << c.caption;
    }
    // The first box holds two controls, but a case has room for one, so the place box is checked
    // here.
    EXPECT_TRUE(boxCalled("Här anger du dokumentets egenskaper i trädet. ")->GetRect().Contains(page->GetPlaceBox()->GetRect()));
    // Destroy only queues a top-level window for deletion. Running the events here lets the frame
    // and its page go while the model and the report they use still exist.
    frame->Destroy();
    windowtest::ProcessEvents();
}

#include <algorithm>
#include <functional>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/uiaction.h>

#include "report/editor/view/ar_def_alt_grid.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/model/report_doc.h"
#include "tests/app/shown_popup_menu.h"
#include "tests/support/spin_controls.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/ctrl/text_context_menu.h"
#include "ui/frame/modal_container_dlg.h"

namespace
{
// Gives every test here an open report editor page over the test report, on which the document
// dialog is then opened modally. The work inside the dialog is queued with CallAfter before the
// command that opens it: that command does not return until the dialog is closed, so the queued
// function runs in the dialog's own event loop.
class ModifyDocWindowTest : public ardlgtest::CArPageTest<ardlgtest::CK2Closing>
{
protected:
    ModifyDocWindowTest()
    {
        // The report is loaded before the page is opened on it. EXPECT is used since ASSERT
        // returns from the function, which gtest does not allow in a constructor.
        EXPECT_TRUE(ardlgtest::LoadTestReport(report, true));
        OpenPage(wxSize(1100, 760));
    }
};

// "Ändra dokument" opened from the report editor of a digitally filed
// report: the column grid takes no edit. A text typed into a cell and Enter
// tell the user once why, and no cell opens; then each way out of the
// dialog. The document's columns stay as they were, and nothing crashes.
TEST_F(ModifyDocWindowTest, ARefusedColumnCellOfADigitalReportThenEveryWayOut)
{
    ardlgtest::CScriptedLock lock{false, true};
    dialog->SetDigitalFiling(true);
    ASSERT_TRUE(dialog->SelectLine(0));
    // Builds a new model from the report at every call, so it tells what the document holds and
    // not what an open dialog shows. All columns go into one string, "heading|period|width;" for
    // each, so that an added or lost column shows as well as a changed one.
    const auto columns = [&] {
        ardlgtest::CFirstDocumentModel doc(report);
        std::string text;
        for (const CArPartColumn& column : doc.model.Load().columns)
            text += column.heading + "|" + column.period + "|" + std::to_string(column.width) + ";";
        return text;
    };
    const std::string before = columns();
    // With no columns the later comparisons would hold whatever the dialog did.
    ASSERT_FALSE(before.empty());
    const std::string heading = report.GetDataDoc()->GetHeading(0)->GetSwedishText();
    const char kRefusal[] = "Ändringar i denna dialog får inte göras när digital inlämning är vald.";

    using gridtest::EWayOut;
    // Two columns times four ways out gives eight runs on the same page and report. A change that
    // slips through in one run also fails the comparisons of the later ones, since `before` is
    // read just once.
    for (int col : {CArDefAltRows::kColHeading, CArDefAltRows::kColWidth})
        for (EWayOut way : {EWayOut::CancelButton, EWayOut::Escape, EWayOut::CloseBox, EWayOut::SaveButton})
        {
            SCOPED_TRACE(std::string("column ") + std::to_string(col) + ", then " + gridtest::WayOutName(way));
            // Emptied for each run, so that the count below is of this run's messages alone.
            presenter.boxes.clear();
            bool shown = false, left = false;
            std::size_t toldAfterEnter = 0;
            std::string cellAfter;
            // The variables are captured by reference, which holds because this function still
            // waits in RunCommand while the queued code runs. If no dialog opens, the
            // ProcessEvents after RunCommand runs it instead, and `shown` stays false.
            wxTheApp->CallAfter([&] {
                for (wxWindow* top : wxTopLevelWindows)
                {
                    auto* container = dynamic_cast<CModalContainerDlg*>(top);
                    auto* page = container ? dynamic_cast<CModifyDocDlg*>(container->GetPage()) : nullptr;
                    if (!page || !container->IsModal())
                        continue;
                    shown = true;
                    windowtest::ProcessEvents();
                    CArDefAltGrid* grid = page->GetColumnGrid();
                    gridtest::ClickCell(grid, 0, col);
                    wxUIActionSimulator sim;
                    // Two characters and Enter are three keys that could each bring up the
                    // refusal, yet one message is expected.
                    sim.Text("77");
                    windowtest::ProcessEvents();
                    sim.Char(WXK_RETURN);
                    windowtest::ProcessEvents(std::chrono::milliseconds(200));
                    // Counted before the dialog is left, so a message shown on the way out is not
                    // mixed in.
                    toldAfterEnter = presenter.boxes.size();
                    cellAfter = grid->GetDefModel().Rows().CellText(0, col);
                    EXPECT_FALSE(grid->IsCellEditControlEnabled());
                    if (way == EWayOut::SaveButton)
                    {
                        // OK over a refused dialog changes nothing and closes it.
                        if (wxButton* ok = gridtest::FindButton(container, "&OK"))
                            gridtest::ClickWindow(ok);
                        left = windowtest::WaitFor([container] { return !container->IsModal(); });
                    }
                    else
                        left = gridtest::LeaveBy(container, grid, way, "Avbryt", "&OK",
                                                 [container] { return !container->IsModal(); });
                    // If the way out did not work, the dialog is closed here; otherwise RunCommand
                    // would never return and the test would hang. `left` is already set by then,
                    // so the failure is still reported.
                    if (container->IsModal())
                        container->EndModal(wxID_CANCEL);
                    // The walk over the top-level windows must stop here, as closing a dialog can
                    // change that list.
                    return;
                }
            });
            dialog->RunCommand(CArDlg::kCmdModifyDocument);
            windowtest::ProcessEvents();
            EXPECT_TRUE(shown);
            EXPECT_TRUE(left);
            // ASSERT and not EXPECT, since front() on the next line needs a message to be there.
            ASSERT_EQ(toldAfterEnter, 1u) << "the user is told once";
            EXPECT_EQ(presenter.boxes.front().text, kRefusal);
            EXPECT_NE(cellAfter, "77");
            EXPECT_EQ(columns(), before);
            EXPECT_EQ(report.GetDataDoc()->GetHeading(0)->GetSwedishText(), heading);
        }
}
// "Ändra dokument" opened with Ctrl+Ä from the report editor's document
// list: in the column grid the period and type cells are combos whose closed
// list leaves Up and Down to the grid. Down stores what the user typed and
// goes to the next row, without changing a value on the way; in the next
// row's combo (F4) Up goes back.
TEST_F(ModifyDocWindowTest, UpAndDownInAClosedComboCellMoveAlongTheColumn)
{
    ardlgtest::CScriptedLock lock{false, true};
    ASSERT_TRUE(dialog->SelectLine(0));
    const struct
    {
        int col;
        const char* typed; // null: the user only walks
    } cases[] = {{CArDefAltRows::kColPeriod, nullptr}, {CArDefAltRows::kColType, "Datum"}};
    // The period case has no typed text, so walking Down and Up must leave the whole column as it
    // was. The type case replaces the first row's text and must change that row alone.
    for (const auto& c : cases)
    {
        SCOPED_TRACE("column " + std::to_string(c.col));
        bool shown = false, editingAfterF4 = false;
        int rowAfterDown = -1, colAfterDown = -1, rowAfterUp = -1;
        std::vector<std::string> before, after;
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
            {
                auto* container = dynamic_cast<CModalContainerDlg*>(top);
                auto* page = container ? dynamic_cast<CModifyDocDlg*>(container->GetPage()) : nullptr;
                if (!page || !container->IsModal())
                    continue;
                shown = true;
                windowtest::ProcessEvents();
                CArDefAltGrid* grid = page->GetColumnGrid();
                const CArDefAltRows& rows = grid->GetDefModel().Rows();
                // Reads the column from the grid's rows and not from an open editor, so a typed
                // text counts only once it has been stored. Each row of this grid describes one
                // column of the document's table.
                const auto column = [&] {
                    std::vector<std::string> texts;
                    for (int r = 0; r < grid->GetNumberRows(); ++r)
                        texts.push_back(rows.CellText(r, c.col));
                    return texts;
                };
                before = column();
                // The first click makes the cell current, the second opens its combo.
                gridtest::ClickCell(grid, 0, c.col);
                // A pause longer than the usual double-click time, so that the next click counts
                // as a second single click.
                windowtest::ProcessEvents(std::chrono::milliseconds(600));
                gridtest::ClickCell(grid, 0, c.col);
                if (windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); }))
                {
                    wxUIActionSimulator sim;
                    if (c.typed)
                    {
                        // Selects the text already in the combo, so that the typed text replaces
                        // it and is not added to it.
                        sim.Char('A', wxMOD_CONTROL);
                        sim.Text(c.typed);
                        windowtest::ProcessEvents(std::chrono::milliseconds(300));
                    }
                    // Pressed while the combo's editor is open with its list closed. A combo that
                    // kept the key would change its own value and leave the cursor in row 0.
                    sim.Char(WXK_DOWN);
                    windowtest::ProcessEvents(std::chrono::milliseconds(200));
                    rowAfterDown = grid->GetGridCursorRow();
                    colAfterDown = grid->GetGridCursorCol();
                    // The cursor is now in row 1. F4 opens that row's combo, so that Up is also
                    // tried from inside an editor; it has to end in row 0 again.
                    sim.Char(WXK_F4);
                    editingAfterF4 = windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); });
                    sim.Char(WXK_UP);
                    windowtest::ProcessEvents(std::chrono::milliseconds(200));
                    rowAfterUp = grid->GetGridCursorRow();
                }
                // Read while the dialog is still open, because it is then cancelled and its grid
                // goes away. The rows must show the typed value without any help from OK.
                after = column();
                container->EndModal(wxID_CANCEL);
                return;
            }
        });
        // Ctrl+Ä as the toolkit hands it to the focused document list.
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        // 0x00C4 is the code of Ä, set both as the character and as the key code, since a handler
        // may look at either.
        key.m_uniChar = 0x00C4;
        key.m_keyCode = 0x00C4;
        key.SetControlDown(true);
        key.SetEventObject(dialog->GetTree());
        // Lets the key climb from the document list to its parent windows when the list does not
        // take it itself.
        key.ResumePropagation(wxEVENT_PROPAGATE_MAX);
        dialog->GetTree()->SetFocus();
        // When the key opens the dialog, this call returns only after the dialog is closed, which
        // is why the work in it was queued above.
        dialog->GetTree()->GetEventHandler()->ProcessEvent(key);
        windowtest::ProcessEvents();
        ASSERT_TRUE(shown);
        // Down needs a second row to go to. An empty `before` would also make expected[0] below
        // invalid.
        ASSERT_GE(before.size(), 2u) << "the first document's table has two columns or more";
        EXPECT_EQ(rowAfterDown, 1) << "Down moved to the next row";
        EXPECT_EQ(colAfterDown, c.col);
        EXPECT_TRUE(editingAfterF4);
        EXPECT_EQ(rowAfterUp, 0);
        // Only row 0 may differ: rows {a, b} with "Datum" typed must become {Datum, b}. A key that
        // changed row 1 on the way shows here too.
        std::vector<std::string> expected = before;
        if (c.typed)
            expected[0] = c.typed;
        EXPECT_EQ(after, expected) << "only the typed value changed";
    }
}

// The column grid's right-click menu, as the user opens it in "Ändra
// dokument": on a text cell and on an open cell's editor the program's edit
// entries come first, then the grid's own row entries, and nothing of the
// toolkit's English menu. "Radera ..." on the heading cell empties it, and
// the empty heading is kept after OK and in the reopened dialog.
TEST_F(ModifyDocWindowTest, TheColumnGridsMenuShowsTheEditEntriesFirstAndTheyWork)
{
    ardlgtest::CScriptedLock lock{false, true};
    // The text fields' menus as the program's start installs them.
    InstallTextContextMenus();
    ASSERT_TRUE(dialog->SelectLine(0));
    const std::vector<std::string> editEntries = {"Klipp ut ...", "Kopiera ...", "Klistra in ...", "Radera ...",
                                                  "Ångra ..."};
    const std::vector<std::string> english = {"Cut", "Copy", "Paste", "Delete", "Undo", "Select All", "Redo"};
    // The edit entries first ("Ångra ..." only where there is an edit to
    // undo), then at least one of the grid's own.
    const auto expectEditEntriesFirst = [&](const CShownPopupMenu& menu, const std::string& where) {
        ASSERT_TRUE(menu.seen) << where << ": no menu opened";
        const std::vector<std::string> texts = menu.Texts();
        // Five texts are enough in both cases: four edit entries without "Ångra ..." and at least
        // one entry of the grid. It also makes the index 4 used below valid.
        ASSERT_GE(texts.size(), editEntries.size()) << where << ": " << testing::PrintToString(texts);
        // Starts at 5 and drops to 4 when the fifth text is not "Ångra ...". The first `edits`
        // texts must then match in order, and after them at least one text other than the
        // separator "-" must follow.
        std::size_t edits = editEntries.size();
        if (texts[edits - 1] != editEntries.back())
            --edits;
        EXPECT_TRUE(std::equal(editEntries.begin(), editEntries.begin() + static_cast<long>(edits), texts.begin()))
            << where << ": " << testing::PrintToString(texts);
        EXPECT_TRUE(std::any_of(texts.begin() + static_cast<long>(edits), texts.end(),
                                [](const std::string& text) { return text != "-"; }))
            << where << ": the grid's own entries are missing: " << testing::PrintToString(texts);
        for (const std::string& text : english)
            EXPECT_TRUE(std::find(texts.begin(), texts.end(), text) == texts.end()) << where << " shows " << text;
    };
    // The caller makes the menu watcher before the click, so that it is in place when the menu
    // opens. The pointer's move is handled first, so that the click lands on the new spot.
    const auto rightClick = [](const wxPoint& screen, CShownPopupMenu& menu) {
        wxUIActionSimulator mouse;
        mouse.MouseMove(screen);
        windowtest::ProcessEvents();
        mouse.MouseClick(wxMOUSE_BTN_RIGHT);
        windowtest::WaitFor([&] { return menu.seen; });
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
    };
    // CellToRect answers in the grid's unscrolled coordinates, so the cell's middle is corrected
    // for scrolling before it is turned into a screen point. A middle at x 130 in a grid scrolled
    // by 50 lies at x 80 of the grid window. The cell is made visible first, or the point could
    // fall outside the window.
    const auto cellPoint = [](CPGrid* grid, int row, int col) {
        grid->MakeCellVisible(row, col);
        windowtest::ProcessEvents();
        const wxRect rect = grid->CellToRect(row, col);
        return grid->GetGridWindow()->ClientToScreen(
            grid->CalcScrolledPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
    };
    // Opens "Ändra dokument" by the editor's command and runs `run` in it.
    const auto withDialog = [this](const std::function<void(CModalContainerDlg*, CArDefAltGrid*)>& run) {
        bool shown = false;
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
            {
                auto* container = dynamic_cast<CModalContainerDlg*>(top);
                auto* page = container ? dynamic_cast<CModifyDocDlg*>(container->GetPage()) : nullptr;
                if (!page || !container->IsModal())
                    continue;
                shown = true;
                windowtest::ProcessEvents();
                run(container, page->GetColumnGrid());
                // `run` may have closed the dialog itself. If not, it is cancelled here, so that
                // RunCommand returns.
                if (container->IsModal())
                    container->EndModal(wxID_CANCEL);
                return;
            }
        });
        dialog->RunCommand(CArDlg::kCmdModifyDocument);
        windowtest::ProcessEvents();
        return shown;
    };
    const int heading = CArDefAltRows::kColHeading, width = CArDefAltRows::kColWidth;
    std::string headingBefore, headingInGrid;
    bool closedByOk = false;
    const auto firstRun = [&](CModalContainerDlg* container, CArDefAltGrid* grid) {
        // Kept for the check that there was a heading to delete at all.
        headingBefore = grid->GetDefModel().Rows().CellText(0, heading);
        {
            CShownPopupMenu menu;
            rightClick(cellPoint(grid, 0, heading), menu);
            expectEditEntriesFirst(menu, "heading cell");
        }
        // The width cell's editor: its own menu has the grid's entries too.
        gridtest::ClickCell(grid, 0, width);
        // As the first click only makes the cell current, the second must come too late to be
        // taken as a double click.
        windowtest::ProcessEvents(std::chrono::milliseconds(600));
        gridtest::ClickCell(grid, 0, width);
        EXPECT_TRUE(windowtest::WaitFor([&] { return grid->IsCellEditControlShown(); })) << "no editor opened";
        if (grid->IsCellEditControlShown())
        {
            CShownPopupMenu menu;
            // GetCellEditor adds a reference that the caller must give back with DecRef. The grid
            // keeps its own, so the editor's window can still be used afterwards.
            wxGridCellEditor* cellEditor = grid->GetCellEditor(0, width);
            wxWindow* editor = cellEditor->GetWindow();
            cellEditor->DecRef();
            const wxRect rect = editor->GetScreenRect();
            rightClick(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2), menu);
            expectEditEntriesFirst(menu, "width cell's editor");
        }
        {
            // This watcher also chooses the named entry. It comes last of the three menus because
            // it changes the heading cell that the first one was opened on.
            CShownPopupMenu menu("Radera ...");
            rightClick(cellPoint(grid, 0, heading), menu);
            EXPECT_TRUE(menu.chosen) << "heading cell: no enabled \"Radera ...\"";
        }
        if (wxButton* ok = gridtest::FindButton(container, "&OK"))
            gridtest::ClickWindow(ok);
        // Noted before withDialog's own closing can step in, so a dialog that OK did not close is
        // not taken for one that it did.
        closedByOk = windowtest::WaitFor([container] { return !container->IsModal(); });
    };
    ASSERT_TRUE(withDialog(firstRun));
    ASSERT_FALSE(headingBefore.empty()) << "the first document's first column has a heading";
    EXPECT_TRUE(closedByOk);
    {
        // A new model on the report shows what OK stored, apart from anything the dialog
        // remembers. The first column here is row 0 of the grid.
        ardlgtest::CFirstDocumentModel doc(report);
        const auto columns = doc.model.Load().columns;
        ASSERT_FALSE(columns.empty());
        EXPECT_EQ(columns.front().heading, "") << "the heading was not emptied";
    }
    ASSERT_TRUE(withDialog([&](CModalContainerDlg*, CArDefAltGrid* grid) {
        // Joins the text in the grid's rows with the text the grid shows. The result is "|" alone
        // only when both are empty.
        headingInGrid = grid->GetDefModel().Rows().CellText(0, heading) + "|" +
                        grid->GetCellValue(0, heading).utf8_string();
    }));
    EXPECT_EQ(headingInGrid, "|") << "the reopened dialog shows a heading";
}

} // namespace

// "Ändra dokument" opened for each document of the report, the cover page
// first: "Antal kolumner" shows its text and both buttons, so the mouse can
// raise the count as well as lower it.
TEST_F(ModifyDocWindowTest, TheColumnCountShowsBothOfItsButtonsForEveryDocument)
{
    ardlgtest::CScriptedLock lock{false, true};
    ASSERT_FALSE(dialog->GetLines().empty());
    for (int line = 0; line < static_cast<int>(dialog->GetLines().size()); ++line)
    {
        // A line that cannot be selected has no document to open, so it is passed over.
        if (!dialog->SelectLine(line))
            continue;
        const std::string name = dialog->GetLines()[static_cast<std::size_t>(line)].heading->GetName();
        bool shown = false;
        int spins = 0;
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
            {
                auto* container = dynamic_cast<CModalContainerDlg*>(top);
                auto* page = container ? dynamic_cast<CModifyDocDlg*>(container->GetPage()) : nullptr;
                if (!page || !container->IsModal())
                    continue;
                shown = true;
                windowtest::ProcessEvents();
                spins = windowtest::ExpectSpinControlsWhole(*container, "Ändra dokument for " + name);
                // A document without a column count on the screen may have no spin controls. Where
                // the count is shown, at least one must have been found and checked.
                EXPECT_TRUE(page->GetColumnCountBox() == nullptr || !page->GetColumnCountBox()->IsShownOnScreen() ||
                            spins > 0);
                // Cancel, so that going through the documents changes none of them.
                container->EndModal(wxID_CANCEL);
                return;
            }
        });
        dialog->RunCommand(CArDlg::kCmdModifyDocument);
        windowtest::ProcessEvents();
        // The cover page must show its column count; for the other lines it is enough that the
        // controls they do show are whole.
        if (shown && line == 0)
        {
            EXPECT_GT(spins, 0) << "the cover page's column count is not shown";
        }
    }
}
