// The field round trip over "Månadsfakturering enligt Fora", opened as the
// user opens it: "Ny bilaga" on "Bilagor" makes the standard appendix
// "Löneskatt, kalenderår", its window is opened from the tree and the
// month button (cell 720) clicked. The dialog opens with the focus on OK;
// every month cell is clicked and typed into by keys one character at a
// time, and the first month cell is edited once more through its editor's
// right-click menu. The dialog is left by its OK and opened again, and
// again after the program is saved, closed and started anew: every month
// and the sum are there.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/guide/month_fora_dlg.h"
#include "app/main_window.h"
#include "app/startup_window.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "closing/bokf_data.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/grid_cells.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/grid/grid_data.h"
#include "ui/grid/grid_window.h"

namespace
{
constexpr const char* kAppendix = "Löneskatt, kalenderår";
constexpr int kMonthButtonCell = 720;

using Cells = std::map<std::string, std::string>;

using gridcells::CellTexts;
using gridcells::ClickIntoCell;

// Enter takes the open cell's text; what the cell then shows against `value`.
std::string TakeAndCheck(CPGrid& grid, int row, int col, const std::string& value, const std::string& how)
{
    wxUIActionSimulator().Char(WXK_RETURN);
    windowtest::ProcessEvents(std::chrono::milliseconds(150));
    windowtest::WaitFor([&] { return !grid.IsCellEditControlEnabled(); }, std::chrono::milliseconds(500));
    const std::string shown = grid.GetCellValue(row, col).utf8_string();
    if (shown == value)
        return std::string();
    return "cell " + std::to_string(row) + "," + std::to_string(col) + ": " + how + " \"" + value +
           "\", the cell shows \"" + shown + "\"";
}

// `value` typed into the cell by keys one character at a time once a click
// has chosen it. The problem met, or empty.
std::string TypeIntoCell(CPGrid& grid, int row, int col, const std::string& value)
{
    ClickIntoCell(grid, row, col);
    wxUIActionSimulator keys;
    for (char ch : value)
    {
        keys.Char(static_cast<unsigned char>(ch));
        windowtest::ProcessEvents(std::chrono::milliseconds(10));
    }
    return TakeAndCheck(grid, row, col, value, "typed");
}

// The cell clicked, its editor opened by F2 and its text replaced through
// the editor's right-click menu. The problem met, or empty.
std::string EditCellByMenu(CPGrid& grid, int row, int col, const std::string& value)
{
    const std::string where = "cell " + std::to_string(row) + "," + std::to_string(col);
    ClickIntoCell(grid, row, col);
    wxUIActionSimulator().Char(WXK_F2);
    windowtest::WaitFor([&] { return grid.IsCellEditControlShown(); }, std::chrono::milliseconds(500));
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    if (!grid.IsCellEditControlShown())
        return where + ": F2 opened no editor";
    wxGridCellEditor* editor = grid.GetCellEditor(row, col);
    auto* text = dynamic_cast<wxTextCtrl*>(editor->GetWindow());
    editor->DecRef();
    if (!text)
        return where + ": its editor is no text field";
    std::string problem;
    if (!roundtrip::EditByMenu(text, value, problem))
        return where + ": " + problem;
    if (!grid.IsCellEditControlShown())
        return where + ": the editor closed under the menu";
    text->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(50));
    return TakeAndCheck(grid, row, col, value, "put in by the menu");
}

class FieldRoundTripMonthTest : public CFieldRoundTripSession
{
protected:
    using Work = std::function<void(wxDialog&, CMonthForaDlg&)>;

    // The appendix's window opened from the appendix page's tree; the
    // appendix is made through "Ny bilaga" the first time.
    CBlkFrame* OpenAppendix(CMainFrame& frame)
    {
        OpenNavigationPage(frame, kAppendixPageId);
        CTamrellBilDlg* page = GetAppendixDialog();
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        int line = appendixroad::FindAppendixLine(*page, kAppendix);
        if (line < 0)
            line = appendixroad::MakeStandardSubAppendix(frame, kAppendix);
        EXPECT_GE(line, 0) << "no \"" << kAppendix << "\" made through \"Ny bilaga\"";
        if (line < 0)
            return nullptr;
        appendixroad::ChooseAppendixLine(*page, line);
        page->GetListBox()->ActivateSelected();
        windowtest::ProcessEvents();
        CBlkFrame* window = GetActiveBlockWindow();
        EXPECT_NE(window, nullptr) << "the appendix did not open";
        return window;
    }

    // The month dialog opened by a click on the appendix's month button;
    // `work` runs on it and a dialog it leaves open is ended with Cancel.
    bool OpenMonths(CBlkFrame& window, const Work& work)
    {
        bool ran = false;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            CMonthForaDlg* months = windowtest::ShownModalPage<CMonthForaDlg>();
            if (!months || !months->IsShownOnScreen())
                return;
            timer.Stop();
            ran = true;
            auto* container = static_cast<CModalContainerDlg*>(wxGetTopLevelParent(months));
            windowtest::ProcessEvents(std::chrono::milliseconds(100));
            work(*container, *months);
            windowtest::ProcessEvents();
            if (container->IsModal())
                container->EndModal(wxID_CANCEL);
        });
        timer.Start(30);
        MouseClickCell(window, kMonthButtonCell);
        windowtest::ProcessEvents();
        timer.Stop();
        return ran;
    }
};

TEST_F(FieldRoundTripMonthTest, EveryMonthKeepsItsValue)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    CBlkFrame* window = OpenAppendix(*frame);
    ASSERT_NE(window, nullptr);

    Cells kept;
    std::string sumCell;
    const bool opened = OpenMonths(*window, [&](wxDialog& dialog, CMonthForaDlg& months) {
        CPGrid* grid = months.GetGrid();
        ASSERT_NE(grid, nullptr);
        CPGridData* data = grid->GetData();
        std::vector<std::pair<int, int>> cells;
        for (int r = 0; r < data->GetRowCount(); ++r)
            for (int c = 0; c < data->GetColCount(); ++c)
                if (!data->IsCellReadOnly(r, c))
                    cells.push_back({r, c});
        ASSERT_FALSE(cells.empty()) << "no month cell takes a value";
        std::vector<std::string> problems;
        long total = 0;
        for (size_t n = 0; n < cells.size(); ++n)
        {
            const std::string value = std::to_string(110 + 37 * static_cast<long>(n));
            total += 110 + 37 * static_cast<long>(n);
            const size_t boxes = m_presenter.boxes.size();
            if (std::string problem = TypeIntoCell(*grid, cells[n].first, cells[n].second, value); !problem.empty())
                problems.push_back(problem);
            for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
                problems.push_back("asked \"" + m_presenter.boxes[at].text + "\"");
        }
        // The first month once more, by its editor's right-click menu.
        const std::string byMenu = "905";
        total += 905 - 110;
        if (std::string problem = EditCellByMenu(*grid, cells[0].first, cells[0].second, byMenu); !problem.empty())
            problems.push_back(problem);
        EXPECT_TRUE(problems.empty()) << roundtrip::Lines(problems);
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        kept = CellTexts(*grid);
        // The sum row shows the months' total.
        const std::string digits = std::to_string(total);
        for (const auto& [key, value] : kept)
        {
            std::string plain;
            for (char ch : value)
                if (ch >= '0' && ch <= '9')
                    plain += ch;
            if (plain == digits)
                sumCell = key;
        }
        EXPECT_FALSE(sumCell.empty()) << "no cell shows the sum " << digits;
        wxButton* ok = roundtrip::FindButton(&dialog, "OK");
        ASSERT_NE(ok, nullptr) << "no OK";
        const size_t boxes = m_presenter.boxes.size();
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
        EXPECT_FALSE(dialog.IsModal()) << "OK left the dialog open";
        EXPECT_EQ(m_presenter.boxes.size(), boxes) << "leaving asked: " << m_presenter.boxes.back().text;
    });
    ASSERT_TRUE(opened) << "the month button opened nothing";
    ASSERT_FALSE(kept.empty());

    const auto compare = [&](const std::string& when) {
        return [&, when](wxDialog&, CMonthForaDlg& months) {
            ASSERT_NE(months.GetGrid(), nullptr);
            const Cells shown = CellTexts(*months.GetGrid());
            std::vector<std::string> lost;
            for (const auto& [key, value] : kept)
            {
                const auto at = shown.find(key);
                if (at == shown.end())
                    lost.push_back(key + ": not shown again (was \"" + value + "\")");
                else if (at->second != value)
                    lost.push_back(key + ": was \"" + value + "\", now \"" + at->second + "\"");
            }
            EXPECT_TRUE(lost.empty()) << when << ":" << roundtrip::Lines(lost);
        };
    };
    EXPECT_TRUE(OpenMonths(*window, compare("opened again"))) << "the month dialog did not open again";
    window->Close();
    windowtest::ProcessEvents();

    // Saved, closed and started again.
    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    window = OpenAppendix(*frame);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(OpenMonths(*window, compare("after a restart"))) << "the month dialog did not open after a restart";
    window->Close();
    windowtest::ProcessEvents();
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
} // namespace
