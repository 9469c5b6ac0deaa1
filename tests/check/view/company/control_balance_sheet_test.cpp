// The control balance sheet in the running program on the test company,
// whose year's result is not booked yet: its page, opened by the menu, and
// the print centre's PDF of it, printed without the page ever opened.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "accounts/konto_hanterare.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "check/view/kontroll_balans_dlg.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "print/print_handler.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/button_press.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/work_registry.h"
#include "util/file/file_dialog.h"
#include "util/value/format.h"

namespace fs = std::filesystem;

namespace
{
// The file chooser answers the PDF's path.
class CAnswerFiles : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        request.path = answer;
        return !answer.empty();
    }
    bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
    std::string answer;
};

// Runs `work` on the dialog of type T (the print centre, the preview) once
// it is shown, looking for it for up to 30 seconds.
template <class T>
void WhenTheDialogIsShown(std::function<void(T&)> work,
                          std::chrono::steady_clock::time_point until = std::chrono::steady_clock::now() +
                                                                        std::chrono::seconds(30))
{
    wxTheApp->CallAfter([work = std::move(work), until] {
        for (wxWindow* window : wxTopLevelWindows)
        {
            auto* dialog = dynamic_cast<T*>(window);
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); !dialog && container)
                dialog = dynamic_cast<T*>(container->GetPage());
            if (dialog && window->IsShown())
            {
                windowtest::ProcessEvents();
                work(*dialog);
                return;
            }
        }
        if (std::chrono::steady_clock::now() < until)
            WhenTheDialogIsShown<T>(work, until);
    });
}

// The lines of a PDF's text without their indent, blank lines left out,
// each run of blanks (a no-break space too) one blank.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        for (size_t at = line.find("\u00a0"); at != std::string::npos; at = line.find("\u00a0", at))
            line.replace(at, 2, " ");
        std::string squeezed;
        for (char c : line)
            if (c != ' ' && c != '\f')
                squeezed += c;
            else if (!squeezed.empty() && squeezed.back() != ' ')
                squeezed += ' ';
        while (!squeezed.empty() && squeezed.back() == ' ')
            squeezed.pop_back();
        if (!squeezed.empty())
            lines.push_back(squeezed);
    }
    return lines;
}

// The line that starts with `start`; empty when none.
std::string LineStartingWith(const std::vector<std::string>& lines, const std::string& start)
{
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0)
            return line;
    return std::string();
}

class ControlBalanceSheetOnTheTestCompany : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_company.Written());
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "common").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        WireProgramStart(m_startup, *m_settings, std::move(wiring));
        SetFileDialogPresenter(&m_files);
        m_frame = m_startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        ASSERT_NE(m_frame, nullptr);
        windowtest::ProcessEvents();
        ASSERT_TRUE(GetClosing().IsOpen());
        m_presenter.boxes.clear();
    }
    void TearDown() override
    {
        SetFileDialogPresenter(nullptr);
        CProgramStartup::CloseOpenClosing();
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CWorkRegistry::Get().Clear();
        fs::current_path(m_savedFolder);
    }

    // The print centre's "Kontrollbalansräkning" alone, saved as PDF: its text.
    std::string PrintFromTheCentre()
    {
        const std::string pdf = (m_company.Root() / "kbr.pdf").string();
        m_files.answer = pdf;
        bool printed = false;
        WhenTheDialogIsShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            for (int line = 0; line < static_cast<int>(centre.GetLines().size()); ++line)
                centre.SetLineChecked(line, centre.GetLines()[static_cast<std::size_t>(line)].tab ==
                                                print_centre::EPrintTab::ControlBalance);
            windowtest::ProcessEvents();
            printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
            centre.EndModal(wxID_CANCEL);
        });
        m_frame->RunCommand(33056); // "Utskriftscentral..."
        windowtest::ProcessEvents();
        EXPECT_TRUE(printed);
        return fs::exists(pdf) ? testsupport::PdfText(pdf) : std::string();
    }

    // The year's result as the accounts give it, and the equity with it, as
    // the page shows amounts.
    static std::string Whole(CNum2 amount)
    {
        amount.Round(0);
        return FormatArgs("%hE", amount);
    }

    CTestCompanyFolder m_company{CTestCompanyFolder::ELayout::TestMode, CTestCompanyFolder::EResult::Unbooked};
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CAnswerFiles m_files;
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};
} // namespace

// Printed before the page was ever opened, the detail rows carry their
// balances, the equity totals hold the unbooked result, and a line says so.
TEST_F(ControlBalanceSheetOnTheTestCompany, ThePrintCentrePrintsTheRowsAndTheUnbookedResult)
{
    ASSERT_TRUE(GetClosing().IsOpen());
    const std::string text = PrintFromTheCentre();
    ASSERT_FALSE(text.empty());
    const std::vector<std::string> lines = Lines(text);
    // The test company: assets 144 850; equity booked 115 000, the year's
    // loss of 150 not booked; liabilities 30 000.
    const std::pair<const char*, const char*> rows[] = {
        {"Kundfordringar", "Kundfordringar 31 250 31 250"},
        {"Inventarier", "Inventarier, verktyg och installationer 40 000 40 000"},
        {"Leverantörsskulder", "Leverantörsskulder 15 000 15 000"},
        {"Summa eget kapital", "Summa eget kapital 114 850 0 114 850"},
        {"SUMMA EGET KAPITAL OCH SKULDER", "SUMMA EGET KAPITAL OCH SKULDER 144 850 0 144 850"},
        {"SUMMA TILLGÅNGAR", "SUMMA TILLGÅNGAR 144 850 0 144 850"},
    };
    for (const auto& [row, line] : rows)
        EXPECT_EQ(LineStartingWith(lines, row), line) << text;
    EXPECT_EQ(LineStartingWith(lines, "Årets resultat -"),
              "Årets resultat -150 är inte bokat. Det ingår i summa eget kapital.")
        << text;
}

// Opened by the menu, the page's equity total holds the unbooked result and
// a notice under the totals says so.
TEST_F(ControlBalanceSheetOnTheTestCompany, ThePageCountsTheUnbookedResultInEquity)
{
    m_frame->RunCommand(33165); // Arbeta med › "Kontrollbalansräkning"
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
    auto* page = view ? dynamic_cast<CKontrollBalansDlg*>(view->GetDialog()) : nullptr;
    ASSERT_NE(page, nullptr);
    auto* notice = dynamic_cast<wxStaticText*>(page->FindWindow(CKontrollBalansDlg::kIdUnbookedNotice));
    ASSERT_NE(notice, nullptr);
    // Booked equity 115 000 with the year's loss of 150.
    EXPECT_EQ(page->GetTotalText(CKontrollBalansDlg::kIdControlTotal), "114\u00a0850");
    EXPECT_EQ(page->GetTotalText(CKontrollBalansDlg::kIdAdjustmentTotal), "0");
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->GetLabel().utf8_string(), "Årets resultat -150 är inte bokat. Det ingår i summa eget kapital.");
    EXPECT_FALSE(windowtest::SaveScreenshot(m_frame, "control_balance_sheet_unbooked_result").empty());
    GetClosing().SetModified(false);
}

// An adjustment typed on "Kundfordringar" as the user types it (a click on
// its "Justering" cell, the amount with öre, Enter) shows on every sum row
// above it, not on the grand total alone, and the page's "Förhandsgranska"
// prints the sheet as the page shows it: every column in whole kronor,
// every sum row with the adjustment under it.
TEST_F(ControlBalanceSheetOnTheTestCompany, ATypedAdjustmentAddsUpOnEverySumRowAndPrintsInWholeKronor)
{
    // Room for the page's columns and buttons, as on the user's screen.
    m_frame->SetSize(wxSize(1400, 1100));
    windowtest::ProcessEvents();
    m_frame->RunCommand(33165); // Arbeta med › "Kontrollbalansräkning"
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
    auto* page = view ? dynamic_cast<CKontrollBalansDlg*>(view->GetDialog()) : nullptr;
    ASSERT_NE(page, nullptr);
    CKbBalanceGrid& model = page->BalanceGrid();
    const auto rowOf = [&](const std::string& text) {
        for (int row = 0; row < model.GetRowCount(); ++row)
        {
            std::string cell = model.GetCellText(row, CKbBalanceGrid::kColText);
            cell.erase(0, cell.find_first_not_of(' '));
            if (cell == text)
                return row;
        }
        return -1;
    };
    const int receivables = rowOf("Kundfordringar");
    ASSERT_GE(receivables, 0);
    gridtest::ClickCell(page->GetBalanceGridWindow(), receivables, CKbBalanceGrid::kColAdjustment);
    wxUIActionSimulator typing;
    typing.Text("-1250,40");
    windowtest::ProcessEvents();
    typing.Char(WXK_RETURN);
    windowtest::ProcessEvents();
    EXPECT_EQ(model.GetCellText(receivables, CKbBalanceGrid::kColAdjustment), "-1\u00a0250");
    EXPECT_EQ(model.GetCellText(receivables, CKbBalanceGrid::kColControl), "30\u00a0000");
    const char* const sums[] = {"Summa kortfristiga fordringar", "Summa omsättningstillgångar", "SUMMA TILLGÅNGAR"};
    for (const char* sum : sums)
    {
        const int row = rowOf(sum);
        ASSERT_GE(row, 0) << sum;
        EXPECT_EQ(model.GetCellText(row, CKbBalanceGrid::kColAdjustment), "-1\u00a0250") << sum;
    }
    EXPECT_FALSE(windowtest::SaveScreenshot(m_frame, "control_balance_sheet_typed_adjustment").empty());

    const std::string pdf = (m_company.Root() / "kbr_page.pdf").string();
    std::string text;
    WhenTheDialogIsShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
        std::string path = pdf;
        if (CPrintHandler* job = preview.GetJob(); job && job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""))
            text = testsupport::PdfText(path);
        windowtest::PressButton(preview, CPreviewDlgBase::kCloseId);
    });
    windowtest::PressButton(*page, CKontrollBalansDlg::kCmdPreview); // "Förhandsgranska ..."
    windowtest::ProcessEvents();
    ASSERT_FALSE(text.empty()) << "no preview";
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(LineStartingWith(lines, "Kundfordringar"), "Kundfordringar 31 250 -1 250 30 000") << text;
    for (const char* sum : sums)
    {
        const std::string line = LineStartingWith(lines, sum);
        EXPECT_NE(line.find(" -1 250 "), std::string::npos) << sum << ": " << line;
    }
    const std::regex fraction("\\d,\\d");
    for (const std::string& line : lines)
        EXPECT_FALSE(std::regex_search(line, fraction)) << "an amount with öre: " << line;
    GetClosing().SetModified(false);
}
