// The print centre of the running program on the test company, every report
// chosen, saved as one merged PDF: each report whose printout exists is in
// it, none of them is named missing, and the printed figures are the test
// company's own (read back with pdftotext).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ui/frame/work_registry.h"
#include "app/app_setup_dlg.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/report_settings_store.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "closing/record_io.h"
#include "closing/settings/app_settings.h"
#include "company/view/foretags_uppg_dlg.h"
#include "print/print_handler.h"
#include "print/recorded_page.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "report/editor/ar_sel.h"
#include "report/editor/view/ar_dlg.h"
#include "report/editor/view/ar_tree_list_box.h"
#include "report/model/report_rub.h"
#include "report/view/rich_edit_ctrl.h"
#include "report/print/print_run.h"
#include "report/view/print_central_dlg.h"
#include "report/view/print_tab_page.h"
#include "report/print/print_centre_opening.h"
#include "transactions/view/appendix_sel_source.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_dialog.h"
#include "transactions/view/pr_dekl_sel.h"
#include "transactions/view/res_atgards_page.h"
#include "transactions/actions/actions_section.h"
#include "check/view/check_dekl_dlg.h"
#include "ui/dialog/modal_container_dlg.h"
#include "tests/app/startup/test_company.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/pdf_outline.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"
#include "tests/support/button_press.h"
#include "tests/support/key_typing.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/frame/modal_container_dlg.h"
#include "ui/frame/navigate_bar.h"
#include "util/file/file_dialog.h"

#include <cairo.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace fs = std::filesystem;

namespace
{
// The PDF as text, page by page in layout.
std::string PdfText(const std::string& path)
{
    std::string out = testsupport::PdfText(path);
    // A page break starts a line too.
    std::replace(out.begin(), out.end(), '\f', '\n');
    return out;
}

// Whether a line of the PDF's text starts with `start` after its indent.
bool HasLineStartingWith(const std::string& text, const std::string& start)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && line.compare(at, start.size(), start) == 0)
            return true;
    }
    return false;
}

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

template <class T>
void WhenShown(std::function<void(T&)> work, int triesLeft = 200)
{
    wxTheApp->CallAfter([work = std::move(work), triesLeft] {
        for (wxWindow* window : wxTopLevelWindows)
        {
            // A dialog of the program's base shows as the page of a modal container.
            T* dialog = dynamic_cast<T*>(window);
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); !dialog && container)
                dialog = dynamic_cast<T*>(container->GetPage());
            if (dialog && window->IsShown())
            {
                windowtest::ProcessEvents();
                work(*dialog);
                return;
            }
        }
        if (triesLeft > 0)
            WhenShown<T>(work, triesLeft - 1);
    });
}

// The Swedish letters of an SIE file's PC8 (code page 437) text in UTF-8.
std::string FromPc8(const std::string& text)
{
    std::string out;
    for (unsigned char c : text)
        switch (c)
        {
        case 0x86: out += "å"; break;
        case 0x84: out += "ä"; break;
        case 0x94: out += "ö"; break;
        case 0x8F: out += "Å"; break;
        case 0x8E: out += "Ä"; break;
        case 0x99: out += "Ö"; break;
        case 0x82: out += "é"; break;
        default: out += static_cast<char>(c); break;
        }
    return out;
}

// The SIE file the test company was read from: "#UB 0" closing balances and
// "#KONTO" names by account.
struct SSieFacts
{
    std::map<int, long long> closingOre;
    std::map<int, std::string> names;
};

long long ParseOre(const std::string& text)
{
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    const size_t dot = digits.find('.');
    long long kronor = std::stoll(digits.substr(0, dot));
    long long ore = 0;
    if (dot != std::string::npos)
    {
        std::string fraction = digits.substr(dot + 1) + "00";
        ore = std::stoll(fraction.substr(0, 2));
    }
    const long long value = kronor * 100 + ore;
    return negative ? -value : value;
}

SSieFacts ReadSie(const std::string& path)
{
    SSieFacts facts;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag == "#UB")
        {
            int year = 1, account = 0;
            std::string amount;
            words >> year >> account >> amount;
            if (year == 0)
                facts.closingOre[account] = ParseOre(amount);
        }
        else if (tag == "#KONTO")
        {
            int account = 0;
            words >> account;
            std::string rest;
            std::getline(words, rest);
            const size_t open = rest.find('"');
            const size_t close = rest.rfind('"');
            facts.names[account] = FromPc8(open != std::string::npos && close > open
                                               ? rest.substr(open + 1, close - open - 1)
                                               : rest);
        }
    }
    return facts;
}

// "1 234 567,89" or "-12" as printed, in öre.
std::string KronorText(long long ore)
{
    const bool negative = ore < 0;
    long long kronor = (negative ? -ore : ore) / 100;
    std::string digits = std::to_string(kronor);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return (negative ? "-" : "") + grouped;
}

class PrintRunWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "data").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
        SetFileDialogPresenter(&m_files);
    }
    void TearDown() override
    {
        SetFileDialogPresenter(nullptr);
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }

    CMainFrame* Start(CProgramStartup& startup)
    {
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        WireProgramStart(startup, *m_settings, std::move(wiring));
        CMainFrame* frame =
            startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        windowtest::ProcessEvents();
        return frame;
    }

    // The program's templates, as an install puts them beside its data.
    void InstallTemplates()
    {
        const fs::path templates = fs::path(m_settings->GetTemplateFilePath("x")).parent_path();
        fs::create_directories(templates);
        for (const fs::directory_entry& file : fs::directory_iterator(TAMRELL_SHIPPED_TEMPLATE_DIR))
            fs::copy_file(file.path(), templates / file.path().filename(), fs::copy_options::overwrite_existing);
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CAnswerFiles m_files;
};

// A click on the appendix tab's button that opens "Skriv ut utvalda bilagor".
void ChooseTheMarkedAppendices(CPrintCentralDlg& centre)
{
    constexpr int kChooseId = 7021;
    wxWindow* choose = wxWindow::FindWindowById(kChooseId, &centre);
    ASSERT_NE(choose, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, kChooseId);
    click.SetEventObject(choose);
    choose->GetEventHandler()->ProcessEvent(click);
    windowtest::ProcessEvents();
}

// A tick in the print centre's check box `id`; false when there is none.
bool TickBox(CPrintCentralDlg& centre, int id)
{
    auto* box = dynamic_cast<wxCheckBox*>(wxWindow::FindWindowById(id, &centre));
    if (!box)
        return false;
    box->SetValue(true);
    wxCommandEvent tick(wxEVT_CHECKBOX, id);
    tick.SetEventObject(box);
    tick.SetInt(1);
    box->GetEventHandler()->ProcessEvent(tick);
    return true;
}

// "Bilagor" ticked on the appendix tab, and in "Skriv ut utvalda bilagor"
// the appendix whose line holds `name` alone; false when none does.
bool ChooseOneAppendix(CPrintCentralDlg& centre, const std::string& name)
{
    constexpr int kAppendicesId = 1764;
    if (!TickBox(centre, kAppendicesId))
        return false;
    bool marked = false;
    WhenShown<CPrDeklSel>([&marked, name](CPrDeklSel& choice) {
        for (unsigned line = 0; line < choice.GetList()->GetCount(); ++line)
            if (choice.GetList()->GetString(line).utf8_string().find(name) != std::string::npos)
            {
                choice.GetList()->SetSelection(static_cast<int>(line));
                marked = true;
            }
        choice.TakeSelection();
        choice.EndModal(wxID_OK);
    });
    ChooseTheMarkedAppendices(centre);
    return marked;
}

// Every report of every tab with all its kinds.
void ChooseEverything(PrintOptionSet& o)
{
    for (CDInt* kind : {&o.Rapport.BalansR, &o.Rapport.ResultatR, &o.Rapport.FunkResultatR, &o.Rapport.ResultatAnalys,
                        &o.Rapport.BalansRMall, &o.Rapport.ResultatRMall, &o.RapportEng.BalansR,
                        &o.RapportEng.ResultatR, &o.RapportEng.FunkResultatR, &o.KopplingsTabell.Kopplingstabell,
                        &o.KopplingsTabell.KopplingstabellBasNummer, &o.KopplingsTabell.SRURak,
                        &o.KopplingsTabell.SRUHuv, &o.Bilage.Bilagor, &o.Bilage.BilageForteckning})
        kind->SetValue(1);
    o.Rapport.MallEndastAnv.SetValue(1);
    o.Bilage.BlkUrval.SetValue(2);
}
} // namespace

// The print centre reads a loaded print list for the record-file version
// the open closing was read from: the test company is written by this
// program, so the current one.
TEST_F(PrintRunWindowTest, ThePrintCentreKnowsTheClosingsRecordFileVersion)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    int version = 0;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        version = centre.GetContext().recordFileVersion;
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    EXPECT_EQ(version, kRecordFileVersion);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// In the print centre opened from its menu command, a tab's check boxes and
// radio buttons are bound to the report's print options: a click stores the
// choice, the tab's rule follows it, and the choice is shown again when the
// user comes back to the tab from another report.
TEST_F(PrintRunWindowTest, TheTabsCheckBoxesAndRadioButtonsStoreTheirChoicesInThePrintOptions)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    PrintOptionSet& options = ProgramPrintOptions();
    bool seen = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        seen = true;
        const auto lineOf = [&centre](print_centre::EPrintTab tab) {
            const auto& lines = centre.GetLines();
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].tab == tab)
                    return static_cast<int>(i);
            return -1;
        };
        const int reports = lineOf(print_centre::EPrintTab::Reports);
        const int transactions = lineOf(print_centre::EPrintTab::ClosingTransactions);
        EXPECT_GE(reports, 0);
        EXPECT_GE(transactions, 0);
        centre.SetLineChecked(reports, true);
        windowtest::ProcessEvents();
        CPrintTab* reportTab = centre.GetTab(print_centre::EPrintTab::Reports);
        EXPECT_NE(reportTab, nullptr);
        if (!reportTab)
        {
            centre.EndModal(wxID_CANCEL);
            return;
        }
        // "Resultatanalys" is the tab's field and enables "med budget".
        EXPECT_EQ(reportTab->GetCtrlConnector(2615), static_cast<CPCtrlConnector*>(&options.Rapport.ResultatAnalys));
        EXPECT_EQ(options.Rapport.ResultatAnalys.GetValue(), 0);
        EXPECT_FALSE(wxWindow::FindWindowById(2664, &centre)->IsEnabled());
        windowtest::ClickCheckBox(centre, 2615);
        EXPECT_EQ(options.Rapport.ResultatAnalys.GetValue(), 1);
        EXPECT_TRUE(wxWindow::FindWindowById(2664, &centre)->IsEnabled());

        // "E&xterna" on the closing transactions: the external range row.
        centre.SetLineChecked(transactions, true);
        windowtest::ProcessEvents();
        windowtest::ClickRadio(centre, 1681);
        EXPECT_EQ(options.Transaktioner.Urval.GetValue(), 2);
        EXPECT_TRUE(wxWindow::FindWindowById(2856, &centre)->IsEnabled());
        EXPECT_FALSE(wxWindow::FindWindowById(2854, &centre)->IsEnabled());
        // The range's number edits: a first number typed above the last
        // raises the last once the edit is left.
        auto* first = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(2856, &centre));
        auto* last = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowById(2857, &centre));
        EXPECT_TRUE(first && last);
        if (first && last)
        {
            windowtest::FocusOn(last);
            windowtest::TypeInto(last, U"5");
            windowtest::FocusOn(first);
            windowtest::TypeInto(first, U"1x2");
            EXPECT_EQ(options.Transaktioner.ExtFrom.GetValue(), 12) << "a letter is refused";
            windowtest::FocusOn(last);
            EXPECT_EQ(options.Transaktioner.ExtTo.GetValue(), 12);
            EXPECT_EQ(last->GetValue(), "12");
        }

        // Back on each tab the choices are shown as they were left.
        centre.SetLineChecked(reports, true);
        windowtest::ProcessEvents();
        EXPECT_EQ(centre.GetShownPage(), centre.GetTabPosition(print_centre::EPrintTab::Reports));
        EXPECT_TRUE(dynamic_cast<wxCheckBox*>(wxWindow::FindWindowById(2615, &centre))->GetValue());
        centre.SetLineChecked(transactions, true);
        windowtest::ProcessEvents();
        EXPECT_TRUE(dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(1681, &centre))->GetValue());
        EXPECT_FALSE(dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(2002, &centre))->GetValue());
        // The program sets a choice (as "Välj ..." does): the buttons follow.
        options.Transaktioner.Urval = 1;
        EXPECT_TRUE(dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(1680, &centre))->GetValue());
        EXPECT_FALSE(dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(1681, &centre))->GetValue());
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The print centre titles the action lists by the standard the user chose in
// their picker: "Rex" chosen under "Ny" on "Generella åtgärder" names both
// lists with it in the centre's report list.
TEST_F(PrintRunWindowTest, TheActionListsAreTitledByTheStandardChosenInTheirPicker)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), 12004));
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    wxWindow* create = view->GetHeaderButton(40800);
    ASSERT_NE(create, nullptr);

    bool picked = false;
    WhenShown<CResStandardAtgardsDlg>([&](CResStandardAtgardsDlg& picker) {
        auto* rex = dynamic_cast<wxRadioButton*>(picker.FindWindow(8169));
        if (rex)
        {
            rex->SetValue(true);
            wxCommandEvent choose(wxEVT_RADIOBUTTON, rex->GetId());
            choose.SetEventObject(rex);
            rex->ProcessWindowEvent(choose);
            picked = true;
        }
        picker.EndModal(wxID_CANCEL);
    });
    wxCommandEvent press(wxEVT_BUTTON, create->GetId());
    press.SetEventObject(create);
    create->ProcessWindowEvent(press);
    windowtest::ProcessEvents();
    ASSERT_TRUE(picked);

    std::vector<std::string> listed;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        wxCheckListBox* list = centre.GetReportList();
        for (unsigned i = 0; list && i < list->GetCount(); ++i)
            listed.push_back(list->GetString(i).utf8_string());
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Generella åtgärder, Rex"), listed.end());
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Åtgärder årsredovisning, Rex"), listed.end());
    for (const std::string& caption : listed)
        EXPECT_EQ(caption.find("Reko"), std::string::npos) << caption;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Opened with the tool bar's print button over the annual report, the print
// centre chooses the document the editor shows and no other; opened from the
// menu it chooses them all.
TEST_F(PrintRunWindowTest, FromTheAnnualReportThePrintCentreChoosesTheDocumentShown)
{
    ASSERT_TRUE(m_company.Written());
    InstallTemplates();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    // The report page makes the closing's annual report ("&Ja").
    m_presenter.answers = {1};
    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), CArDlg::kPageId));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* editor = dynamic_cast<CArDlg*>(view->GetDialog());
    ASSERT_NE(editor, nullptr);
    CArTreeListBox* tree = editor->GetTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_GE(tree->GetDocumentCount(), 3);
    // The user clicks the third document of the (closed) tree.
    tree->SetSelection(2);
    wxCommandEvent click(wxEVT_LISTBOX, tree->GetId());
    click.SetEventObject(tree);
    click.SetInt(2);
    tree->ProcessWindowEvent(click);
    windowtest::ProcessEvents();

    const auto chosenDocuments = [&](int command) {
        std::vector<bool> checked;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            wxCheckListBox* documents = centre.GetDocumentList(false);
            for (unsigned i = 0; documents && i < documents->GetCount(); ++i)
                checked.push_back(documents->IsChecked(i));
            // Both annual-report records hold the report's documents, one
            // entry per line of the list, in its order.
            const PrintOptionSet& options = ProgramPrintOptions();
            for (CARSel* selection : {options.ArsRedovisning.Documents, options.ArsRedovisningEng.Documents})
            {
                // No assertion may leave the dialog open: the test would hang.
                if (selection == nullptr || documents == nullptr)
                {
                    ADD_FAILURE() << "no document selection";
                    continue;
                }
                EXPECT_EQ(selection->GetCount(), static_cast<int>(documents->GetCount()));
                for (int i = 0; i < selection->GetCount() && i < static_cast<int>(documents->GetCount()); ++i)
                {
                    const CReportRub* heading = selection->GetEntry(i)->heading;
                    const std::string shown = heading->GetSwedishText().empty() ? heading->GetName()
                                                                                : heading->GetSwedishText();
                    EXPECT_EQ(documents->GetString(static_cast<unsigned>(i)).utf8_string(), shown) << i;
                }
            }
            centre.EndModal(wxID_CANCEL);
        });
        frame->RunCommand(command);
        windowtest::ProcessEvents();
        return checked;
    };
    const std::vector<bool> fromThePage = chosenDocuments(33141);
    ASSERT_GE(fromThePage.size(), 3u);
    for (std::size_t i = 0; i < fromThePage.size(); ++i)
        EXPECT_EQ(fromThePage[i], i == 2) << i;
    const std::vector<bool> fromTheMenu = chosenDocuments(33056);
    ASSERT_EQ(fromTheMenu.size(), fromThePage.size());
    EXPECT_EQ(std::count(fromTheMenu.begin(), fromTheMenu.end(), true), static_cast<long>(fromTheMenu.size()));
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

TEST_F(PrintRunWindowTest, EveryReportWithAPrintoutIsInTheMergedPdf)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    const std::string pdf = (m_company.Root() / "alla.pdf").string();
    m_files.answer = pdf;
    // The test company has no annual report yet: the run names its line
    // first, and the user prints the rest.
    m_presenter.answers = {1};
    bool printed = false;
    std::vector<std::string> chosen;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        for (int line = 0; line < static_cast<int>(centre.GetLines().size()); ++line)
            centre.SetLineChecked(line, true);
        ChooseEverything(centre.GetOptions());
        windowtest::ProcessEvents();
        EXPECT_FALSE(windowtest::SaveScreenshot(&centre, "print_run_everything").empty());
        for (const CPrintRunRow& row : PlanPrintRun(centre.GetOptions(), CPrintRunContext()))
            chosen.push_back(row.title);
        printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    ASSERT_TRUE(printed);
    ASSERT_TRUE(fs::exists(pdf));
    ASSERT_FALSE(m_presenter.boxes.empty());
    const std::string message = m_presenter.boxes.back().text;
    EXPECT_EQ(message.rfind("Filen 'alla.pdf' är skapad.", 0), 0u) << message;
    EXPECT_TRUE(std::any_of(m_presenter.boxes.begin(), m_presenter.boxes.end(), [](const CMessageBoxRequest& box) {
        return box.text.find("- Årsredovisning (det finns ingen årsredovisning)") != std::string::npos;
    }));
    const std::string text = PdfText(pdf);

    // The reports whose printouts exist: chosen, printed and never named
    // missing (the message lists the missing parts after its first line).
    const std::string missing = message.substr(message.find('\n') == std::string::npos ? message.size()
                                                                                         : message.find('\n'));
    // Each with the heading its printout starts with.
    const std::pair<const char*, const char*> headings[] = {
        {"Verifikationslista", "Verifikationslista"},
        {"Tamrellstransaktioner", "Verifikationslista"},
        {"Huvudbok", "Huvudbok"},
        {"Resultatanalys", "Resultatanalys"},
        {"Balansrapport", "Balansrapport"},
        {"Resultatrapport", "Resultatrapport"},
        {"Funktionsindelad resultatrapport", "Resultaträkning"},
        {"Balansräkningsmall", "Balansräkningsmall"},
        {"Resultaträkningsmall", "Resultaträkningsmall"},
        {"Kontrollbalansräkning", "Kontrollbalansräkning"},
        {"Generella åtgärder, Reko", "Generella åtgärder"},
        {"Åtgärder årsredovisning, Reko", "Åtgärder årsredovisning"},
        {"Kopplingstabell", "Kopplingstabell"},
        {"Tamrellskontroll", "Tamrellskontroll"},
        {"Kontosammanställning", "Kontosammanställning"},
    };
    for (const auto& [title, heading] : headings)
    {
        SCOPED_TRACE(title);
        EXPECT_NE(std::find(chosen.begin(), chosen.end(), title), chosen.end());
        EXPECT_EQ(missing.find(title), std::string::npos) << message;
        EXPECT_TRUE(HasLineStartingWith(text, heading)) << "printed with its heading";
    }

    // The appendices: the index, then every appendix it lists, each headed
    // "Tamrellsbilaga <number>".
    EXPECT_EQ(missing.find("Bilagor"), std::string::npos) << message;
    std::vector<std::string> listed;
    {
        std::istringstream lines(text.substr(std::min(text.size(), text.find("Innehåll"))));
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line) && line.find_first_not_of(' ') != std::string::npos)
            listed.push_back(line.substr(line.find_last_of(' ') + 1));
    }
    EXPECT_GE(listed.size(), 3u) << text;
    size_t appendixPages = 0;
    std::vector<std::string> headed;
    for (size_t at = text.find("Tamrellsbilaga "); at != std::string::npos; at = text.find("Tamrellsbilaga ", at + 1))
    {
        ++appendixPages;
        const size_t number = at + std::string("Tamrellsbilaga ").size();
        headed.push_back(text.substr(number, text.find_first_of(" \n", number) - number));
    }
    EXPECT_EQ(appendixPages, listed.size()) << text;
    // Each page carries the number the index lists for it.
    EXPECT_EQ(headed, listed) << text;

    // The figures are the test company's: the balance sheet's total is the
    // sum of the SIE file's closing balances of class 1, on every statement
    // that prints it, and the mapping table lists a mapped account with its
    // name, base account and balance.
    const SSieFacts sie = ReadSie(m_company.ClosingFolder() + "/SIE-Lager/imp1.se");
    long long assets = 0;
    for (const auto& [account, ore] : sie.closingOre)
        if (account / 1000 == 1)
            assets += ore;
    ASSERT_NE(assets, 0);
    ASSERT_TRUE(sie.names.count(1930));
    const std::string total = KronorText(assets) + ",00";
    int totals = 0;
    std::istringstream lines(text);
    std::string line;
    bool mappedRow = false;
    while (std::getline(lines, line))
    {
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, std::string("SUMMA TILLGÅNGAR").size(), "SUMMA TILLGÅNGAR") == 0 &&
            line.find(total) != std::string::npos)
            ++totals;
        // By account: "1930 <name>   1930 <base account name>   <field code>   <balance>".
        if (line.rfind("1930 " + sie.names.at(1930), 0) == 0 && line.find("2.26") != std::string::npos &&
            line.find(KronorText(sie.closingOre.at(1930)) + ",00") != std::string::npos)
            mappedRow = true;
    }
    // The balance report and the balance-sheet template.
    EXPECT_GE(totals, 2) << "SUMMA TILLGÅNGAR " << total << "\n" << text;
    EXPECT_TRUE(mappedRow) << text;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The numbers after "Tamrellsbilaga " on the pages of a printout, in order.
std::vector<std::string> AppendixHeadingNumbers(const std::string& text)
{
    std::vector<std::string> numbers;
    const std::string heading = "Tamrellsbilaga ";
    for (size_t at = text.find(heading); at != std::string::npos; at = text.find(heading, at + 1))
    {
        const size_t number = at + heading.size();
        numbers.push_back(text.substr(number, text.find_first_of(" \n", number) - number));
    }
    return numbers;
}

// The text of each appendix page of a printout, by the number after
// "Tamrellsbilaga " that heads it.
std::map<std::string, std::string> AppendixPagesByNumber(const std::string& text)
{
    std::map<std::string, std::string> pages;
    const std::string heading = "Tamrellsbilaga ";
    for (size_t at = text.find(heading); at != std::string::npos;)
    {
        const size_t number = at + heading.size();
        const size_t next = text.find(heading, number);
        pages[text.substr(number, text.find_first_of(" \n", number) - number)] +=
            text.substr(number, next == std::string::npos ? std::string::npos : next - number);
        at = next;
    }
    return pages;
}

// The appendix numbers the printed index lists, in order.
std::vector<std::string> IndexNumbers(const std::string& text)
{
    std::vector<std::string> listed;
    std::istringstream lines(text.substr(std::min(text.size(), text.find("Innehåll"))));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.find_first_not_of(' ') != std::string::npos)
        listed.push_back(line.substr(line.find_last_of(' ') + 1));
    return listed;
}
} // namespace

// The appendices carry one numbering wherever the print centre shows or
// prints them: the lines of "Skriv ut utvalda bilagor" on its "Bilagor"
// tab, the appendix pages printed with or without the index, and the index
// itself number the used main appendices 1, 2, 3 ... while the appendix page
// shows every appendix ("Alla"), the empty ones too.
TEST_F(PrintRunWindowTest, ThePrintCentreNumbersTheAppendicesAsTheIndexDoes)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    // The appendix page with "Alla" chosen: every appendix listed, the
    // empty main appendices too.
    ASSERT_NE(appendixroad::ChooseMainAppendix(*frame), nullptr);
    constexpr int kAllRadio = 2002;
    auto* all = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(kAllRadio, GetAppendixDialog()));
    ASSERT_NE(all, nullptr);
    all->SetValue(true);
    wxCommandEvent choose(wxEVT_RADIOBUTTON, kAllRadio);
    choose.SetEventObject(all);
    all->GetEventHandler()->ProcessEvent(choose);
    windowtest::ProcessEvents();
    ASSERT_EQ(AppendixSelection, 0);

    constexpr int kAppendicesBox = 1764;
    constexpr int kIndexBox = 2863;
    constexpr int kUsedRadio = 7018;
    const auto print = [&](const std::string& name, bool appendices, bool index, std::vector<std::string>* lines) {
        const std::string pdf = (m_company.Root() / name).string();
        m_files.answer = pdf;
        bool printed = false;
        WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
            for (int line = 0; line < static_cast<int>(centre.GetLines().size()); ++line)
                if (centre.GetLines()[line].tab == print_centre::EPrintTab::Appendices)
                    centre.SetLineChecked(line, true);
            windowtest::ProcessEvents();
            if (appendices)
            {
                EXPECT_TRUE(TickBox(centre, kAppendicesBox));
                auto* used = dynamic_cast<wxRadioButton*>(wxWindow::FindWindowById(kUsedRadio, &centre));
                EXPECT_NE(used, nullptr);
                if (used)
                {
                    used->SetValue(true);
                    wxCommandEvent click(wxEVT_RADIOBUTTON, kUsedRadio);
                    click.SetEventObject(used);
                    used->GetEventHandler()->ProcessEvent(click);
                }
            }
            if (index)
            {
                EXPECT_TRUE(TickBox(centre, kIndexBox));
            }
            windowtest::ProcessEvents();
            if (lines)
            {
                // The tab's "Välj ...": the lines as the user reads them, then Avbryt.
                WhenShown<CPrDeklSel>([lines](CPrDeklSel& choice) {
                    for (unsigned line = 0; line < choice.GetList()->GetCount(); ++line)
                        lines->push_back(choice.GetList()->GetString(line).utf8_string());
                    EXPECT_FALSE(windowtest::SaveScreenshot(&choice, "print_centre_appendix_choice").empty());
                    choice.EndModal(wxID_CANCEL);
                });
                ChooseTheMarkedAppendices(centre);
            }
            EXPECT_FALSE(windowtest::SaveScreenshot(&centre, "print_centre_appendix_numbers").empty());
            printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
            centre.EndModal(wxID_CANCEL);
        });
        frame->RunCommand(33056);
        windowtest::ProcessEvents();
        EXPECT_TRUE(printed) << name;
        return fs::exists(pdf) ? PdfText(pdf) : std::string();
    };

    const std::string index = print("index.pdf", false, true, nullptr);
    const std::vector<std::string> listed = IndexNumbers(index);
    ASSERT_GE(listed.size(), 3u) << index;
    std::vector<std::string> straight;
    for (size_t i = 1; i <= listed.size(); ++i)
        straight.push_back(std::to_string(i));
    EXPECT_EQ(listed, straight) << index;

    std::vector<std::string> lines;
    const std::string alone = print("bilagor.pdf", true, false, &lines);
    EXPECT_EQ(AppendixHeadingNumbers(alone), listed) << alone;
    // Each main appendix's line starts with the number its page carries
    // (a sub-appendix's number holds a point).
    std::vector<std::string> lineNumbers;
    for (const std::string& line : lines)
        if (const std::string number = line.substr(0, line.find(' '));
            !number.empty() && number.find('.') == std::string::npos)
            lineNumbers.push_back(number);
    EXPECT_EQ(lineNumbers, listed) << ::testing::PrintToString(lines);

    // Each printed main appendix is headed by its name too, as the appendix
    // page lists it.
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    std::set<std::string> names;
    for (int i = 0; i < work->Tree().Nodes().GetCount(); ++i)
        if (const CBilageNodeInfo* node = AsAppendixNode(work->Tree().Nodes().GetAt(i)); node && node->m_blockType == 1)
            names.insert(node->m_text);
    const std::map<std::string, std::string> pages = AppendixPagesByNumber(alone);
    EXPECT_EQ(pages.size(), listed.size());
    for (const auto& [number, page] : pages)
    {
        bool named = false;
        std::istringstream pageLines(page);
        for (std::string line; !named && std::getline(pageLines, line);)
        {
            const size_t first = line.find_first_not_of(" \f");
            const size_t last = line.find_last_not_of(' ');
            named = first != std::string::npos && names.count(line.substr(first, last + 1 - first)) != 0;
        }
        EXPECT_TRUE(named) << "Tamrellsbilaga " << number << " without its name:\n" << page;
    }

    const std::string both = print("bilagor_och_index.pdf", true, true, nullptr);
    EXPECT_EQ(IndexNumbers(both), listed);
    EXPECT_EQ(AppendixHeadingNumbers(both), listed) << both;

    // One job for the printer or the preview: the pages are laid out after
    // the run has made them, and carry the same numbers.
    PrintOptionSet options;
    options.Bilage.Vald = true;
    options.Bilage.Bilagor.SetValue(1);
    options.Bilage.BlkUrval.SetValue(2);
    CPrintHandler job;
    const CPrintRunResult result =
        AddPlannedReports(job, PlanPrintRun(options, CPrintRunContext()), options, CPrintRunRegistry::Instance());
    ASSERT_TRUE(result.added);
    ASSERT_TRUE(job.PreparePrinterPages(1, 1000));
    std::string pdf = (m_company.Root() / "job.pdf").string();
    ASSERT_TRUE(job.SaveAsPdf(false, false, &pdf, nullptr, true, 0, 0, "job.pdf"));
    EXPECT_EQ(AppendixHeadingNumbers(PdfText(pdf)), listed);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The company name for reports typed on two lines on the company page
// prints as two lines at the top of the control balance sheet's pages, with
// the organisation number under them, in the PDF of the print centre.
TEST_F(PrintRunWindowTest, AReportCompanyNameOnTwoLinesHeadsTheControlBalanceSheetOnTwoLines)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), 11002));
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    auto* page = view ? dynamic_cast<CForetagsUppgDlg*>(view->GetDialog()) : nullptr;
    ASSERT_NE(page, nullptr);
    auto* name = dynamic_cast<wxTextCtrl*>(page->FindWindow(2843));
    ASSERT_NE(name, nullptr);
    name->ChangeValue(wxString::FromUTF8("Exempel AB\nFilial Lund"));
    page->EditDone(2843);
    windowtest::ProcessEvents();
    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), 11001));
    ASSERT_EQ(GetClosing().GetReportCompanyName(true), "Exempel AB\nFilial Lund");

    const std::string pdf = (m_company.Root() / "kbr.pdf").string();
    m_files.answer = pdf;
    bool printed = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        for (int line = 0; line < static_cast<int>(centre.GetLines().size()); ++line)
            centre.SetLineChecked(line, centre.GetLines()[static_cast<std::size_t>(line)].tab ==
                                            print_centre::EPrintTab::ControlBalance);
        windowtest::ProcessEvents();
        printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    ASSERT_TRUE(printed);
    ASSERT_TRUE(fs::exists(pdf));
    std::vector<std::string> lines;
    std::istringstream text(PdfText(pdf));
    for (std::string line; std::getline(text, line);)
        if (line.find_first_not_of(' ') != std::string::npos)
            lines.push_back(line.substr(line.find_first_not_of(' ')));
    size_t title = 0;
    while (title < lines.size() && lines[title].rfind("Kontrollbalansräkning", 0) != 0)
        ++title;
    ASSERT_LT(title, lines.size()) << PdfText(pdf);
    ASSERT_GE(title, 3u) << PdfText(pdf);
    EXPECT_EQ(lines[title - 3], "Exempel AB") << PdfText(pdf);
    EXPECT_EQ(lines[title - 2], "Filial Lund");
    EXPECT_EQ(lines[title - 1], GetClosing().GetOrganisationNumber());
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Each area's factory on the test company's closing: every part has a
// printable that lays out at least one page; with the closing closed the
// parts that read it are named missing instead.
TEST_F(PrintRunWindowTest, EachAreasFactoryGivesPagesForTheOpenClosing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    struct SCase
    {
        const char* area;
        EPrintReport report;
        std::function<void(PrintOptionSet&)> choose;
        size_t parts; // 0: at least one
    };
    const SCase cases[] = {
        {"accounts", EPrintReport::AccountSummary, [](PrintOptionSet& o) { o.Konto.Vald = true; }, 1},
        {"accounts", EPrintReport::MappingTable,
         [](PrintOptionSet& o) {
             o.KopplingsTabell.Vald = true;
             o.KopplingsTabell.Kopplingstabell.SetValue(1);
             o.KopplingsTabell.SRUHuv.SetValue(1);
         },
         2},
        {"templates", EPrintReport::BalanceReport,
         [](PrintOptionSet& o) {
             o.Rapport.Vald = true;
             o.Rapport.BalansR.SetValue(1);
         },
         1},
        {"templates", EPrintReport::IncomeTemplate,
         [](PrintOptionSet& o) {
             o.Rapport.Vald = true;
             o.Rapport.ResultatRMall.SetValue(1);
         },
         1},
        {"check", EPrintReport::ControlBalance, [](PrintOptionSet& o) { o.KontrollBalansrakning.Vald = true; }, 1},
        {"check", EPrintReport::ClosingCheck, [](PrintOptionSet& o) { o.Kontroll.Vald = true; }, 1},
        {"transactions", EPrintReport::GeneralLedger, [](PrintOptionSet& o) { o.Huvudbok.Vald = true; }, 1},
        {"transactions", EPrintReport::ResultAnalysis,
         [](PrintOptionSet& o) {
             o.Rapport.Vald = true;
             o.Rapport.ResultatAnalys.SetValue(1);
         },
         1},
        {"transactions", EPrintReport::GeneralActions, [](PrintOptionSet& o) { o.Atgarder.Vald = true; }, 1},
        {"appendices", EPrintReport::Appendices,
         [](PrintOptionSet& o) {
             o.Bilage.Vald = true;
             o.Bilage.BilageForteckning.SetValue(1);
             o.Bilage.Bilagor.SetValue(1);
             o.Bilage.BlkUrval.SetValue(3);
         },
         0},
    };
    const CPrintRunRegistry& registry = CPrintRunRegistry::Instance();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.area);
        PrintOptionSet options;
        c.choose(options);
        const std::vector<CPrintRunRow> rows = PlanPrintRun(options, CPrintRunContext());
        ASSERT_EQ(rows.size(), 1u);
        ASSERT_EQ(rows[0].report, c.report);
        SCOPED_TRACE(rows[0].title);
        const PrintRunPartFactory* factory = registry.Find(c.report);
        ASSERT_NE(factory, nullptr);
        std::vector<CPrintRunPart> parts = (*factory)(options, rows[0]);
        if (c.parts)
            EXPECT_EQ(parts.size(), c.parts);
        else
            EXPECT_GT(parts.size(), 2u) << "the index and the appendices";
        for (CPrintRunPart& part : parts)
        {
            SCOPED_TRACE(part.title);
            CPrintHandler job;
            if (part.addToJob)
                ASSERT_EQ(part.addToJob(job, nullptr, 0), CPrintRunPart::EAdded::kToJob);
            else
            {
                ASSERT_NE(part.printable, nullptr);
                if (part.ownPageHeader)
                    job.AddHeaderHookA(part.printable.get(), 0);
                if (part.printInfo)
                    job.AddOwnedPrintDataWithSettings(std::move(part.printable), std::move(part.printInfo));
                else
                    job.AddOwnedPrintData(std::move(part.printable), rows[0].flags);
            }
            ASSERT_TRUE(job.PreparePrinterPages(1, 1000));
            EXPECT_GT(job.GetPageStore().GetPageCount(), 0);
        }
    }

    // Closed: the reports that read the closing are named, not printed.
    CProgramStartup::CloseOpenClosing();
    ASSERT_FALSE(GetClosing().IsOpen());
    for (const SCase& c : cases)
    {
        if (std::string(c.area) == "templates")
            continue; // the templates stay with the program
        SCOPED_TRACE(c.area);
        PrintOptionSet options;
        c.choose(options);
        const std::vector<CPrintRunRow> rows = PlanPrintRun(options, CPrintRunContext());
        std::vector<CPrintRunPart> parts = (*registry.Find(c.report))(options, rows[0]);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].printable, nullptr);
        EXPECT_EQ(parts[0].title, rows[0].title);
    }
    windowtest::ProcessEvents();
}

namespace
{
// The print centre's own selection with the given appendices marked.
class CMarkedAppendices : public IAppendixSelection
{
public:
    void ClearSelected() override { marked.clear(); }
    std::vector<CChosenAppendix> GetSelected() const override { return marked; }
    std::vector<CChosenAppendix> marked;
};
} // namespace

// Choice 1 prints the appendices marked in the print centre's selection, in
// their order, each as a part with its own title and level.
TEST_F(PrintRunWindowTest, TheMarkedAppendicesArePrinted)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    ASSERT_NE(Start(startup), nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    CMarkedAppendices selection;
    for (const CAppendixSelNode& node : GetProgramAppendixSelSource().GetNodes())
        if (node.IsHeading() && selection.marked.size() < 2)
            selection.marked.push_back({node.blockType, node.blockId, node.number + " " + node.name, node.level});
    ASSERT_EQ(selection.marked.size(), 2u);
    std::swap(selection.marked[0], selection.marked[1]);
    selection.marked.push_back({1, -77, "saknas", 1}); // a block that is gone is left out

    PrintOptionSet options;
    options.Bilage.Vald = true;
    options.Bilage.Bilagor.SetValue(1);
    options.Bilage.BlkUrval.SetValue(1);
    const std::vector<CPrintRunRow> rows = PlanPrintRun(options, CPrintRunContext());
    ASSERT_EQ(rows.size(), 1u);
    const PrintRunPartFactory* factory = CPrintRunRegistry::Instance().Find(EPrintReport::Appendices);
    ASSERT_NE(factory, nullptr);
    EXPECT_TRUE((*factory)(options, rows[0]).empty()) << "no selection installed: nothing marked";

    options.Bilage.AppendixSelection = &selection;
    std::vector<CPrintRunPart> parts = (*factory)(options, rows[0]);
    ASSERT_EQ(parts.size(), 2u);
    for (size_t i = 0; i < parts.size(); ++i)
    {
        EXPECT_EQ(parts[i].title, selection.marked[i].title);
        EXPECT_EQ(parts[i].level, selection.marked[i].level);
        CPrintHandler job;
        ASSERT_TRUE(parts[i].addToJob);
        ASSERT_EQ(parts[i].addToJob(job, nullptr, 0), CPrintRunPart::EAdded::kToJob);
        ASSERT_TRUE(job.PreparePrinterPages(1, 1000));
        EXPECT_GT(job.GetPageStore().GetPageCount(), 0);
    }
    windowtest::ProcessEvents();
}

// The program's own selection: what is marked in "Skriv ut utvalda bilagor"
// of the print centre is what the appendix report prints.
TEST_F(PrintRunWindowTest, TheAppendicesMarkedInTheSelectionDialogArePrinted)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    ASSERT_NE(Start(startup), nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    PrintOptionSet& program = ProgramPrintOptions();
    ASSERT_NE(program.Bilage.AppendixSelection, nullptr);
    // The program's choices outlive one opening of the print centre (an
    // earlier test chose every report); the program's opener readies them
    // for each opening, and so does this test, which opens the dialog itself.
    PreparePrintOptions(program, CPrintCentreOpening());
    program.Bilage.Vald = true;
    program.Bilage.Bilagor = 1;
    program.Bilage.BlkUrval = 3;
    CBaseDialog* made = nullptr;
    const std::unique_ptr<CModalContainerDlg> container = CreatePageInModalContainer(
        nullptr, [&] { return new CPrintCentralDlg(program, CPrintCentreContext()); }, made);
    ASSERT_NE(made, nullptr);
    CPrintCentralDlg& dialog = *static_cast<CPrintCentralDlg*>(made);
    container->Show();
    windowtest::ProcessEvents();
    for (int line = 0; line < static_cast<int>(dialog.GetLines().size()); ++line)
        if (dialog.GetLines()[line].tab == print_centre::EPrintTab::Appendices)
            dialog.SetLineChecked(line, true);
    windowtest::ProcessEvents();
    std::vector<std::string> marked;
    WhenShown<CPrDeklSel>([&marked](CPrDeklSel& choice) {
        ASSERT_GT(choice.GetList()->GetCount(), 2u);
        for (int line : {0, 2})
        {
            choice.GetList()->SetSelection(line);
            marked.push_back(choice.GetList()->GetString(static_cast<unsigned>(line)).utf8_string());
        }
        choice.TakeSelection();
        choice.EndModal(wxID_OK);
    });
    ChooseTheMarkedAppendices(dialog);
    container->Hide();
    EXPECT_EQ(program.Bilage.BlkUrval.GetValue(), 1);
    ASSERT_EQ(marked.size(), 2u);

    const std::vector<CChosenAppendix> chosen = program.Bilage.AppendixSelection->GetSelected();
    ASSERT_EQ(chosen.size(), 2u);
    const std::vector<CPrintRunRow> rows = PlanPrintRun(program, CPrintRunContext());
    ASSERT_EQ(rows.size(), 1u);
    std::vector<CPrintRunPart> parts = (*CPrintRunRegistry::Instance().Find(EPrintReport::Appendices))(program, rows[0]);
    ASSERT_EQ(parts.size(), 2u);
    for (size_t i = 0; i < parts.size(); ++i)
    {
        EXPECT_EQ(parts[i].title, chosen[i].title);
        // The dialog's line names the appendix the part prints.
        EXPECT_NE(marked[i].find(chosen[i].title.substr(chosen[i].title.find(' ') + 1)), std::string::npos)
            << marked[i] << " / " << chosen[i].title;
    }
    program.Bilage.AppendixSelection->ClearSelected();
    program.Bilage.Vald = false;
    program.Bilage.BlkUrval = 0;
}

namespace
{
// Where a recorded page has ink, in points from its top and left edges:
// the lowest and the leftmost dark pixel of the page replayed into an image
// at 144 dpi (0 and the page's width for an empty page).
struct SInk
{
    double bottom = 0;
    double left = 0;
};

SInk InkOf(const CRecordedPage& page)
{
    const int width = static_cast<int>(page.GetWidthPt() * 2);
    const int height = static_cast<int>(page.GetHeightPt() * 2);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, 2, 2);
    page.Replay(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    int bottom = -1;
    int left = width;
    for (int y = 0; y < height; ++y)
    {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x)
        {
            const std::uint32_t p = row[x];
            // A dark pixel, not the faint edge of a smoothed letter.
            if (((p >> 16) & 0xFF) < 160 || ((p >> 8) & 0xFF) < 160 || (p & 0xFF) < 160)
            {
                bottom = y;
                left = std::min(left, x);
            }
        }
    }
    cairo_surface_destroy(image);
    return {(bottom + 1) / 2.0, left / 2.0};
}

// The pages the print centre's preview lays out for the lines chosen.
struct SPreviewedPages
{
    std::vector<double> inkBottom; // points from the top edge, page by page
    std::vector<double> inkLeft;   // points from the left edge
    std::vector<double> height;
};

// The lines of `tabs` checked in the print centre opened from the menu,
// `choose` run in it (a choice on a tab), and its preview's pages; with a
// `pdf` path the pages the preview shows are also written there, to be read
// back as text.
SPreviewedPages PreviewInThePrintCentre(CMainFrame& frame, const std::vector<print_centre::EPrintTab>& tabs,
                                        const std::function<void(CPrintCentralDlg&)>& choose = {},
                                        const std::string& pdf = {})
{
    SPreviewedPages pages;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        const auto& lines = centre.GetLines();
        for (int line = 0; line < static_cast<int>(lines.size()); ++line)
            centre.SetLineChecked(line, std::find(tabs.begin(), tabs.end(), lines[line].tab) != tabs.end());
        windowtest::ProcessEvents();
        if (choose)
            choose(centre);
        WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
            if (CPrintHandler* job = preview.GetJob())
                for (int i = 0; i < job->GetPageStore().GetPageCount(); ++i)
                {
                    const CRecordedPage& page = *job->GetPageStore().GetPage(i)->page;
                    const SInk ink = InkOf(page);
                    pages.inkBottom.push_back(ink.bottom);
                    pages.inkLeft.push_back(ink.left);
                    pages.height.push_back(page.GetHeightPt());
                }
            if (CPrintHandler* job = preview.GetJob(); job && !pdf.empty())
            {
                std::string path = pdf;
                EXPECT_TRUE(job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "")) << pdf;
            }
            if (wxWindow* close = wxWindow::FindWindowById(CPreviewDlgBase::kCloseId, &preview))
            {
                wxCommandEvent click(wxEVT_BUTTON, CPreviewDlgBase::kCloseId);
                click.SetEventObject(close);
                close->GetEventHandler()->ProcessEvent(click);
            }
        });
        centre.RunPrint(CPrintCentralDlg::kIdPreview);
        windowtest::ProcessEvents();
        centre.EndModal(wxID_CANCEL);
    });
    frame.RunCommand(33056);
    windowtest::ProcessEvents();
    return pages;
}

// A margin typed in "Programinställningar" and the dialog confirmed; false
// when the dialog did not show.
bool TypeMarginInTheSettings(CMainFrame& frame, int ctrlId, int millimetres)
{
    bool confirmed = false;
    frame.CallAfter([&confirmed, ctrlId, millimetres] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(top))
                if (auto* setup = dynamic_cast<CAppSetup*>(container->GetPage()))
                {
                    CPEdit* edit = setup->GetMarginEdit(ctrlId);
                    ASSERT_NE(edit, nullptr);
                    edit->SetValue(std::to_string(millimetres));
                    confirmed = true;
                    setup->OnOK();
                }
    });
    frame.ShowSettingsDialog();
    windowtest::ProcessEvents();
    return confirmed;
}

// The pages whose ink reaches into the 30 points above the paper's lower
// edge that a printout keeps free for its footer.
int PagesIntoTheFooterReserve(const SPreviewedPages& pages)
{
    int count = 0;
    for (size_t i = 0; i < pages.inkBottom.size(); ++i)
        if (pages.inkBottom[i] > pages.height[i] - 30)
            ++count;
    return count;
}
} // namespace

// With a bottom margin of 2 mm typed in the program settings, the annual
// report's body runs down to that margin: its pages have no footer and keep
// no room for one. The general ledger keeps its 30 points above the lower
// edge, alone and in one printout with the report (where it comes first).
TEST_F(PrintRunWindowTest, TheAnnualReportsBodyReachesTheBottomMarginWithoutAFooterReserve)
{
    ASSERT_TRUE(m_company.Written());
    InstallTemplates();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    const std::array<int, 4> before = GetReportSettings().margins;

    ASSERT_TRUE(TypeMarginInTheSettings(*frame, CAppSetup::kIdMarginBottom, 2));
    ASSERT_EQ(GetReportSettings().margins[3], 2);

    // The report page makes the closing's annual report from its template
    // ("&Ja" to the question); the user writes a description of the business
    // longer than a page and leaves the page, which stores it.
    m_presenter.answers = {1};
    const auto openPage = [&](int pageId) {
        ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), pageId));
    };
    openPage(CArDlg::kPageId);
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    auto* editor = view ? dynamic_cast<CArDlg*>(view->GetDialog()) : nullptr;
    ASSERT_NE(editor, nullptr);
    editor->SetReviewMode(false);
    windowtest::ProcessEvents();
    int shown = -1;
    for (int line = 0; line < static_cast<int>(editor->GetLines().size()) && shown < 0; ++line)
        if (editor->SelectLine(line) && editor->GetBodyBox()->IsEnabled())
            shown = line;
    ASSERT_GE(shown, 0) << "no document with a body text";
    std::string longText;
    for (int sentence = 1; sentence <= 400; ++sentence)
        longText += "Bolaget bedriver handel med byggvaror i Växjö och Ljungby. ";
    editor->GetBodyBox()->SetMarkup(longText);
    editor->GetBodyBox()->MarkDirty();
    for (const SNavigationNode& node : frame->GetNavigationNodes())
        if (node.pageId != CArDlg::kPageId && node.pageId > 0 && node.kind == ENavigationNodeKind::SubPage)
        {
            openPage(node.pageId);
            break;
        }

    using print_centre::EPrintTab;
    const SPreviewedPages report = PreviewInThePrintCentre(*frame, {EPrintTab::AnnualReport});
    const SPreviewedPages ledger = PreviewInThePrintCentre(*frame, {EPrintTab::GeneralLedger});
    const SPreviewedPages both = PreviewInThePrintCentre(*frame, {EPrintTab::AnnualReport, EPrintTab::GeneralLedger});
    ASSERT_GE(report.inkBottom.size(), 3u);
    ASSERT_GE(ledger.inkBottom.size(), 2u) << "a full page of the ledger";
    EXPECT_GT(ledger.inkBottom[0], ledger.height[0] - 42) << "the ledger's first page is full";
    for (size_t i = 0; i < report.inkBottom.size(); ++i)
    {
        SCOPED_TRACE("report page " + std::to_string(i + 1));
        // Nothing below the 2 mm margin (5.7 points).
        EXPECT_LE(report.inkBottom[i], report.height[i] - 5);
    }
    EXPECT_GE(PagesIntoTheFooterReserve(report), 1) << "a full page of the report reaches below the reserve";
    EXPECT_EQ(PagesIntoTheFooterReserve(ledger), 0);
    EXPECT_EQ(both.inkBottom.size(), report.inkBottom.size() + ledger.inkBottom.size());
    EXPECT_EQ(PagesIntoTheFooterReserve(both), PagesIntoTheFooterReserve(report))
        << "the ledger's pages keep their reserve in the printout with the report";

    GetReportSettings().margins = before;
    SaveReportSettings();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A form appendix printed from the print centre follows the left margin of
// the program settings: "Ställda säkerheter", made under a main appendix
// through "Ny bilaga", chosen in "Skriv ut utvalda bilagor" and previewed at
// the default margins, where its layout puts it (20 mm in), and again after
// 10 mm more on the left was typed in "Programinställningar": every page's
// ink starts 10 mm further right.
TEST_F(PrintRunWindowTest, AFormAppendixMovesWithTheLeftMarginOfTheSettings)
{
    ASSERT_TRUE(m_company.Written());
    InstallTemplates(); // with the standard appendices' list
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    const std::array<int, 4> before = GetReportSettings().margins;
    ASSERT_EQ(before, kDefaultMargins);
    ASSERT_GE(appendixroad::MakeStandardSubAppendix(*frame, "Ställda säkerheter"), 0);

    // The pledged-assets appendix alone.
    const auto chooseThePledges = [](CPrintCentralDlg& centre) {
        ASSERT_TRUE(ChooseOneAppendix(centre, "Ställda säkerheter")) << "no \"Ställda säkerheter\" to choose";
    };
    using print_centre::EPrintTab;
    const SPreviewedPages atDefault = PreviewInThePrintCentre(*frame, {EPrintTab::Appendices}, chooseThePledges);
    ASSERT_TRUE(TypeMarginInTheSettings(*frame, CAppSetup::kIdMarginLeft, kDefaultMargins[0] + 10));
    ASSERT_EQ(GetReportSettings().margins[0], kDefaultMargins[0] + 10);
    const SPreviewedPages wider = PreviewInThePrintCentre(*frame, {EPrintTab::Appendices}, chooseThePledges);

    constexpr double kPointsPerMm = 72 / 25.4;
    ASSERT_FALSE(atDefault.inkLeft.empty());
    ASSERT_EQ(wider.inkLeft.size(), atDefault.inkLeft.size());
    for (size_t i = 0; i < atDefault.inkLeft.size(); ++i)
    {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        // The layout's own 20 mm inset: where the form always printed.
        EXPECT_NEAR(atDefault.inkLeft[i], 20 * kPointsPerMm, 1.5);
        EXPECT_NEAR(wider.inkLeft[i] - atDefault.inkLeft[i], 10 * kPointsPerMm, 1.0);
    }

    GetReportSettings().margins = before;
    SaveReportSettings();
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The VAT correction ("Momsrättelse"), made under a main appendix through
// "Ny bilaga", filled in its window down to its last lines, and chosen in
// "Skriv ut utvalda bilagor" and previewed from the print centre: on its one
// sheet the form's lowest lines, the correction VAT settled and the comment,
// stand above the footer's "Upprättad av" (the form ran some 20 mm past the
// sheet's lower edge, and its last lines were not printed).
TEST_F(PrintRunWindowTest, TheVatCorrectionPrintsItsLastLinesOnItsSheetAboveTheFooter)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(m_company.Written());
    InstallTemplates(); // with the standard appendices' list
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    ASSERT_GE(appendixroad::MakeStandardSubAppendix(*frame, "Momsrättelse"), 0);
    CBlkFrame* window = GetActiveBlockWindow(); // a new appendix opens at once
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetBlock().GetType(), 131);
    constexpr int kSettledAmount = 1640;
    constexpr int kComment = 1660;
    ASSERT_TRUE(TypeIntoCell(*window, kSettledAmount, "975"));
    ASSERT_TRUE(TypeIntoCell(*window, kComment, "Rattelsen avser mars 2025"));

    const std::string pdf = (m_company.Root() / "momsrattelse.pdf").string();
    const auto chooseTheCorrection = [](CPrintCentralDlg& centre) {
        ASSERT_TRUE(ChooseOneAppendix(centre, "Momsrättelse")) << "no \"Momsrättelse\" to choose";
    };
    using print_centre::EPrintTab;
    const SPreviewedPages pages = PreviewInThePrintCentre(*frame, {EPrintTab::Appendices}, chooseTheCorrection, pdf);
    ASSERT_EQ(pages.inkBottom.size(), 1u) << "one sheet";
    // The lowest ink is the footer's line, clear of the sheet's edge (the
    // form's frames ran on to the edge).
    EXPECT_LT(pages.inkBottom[0], pages.height[0] - 8);
    const std::string text = PdfText(pdf);
    ASSERT_TRUE(HasLineStartingWith(text, "Beräkning rättelse av moms")) << text;

    // The lines in print order: the settled correction VAT, the comment, then
    // the footer.
    std::vector<std::string> order;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        for (const char* mark : {"Rättelsemoms inbetald", "Kommentar", "Rattelsen avser mars 2025", "Upprättad av"})
            if (line.find(mark) != std::string::npos)
                order.push_back(mark);
    EXPECT_EQ(order, (std::vector<std::string>{"Rättelsemoms inbetald", "Kommentar", "Rattelsen avser mars 2025",
                                               "Upprättad av"}))
        << text;
    EXPECT_TRUE(testsupport::HasLineWith(text, {"Rättelsemoms inbetald", "975"})) << text;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Spara som PDF" in the print centre with one sub-appendix chosen alone:
// the VAT correction ("Momsrättelse"), made under a main appendix through
// "Ny bilaga", ticked with "Bilagor" and chosen in "Skriv ut utvalda
// bilagor". The file is written with the form's page, and its bookmark
// stands right below "Bilagor" (the merge refused a part two levels below
// the bookmark before it, and no file was written).
TEST_F(PrintRunWindowTest, ASubAppendixChosenAloneIsSavedAsAPdfBelowTheAppendicesBookmark)
{
    if (!testsupport::HasPdfToText() || !testsupport::HasQpdf())
        GTEST_SKIP() << "pdftotext or qpdf is not installed";
    ASSERT_TRUE(m_company.Written());
    InstallTemplates(); // with the standard appendices' list
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    ASSERT_GE(appendixroad::MakeStandardSubAppendix(*frame, "Momsrättelse"), 0);

    const std::string pdf = (m_company.Root() / "momsrattelse.pdf").string();
    m_files.answer = pdf;
    std::vector<CChosenAppendix> chosen;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        const auto& lines = centre.GetLines();
        for (int line = 0; line < static_cast<int>(lines.size()); ++line)
            centre.SetLineChecked(line, lines[line].tab == print_centre::EPrintTab::Appendices);
        windowtest::ProcessEvents();
        EXPECT_TRUE(ChooseOneAppendix(centre, "Momsrättelse")) << "no \"Momsrättelse\" to choose";
        if (const IAppendixSelection* selection = centre.GetOptions().Bilage.AppendixSelection)
            chosen = selection->GetSelected();
        wxWindow* save = wxWindow::FindWindowById(CPrintCentralDlg::kIdSavePdf, &centre);
        EXPECT_TRUE(save && save->IsEnabled()) << "\"Spara PDF...\" to click";
        if (save && save->IsEnabled())
        {
            wxCommandEvent click(wxEVT_BUTTON, CPrintCentralDlg::kIdSavePdf);
            click.SetEventObject(save);
            save->GetEventHandler()->ProcessEvent(click);
        }
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();

    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].level, 2) << "a sub-appendix, below its main appendix in the tree";
    EXPECT_NE(chosen[0].title.find("Momsrättelse"), std::string::npos) << chosen[0].title;
    ASSERT_FALSE(m_presenter.boxes.empty());
    EXPECT_EQ(m_presenter.boxes.back().text, "Filen 'momsrattelse.pdf' är skapad.");
    ASSERT_TRUE(fs::exists(pdf));
    const std::string info = testsupport::CommandOutput("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    const std::string text = PdfText(pdf);
    EXPECT_TRUE(HasLineStartingWith(text, "Beräkning rättelse av moms")) << text;
    EXPECT_EQ(testsupport::PdfOutline(pdf), (std::vector<std::string>{"Bilagor", "  " + chosen[0].title}));
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The pages of a PDF's text ("pdftotext -layout"), split where a page ends.
std::vector<std::string> PdfPages(const std::string& path)
{
    std::vector<std::string> pages;
    std::istringstream text(testsupport::PdfText(path));
    for (std::string page; std::getline(text, page, '\f');)
        pages.push_back(page);
    while (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}
} // namespace

// A form appendix prints its own footer, not the printout's: "Försäljning av
// inventarier" (its body reaches down near its footer), made under a main
// appendix through "Ny bilaga", is chosen in "Skriv ut utvalda bilagor" with
// "Bilageförteckning" ticked too, and previewed from the print centre. The
// appendix index's pages end in the printout's footer with the print date and
// time; the form's sheet after them has its own footer ("Upprättad av",
// "Datum") whole, its own page number, and neither the printout's footer nor
// its page-top line (the footer line and date lay under the form's white
// boxes, partly covered, and the page-top line went on counting the index's
// pages).
TEST_F(PrintRunWindowTest, AFormsSheetHasItsOwnFooterAndNotThePrintoutsDate)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(m_company.Written());
    InstallTemplates(); // with the standard appendices' list
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    ASSERT_EQ(GetReportSettings().margins, kDefaultMargins);
    const std::string form = "Försäljning av inventarier";
    ASSERT_GE(appendixroad::MakeStandardSubAppendix(*frame, form), 0);
    CBlkFrame* window = GetActiveBlockWindow(); // a new appendix opens at once
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetBlock().GetType(), 31);

    const std::string pdf = (m_company.Root() / "inventarier.pdf").string();
    const auto chooseTheIndexAndTheForm = [&form](CPrintCentralDlg& centre) {
        constexpr int kAppendixIndexId = 2863;
        ASSERT_TRUE(TickBox(centre, kAppendixIndexId)) << "no \"Bilageförteckning\"";
        ASSERT_TRUE(ChooseOneAppendix(centre, form)) << "no \"" << form << "\" to choose";
    };
    using print_centre::EPrintTab;
    const SPreviewedPages previewed =
        PreviewInThePrintCentre(*frame, {EPrintTab::Appendices}, chooseTheIndexAndTheForm, pdf);
    const std::vector<std::string> pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), previewed.inkBottom.size());

    // The printout's footer: its date and time, "2026-12-30 14.05".
    const std::regex printDate(R"(\d{4}-\d{2}-\d{2} \d{2}\.\d{2})");
    int indexPages = 0;
    int formPages = 0;
    for (size_t i = 0; i < pages.size(); ++i)
    {
        SCOPED_TRACE("page " + std::to_string(i + 1) + ":\n" + pages[i]);
        const bool ofTheForm = pages[i].find("Upprättad av") != std::string::npos;
        (ofTheForm ? formPages : indexPages) += 1;
        if (!ofTheForm)
        {
            EXPECT_TRUE(std::regex_search(pages[i], printDate)) << "the index's page without the printout's date";
            continue;
        }
        EXPECT_FALSE(std::regex_search(pages[i], printDate)) << "the printout's date on the form's sheet";
        EXPECT_TRUE(testsupport::HasLineWith(pages[i], {"Upprättad av", "Datum"}));
        EXPECT_LT(previewed.inkBottom[i], previewed.height[i] - 8);
        // The form's own page number only, not the printout's page-top line.
        int pageNumbers = 0;
        for (size_t at = pages[i].find("Sida"); at != std::string::npos; at = pages[i].find("Sida", at + 1))
            ++pageNumbers;
        EXPECT_EQ(pageNumbers, 1);
    }
    EXPECT_GE(indexPages, 1);
    EXPECT_EQ(formPages, 1);
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages.back().find("Upprättad av"), std::string::npos) << "the form comes after the index";
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The print centre opened from its menu item "&Utskriftscentral...\tCtrl+Shift+P"
// with the lines of `tabs` ticked, then the button `button` clicked; false
// when it was greyed.
bool PressFromTheMenu(CMainFrame& frame, const std::vector<print_centre::EPrintTab>& tabs, int button)
{
    wxMenuItem* menu = frame.GetMenuBar()->FindItem(WxCommandId(33056));
    EXPECT_NE(menu, nullptr);
    if (!menu)
        return false;
    EXPECT_EQ(menu->GetItemLabel().utf8_string(), "&Utskriftscentral...\tCtrl+Shift+P");
    bool pressed = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        const auto& lines = centre.GetLines();
        for (int line = 0; line < static_cast<int>(lines.size()); ++line)
            centre.SetLineChecked(line, std::find(tabs.begin(), tabs.end(), lines[line].tab) != tabs.end());
        windowtest::ProcessEvents();
        wxWindow* press = wxWindow::FindWindowById(button, &centre);
        pressed = press && press->IsEnabled();
        if (pressed)
            windowtest::PressButton(centre, button);
        centre.EndModal(wxID_CANCEL);
    });
    wxCommandEvent run(wxEVT_MENU, menu->GetId());
    frame.HandleWindowEvent(run);
    windowtest::ProcessEvents();
    return pressed;
}
} // namespace

// A ticked line that prints nothing ("Balans-/Resultatrapporter" with none
// of its reports chosen, "Årsredovisning" before the annual report is made)
// is named before the PDF is made; the user prints the rest or stops, and a
// run that printed nothing never says the file is made.
TEST_F(PrintRunWindowTest, ATickedLineWithNothingToPrintIsNamedBeforeThePdfIsMade)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    using print_centre::EPrintTab;
    const std::string named = "Följande valda delar har inget att skriva ut:\n"
                              "- Balans-/Resultatrapporter (inget av dess val är markerat)\n"
                              "- Årsredovisning (det finns ingen årsredovisning)";
    struct SCase
    {
        const char* name;
        std::vector<EPrintTab> tabs;
        std::deque<int> answers; // to the question; none is its escape
        std::string lastMessage;
        bool made;
    };
    const SCase cases[] = {
        {"the rest printed", {EPrintTab::Reports, EPrintTab::AnnualReport, EPrintTab::AccountSummary}, {1},
         "Filen 'tomma_delar.pdf' är skapad.", true},
        {"stopped at the question", {EPrintTab::Reports, EPrintTab::AnnualReport, EPrintTab::AccountSummary}, {},
         named + "\n\nVill du skriva ut de övriga delarna?", false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string pdf = (m_company.Root() / "tomma_delar.pdf").string();
        fs::remove(pdf);
        m_files.answer = pdf;
        m_presenter.boxes.clear();
        m_presenter.answers = c.answers;
        EXPECT_TRUE(PressFromTheMenu(*frame, c.tabs, CPrintCentralDlg::kIdSavePdf)) << "\"Spara PDF...\" to click";
        ASSERT_FALSE(m_presenter.boxes.empty());
        EXPECT_EQ(m_presenter.boxes.back().text, c.lastMessage);
        if (c.made)
        {
            ASSERT_EQ(m_presenter.boxes.size(), 2u);
            EXPECT_EQ(m_presenter.boxes.front().text, named + "\n\nVill du skriva ut de övriga delarna?");
            ASSERT_TRUE(fs::exists(pdf));
            const std::string text = PdfText(pdf);
            EXPECT_TRUE(HasLineStartingWith(text, "Kontosammanställning")) << text;
        }
        else
        {
            EXPECT_EQ(m_presenter.boxes.size(), 1u);
            EXPECT_FALSE(fs::exists(pdf));
        }
    }

    // With nothing else ticked the PDF buttons are greyed, and "Skriv ut..."
    // says there was nothing and why.
    m_presenter.boxes.clear();
    m_presenter.answers.clear();
    EXPECT_FALSE(PressFromTheMenu(*frame, {EPrintTab::Reports, EPrintTab::AnnualReport}, CPrintCentralDlg::kIdSavePdf));
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_TRUE(PressFromTheMenu(*frame, {EPrintTab::Reports, EPrintTab::AnnualReport}, CPrintCentralDlg::kIdPrint));
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes.back().text, "Det fanns inga uppgifter att skriva ut.\n\n" + named);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

namespace
{
// The lines of each page of a PDF's text.
std::vector<std::vector<std::string>> PdfPageLines(const std::string& path)
{
    std::vector<std::vector<std::string>> pages;
    for (const std::string& page : PdfPages(path))
    {
        pages.emplace_back();
        std::istringstream lines(page);
        for (std::string line; std::getline(lines, line);)
            pages.back().push_back(line);
    }
    return pages;
}

// Whether the page's first printed line starts with `title`.
bool PageTitled(const std::vector<std::string>& page, const std::string& title)
{
    for (const std::string& line : page)
        if (line.find_first_not_of(' ') != std::string::npos)
            return line.compare(line.find_first_not_of(' '), title.size(), title) == 0;
    return false;
}
} // namespace

// A template's row table that runs over several pages heads every page it
// goes on to with "Rad" and "Baskontointervall"; a shortened row text ends
// apart from its intervals, and a long interval list breaks after a comma,
// never inside an account number.
TEST_F(PrintRunWindowTest, TheTemplatesRowTableIsHeadedOnEveryPageAndItsTextsKeepApart)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    const std::string pdf = (m_company.Root() / "mallar.pdf").string();
    m_files.answer = pdf;
    m_presenter.answers = {1};
    bool printed = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        for (int line = 0; line < static_cast<int>(centre.GetLines().size()); ++line)
            centre.SetLineChecked(line, centre.GetLines()[line].tab == print_centre::EPrintTab::Reports);
        PrintOptionSet& o = centre.GetOptions();
        for (CDInt* kind : {&o.Rapport.BalansR, &o.Rapport.ResultatR, &o.Rapport.FunkResultatR,
                            &o.Rapport.ResultatAnalys})
            kind->SetValue(0);
        o.Rapport.BalansRMall.SetValue(1);
        o.Rapport.ResultatRMall.SetValue(1);
        // Every row of the templates, the unused ones too: the tables run over pages.
        o.Rapport.MallEndastAnv.SetValue(0);
        windowtest::ProcessEvents();
        printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    ASSERT_TRUE(printed);
    ASSERT_TRUE(fs::exists(pdf));

    const std::regex interval("\\d{4}(\\.\\.\\d{4})?");
    const std::vector<std::vector<std::string>> pages = PdfPageLines(pdf);
    int linePages = 0; // pages of shown lines before a row table
    for (const char* title : {"Balansräkningsmall", "Resultaträkningsmall"})
    {
        SCOPED_TRACE(title);
        bool tableStarted = false;
        int continued = 0;
        for (size_t number = 0; number < pages.size(); ++number)
        {
            const std::vector<std::string>& page = pages[number];
            if (!PageTitled(page, title))
                continue;
            const auto heading = std::find_if(page.begin(), page.end(), [](const std::string& line) {
                return testsupport::HasLineWith(line, {"Rad", "Baskontointervall"});
            });
            // The shown lines, before the row table, stand under their
            // column titles on every page they run on.
            if (!tableStarted && heading == page.end())
            {
                ++linePages;
                EXPECT_TRUE(std::any_of(page.begin(), page.end(), [](const std::string& line) {
                    return testsupport::HasLineWith(line, {"Text/konto", "Innev.år", "Fg år", "Övrigt"});
                })) << "page " << number + 1 << " shows amounts under no column titles";
            }
            if (tableStarted)
            {
                ++continued;
                EXPECT_TRUE(heading != page.end()) << "page " << number + 1 << " goes on without its headings";
            }
            if (heading == page.end())
                continue;
            tableStarted = true;
            for (auto line = heading + 1; line != page.end(); ++line)
            {
                // A text shortened to its room ends apart from the intervals.
                EXPECT_FALSE(std::regex_search(*line, std::regex("\\.\\.\\. ?\\d"))) << *line;
                // The intervals at the line's end are whole account numbers.
                const size_t end = line->find_last_not_of(' ');
                if (end == std::string::npos)
                    continue;
                const size_t start = line->find_last_of(' ', end) == std::string::npos ? 0 : line->find_last_of(' ', end) + 1;
                const std::string last = line->substr(start, end + 1 - start);
                if (last.find_first_not_of("0123456789.,") != std::string::npos)
                    continue;
                std::istringstream parts(last);
                std::string part;
                while (std::getline(parts, part, ','))
                    EXPECT_TRUE(part.empty() || std::regex_match(part, interval)) << *line;
            }
        }
        EXPECT_TRUE(tableStarted);
        EXPECT_GE(continued, 1) << "the row table fits one page: nothing is shown";
    }
    EXPECT_GE(linePages, 1) << "the shown lines fill no page of their own: nothing is shown";
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// The general action list that runs over several pages heads every page it
// goes on to with the column heads of its bands.
TEST_F(PrintRunWindowTest, AnActionListOverSeveralPagesHeadsEachPageWithItsColumns)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    auto* actions = dynamic_cast<CActionsSection*>(GetClosing().Hooks().actions);
    ASSERT_NE(actions, nullptr);
    // Enough actions, with comments, to fill more than two pages.
    CStandardAtgardHanterare& general = actions->General();
    for (int i = 0; i < 90; ++i)
    {
        auto post = std::make_unique<CAtgardPost>();
        post->number = general.GetNextNumber();
        post->sortOrder = general.GetNextSortOrder();
        post->text = "Stäm av konto " + std::to_string(1500 + i) + " mot underlaget";
        post->comment = "Avstämt mot reskontran";
        general.AddPost(std::move(post));
    }

    const std::string pdf = (m_company.Root() / "atgarder.pdf").string();
    m_files.answer = pdf;
    m_presenter.answers = {1};
    bool printed = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        for (int line = 0; line < static_cast<int>(centre.GetLines().size()); ++line)
            centre.SetLineChecked(line, centre.GetLines()[line].tab == print_centre::EPrintTab::GeneralActions);
        windowtest::ProcessEvents();
        printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    ASSERT_TRUE(printed);
    ASSERT_TRUE(fs::exists(pdf));

    int pagesWithActions = 0;
    for (const std::vector<std::string>& page : PdfPageLines(pdf))
    {
        const bool hasActions = std::any_of(page.begin(), page.end(), [](const std::string& line) {
            return line.find("Stäm av konto") != std::string::npos;
        });
        if (!hasActions)
            continue;
        ++pagesWithActions;
        const auto heads = std::find_if(page.begin(), page.end(), [](const std::string& line) {
            return testsupport::HasLineWith(line, {"Kontroller", "Status", "Kommentar", "Hänvisning"});
        });
        ASSERT_TRUE(heads != page.end()) << "page " << pagesWithActions << " of the actions has no column heads";
        // The heads stand above the first action of the page, and no action's
        // bands are split over two pages: the first line under them starts one.
        EXPECT_EQ(std::find_if(page.begin(), heads, [](const std::string& line) {
                      return line.find("Stäm av konto") != std::string::npos;
                  }),
                  heads);
        const auto first = std::find_if(heads + 1, page.end(), [](const std::string& line) {
            return line.find_first_not_of(' ') != std::string::npos;
        });
        ASSERT_TRUE(first != page.end());
        EXPECT_EQ(first->find("Stäm av konto"), first->find_first_not_of(' ')) << *first;
    }
    EXPECT_GE(pagesWithActions, 3);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A base account's name shortened in the mapping table ends apart from the
// field code right-aligned after it: the test company's 2611 has a name too
// long for its room.
TEST_F(PrintRunWindowTest, TheMappingTablesShortenedNamesEndApartFromTheFieldCodes)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());

    const std::string pdf = (m_company.Root() / "koppling.pdf").string();
    m_files.answer = pdf;
    m_presenter.answers = {1};
    bool printed = false;
    WhenShown<CPrintCentralDlg>([&](CPrintCentralDlg& centre) {
        for (int line = 0; line < static_cast<int>(centre.GetLines().size()); ++line)
            centre.SetLineChecked(line, centre.GetLines()[line].tab == print_centre::EPrintTab::MappingTable);
        PrintOptionSet& o = centre.GetOptions();
        o.KopplingsTabell.Kopplingstabell.SetValue(1);
        o.KopplingsTabell.KopplingstabellBasNummer.SetValue(1);
        windowtest::ProcessEvents();
        printed = centre.RunPrint(CPrintCentralDlg::kIdSavePdf);
        centre.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(33056);
    windowtest::ProcessEvents();
    ASSERT_TRUE(printed);
    ASSERT_TRUE(fs::exists(pdf));

    const std::string text = testsupport::PdfText(pdf);
    bool codeApart = false;
    for (const std::vector<std::string>& page : PdfPageLines(pdf))
        for (const std::string& line : page)
        {
            if (line.find("...") != std::string::npos)
            {
                EXPECT_FALSE(std::regex_search(line, std::regex("\\.\\.\\.[^ .]"))) << line;
            }
            // 2611's base account name, shortened or not, and its field code apart.
            if (line.rfind("2611 ", 0) == 0 && line.find("2611 ", 5) != std::string::npos &&
                std::regex_search(line, std::regex("\\S {2,}2\\.48")))
                codeApart = true;
        }
    EXPECT_TRUE(codeApart) << text;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// "Skriv ut ..." of the closing check's page previews the findings under the
// printout's title and its column titles, as the print centre prints them.
TEST_F(PrintRunWindowTest, TheClosingChecksOwnPrintoutIsHeadedWithItsTitleAndColumns)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), CCheckDeklDlg::kPageId));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CCheckDeklDlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);

    const std::string pdf = (m_company.Root() / "kontroll.pdf").string();
    std::string text;
    WhenShown<CModalPreviewDlg>([&](CModalPreviewDlg& preview) {
        std::string path = pdf;
        if (CPrintHandler* job = preview.GetJob(); job && job->SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""))
            text = testsupport::PdfText(path);
        windowtest::PressButton(preview, CPreviewDlgBase::kCloseId);
    });
    windowtest::PressButton(*page, CCheckDeklDlg::kIdPrint);
    windowtest::ProcessEvents();
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(HasLineStartingWith(text, "Tamrellskontroll")) << text;
    EXPECT_TRUE(testsupport::HasLineWith(text, {"Referens", "Text"})) << text;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
