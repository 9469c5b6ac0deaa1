// Settings of the program's settings file and its settings dialog reach
// what the running program does: its printouts and its questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/app_setup_dlg.h"
#include "app/main_window.h"
#include "app/report_settings_store.h"
#include "report/print/print_centre_opening.h"
#include "report/view/print_central_dlg.h"
#include "closing/bokf_data.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/panel_page_dialog.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/modal_container_dlg.h"
#include "print/print_data.h"
#include "print/print_handler.h"
#include "print/view/gtk_printer.h"
#include "print/view/pdf_save_ui.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/pdf_text.h"
#include "tests/support/window_test.h"
#include "tests/util/command_output.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"

namespace
{
// The documents the printer got, by their page counts.
std::vector<int> g_documents;

bool CountingSubmitter(const wxPrintData&, const std::string&, const std::vector<cairo_surface_t*>& pages, double,
                       double, std::string&)
{
    g_documents.push_back(static_cast<int>(pages.size()));
    return true;
}

class CThreePages : public CPrintData
{
public:
    int PrintContents(unsigned) override
    {
        for (int page = 1; page <= 3; ++page)
        {
            if (page > 1)
                RequestPageBreak();
            PrintAt(0, "Sidan " + std::to_string(page), 1);
        }
        return 1;
    }
    int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
};

class SettingsRoadTest : public CTestCompanySession
{
protected:
    SettingsRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
    void TearDown() override
    {
        CGtkPrinterContext::SetSubmitter(nullptr);
        SetPrinterSystem(nullptr);
        CTestCompanySession::TearDown();
    }
};
} // namespace

// "ONEPAGEPERDOC" in the settings file, read at every print: 0 sends the
// three pages as one document, 1 each page as a document of its own.
TEST_F(SettingsRoadTest, OnePagePerDocumentSendsEveryPageAsADocumentOfItsOwn)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    // The program's printers, as its start installs them.
    InstallPrintWindows(frame);
    CGtkPrinterContext::SetSubmitter(&CountingSubmitter);

    const struct
    {
        const char* stored; // null: no such line
        std::vector<int> documents;
    } cases[] = {{nullptr, {3}}, {"1", {1, 1, 1}}, {"0", {3}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        if (c.stored)
        {
            ASSERT_TRUE(IniWriteString(kAppIniSection, "ONEPAGEPERDOC", c.stored, kAppIniFile));
        }
        CThreePages pages;
        CPrintHandler job;
        job.SetAskForPrinter(false);
        job.AddPrintData(&pages, 0);
        ASSERT_TRUE(job.PreparePrinterPages(0, 0));
        g_documents.clear();
        job.Print(nullptr);
        EXPECT_EQ(g_documents, c.documents);
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The closing-transactions page of the running program, its first
// transaction shown.
CTransPage* ShowFirstTransaction(CMainFrame& frame)
{
    if (!frame.ShowPage(kTransPageId))
        return nullptr;
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CDialogPageView*>(frame.GetActiveView());
    auto* dialog = view ? dynamic_cast<CPanelPageDialog*>(view->GetDialog()) : nullptr;
    auto* page = dialog ? dynamic_cast<CTransPage*>(dialog->GetPanel()) : nullptr;
    if (!page)
        return nullptr;
    page->ShowTrans(0);
    windowtest::ProcessEvents();
    return page;
}

// A click on the settings dialog's check box, then OK.
void ClickInSettingsAndConfirm(CMainFrame& frame, int checkId, bool& seen)
{
    frame.CallAfter([checkId, &seen] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(top))
                if (auto* setup = dynamic_cast<CAppSetup*>(container->GetPage()))
                {
                    seen = true;
                    gridtest::ClickWindow(setup->FindWindow(checkId));
                    setup->OnOK();
                }
    });
    frame.ShowSettingsDialog();
}
} // namespace

// "Fråga innan ändring av tamrellstransaktion påbörjas" (on by default):
// the first change of a stored closing transaction asks "Starta
// redigering?"; "Nej" puts the text back, "Ja" lets the change go on and
// asks no more. Turned off in the settings dialog, nothing is asked.
TEST_F(SettingsRoadTest, TheStartEditQuestionFollowsItsSetting)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetReportSettings().askBeforeStartModify);
    CTransactionsSection* section = FindTransactionsSection(&GetClosing());
    ASSERT_NE(section, nullptr);
    CTransHanterare& store = section->ClosingTransactions();
    if (store.GetCount() == 0)
    {
        CTrans* trans = store.NewTrans("A");
        trans->text = "Periodisering av hyra";
        trans->AddRow().account = 6110;
        trans->Rows()[0].debit = 1250;
        trans->AddRow().account = 1930;
        trans->Rows()[1].credit = 1250;
        trans->stored = true;
        store.RecalcAllBalances();
    }
    const std::string stored = store.GetTransAt(0)->text;
    CTransPage* page = ShowFirstTransaction(*frame);
    ASSERT_NE(page, nullptr);
    auto* text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetValue().utf8_string(), stored);
    const auto type = [&](const char* typed) {
        gridtest::ClickWindow(text);
        text->SetInsertionPointEnd();
        wxUIActionSimulator sim;
        sim.Text(typed);
        windowtest::ProcessEvents();
    };

    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    type("x");
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Starta redigering?");
    EXPECT_EQ(text->GetValue().utf8_string(), stored) << "Nej keeps the stored text";
    EXPECT_FALSE(page->Model().HasSomethingToSave());

    m_presenter.answers = {1};
    type("xy");
    EXPECT_EQ(m_presenter.boxes.size(), 2u) << "asked once for the change";
    EXPECT_EQ(text->GetValue().utf8_string(), stored + "xy");
    EXPECT_TRUE(page->Model().HasSomethingToSave());
    page->Model().Undo();
    page->ShowTrans(0);
    windowtest::ProcessEvents();

    // Turned off in the settings dialog: stored, and nothing is asked.
    bool seen = false;
    ClickInSettingsAndConfirm(*frame, CAppSetup::kIdAskBeforeModify, seen);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(GetReportSettings().askBeforeStartModify);
    EXPECT_EQ(GetIniInt(kAppIniSection, "AskBeforeStartModify", 1, kAppIniFile), 0);
    page = ShowFirstTransaction(*frame);
    ASSERT_NE(page, nullptr);
    text = dynamic_cast<wxTextCtrl*>(page->FindWindow(1487));
    ASSERT_NE(text, nullptr);
    ASSERT_FALSE(page->Model().HasSomethingToSave());
    m_presenter.boxes.clear();
    type("z");
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_EQ(text->GetValue().utf8_string(), stored + "z");
    page->Model().Undo();
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// "Spara PDF..." of the print centre with the one report of `tab` chosen;
// the file chooser answers the path.
bool SaveFromThePrintCentre(CMainFrame& frame, print_centre::EPrintTab tab)
{
    bool saved = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        for (int i = 0; i < static_cast<int>(centre.GetLines().size()); ++i)
            centre.SetLineChecked(i, centre.GetLines()[i].tab == tab);
        saved = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    frame.RunCommand(33056);
    windowtest::ProcessEvents();
    return saved;
}

// The file chooser's answers, noting the folder each request opens in.
class CFolderNotingFiles : public CAnswerFiles
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        folders.push_back(request.initialFolder);
        return CAnswerFiles::ChooseFile(request);
    }
    std::vector<std::string> folders;
};
} // namespace

// "Spara PDF..." of the print centre proposes the folder the last PDF was
// saved in: the program keeps it as "PDFPath" for its next start.
TEST_F(SettingsRoadTest, ThePrintCentreProposesTheFolderOfTheLastSavedPdf)
{
    ASSERT_TRUE(m_company.Written());
    CFolderNotingFiles files;
    SetFileDialogPresenter(&files);
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    m_settings->SetStandAlone(true);
    ASSERT_EQ(GetReportSettings().pdfPath, "");
    const std::filesystem::path chosen = m_company.Root() / "sparade";
    std::filesystem::create_directories(chosen);

    const auto saveFromTheCentre = [&](const std::string& name) {
        files.answer = (chosen / name).string();
        return SaveFromThePrintCentre(*frame, print_centre::EPrintTab::AnnualReport);
    };
    ASSERT_TRUE(saveFromTheCentre("första.pdf"));
    ASSERT_EQ(files.folders.size(), 1u);
    EXPECT_NE(files.folders[0], chosen.string()) << "nothing remembered yet";
    EXPECT_EQ(GetReportSettings().pdfPath, chosen.string());
    EXPECT_EQ(GetIniString(kAppIniSection, "PDFPath", "", kAppIniFile), chosen.string());

    ASSERT_TRUE(saveFromTheCentre("andra.pdf"));
    ASSERT_EQ(files.folders.size(), 2u);
    EXPECT_EQ(files.folders[1], chosen.string());
    EXPECT_TRUE(std::filesystem::exists(chosen / "andra.pdf"));
    GetReportSettings().pdfPath.clear();
    SaveReportSettings();
    SetFileDialogPresenter(&m_files);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "TableFont" and "BodySize" of the settings file are the font of the
// account and voucher printouts.
TEST_F(SettingsRoadTest, TheTableFontSettingIsTheFontOfTheAccountAndVoucherPrintouts)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "the PDF tools are not installed";
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const struct
    {
        const char* face;
        const char* embedded;
    } fonts[] = {{"DejaVu Serif", "DejaVuSerif"}, {"DejaVu Sans Mono", "DejaVuSansMono"}};
    for (const print_centre::EPrintTab tab : {print_centre::EPrintTab::AccountSummary, print_centre::EPrintTab::VoucherList})
        for (const auto& font : fonts)
        {
            SCOPED_TRACE(std::string(font.face) + " " + std::to_string(static_cast<int>(tab)));
            ASSERT_TRUE(IniWriteString(kAppIniSection, "TableFont", font.face, kAppIniFile));
            ASSERT_TRUE(IniWriteString(kAppIniSection, "BodySize", "11", kAppIniFile));
            const std::string pdf = (m_company.Root() / "tabell.pdf").string();
            std::filesystem::remove(pdf);
            m_files.answer = pdf;
            ASSERT_TRUE(SaveFromThePrintCentre(*frame, tab));
            const std::string used = testsupport::CommandOutput("pdffonts '" + pdf + "' 2>/dev/null");
            EXPECT_NE(used.find(font.embedded), std::string::npos) << used;
        }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
