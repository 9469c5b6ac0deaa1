// The control balance sheet in the running program on the test company,
// whose year's result is not booked yet: its page, opened by the menu, and
// the print centre's PDF of it, printed without the page ever opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include "accounts/konto_hanterare.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "check/view/kontroll_balans_dlg.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "report/view/print_central_dlg.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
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

// Runs `work` on the print centre once it is shown.
void WhenTheCentreIsShown(std::function<void(CPrintCentralDlg&)> work, int triesLeft = 200)
{
    wxTheApp->CallAfter([work = std::move(work), triesLeft] {
        for (wxWindow* window : wxTopLevelWindows)
        {
            auto* centre = dynamic_cast<CPrintCentralDlg*>(window);
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); !centre && container)
                centre = dynamic_cast<CPrintCentralDlg*>(container->GetPage());
            if (centre && window->IsShown())
            {
                windowtest::ProcessEvents();
                work(*centre);
                return;
            }
        }
        if (triesLeft > 0)
            WhenTheCentreIsShown(work, triesLeft - 1);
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
        WhenTheCentreIsShown([&](CPrintCentralDlg& centre) {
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
