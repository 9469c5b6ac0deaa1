// Cells that refuse what the user typed, in the windows the running program
// opens on the test company's closing: the amount grids of two work pages
// (the income statement by function of the template pages, the control
// balance sheet), the allocation keys of the income statement by function
// and the rates dialog ("Procentsatser/belopp", with
// "Uppdatera från internet") of "Programinställningar". A text that is no
// amount or rate is refused with a word and stays in its cell for mending
// (a percentage of a key is emptied with a word, as the keys' rules have it);
// then the user leaves each way: nothing refused is stored, no stale editor
// waits when the page comes back, and the rates file is not written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/uiaction.h>

#include "app/app_setup_dlg.h"
#include "check/view/kontroll_balans_dlg.h"
#include "closing/bokf_data.h"
#include "closing/constants/constant_handler.h"
#include "company/company_parts.h"
#include "company/view/ford_dlg.h"
#include "company/view/foretags_uppg_ar_dlg.h"
#include "company/view/ftg_uppg_ar_grid_data.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "transactions/view/proc_dlg.h"
#include "transactions/view/rr_funk_dlg.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/modal_container_dlg.h"
#include "ui/grid/grid_window.h"
#include "util/value/res_string.h"

namespace fs = std::filesystem;

namespace
{
// The window the rates dialog shows in: its modal container.
wxTopLevelWindow* RatesWindow(CProcDlg& dialog)
{
    return dynamic_cast<wxTopLevelWindow*>(dialog.GetDialogWindow());
}

constexpr int kRRFunkPage = 11007;
constexpr int kBalanceTemplatePage = 11005;
constexpr int kCmdSaveClosing = 57603;
// The income statement by function's "Fördelning" column of this year.
constexpr int kAllocationColumn = 3;

const char kRefusedRate[] = "Ange procentsatsen som ett tal, till exempel 31,42.";

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ways the user leaves the page after the refused cell.
enum class ELeave
{
    OtherPage,  // another page of the navigation tree
    Escape,     // Esc in the cell, which cancels the edit, then another page
    SaveClosing // "Spara" (Ctrl+S) of the program, then another page
};

const char* LeaveName(ELeave way)
{
    switch (way)
    {
    case ELeave::OtherPage: return "another page";
    case ELeave::Escape: return "Esc";
    case ELeave::SaveClosing: return "Spara";
    }
    return "";
}

class RoadRefusedCellTest : public CRoadProgramTest
{
protected:
    void Menu(int command)
    {
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
    }
    // One amount page: its grid, the amount column, and a text of the page
    // that follows the amounts (a total).
    struct SAmountPage
    {
        int pageId = 0;
        int column = 0;
        std::function<CPGrid*(CBaseDialog2*)> grid;
        std::function<std::string(CBaseDialog2*)> total;
    };
    // The table of cases: each refused text, then each way out; back on the
    // page, the cell and the total are as before and no editor is left open.
    void TypeRefusedThenLeaveEachWay(const SAmountPage& amounts, int otherPage)
    {
        for (const char* refused : {"1-2", "5,5,5"})
            for (ELeave way : {ELeave::OtherPage, ELeave::Escape, ELeave::SaveClosing})
            {
                SCOPED_TRACE(std::string(refused) + ", then " + LeaveName(way));
                m_presenter.boxes.clear();
                ASSERT_TRUE(m_frame->ShowPage(amounts.pageId));
                windowtest::ProcessEvents();
                CBaseDialog2* page = ShownPage();
                ASSERT_NE(page, nullptr);
                CPGrid* grid = amounts.grid(page);
                ASSERT_NE(grid, nullptr);
                CPGridData* data = grid->GetData();
                ASSERT_NE(data, nullptr);
                int row = -1;
                for (int r = 0; r < data->GetRowCount() && row < 0; ++r)
                    if (!data->IsCellReadOnly(r, amounts.column))
                        row = r;
                ASSERT_GE(row, 0) << "no row takes an amount";
                std::string before;
                data->GetCellText(before, row, amounts.column);
                const std::string total = amounts.total(page);

                EXPECT_TRUE(gridtest::TypeRefusedText(grid, row, amounts.column, refused,
                                                      [this] { return Told("Felaktigt belopp."); }))
                    << "the cell took " << refused;
                EXPECT_TRUE(Told("Felaktigt belopp."));
                EXPECT_EQ(amounts.total(page), total);

                switch (way)
                {
                case ELeave::OtherPage:
                    break;
                case ELeave::Escape:
                    // Esc cancels the cell's edit; the page stays.
                    PressEscape();
                    ASSERT_EQ(ShownPage(), page) << "Esc closed the page over the cell";
                    EXPECT_FALSE(grid->IsCellEditControlEnabled());
                    break;
                case ELeave::SaveClosing:
                    Menu(kCmdSaveClosing);
                    break;
                }
                // The page is left; the refused text is put away unstored.
                ASSERT_TRUE(m_frame->ShowPage(otherPage));
                windowtest::ProcessEvents();
                EXPECT_NE(ShownPage(), page);
                EXPECT_EQ(m_frame->GetCurrentPageId(), otherPage);

                ASSERT_TRUE(m_frame->ShowPage(amounts.pageId));
                windowtest::ProcessEvents();
                page = ShownPage();
                ASSERT_NE(page, nullptr);
                grid = amounts.grid(page);
                EXPECT_FALSE(grid->IsCellEditControlEnabled());
                std::string after;
                grid->GetData()->GetCellText(after, row, amounts.column);
                EXPECT_EQ(after, before);
                EXPECT_EQ(amounts.total(page), total);
            }
    }
    // Runs `work` once a modal window that `find` finds is shown; looked for
    // again after each round of events until it is.
    static void WhenShown(const std::function<wxTopLevelWindow*()>& find,
                          const std::function<void(wxTopLevelWindow&)>& work, int tries = 2500)
    {
        wxTheApp->CallAfter([find, work, tries] {
            if (wxTopLevelWindow* window = find())
                work(*window);
            else if (tries > 0)
            {
                wxMilliSleep(2);
                WhenShown(find, work, tries - 1);
            }
        });
    }
    // Opens the dialog as the user does, from "Programinställningar" and its
    // rates button, and runs `work` on it while it is shown; each dialog is
    // ended with Avbryt if `work` left it open.
    void WithRatesDialog(const std::function<void(CProcDlg&)>& work)
    {
        bool shown = false;
        const auto findSettings = []() -> wxTopLevelWindow* {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(top);
                    container && container->IsModal() && dynamic_cast<CAppSetup*>(container->GetPage()))
                    return container;
            return nullptr;
        };
        const auto findRates = []() -> wxTopLevelWindow* {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(top);
                    container && container->IsModal() && dynamic_cast<CProcDlg*>(container->GetPage()))
                    return container;
            return nullptr;
        };
        WhenShown(findSettings, [&](wxTopLevelWindow& window) {
            auto& settings = static_cast<CModalContainerDlg&>(window);
            WhenShown(findRates, [&](wxTopLevelWindow& dialog) {
                auto& rates = static_cast<CProcDlg&>(*static_cast<CModalContainerDlg&>(dialog).GetPage());
                shown = true;
                windowtest::ProcessEvents();
                work(rates);
                if (rates.IsModal())
                    rates.EndModal(wxID_CANCEL);
            });
            // The rates button; its command runs the rates dialog modally.
            if (wxWindow* button = settings.FindWindow(CAppSetup::kIdRates))
            {
                wxCommandEvent click(wxEVT_BUTTON, CAppSetup::kIdRates);
                click.SetEventObject(button);
                button->ProcessWindowEvent(click);
            }
            windowtest::ProcessEvents();
            if (settings.IsModal())
                static_cast<CAppSetup*>(settings.GetPage())->OnCancel();
        });
        wxCommandEvent event(wxEVT_MENU, WxCommandId(CMainFrame::kCmdSettings));
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
        EXPECT_TRUE(shown) << "the rates dialog did not open";
    }
    static void PressEscape()
    {
        wxUIActionSimulator sim;
        sim.Char(WXK_ESCAPE);
        windowtest::ProcessEvents();
    }
    bool Told(const std::string& text) const
    {
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            if (box.text == text)
                return true;
        return false;
    }

};

TEST_F(RoadRefusedCellTest, ARefusedAllocationOfTheStatementByFunctionThenEveryWayOut)
{
    ASSERT_NE(Start(), nullptr);
    // The closing's income statement is divided by function, as the company
    // data page sets it; the navigation tree then offers the page.
    GetClosing().m_incomeStatementForm.SetValue(1);
    m_frame->RefreshNavigation();
    SAmountPage statement;
    statement.pageId = kRRFunkPage;
    statement.column = kAllocationColumn;
    statement.grid = [](CBaseDialog2* page) {
        auto* funk = dynamic_cast<CRRFunkDlg*>(page);
        return funk ? funk->GetGrid() : nullptr;
    };
    statement.total = [](CBaseDialog2* page) {
        auto* funk = dynamic_cast<CRRFunkDlg*>(page);
        return funk ? funk->GetFieldText(CRRFunkDlg::kIdLeft) : std::string();
    };
    TypeRefusedThenLeaveEachWay(statement, kBalanceTemplatePage);
}

TEST_F(RoadRefusedCellTest, ARefusedAdjustmentOfTheControlBalanceSheetThenEveryWayOut)
{
    ASSERT_NE(Start(), nullptr);
    SAmountPage balance;
    balance.pageId = CKontrollBalansDlg::kPageId;
    balance.column = CKbBalanceGrid::kColAdjustment;
    balance.grid = [](CBaseDialog2* page) {
        auto* control = dynamic_cast<CKontrollBalansDlg*>(page);
        return control ? control->GetBalanceGridWindow() : nullptr;
    };
    balance.total = [](CBaseDialog2* page) {
        auto* control = dynamic_cast<CKontrollBalansDlg*>(page);
        return control ? control->GetTotalText(CKontrollBalansDlg::kIdAdjustmentTotal) : std::string();
    };
    TypeRefusedThenLeaveEachWay(balance, kBalanceTemplatePage);
}

TEST_F(RoadRefusedCellTest, ARefusedRateThenEveryWayOut)
{
    ASSERT_NE(Start(), nullptr);
    // The program's own rates file is the shipped one.
    const std::string ratesFile = CConstantHandler::GetProgramStore().GetPath(1);
    ASSERT_FALSE(ratesFile.empty());
    fs::create_directories(fs::path(ratesFile).parent_path());
    fs::copy_file(fs::path(TAMRELL_SHIPPED_TEMPLATE_DIR) / ".." / "procent.mal", ratesFile,
                  fs::copy_options::overwrite_existing);
    const std::string ratesBefore = FileText(ratesFile);
    // The first rate in a cell that takes input, as the dialog shows it.
    int row = -1, col = -1;
    std::string shown;
    WithRatesDialog([&](CProcDlg& dialog) {
        CPGridData* data = dialog.GetGrid()->GetData();
        for (int r = 0; r < data->GetRowCount() && row < 0; ++r)
            for (int c = 1; c < data->GetColCount() && row < 0; ++c)
            {
                data->GetCellText(shown, r, c);
                if (!shown.empty() && !data->IsCellReadOnly(r, c))
                    row = r, col = c;
            }
    });
    ASSERT_GE(row, 0) << "no rate takes input";

    using gridtest::EWayOut;
    for (const char* refused : {"1-2", "3,1,4"})
        for (EWayOut way : {EWayOut::CancelButton, EWayOut::Escape, EWayOut::CloseBox, EWayOut::SaveButton})
        {
            SCOPED_TRACE(std::string(refused) + ", then " + gridtest::WayOutName(way));
            m_presenter.boxes.clear();
            WithRatesDialog([&](CProcDlg& dialog) {
                CPGrid* grid = dialog.GetGrid();
                EXPECT_TRUE(gridtest::TypeRefusedText(grid, row, col, refused, [this] { return Told(kRefusedRate); }));
                EXPECT_TRUE(Told(kRefusedRate));
                const auto closed = [&dialog] { return !dialog.IsModal(); };
                EXPECT_TRUE(gridtest::LeaveBy(RatesWindow(dialog), grid, way, "Avbryt", "&OK", closed));
                if (way == EWayOut::SaveButton)
                {
                    EXPECT_EQ(grid->GetActiveControlText(), refused) << "OK stays with the refused text";
                    EXPECT_TRUE(gridtest::LeaveBy(RatesWindow(dialog), grid, EWayOut::CancelButton, "Avbryt", "&OK", closed));
                }
            });
            EXPECT_EQ(FileText(ratesFile), ratesBefore);
            WithRatesDialog([&](CProcDlg& dialog) {
                std::string again;
                dialog.GetGrid()->GetData()->GetCellText(again, row, col);
                EXPECT_EQ(again, shown);
                EXPECT_FALSE(dialog.GetTable().IsModified());
            });
        }
}

// "&Hantera fördelningsnycklar.." of the income statement by function: a
// percentage above 100 is emptied with a word; Avbryt, Esc and the close box
// leave the company's keys as they were, OK takes the emptied percentage.
TEST_F(RoadRefusedCellTest, ARefusedPercentageOfAnAllocationKeyThenEveryWayOut)
{
    ASSERT_NE(Start(), nullptr);
    GetClosing().m_incomeStatementForm.SetValue(1);
    m_frame->RefreshNavigation();
    CFordelningsNyckelLista& keys = GetCompanyParts().keys;
    if (keys.GetKeys().empty())
        keys.SetDefaultKeys();
    ASSERT_FALSE(keys.GetKeys().empty());
    const CFordelningsNyckelLista kept = keys;
    const std::string before = keys.MakeKeyFileBytes();
    const std::string told = LoadResString(22002); // "Procenten får inte överstiga 100."
    const auto findKeys = []() -> wxTopLevelWindow* {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(top);
                container && container->IsModal() && dynamic_cast<CFordDlg*>(container->GetPage()))
                return container;
        return nullptr;
    };

    using gridtest::EWayOut;
    for (EWayOut way : {EWayOut::CancelButton, EWayOut::Escape, EWayOut::CloseBox, EWayOut::SaveButton})
    {
        SCOPED_TRACE(gridtest::WayOutName(way));
        m_presenter.boxes.clear();
        keys = kept;
        ASSERT_TRUE(m_frame->ShowPage(kRRFunkPage));
        windowtest::ProcessEvents();
        auto* page = dynamic_cast<CRRFunkDlg*>(ShownPage());
        ASSERT_NE(page, nullptr);
        bool shown = false;
        WhenShown(findKeys, [&](wxTopLevelWindow& window) {
            shown = true;
            windowtest::ProcessEvents();
            auto& container = static_cast<CModalContainerDlg&>(window);
            auto* dialog = static_cast<CFordDlg*>(container.GetPage());
            CPGrid* grid = dialog->GetGrid();
            // The keys are used: the user ticks the box first.
            auto* use = dynamic_cast<wxCheckBox*>(dialog->FindWindow(CFordDlg::kIdUseKeys));
            ASSERT_NE(use, nullptr);
            if (!use->GetValue())
            {
                use->SetValue(true);
                wxCommandEvent tick(wxEVT_CHECKBOX, CFordDlg::kIdUseKeys);
                tick.SetEventObject(use);
                tick.SetInt(1);
                use->ProcessWindowEvent(tick);
                windowtest::ProcessEvents();
            }
            ASSERT_FALSE(grid->GetData()->IsCellReadOnly(0, 3)) << "the key takes no percentage";
            gridtest::ClickCell(grid, 0, 3);
            wxUIActionSimulator sim;
            sim.Text("150");
            windowtest::ProcessEvents();
            sim.Char(WXK_RETURN);
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            EXPECT_TRUE(windowtest::WaitFor([&] { return Told(told); }));
            std::string cell;
            grid->GetData()->GetCellText(cell, 0, 3);
            EXPECT_EQ(cell.find_first_of("0123456789"), std::string::npos) << cell << ": the percentage is emptied";
            const auto closed = [&container] { return !container.IsModal(); };
            if (way == EWayOut::SaveButton)
            {
                gridtest::ClickWindow(gridtest::FindButton(&window, "&OK"));
                EXPECT_TRUE(windowtest::WaitFor(closed));
            }
            else
                EXPECT_TRUE(gridtest::LeaveBy(&window, grid, way, "Avbryt", "&OK", closed));
            if (container.IsModal())
                dialog->OnCancel();
        });
        // The button's command runs the keys dialog modally.
        wxWindow* button = page->FindWindow(CRRFunkDlg::kIdKeys);
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, CRRFunkDlg::kIdKeys);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        windowtest::ProcessEvents();
        EXPECT_TRUE(shown) << "the allocation keys did not open";
        if (way == EWayOut::SaveButton)
        {
            EXPECT_TRUE(keys.GetKeys()[0].Procent(0).IsEmpty());
            EXPECT_EQ(keys.GetKeys()[0].Procent(1), kept.GetKeys()[0].Procent(1));
        }
        else
            EXPECT_EQ(keys.MakeKeyFileBytes(), before);
    }
    keys = kept;
}
} // namespace

namespace
{
constexpr int kCompanyDataPage = 11002;
constexpr int kCompanyReportDataPage = 11003;
}

// "Grunduppgifter årsredovisning": a field name the report already has,
// typed into the new row of the field grid, is warned about once and not
// added; then the user leaves by another page, by "Spara" and by closing the
// closing. The fields are as before each time the page comes back.
TEST_F(RoadRefusedCellTest, ADuplicateFieldNameOnTheCompanyDataPageThenEveryWayOut)
{
    ASSERT_NE(Start(), nullptr);
    // The page wants room for its grids.
    m_frame->SetSize(wxSize(1400, 1100));
    windowtest::ProcessEvents();
    const std::string warning = "Detta fält 'adress' finns redan.";
    enum class EWay
    {
        OtherPage,
        SaveClosing,
        CloseClosing
    };
    for (auto [way, name] : {std::pair{EWay::OtherPage, "another page"}, std::pair{EWay::SaveClosing, "Spara"},
                             std::pair{EWay::CloseClosing, "the closing closed"}})
    {
        SCOPED_TRACE(name);
        m_presenter.boxes.clear();
        ASSERT_TRUE(m_frame->ShowPage(kCompanyReportDataPage));
        windowtest::ProcessEvents();
        auto* page = dynamic_cast<CForetagsUppgARDlg*>(ShownPage());
        ASSERT_NE(page, nullptr);
        CPGrid* grid = page->GetFieldGrid();
        const int rows = page->FieldData().GetRowCount();
        const auto fields = page->FieldData().GetFields();
        ASSERT_GE(rows, 1);

        gridtest::ClickCell(grid, rows - 1, 0);
        wxUIActionSimulator sim;
        sim.Text("adress");
        windowtest::ProcessEvents();
        sim.Char(WXK_RETURN);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        EXPECT_TRUE(windowtest::WaitFor([&] { return Told(warning); }));
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        EXPECT_EQ(m_presenter.boxes.size(), 1u) << "warned once on Enter";
        EXPECT_EQ(page->FieldData().GetRowCount(), rows);
        EXPECT_EQ(page->FieldData().GetFields(), fields);

        if (way == EWay::CloseClosing)
        {
            EXPECT_TRUE(m_frame->CloseClosing());
            windowtest::ProcessEvents();
            break;
        }
        if (way == EWay::SaveClosing)
            Menu(kCmdSaveClosing);
        ASSERT_TRUE(m_frame->ShowPage(kCompanyDataPage));
        windowtest::ProcessEvents();
        ASSERT_TRUE(m_frame->ShowPage(kCompanyReportDataPage));
        windowtest::ProcessEvents();
        page = dynamic_cast<CForetagsUppgARDlg*>(ShownPage());
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->GetFieldGrid()->IsCellEditControlEnabled());
        EXPECT_EQ(page->FieldData().GetFields(), fields);
    }
}
