// The main frame's own commands on the test company's closing: the links to
// the outside programs, the balance and income reports' preview and the
// tool bar's help.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/panel.h>

#include "accounts/konto_hanterare.h"
#include "accounts/local_mapping_service.h"
#include "accounts/mapping_service.h"
#include "accounts/view/konto_menu.h"
#include "accounts/view/koppling_dlg.h"
#include "accounts/view/update_changed_dlg.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/update_check.h"
#include "ui/frame/page_table.h"
#include "app/lifecycle/accounting_source.h"
#include "ui/frame/work_registry.h"
#include "app/main_window.h"
#include "app/mainframe/downloaded_template_check.h"
#include "app/mainframe/first_pages.h"
#include "app/mainframe/frame_work_commands.h"
#include "app/mainframe/min_sida_page.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "blocks/blk000/blk000.h"
#include "blocks/work/appendix_work.h"
#include "app/program_wiring.h"
#include "closing/bokf_data.h"
#include "closing/constants/constant_handler.h"
#include "closing/settings/app_settings.h"
#include "print/print_content_data.h"
#include "print/print_handler.h"
#include "print/printer_system.h"
#include "sie/view/open_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "tests/support/tls_loopback_server.h"
#include "online/template_download.h"
#include "app/mainframe/downloaded_template_check.h"
#include "platform/dde_transport.h"
#include "util/file/dde.h"
#include "util/value/char_case.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/cheque_mapping_table.h"
#include "tests/support/counting_page.h"
#include "tests/support/modal_page.h"
#include "tests/support/other_program_window.h"
#include "tests/support/window_test.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/panel_page_dialog.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/file_dialog.h"
#include "util/file/path.h"
#include "util/file/shell.h"
#include "util/value/date.h"

namespace fs = std::filesystem;

namespace
{
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using testsupport::PdfText;

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// An SIE 1 file of the test company's year 2025 that moves the bank
// account's closing balance to 999.00; `chart` adds its chart type.
std::string BalanceFile(const std::string& chart = std::string())
{
    return "#FLAGGA 0\r\n#SIETYP 1\r\n#RAR 0 20250101 20251231\r\n" + chart +
           "#KONTO 1930 \"Företagskonto\"\r\n#IB 0 1930 100.00\r\n#UB 0 1930 999.00\r\n";
}

const CKonto* Bank()
{
    auto* accounts = dynamic_cast<CKontoHanterare*>(GetClosing().Hooks().accounts);
    return accounts ? accounts->FindKonto(1930) : nullptr;
}

// The small accounting program as a link that exports the file it is given.
class CSmallProgramLink : public accountingsource::IAccountingDataLink
{
public:
    explicit CSmallProgramLink(fs::path folder) : m_folder(std::move(folder)) {}
    bool IsSmallProgramInstalled() override { return true; }
    bool ChooseProgram(int& program) override
    {
        program = accountingsource::kProgramSmall;
        return true;
    }
    void LinkProgram(int) override {}
    std::string GetClientManagerVersion() override { return "6.0"; }
    std::string CheckAccountingAccess(const std::string&, const std::string&, const std::string&, const std::string&,
                                      int) override
    {
        return "1";
    }
    bool ExportSmallProgram(const std::string&, std::string& sie2, std::string& sie4, std::string&) override
    {
        ++exports;
        sie2 = (m_folder / "imp1.se").string();
        WriteFile(sie2, exported);
        sie4.clear();
        return true;
    }
    bool FindCompany(const std::string&, std::string&, std::string&) override { return false; }
    bool ExportLargeProgram(const std::string&, const std::string&, const std::string&, std::string&,
                            std::string&) override
    {
        return false;
    }
    std::string exported;
    int exports = 0;

private:
    fs::path m_folder;
};

// The import's windows: every changed account is taken, the result window
// is left with OK.
void ApproveImportWindows()
{
    SetSieDialogRunner([](wxDialog& dialog) {
        auto* container = dynamic_cast<CModalContainerDlg*>(&dialog);
        if (auto* changed = container ? dynamic_cast<CUpdateChangedKontoDlg*>(container->GetPage()) : nullptr)
        {
            struct CApproveAll : IUpdateChangedUi
            {
                int CreateKonto(int&, const std::string&) override { return 0; }
                int AskAbort() override { return 1; }
                void Info(const std::string&) override {}
            } ui;
            changed->RunUpdate(true, &ui);
        }
        return wxID_OK;
    });
}

// The large accounting program as its conversation service, on a socket of
// its own: it keeps the open company, logs every command as "topic:
// command" and writes the SIE export it is asked for (`exports` by type).
class CAccountingProgramService
{
public:
    explicit CAccountingProgramService(std::string openCompany) : m_company(std::move(openCompany)) {}
    bool Start()
    {
        CDdeServer::CHandlers handlers;
        handlers.connect = [](const std::string& topic) { return topic == "System" || topic == "Bokf"; };
        handlers.execute = [this](const std::string& topic, const std::string& command) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_log.push_back(topic + ": " + command);
            const std::string open = "[ÖppnaFöretag('", sie = "[SieExport('";
            if (command.rfind(open, 0) == 0)
            {
                if (refuseOpen)
                    return EDdeReply::NotProcessed;
                m_company = command.substr(open.size(), command.size() - open.size() - 3);
            }
            else if (command.rfind(sie, 0) == 0)
            {
                const size_t end = command.find("';");
                const int type = std::stoi(command.substr(end + 2));
                WriteFile(command.substr(sie.size(), end - sie.size()), exports[type]);
            }
            return EDdeReply::Ack;
        };
        handlers.request = [this](const std::string& topic, const std::string& item, std::string& text) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_log.push_back(topic + ": " + item);
            text = m_company;
            return EDdeReply::Ack;
        };
        return m_server.Start(CPDDE::kService, handlers);
    }
    std::vector<std::string> Log()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }
    void ClearLog()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_log.clear();
    }
    std::map<int, std::string> exports;
    bool refuseOpen = false;

private:
    CDdeServer m_server;
    std::mutex m_mutex;
    std::string m_company;
    std::vector<std::string> m_log;
};

// A page with a help id of its own.
class CHelpPage : public CBaseDialog2
{
public:
    CHelpPage() : CBaseDialog2(0) {}
    int GetHelpId() const override { return 4711; }
};

// A "Min sida" page that refuses to be left while its flag is set.
class CStayingMinSidaPage : public CMinSidaPage
{
public:
    explicit CStayingMinSidaPage(std::shared_ptr<const bool> stays)
        : CMinSidaPage(std::string()), m_stays(std::move(stays))
    {
    }
    int GetLeaveVerdict() override { return *m_stays ? 3 : 0; }

private:
    // Shared: the page outlives the test's body in the frame.
    std::shared_ptr<const bool> m_stays;
};

class FrameWorkCommandsTest : public ::testing::Test
{
protected:
    // Shows "Min sida" on a page that refuses to be left when `stays`, asks
    // its view for the path ending in `lastId` and expects `answer` with the
    // view as it was: the same page, page id and titles, no visit written.
    void ExpectMinSidaViewUnchanged(int lastId, bool stays, bool answer)
    {
        CWorkRegistry::Get().RegisterPage(minsida::kPageId, [staying = m_minSidaStays](const SWorkContext&) {
            RecordMinSidaVisit();
            return static_cast<CBaseDialog2*>(new CStayingMinSidaPage(staying));
        });
        ASSERT_TRUE(m_frame->ShowPage(minsida::kPageId));
        windowtest::ProcessEvents();
        auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetMinSidaView());
        ASSERT_NE(view, nullptr);
        CBaseDialog2* page = view->GetDialog();
        ASSERT_NE(dynamic_cast<CStayingMinSidaPage*>(page), nullptr);
        const std::string header = view->GetHeaderText();
        const std::string title = view->GetDocumentTitle();
        m_settings->WriteSettingString(minsida::kVisitDateKey, "2000-01-01");

        *m_minSidaStays = stays;
        NavigatePagePath path;
        path.ids[0] = lastId;
        path.ids[1] = -1;
        EXPECT_EQ(view->ShowPagePath(path), answer);
        windowtest::ProcessEvents();
        *m_minSidaStays = false;
        EXPECT_EQ(view->GetDialog(), page);
        EXPECT_EQ(view->GetShownPageId(), minsida::kPageId);
        EXPECT_EQ(view->GetHeaderText(), header);
        EXPECT_EQ(view->GetDocumentTitle(), title);
        EXPECT_EQ(m_settings->GetSettingString(minsida::kVisitDateKey), "2000-01-01");
    }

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
        // The program's own start wiring (work areas, sections, services).
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        WireProgramStart(m_startup, *m_settings, std::move(wiring));
        m_frame = m_startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        ASSERT_NE(m_frame, nullptr);
        windowtest::ProcessEvents();
        ASSERT_TRUE(GetClosing().IsOpen()) << (m_presenter.boxes.empty() ? "" : m_presenter.boxes[0].text);
        ApproveImportWindows();
    }
    void TearDown() override
    {
        SetSieDialogRunner({});
        SetAccountingDataLink(nullptr);
        CProgramStartup::CloseOpenClosing();
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CWorkRegistry::Get().Clear();
        fs::current_path(m_savedFolder);
    }

    // The year's result not booked: the checks have findings to show and
    // the closing transactions are the tests' own.
    CTestCompanyFolder m_company{CTestCompanyFolder::ELayout::TestMode, CTestCompanyFolder::EResult::Unbooked};
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
    // Whether the pages of ExpectMinSidaViewUnchanged refuse to be left.
    std::shared_ptr<bool> m_minSidaStays = std::make_shared<bool>(false);
};

TEST_F(FrameWorkCommandsTest, ALinkedProgramStartsOnTheClosingOrTheUserIsToldWhatToSet)
{
    ASSERT_EQ(LinkedPrograms().size(), 3u);
    const fs::path script = m_company.Root() / "program.sh";
    const fs::path seen = m_company.Root() / "arguments.txt";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << seen.string() << "'\n";
    }
    ::chmod(script.c_str(), 0755);

    for (const SLinkedProgram& link : LinkedPrograms())
    {
        SCOPED_TRACE(link.command);
        // The audit program's command writes the audit file first (the
        // audit export's own window tests show that road).
        if (link.command == 33044)
            continue;
        // The exports to the tax, group and analysis programs write their
        // files first and say where; the program follows when one is set.
        const bool exports = link.command == 33067 || link.command == 33090;
        const std::string exported = "Exporten till Larnex Fjolm/Vadrik/Senla är klar.";
        // None set: the message names the program and the setting.
        m_settings->WriteSettingString(link.settingKey, "");
        m_presenter.boxes.clear();
        m_frame->RunCommand(link.command);
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        if (exports)
            EXPECT_EQ(m_presenter.boxes[0].text.rfind(exported, 0), 0u) << m_presenter.boxes[0].text;
        else
            EXPECT_EQ(m_presenter.boxes[0].text, std::string("Inget program för ") + link.name +
                                                     " är inställt. Ange programmet under inställningen \"" +
                                                     link.settingKey + "\".");

        // Set: it starts with the closing's folder as its one argument.
        m_settings->WriteSettingString(link.settingKey, script.string());
        fs::remove(seen);
        m_presenter.boxes.clear();
        m_frame->RunCommand(link.command);
        if (exports)
        {
            ASSERT_EQ(m_presenter.boxes.size(), 1u);
            EXPECT_EQ(m_presenter.boxes[0].text.rfind(exported, 0), 0u) << m_presenter.boxes[0].text;
        }
        else
            EXPECT_TRUE(m_presenter.boxes.empty());
        EXPECT_TRUE(windowtest::WaitFor([&] { return fs::exists(seen) && !ReadAll(seen).empty(); }));
        EXPECT_EQ(ReadAll(seen), GetClosing().Environment().closingFolder + "\n");
    }

    // Only an absolute path is started; anything else is refused by name.
    const SLinkedProgram& audit = LinkedPrograms()[0];
    m_settings->WriteSettingString(audit.settingKey, "program.sh");
    m_presenter.boxes.clear();
    EXPECT_FALSE(RunLinkedProgram(audit, {}));
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Programmet \"program.sh\" kunde inte startas.");
}

// The reports with accounts: the test company's bank account stands in the
// balance report, its rent account in the income report only.
TEST_F(FrameWorkCommandsTest, TheReportsPreviewTheStatementsWithTheirAccounts)
{
    std::unique_ptr<CPrintHandler> balance = MakeStatementReportJob(true);
    std::unique_ptr<CPrintHandler> income = MakeStatementReportJob(false);
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(income, nullptr);
    std::string balancePdf = (m_company.Root() / "balans.pdf").string();
    std::string incomePdf = (m_company.Root() / "resultat.pdf").string();
    ASSERT_TRUE(balance->SaveAsPdf(false, false, &balancePdf, nullptr, true, 0, 0, "balans.pdf"));
    ASSERT_TRUE(income->SaveAsPdf(false, false, &incomePdf, nullptr, true, 0, 0, "resultat.pdf"));
    const std::string balanceText = PdfText(balancePdf);
    const std::string incomeText = PdfText(incomePdf);
    EXPECT_NE(balanceText.find("1930"), std::string::npos) << balanceText;
    EXPECT_EQ(balanceText.find("5010"), std::string::npos) << balanceText;
    EXPECT_NE(incomeText.find("5010"), std::string::npos) << incomeText;
    EXPECT_EQ(incomeText.find("1930"), std::string::npos) << incomeText;
    // The amount columns are headed by their years and unit: the closing
    // days over the balance sheet, the fiscal years over the income
    // statement.
    EXPECT_TRUE(testsupport::HasLineWith(balanceText, {"Belopp i kr", "2025-12-31", "2024-12-31"})) << balanceText;
    EXPECT_TRUE(testsupport::HasLineWith(incomeText, {"Belopp i kr", "2025-01-01-", "2024-01-01-"})) << incomeText;
    EXPECT_TRUE(testsupport::HasLineWith(incomeText, {"2025-12-31", "2024-12-31"})) << incomeText;

    CProgramStartup::CloseOpenClosing();
    EXPECT_EQ(MakeStatementReportJob(true), nullptr);
}

// 33045: the SIE file and the mapping table of the fiscal year in the
// company's "SIE-Lager". None there: the user is told; with both the
// balances come in and a mapping table that cannot be read is told too.
TEST_F(FrameWorkCommandsTest, TheClientManagersFilesOfTheYearUpdateTheBalances)
{
    std::string company = GetClosing().Environment().companyFolder;
    if (!company.empty() && company.back() != '/')
        company += '/';
    const fs::path folder = fs::path(company) / "SIE-Lager";
    m_frame->RunCommand(33045);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Ingen data till räkenskapsår 2025-01-01 - 2025-12-31 hittades i Larnex Gelvik.");

    WriteFile(folder / "a.se", BalanceFile());
    const fs::path mapping = folder / "Kopplingstabell_20250101_20251231.IKT";
    WriteFile(mapping, "ingen tabell");
    m_presenter.boxes.clear();
    m_presenter.answers = {2}; // no previous-year values
    CCountingPage page;
    m_frame->RunCommand(33045);
    EXPECT_EQ(page.updates, 1) << "the open pages show the new balances";
    ASSERT_FALSE(m_presenter.boxes.empty());
    EXPECT_EQ(m_presenter.boxes[0].text, "Ska även föregående års värden importeras?");
    EXPECT_EQ(m_presenter.boxes.back().text,
              "Kopplingstabellen " + mapping.string() +
                  " kunde inte läsas in. Saldona är inlästa, men kontona har inte fått tabellens kopplingar.");
    EXPECT_EQ(GetClosing().m_sieFileRead, "Larnex Gelvik. " + (folder / "a.se").string() + "\t");
    ASSERT_NE(Bank(), nullptr);
    EXPECT_EQ(Bank()->m_bokfSaldo.GetRaw(), CNum2(999).GetRaw());

    // The year's real table there, outside the mapping folder (a client's
    // closing has none of its own), maps the bank account to base account
    // 1510 without a word.
    const fs::path mappingFolder = m_company.Root() / "kopplingar";
    fs::create_directories(mappingFolder);
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, mappingFolder.string());
    std::string error;
    ASSERT_TRUE(service.LoadData(error)) << error;
    IMappingService* const programService = GetMappingService();
    SetMappingService(&service);
    ASSERT_TRUE(SaveChequeMappingTable(service, mappingFolder.string() + "/", "2025-01-01", "2025-12-31"));
    fs::path saved;
    for (const auto& entry : fs::directory_iterator(mappingFolder))
        if (entry.path().extension() == ".IKT")
            saved = entry.path();
    ASSERT_FALSE(saved.empty());
    fs::copy_file(saved, mapping, fs::copy_options::overwrite_existing);
    fs::remove(saved);
    ASSERT_NE(Bank()->m_baskonto, 1510);
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    m_frame->RunCommand(33045);
    SetMappingService(programService);
    ASSERT_FALSE(m_presenter.boxes.empty());
    EXPECT_EQ(m_presenter.boxes[0].text, "Ska även föregående års värden importeras?");
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        EXPECT_EQ(box.text.find("Kopplingstabell"), std::string::npos) << box.text;
    ASSERT_NE(Bank(), nullptr);
    EXPECT_EQ(Bank()->m_baskonto, 1510);
}

// 33039: without an installed accounting program the user is told; the
// program's export is read under its name (its chart type must be the
// closing's) and deleted afterwards. The program is the one the client
// manager's start data name by the accounting program's folder.
TEST_F(FrameWorkCommandsTest, TheAccountingProgramsExportUpdatesTheBalances)
{
    CKHAppData start = m_settings->GetStartData();
    const CKHAppData* saved = &m_settings->GetStartData();
    const auto name = [&](const char* folder) {
        start.m_accountingProgramFolder = folder;
        m_settings->SetStartData(&start);
    };
    // The client manager names no program the customer's data can come from.
    name("/data/Testab");
    m_frame->RunCommand(33039);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text,
              "Kan ej hämta redovisningsuppgifter från det bokföringsprogram som är valt för kunden i Larnex Gelvik.");
    name("/data/Fendral");
    m_presenter.boxes.clear();
    m_frame->RunCommand(33039);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Funktionen kräver att Larnex Fendral är installerad.");

    CSmallProgramLink link(m_company.Root() / "export");
    SetAccountingDataLink(&link);
    name("/data/Pyldra");
    GetClosing().m_baseChartOfAccounts = 2;
    const std::string before = GetClosing().m_sieFileRead;
    link.exported = BalanceFile("#KPTYP BAS95\r\n");
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    m_frame->RunCommand(33039);
    ASSERT_EQ(m_presenter.boxes.size(), 2u);
    EXPECT_EQ(m_presenter.boxes[1].text, "Bokföringen från Larnex Pyldra hade inte samma kontoplan som tamrellet.");
    EXPECT_EQ(GetClosing().m_sieFileRead, before);
    EXPECT_FALSE(fs::exists(m_company.Root() / "export" / "imp1.se"));

    link.exported = BalanceFile();
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    CCountingPage page;
    m_frame->RunCommand(33039);
    EXPECT_EQ(page.updates, 1) << "the open pages show the new balances";
    EXPECT_EQ(GetClosing().m_sieFileRead, "Imp. från Larnex Pyldra.\tImp. från Larnex Pyldra.");
    ASSERT_NE(Bank(), nullptr);
    EXPECT_EQ(Bank()->m_bokfSaldo.GetRaw(), CNum2(999).GetRaw());
    EXPECT_FALSE(fs::exists(m_company.Root() / "export" / "imp1.se"));
    m_settings->SetStartData(saved);
}

// 33039 under the client-manager program, whose start data name the large
// accounting program's file and the company's folder in it: the program's
// conversation service is asked for the year's SIE exports (type 2 and 4),
// which update the balances and are deleted afterwards; the company the
// program had open is opened again. A company the program cannot open
// leaves the balances as they were, with the program's and the client
// manager's way told.
TEST_F(FrameWorkCommandsTest, TheLargeProgramsBalancesComeOverItsConversationService)
{
    char pattern[] = "/tmp/fendral_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string sockets = pattern;
    SetDdeSocketFolder(sockets);
    CAccountingProgramService program("/data/Annat");
    program.exports[2] = BalanceFile();
    program.exports[4] = BalanceFile();
    program.exports[4].replace(program.exports[4].find("#SIETYP 1"), 9, "#SIETYP 4");
    ASSERT_TRUE(program.Start());
    CKHAppData start = m_settings->GetStartData();
    const CKHAppData* saved = &m_settings->GetStartData();
    start.m_accountingProgramPath = "/opt/fendral/fendral";
    start.m_accountingProgramFolder = "/data/Fendral";
    m_settings->SetStartData(&start);
    ASSERT_NE(Bank(), nullptr);
    const auto before = Bank()->m_bokfSaldo.GetRaw();
    const std::string closingFolder = GetClosing().Environment().closingFolder;
    const std::string sourceBefore = GetClosing().m_sieFileRead;
    const auto fetchedFiles = [&closingFolder] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(closingFolder))
            if (entry.path().extension() == ".se")
                names.push_back(entry.path().filename().string());
        return names;
    };

    // The company cannot be opened (a user works in its books).
    program.refuseOpen = true;
    m_presenter.boxes.clear();
    m_frame->RunCommand(33039);
    std::vector<std::string> texts;
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Gick inte att öppna företaget. Detta kan bero på att någon användare är inne i bokföringen",
                         "Kan inte hämta SIE-fil från Larnex Fendral.\n\nGå till Larnex Gelvik och starta därifrån "
                         "Larnex Fendral för den här kunden. Kontrollera där att alla uppgifter finns och försök sedan "
                         "att hämta SIE-filen igen."}));
    EXPECT_EQ(Bank()->m_bokfSaldo.GetRaw(), before);
    EXPECT_EQ(GetClosing().m_sieFileRead, sourceBefore);
    EXPECT_TRUE(fetchedFiles().empty());

    program.refuseOpen = false;
    program.ClearLog();
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    m_frame->RunCommand(33039);
    m_settings->SetStartData(saved);
    SetDdeSocketFolder({});
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        EXPECT_EQ(box.text.find("Funktionen kräver"), std::string::npos) << box.text;
    EXPECT_EQ(Bank()->m_bokfSaldo.GetRaw(), CNum2(999).GetRaw());
    EXPECT_EQ(GetClosing().m_sieFileRead, "Imp. från Larnex Fnd.\tImp. från Larnex Fnd.");
    EXPECT_TRUE(fetchedFiles().empty()) << "the fetched files are deleted";
    const std::vector<std::string> log = program.Log();
    const std::vector<std::string> exportCommands = {
        "Bokf: [SieExport('" + closingFolder + "sie2_1.se';2)]",
        "Bokf: [SieExport('" + closingFolder + "sie4_1.se';4)]"};
    for (const std::string& command :
         {std::string("System: [ÖppnaFöretag('/data/Fendral')]"), std::string("System: [VäljÅr('2025-01-01')]"),
          exportCommands[0], exportCommands[1], std::string("System: [ÖppnaFöretag('/data/Annat')]")})
        EXPECT_NE(std::find(log.begin(), log.end(), command), log.end()) << command << "\n"
                                                                          << ::testing::PrintToString(log);
    fs::remove_all(sockets);
}

TEST_F(FrameWorkCommandsTest, TheHelpButtonAsksForTheShownPagesHelp)
{
    CWorkRegistry::Get().RegisterPage(11001, [](const SWorkContext&) -> CBaseDialog2* { return new CHelpPage(); });
    ASSERT_TRUE(m_frame->ShowPage(11001));
    windowtest::ProcessEvents();
    EXPECT_EQ(ShownPageHelpId(*m_frame), 4711u);
    EXPECT_NE(CWorkRegistry::Get().FindCommand(57670), nullptr);
}
} // namespace

// The manual is the program folder's "handbok.pdf", handed to the desktop's
// opener; without the file, or without a program to open it, the user is
// told which.
TEST_F(FrameWorkCommandsTest, TheManualOpensThePdfOfTheProgramFolderOrSaysWhyNot)
{
    const fs::path folder = m_company.Root() / "program";
    fs::create_directories(folder);
    const std::string manual = (folder / "handbok.pdf").string();
    const fs::path opener = m_company.Root() / "opener.sh";
    const fs::path seen = m_company.Root() / "opened.txt";
    {
        std::ofstream out(opener);
        out << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << seen.string() << "'\n";
    }
    ::chmod(opener.c_str(), 0755);
    SetShellOpenProgram(opener.string());

    EXPECT_FALSE(OpenManual(folder.string()));
    EXPECT_FALSE(fs::exists(seen));
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Ingen handbok är installerad: filen " + manual + " finns inte.");
    m_presenter.boxes.clear();

    std::ofstream(manual) << "%PDF-1.4\n";
    EXPECT_TRUE(OpenManual(folder.string()));
    EXPECT_EQ(ReadAll(seen), manual + "\n");
    EXPECT_TRUE(m_presenter.boxes.empty());

    SetShellOpenProgram((m_company.Root() / "no-such-opener").string());
    EXPECT_FALSE(OpenManual(folder.string()));
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text,
              "Handboken " + manual + " kunde inte öppnas: inget program för PDF-filer kunde startas.");
    SetShellOpenProgram("xdg-open");
}

// 33096 replaces no template under an open closing: the changed closing is
// saved and closed, and the tree keeps only the entries without a closing,
// before any download is tried (none here: no address is set).
TEST_F(FrameWorkCommandsTest, TheTemplateDownloadSavesAndClosesTheClosingFirst)
{
    const std::string folder = GetClosing().Environment().closingFolder;
    GetClosing().SetModified(true);
    m_settings->WriteSettingString(kTemplatesAddressKey, "");
    m_frame->RunCommand(33096);
    windowtest::ProcessEvents();
    EXPECT_FALSE(GetClosing().IsOpen());
    EXPECT_FALSE(GetClosing().IsModified());
    std::vector<int> pages;
    for (const SNavigationNode& node : m_frame->GetNavigationNodes())
        if (node.parentId == 0)
            pages.push_back(node.pageId);
    EXPECT_EQ(pages, (std::vector<int>{46000, 10000}));
    // The saved closing opens again.
    EXPECT_TRUE(m_frame->OpenClosing(folder, GetParentFolder(folder)));
}

// The start group's first page summarises the closing check's chart and
// template sections on the open closing. The test company's accounts are all
// mapped; its balances leave the year's result outside equity, so the
// balance sheet does not balance and more findings follow.
TEST_F(FrameWorkCommandsTest, TheStartPageSummarisesTheChartAndTemplateChecks)
{
    ASSERT_TRUE(m_frame->ShowPage(11001));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* start = dynamic_cast<CGrundStartSidaDlg*>(view->GetDialog());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetSummaryLine(0, 0), "Inga varningar eller fel.");
    EXPECT_EQ(start->GetSummaryLine(0, 1), "");
    EXPECT_FALSE(start->HasMore(0));
    EXPECT_EQ(start->GetSummaryLine(1, 0).rfind("Balansräkningen innevarande år balanserar inte", 0), 0u)
        << start->GetSummaryLine(1, 0);
    EXPECT_FALSE(start->GetSummaryLine(1, 1).empty());
    EXPECT_TRUE(start->HasMore(1));
}

// "Min sida" shown again on the same day: the visit is written again.
TEST_F(FrameWorkCommandsTest, MinSidaShownAgainRecordsTheVisitAgain)
{
    m_settings->WriteSettingString(minsida::kAddressKey, "");
    ASSERT_TRUE(m_frame->ShowPage(minsida::kPageId));
    windowtest::ProcessEvents();
    m_settings->WriteSettingString(minsida::kVisitDateKey, "2000-01-01");
    ASSERT_TRUE(m_frame->ShowPage(minsida::kPageId));
    windowtest::ProcessEvents();
    EXPECT_EQ(m_settings->GetSettingString(minsida::kVisitDateKey),
              minsida::VisitDateText(CPDate::TodayYear(), CPDate::TodayMonth(), CPDate::TodayDay()));
}

// "Min sida" with an address: its web view is made on the page's address,
// and the page shown again, or command 516, loads the web page again.
TEST_F(FrameWorkCommandsTest, MinSidaShownAgainLoadsItsWebPageAgain)
{
    // A web view that counts the loads it is asked for.
    class CCountingBrowser : public IKelWebBrowser
    {
    public:
        CCountingBrowser(wxWindow* parent, int& reloads, std::vector<std::string>& made)
            : m_window(new wxPanel(parent)), m_reloads(reloads), m_made(made)
        {
        }
        wxWindow* GetWindow() override { return m_window; }
        bool Navigate(const std::string& url) override
        {
            m_made.push_back(url);
            return true;
        }
        bool NavigateToHtml(const std::string&) override { return true; }
        void Reload() override { ++m_reloads; }
        void SetContextMenuEnabled(bool) override {}

    private:
        wxWindow* m_window;
        int& m_reloads;
        std::vector<std::string>& m_made;
    };
    int reloads = 0;
    std::vector<std::string> made;
    SetMinSidaBrowserFactory([&](wxWindow* parent) -> std::unique_ptr<IKelWebBrowser> {
        return std::make_unique<CCountingBrowser>(parent, reloads, made);
    });
    // No connection check: the page is asked for at once.
    SetMinSidaConnectionQuery([] { return MinSidaConnectionQuery(); });
    SetMinSidaLoginLink([](const std::string& address) { return address; });
    m_settings->WriteSettingString(minsida::kAddressKey, "https://min.example/sida");
    ASSERT_TRUE(m_frame->ShowPage(minsida::kPageId));
    windowtest::ProcessEvents();
    ASSERT_EQ(made.size(), 1u);
    // The page is asked with the product, the version, the customer
    // category, the flag codes, country and language, and the firm mark.
    EXPECT_EQ(made[0].rfind("https://min.example/sida?prod=TMRL&ver=", 0), 0u) << made[0];
    const std::string tail = "&ccat=0&flag=0&coun=SE&lang=sv&bur=0";
    ASSERT_GE(made[0].size(), tail.size());
    EXPECT_EQ(made[0].substr(made[0].size() - tail.size()), tail) << made[0];
    auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CMinSidaPage*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetBrowser(), nullptr);
    const int first = reloads;

    ASSERT_TRUE(m_frame->ShowPage(11001));
    windowtest::ProcessEvents();
    ASSERT_TRUE(m_frame->ShowPage(minsida::kPageId));
    windowtest::ProcessEvents();
    EXPECT_EQ(reloads, first + 1) << "shown again: loaded again";
    wxCommandEvent reload(wxEVT_MENU, minsida::kCmdReload);
    page->GetEventHandler()->ProcessEvent(reload);
    EXPECT_EQ(reloads, first + 2) << "command 516";
    SetMinSidaBrowserFactory({});
    SetMinSidaConnectionQuery({});
    SetMinSidaLoginLink({});
}

// The "Min sida" view asked for another page while its own page may not be
// left: the refusal is answered and the view keeps its page.
TEST_F(FrameWorkCommandsTest, MinSidaViewRefusingToLeaveStaysUnchanged)
{
    ExpectMinSidaViewUnchanged(11001, true, false);
}

// The "Min sida" view shows its own page alone: a path to another page is
// accepted and changes nothing, and its own page asked for again still asks
// the shown page first.
TEST_F(FrameWorkCommandsTest, MinSidaViewIgnoresAnotherPageAndAsksBeforeShowingItsOwnAgain)
{
    {
        SCOPED_TRACE("another page");
        ExpectMinSidaViewUnchanged(11001, false, true);
    }
    {
        SCOPED_TRACE("Min sida again, the page stays");
        ExpectMinSidaViewUnchanged(minsida::kPageId, true, false);
    }
}

// The mapping table left with OK: the main appendices take their accounts
// again, so one that had lost its rows lists the bank account once more.
TEST_F(FrameWorkCommandsTest, TheMappingTableLeftWithOkRefreshesTheMainAppendices)
{
    struct COkHook : wxModalDialogHook
    {
        int Enter(wxDialog* dialog) override
        {
            auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
            return container && dynamic_cast<CKopplingDlg*>(container->GetPage()) ? wxID_OK : wxID_NONE;
        }
        void Exit(wxDialog*) override {}
    } hook;
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    CBlk000* bank = FindMainAppendixForAccount(*work, 1930);
    ASSERT_NE(bank, nullptr);
    const auto listsBank = [bank] {
        for (const auto& row : bank->GetAccountRows())
            if (row->account == 1930)
                return true;
        return false;
    };
    ASSERT_TRUE(bank->HasAccountRows());
    ASSERT_TRUE(listsBank());
    const int none[] = {-1};
    bank->SetLinkedRows(none, 1);
    ASSERT_FALSE(listsBank());
    hook.Register();
    EXPECT_TRUE(RunKopplingDlg(m_frame));
    hook.Unregister();
    EXPECT_TRUE(listsBank());
    EXPECT_TRUE(GetClosing().IsModified());
}

// 33039 changes the balances: a closing that may not be written is refused
// with a message naming it, a locked one is asked to be unlocked, and the
// accounting program is not asked for its export before that.
TEST_F(FrameWorkCommandsTest, TheAccountingProgramsBalancesOnlyGoIntoAChangeableClosing)
{
    CSmallProgramLink link(m_company.Root() / "export");
    SetAccountingDataLink(&link);
    link.exported = BalanceFile();
    ASSERT_NE(Bank(), nullptr);
    const auto before = Bank()->m_bokfSaldo.GetRaw();
    ASSERT_NE(before, CNum2(999).GetRaw());
    const std::string readOnly = "Tamrellet \"Bokslut 2025\" är skrivskyddat eller låst av någon annan och kan inte ändras.";
    const std::string unlock = "Tamrellet är låst. Vill du låsa upp och börja ändra?";
    // The client manager's start data name the small program.
    const CKHAppData* saved = &m_settings->GetStartData();
    CKHAppData small = *saved;
    small.m_accountingProgramFolder = "/data/Pyldra";
    CKHAppData readOnlyStart = small;
    readOnlyStart.m_readWrite = 0;
    const CKHAppData* start = &small;
    const struct
    {
        const char* name;
        bool readOnly;
        bool locked;
        int answer; // to the first question: 1 yes, 2 no
        const std::string& firstBox;
        bool updated;
    } cases[] = {
        {"read-only", true, false, 0, readOnly, false},
        {"read-only and locked", true, true, 1, readOnly, false},
        {"locked, left locked", false, true, 2, unlock, false},
        {"locked, unlocked", false, true, 1, unlock, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_settings->SetStartData(c.readOnly ? &readOnlyStart : start);
        GetClosing().m_closingLocked = c.locked ? 1 : 0;
        link.exports = 0;
        m_presenter.boxes.clear();
        m_presenter.answers.clear();
        if (c.answer)
            m_presenter.answers = {c.answer, 2};
        m_frame->RunCommand(33039);
        m_settings->SetStartData(start);
        ASSERT_FALSE(m_presenter.boxes.empty());
        EXPECT_EQ(m_presenter.boxes[0].text, c.firstBox);
        EXPECT_EQ(link.exports, c.updated ? 1 : 0);
        EXPECT_EQ(GetClosing().m_closingLocked.GetValue() != 0, c.locked && !c.updated);
        EXPECT_EQ(Bank()->m_bokfSaldo.GetRaw(), c.updated ? CNum2(999).GetRaw() : before);
    }
    m_settings->SetStartData(saved);
}

// 33045 with the year's SIE file beside a mapping table whose file name does
// not read: that file is named and nothing is taken in.
TEST_F(FrameWorkCommandsTest, TheClientManagersTableWithADamagedNameIsNamed)
{
    std::string company = GetClosing().Environment().companyFolder;
    if (!company.empty() && company.back() != '/')
        company += '/';
    const fs::path folder = fs::path(company) / "SIE-Lager";
    WriteFile(folder / "a.se", BalanceFile());
    const fs::path damaged = folder / "Kopplingstabell_2025010_20251231.IKT";
    WriteFile(damaged, "x");
    ASSERT_NE(Bank(), nullptr);
    const auto before = Bank()->m_bokfSaldo.GetRaw();
    m_frame->RunCommand(33045);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Felaktigt filnamn för kopplingstabell: \"" + damaged.string() + "\".");
    EXPECT_EQ(Bank()->m_bokfSaldo.GetRaw(), before);
}

namespace
{
// The shipped template of each file the download fetches, as the download
// host holds it; the English texts, shipped empty, as one pair.
std::map<std::string, std::string> ShippedTemplateSet()
{
    const fs::path shipped = fs::path(TAMRELL_TEST_DATA_DIR) / ".." / ".." / "resources" / "mall";
    std::map<std::string, std::string> set;
    for (const templatedownload::STemplateFile& file : templatedownload::TemplateFiles())
        for (const auto& entry : fs::directory_iterator(shipped))
            if (LowerText(entry.path().filename().string()) == file.name)
                set[file.name] = ReadAll(entry.path());
    set["ardoctexts.mal"] = "Tillgångar\tAssets\r\n";
    return set;
}
} // namespace

// Every template file of the set is shipped, and each reads as the template
// its name stands for, as a downloaded one must.
TEST(ShippedTemplateFolder, HoldsEveryFileOfTheTemplateSetAndEachReadsAsItsTemplate)
{
    const std::map<std::string, std::string> set = ShippedTemplateSet();
    for (const templatedownload::STemplateFile& file : templatedownload::TemplateFiles())
    {
        const auto it = set.find(file.name);
        ASSERT_NE(it, set.end()) << file.name << " is not shipped";
        std::string error;
        EXPECT_TRUE(CheckDownloadedTemplate(file.name, it->second, error)) << file.name << ": " << error;
    }
}

// 33096 reads the rates file again once the template set is in place, so a
// rates file changed since the program read it is what the appendices use
// afterwards; without an address nothing is fetched and the rates stay as
// read. The templates (the shipped ones) come from an HTTPS server on the
// loopback interface and go into the program's template folder, made when
// it is missing.
TEST_F(FrameWorkCommandsTest, TheInstalledTemplateSetReadsTheRatesAgain)
{
    CTlsLoopbackServer server("");
    ASSERT_TRUE(server.IsReady()) << server.Error();
    const std::map<std::string, std::string> set = ShippedTemplateSet();
    ASSERT_EQ(set.size(), templatedownload::TemplateFiles().size());
    for (const auto& [name, bytes] : set)
        server.AddRoute("GET", "/tamrell2025/" + name, 200, bytes);
    const std::string ca = server.CertificateFile();
    const DownloadFetch fetch = [ca](const std::string& url, std::string& body, std::string& error) {
        CCurlHttpClient fetcher(10, ca);
        return fetcher.Get(url, body, error);
    };
    CConstantHandler& rates = CConstantHandler::GetProgramStore();
    const std::string ratesPath = rates.GetPath(1);
    ASSERT_FALSE(ratesPath.empty());
    // The program's template folder is not there yet: the download makes it.
    const std::string templateFolder = m_settings->GetTemplateFilePath(std::string());
    ASSERT_FALSE(fs::exists(templateFolder));

    const struct
    {
        const char* address; // "server": the loopback server's
        const char* textAfter;
        const char* lastMessage;
    } cases[] = {
        {"", "Gammal", "Hämtning av mallar är avstängd"},
        {"server", "Ny", "Importen av mallarna är klar"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.address);
        WriteFile(ratesPath, "#Text \"Gammal\"\r\n");
        ASSERT_TRUE(rates.ReadRatesFile());
        ASSERT_EQ(rates.GetText(0), "Gammal");
        WriteFile(ratesPath, "#Text \"Ny\"\r\n");
        const std::string address =
            std::string(c.address) == "server" ? "https://127.0.0.1:" + std::to_string(server.Port()) : "";
        m_settings->WriteSettingString(kTemplatesAddressKey, address);
        m_presenter.boxes.clear();
        DownloadTemplates(fetch);
        windowtest::ProcessEvents();
        EXPECT_EQ(rates.GetText(0), c.textAfter);
        ASSERT_FALSE(m_presenter.boxes.empty());
        EXPECT_EQ(m_presenter.boxes.back().text.rfind(c.lastMessage, 0), 0u) << m_presenter.boxes.back().text;
    }
    // The set went into the template folder.
    EXPECT_EQ(ReadAll(fs::path(templateFolder) / "br.mal"), set.at("br.mal"));
    EXPECT_EQ(ReadAll(fs::path(templateFolder) / "ardokk3.mal"), set.at("ardokk3.mal"));
}

// A reply that does not read as its template (a login page of a hotel's
// network, a template cut short, row texts that are no UTF-8, a report
// definition that is none, an empty reply) replaces no template: the download names the
// file and why, never says the import is done, and every template stays as
// it was.
TEST_F(FrameWorkCommandsTest, ATemplateThatDoesNotReadReplacesNone)
{
    const std::map<std::string, std::string> set = ShippedTemplateSet();
    const std::string folder = m_settings->GetTemplateFilePath(std::string());
    const std::string html = "<!DOCTYPE html><html><body>Logga in på hotellets nät</body></html>";
    const struct
    {
        const char* name;
        std::string reply;
        const char* named; // in the message
    } cases[] = {
        {"br.mal", html, "br.mal"},
        {"rrk2.mal", set.at("rrk2.mal").substr(0, set.at("rrk2.mal").size() / 2), "rrk2.mal"},
        {"k2br_rr_ori.mal", html, "k2br_rr_ori.mal"},
        {"ardokk2.mal", html, "ardokk2.mal"},
        {"k3malltexts.mal", "Tillg\xe5ngar\t100\tTILLG\xc5NGAR\tx\n", "k3malltexts.mal"},
        {"ardoctexts.mal", html, "ardoctexts.mal"},
        // An empty reply says so rather than giving a blank reason.
        {"brk2.mal", "", "Svaret från servern var tomt."},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [name, bytes] : set)
            WriteFile(fs::path(folder) / name, "gammal " + name);
        CTlsLoopbackServer server("");
        ASSERT_TRUE(server.IsReady()) << server.Error();
        for (const auto& [name, bytes] : set)
            server.AddRoute("GET", "/tamrell2025/" + name, 200, name == c.name ? c.reply : bytes);
        const std::string ca = server.CertificateFile();
        const DownloadFetch fetch = [ca](const std::string& url, std::string& body, std::string& error) {
            CCurlHttpClient fetcher(10, ca);
            return fetcher.Get(url, body, error);
        };
        m_settings->WriteSettingString(kTemplatesAddressKey, "https://127.0.0.1:" + std::to_string(server.Port()));
        m_presenter.boxes.clear();
        DownloadTemplates(fetch);
        windowtest::ProcessEvents();
        std::string shown;
        for (const auto& box : m_presenter.boxes)
            shown += box.text + "\n";
        EXPECT_NE(shown.find(c.named), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Importen av mallarna är klar"), std::string::npos) << shown;
        for (const auto& [name, bytes] : set)
            EXPECT_EQ(ReadAll(fs::path(folder) / name), "gammal " + name) << name;
    }
}

// Every template file the program ships in its template folder that the
// download takes passes the download's check, and the standard texts are
// checked by their format: an error page or any other text that is no
// table of four TAB-separated fields with their keys is refused with the
// line that fails, and the program's file stays.
TEST_F(FrameWorkCommandsTest, TheStandardTextsAreTakenOnlyInTheirFormat)
{
    const fs::path shipped = fs::path(TAMRELL_TEST_DATA_DIR) / ".." / ".." / "resources" / "mall";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(shipped))
    {
        const std::string name = LowerText(entry.path().filename().string());
        const auto& files = templatedownload::TemplateFiles();
        if (std::none_of(files.begin(), files.end(), [&](const auto& file) { return name == file.name; }))
            continue;
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_TRUE(CheckDownloadedTemplate(name, ReadAll(entry.path()), error)) << error;
        ++checked;
    }
    EXPECT_GT(checked, 0);

    const std::map<std::string, std::string> set = ShippedTemplateSet();
    const std::string folder = m_settings->GetTemplateFilePath(std::string());
    const std::string refused = "Kan ej hämta mallen från internet.\n\n"
                                "Den hämtade filen \"k3malltexts.mal\" kan inte läsas som en mall: ";
    const struct
    {
        const char* what;
        std::string reply;
        const char* reason; // empty: taken
    } cases[] = {
        {"the shipped file", set.at("k3malltexts.mal"), ""},
        {"an HTML page", "<!DOCTYPE html>\n<html><body>Logga in p\xc3\xa5 hotellets n\xc3\xa4t</body></html>\n",
         "rad 1 har inte fyra fält åtskilda med tabbtecken"},
        {"garbage", "garbage", "rad 1 har inte fyra fält åtskilda med tabbtecken"},
        {"a good line, then garbage", "Goodwill\t106\tGoodwill\tGoodwill\r\n\r\ngarbage\r\n",
         "rad 3 har inte fyra fält åtskilda med tabbtecken"},
        {"an HTML table", "<tr>\t<td>106</td>\t<td>Goodwill</td>\t<td>Goodwill</td>\n",
         "rad 1 saknar sitt element eller sin radnyckel"},
        {"no row key", "Goodwill\t\tGoodwill\tGoodwill\n", "rad 1 saknar sitt element eller sin radnyckel"},
        {"blank lines only", "\n  \r\n", "den innehåller inga rader"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [name, bytes] : set)
            WriteFile(fs::path(folder) / name, "gammal " + name);
        CTlsLoopbackServer server("");
        ASSERT_TRUE(server.IsReady()) << server.Error();
        for (const auto& [name, bytes] : set)
            server.AddRoute("GET", "/tamrell2025/" + name, 200, name == "k3malltexts.mal" ? c.reply : bytes);
        const std::string ca = server.CertificateFile();
        const DownloadFetch fetch = [ca](const std::string& url, std::string& body, std::string& error) {
            CCurlHttpClient fetcher(10, ca);
            return fetcher.Get(url, body, error);
        };
        m_settings->WriteSettingString(kTemplatesAddressKey, "https://127.0.0.1:" + std::to_string(server.Port()));
        m_presenter.boxes.clear();
        DownloadTemplates(fetch);
        windowtest::ProcessEvents();
        std::vector<std::string> shown;
        for (const auto& box : m_presenter.boxes)
            shown.push_back(box.text);
        const std::string k3 = ReadAll(fs::path(folder) / "k3malltexts.mal");
        if (std::string(c.reason).empty())
        {
            EXPECT_EQ(shown, std::vector<std::string>{"Importen av mallarna är klar"});
            EXPECT_EQ(k3, c.reply);
            continue;
        }
        EXPECT_EQ(shown, (std::vector<std::string>{refused + c.reason, "Importen av mallfil för k3 misslyckades"}));
        for (const auto& [name, bytes] : set)
            EXPECT_EQ(ReadAll(fs::path(folder) / name), "gammal " + name) << name;
    }
}

// The download writes through no link: neither a template folder that is a
// link nor a link left under a downloaded file's temporary name gets a byte;
// the message names the link and says nothing of a finished import.
TEST_F(FrameWorkCommandsTest, TheTemplateDownloadWritesThroughNoLink)
{
    const std::map<std::string, std::string> set = ShippedTemplateSet();
    CTlsLoopbackServer server("");
    ASSERT_TRUE(server.IsReady()) << server.Error();
    for (const auto& [name, bytes] : set)
        server.AddRoute("GET", "/tamrell2025/" + name, 200, bytes);
    const std::string ca = server.CertificateFile();
    const DownloadFetch fetch = [ca](const std::string& url, std::string& body, std::string& error) {
        CCurlHttpClient fetcher(10, ca);
        return fetcher.Get(url, body, error);
    };
    m_settings->WriteSettingString(kTemplatesAddressKey, "https://127.0.0.1:" + std::to_string(server.Port()));
    std::string folder = m_settings->GetTemplateFilePath(std::string());
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    const fs::path elsewhere = fs::path(folder).parent_path() / "annanstans";
    const struct
    {
        const char* name;
        bool folderLink;
    } cases[] = {{"the template folder", true}, {"a temporary name", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::remove_all(elsewhere);
        fs::create_directories(elsewhere);
        std::string link;
        if (c.folderLink)
        {
            fs::create_directory_symlink(elsewhere, folder);
            link = folder;
        }
        else
        {
            fs::create_directories(folder);
            link = folder + "/br.mal.download-" + std::to_string(::getpid());
            fs::create_symlink(elsewhere / "br.mal", link);
        }
        m_presenter.boxes.clear();
        DownloadTemplates(fetch);
        windowtest::ProcessEvents();
        std::string shown;
        for (const auto& box : m_presenter.boxes)
            shown += box.text + "\n";
        EXPECT_NE(shown.find("'" + link + "' är en länk"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Importen av mallarna är klar"), std::string::npos) << shown;
        EXPECT_TRUE(fs::is_empty(elsewhere)) << "written through the link";
        EXPECT_TRUE(fs::is_symlink(link));
    }
    fs::remove_all(folder);
}

// The menu's SIE exports wait while a closing transaction is being changed
// on its page: the user is told to finish the change and no file is asked
// for; once the change is dropped the export goes on to its save dialog.
TEST_F(FrameWorkCommandsTest, TheSieExportsWaitForATransactionBeingChanged)
{
    // The save dialog, cancelled: it only records that it was asked.
    struct CCancellingFiles : IFileDialogPresenter
    {
        bool ChooseFile(CFileDialogRequest& request) override
        {
            titles.push_back(request.caption);
            return false;
        }
        bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
        std::vector<std::string> titles;
    } files;
    SetFileDialogPresenter(&files);
    CTransHanterare& store = GetTransactionsSection().ClosingTransactions();
    CTrans* trans = store.NewTrans("A");
    trans->text = "Periodisering";
    trans->AddRow().account = 1930;
    ASSERT_TRUE(m_frame->ShowPage(kTransPageId));
    windowtest::ProcessEvents();
    auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* dialog = dynamic_cast<CPanelPageDialog*>(view->GetDialog());
    ASSERT_NE(dialog, nullptr);
    auto* page = dynamic_cast<CTransPage*>(dialog->GetPanel());
    ASSERT_NE(page, nullptr);
    page->ShowTrans(0);
    page->Model().Working().text = "ändrad";
    page->Model().MarkEdited();

    for (const int command : {33042, 32886, 32888})
    {
        SCOPED_TRACE(command);
        m_presenter.boxes.clear();
        m_frame->RunCommand(command);
        windowtest::ProcessEvents();
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text,
                  "Du måste avsluta ändringen i aktuell tamrellstransaktion innan export kan göras");
        EXPECT_TRUE(files.titles.empty());
    }
    EXPECT_EQ(store.GetTransAt(0)->text, "Periodisering") << "the change stays the page's";

    page->Model().Undo();
    m_presenter.boxes.clear();
    m_presenter.answers = {1, 1, 1};
    m_frame->RunCommand(32886);
    windowtest::ProcessEvents();
    EXPECT_EQ(files.titles, std::vector<std::string>{"Export av SIE, kontoplan med saldo"});
    SetFileDialogPresenter(nullptr);
}

namespace
{
// Printers as the print dialog offers them: the dialog picks "Skrivare 2";
// the printers opened are noted.
class CChoosingPrinters : public IPrinterSystem
{
public:
    bool GetCurrentPrinter(CPrinterNames& names, CPrinterMode& mode) override
    {
        names = current;
        mode = currentMode;
        return true;
    }
    bool ShowPrintDialog(CPrinterNames& names, CPrinterMode& mode) override
    {
        ++dialogs;
        names.device = "Skrivare 2";
        mode.deviceName = "Skrivare 2";
        return true;
    }
    void SetCurrentPrinter(const CPrinterNames& names, const CPrinterMode& mode) override
    {
        current = names;
        currentMode = mode;
    }
    // Lays pages out; no paper is printed here.
    class CContext : public IPrinterContext
    {
    public:
        explicit CContext(const CPrinterMode& mode) : m_mode(mode) {}
        CDeviceCaps GetDeviceCaps() const override { return CapsFromMode(m_mode); }
        bool ResetMode(const CPrinterMode&) override { return true; }
        bool StartDoc(const std::string&) override { return false; }
        cairo_t* StartPage() override { return nullptr; }
        bool EndPage() override { return false; }
        bool EndDoc() override { return false; }

    private:
        CPrinterMode m_mode;
    };
    std::unique_ptr<IPrinterContext> OpenPrinter(const CPrinterNames& names, const CPrinterMode& mode) override
    {
        opened.push_back(names.device);
        return std::make_unique<CContext>(mode);
    }
    bool OnePagePerDocument() override { return false; }

    CPrinterNames current{"", "Skrivare 1", "", true};
    CPrinterMode currentMode;
    int dialogs = 0;
    std::vector<std::string> opened;
};
} // namespace

// The printer chosen with "Skrivarinställningar..." is the one the next
// print goes to.
TEST_F(FrameWorkCommandsTest, ThePrinterChosenInThePrinterSetupIsTheOnePrintedOn)
{
    CChoosingPrinters printers;
    SetPrinterSystem(&printers);
    m_frame->RunCommand(57606);
    EXPECT_EQ(printers.dialogs, 1);
    EXPECT_EQ(printers.current.device, "Skrivare 2");

    struct CLetter : CPrintContent
    {
        int PrintContent() override
        {
            PrintTextBlock("Hyresavtal", "Arial", 12, 0, 100);
            return 1;
        }
    } letter;
    CPrintContentData data(letter);
    CPrintHandler job;
    job.SetAskForPrinter(false);
    job.AddPrintData(&data, 0);
    ASSERT_TRUE(job.PreparePrinterPages(0, 0));
    printers.opened.clear();
    job.Print(nullptr);
    SetPrinterSystem(nullptr);
    ASSERT_FALSE(printers.opened.empty());
    EXPECT_EQ(printers.opened.back(), "Skrivare 2");
}

// The open closing decides the page numbers of every printout: a digitally
// filed K3 report writes "1/2", any other "1(2)".
TEST_F(FrameWorkCommandsTest, ADigitallyFiledK3ReportNumbersItsPagesWithASlash)
{
    if (!testsupport::HasPdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    struct CTwoPages : CPrintData
    {
        int PrintContents(unsigned) override
        {
            for (int page = 1; page <= 2; ++page)
            {
                if (page > 1)
                    RequestPageBreak();
                PrintAt(0, "Sidan", 1);
                PrintPageNumber(100, page, true, false);
            }
            return 1;
        }
        int PrintContentsWithSettings(CPrintInfoStruct*) override { return PrintContents(0); }
    };
    const struct
    {
        int framework;
        bool digital;
        const char* first;
    } cases[] = {{3, true, "1/2"}, {3, false, "1(2)"}, {2, true, "1(2)"}};
    CBokfData& closing = GetClosing();
    const int framework = closing.m_framework;
    const bool digital = closing.IsDigitalFilingChosen();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.first) + " K" + std::to_string(c.framework));
        closing.m_framework = c.framework;
        closing.SetKFrameworkReport(c.digital);
        CTwoPages pages;
        CPrintHandler job;
        job.AddPrintData(&pages, 0);
        ASSERT_TRUE(job.PreparePrinterPages(0, 0));
        std::string path = (m_company.Root() / "sidor.pdf").string();
        ASSERT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""));
        const std::string text = testsupport::PdfText(path);
        EXPECT_NE(text.find(c.first), std::string::npos) << text;
    }
    closing.m_framework = framework;
    closing.SetKFrameworkReport(digital);
}

namespace
{
// The program as the client-manager program starts it (not in test mode):
// "-k" with the start key and the client's folder, whose parameter file
// names the large accounting program's file and its folder (the program is
// known by the folder's name); the test company's closing is then opened through "Öppna tamrell...".
class ClientManagerStartTest : public ::testing::Test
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
    }
    void TearDown() override
    {
        SetSieDialogRunner({});
        CProgramStartup::CloseOpenClosing();
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CWorkRegistry::Get().Clear();
        fs::current_path(m_savedFolder);
    }
    bool StartAndOpen()
    {
        const std::string folder = m_company.DataFolder() + "/";
        std::ofstream(folder + "@Param.ini", std::ios::binary)
            << "[Klient]\r\nStartParam=Nyckel-1\r\nKlientExe=/bin/true\r\nProduktnamn=Larnex Gelvik\r\n"
               "KundNr=4711\r\nOrgNr=556677-8899\r\nRakar=0101-1231\r\nFtgNamn=Testab\r\nLasSkriv=W\r\n"
               "BokforingExe=/opt/fendral/fendral\r\nBokforingDir=/data/Fendral\r\n";
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        WireProgramStart(m_startup, *m_settings, std::move(wiring));
        m_frame = m_startup.Run({"-k", "Nyckel-1", folder}, *m_settings);
        if (!m_frame)
            return false;
        windowtest::ProcessEvents();
        EXPECT_EQ(m_startup.GetStart().mode, EStartMode::ClientManager);
        EXPECT_FALSE(m_settings->IsStandAlone());
        EXPECT_FALSE(m_settings->IsTestMode());
        const std::string name = fs::path(m_company.ClosingFolder()).filename().string();
        SetSieDialogRunner([&name](wxDialog& dialog) {
            dialog.SetReturnCode(wxID_CANCEL);
            auto* open = windowtest::PageIn<COpenDlg>(dialog);
            if (!open)
                return dialog.GetReturnCode();
            dialog.Show();
            windowtest::ProcessEvents();
            wxListBox* closings = open->GetList();
            const int line = closings->FindString(wxString::FromUTF8(name));
            if (line == wxNOT_FOUND)
                return dialog.GetReturnCode();
            closings->SetSelection(line);
            wxCommandEvent select(wxEVT_LISTBOX, kOpenIdClosings);
            select.SetEventObject(closings);
            select.SetInt(line);
            closings->ProcessWindowEvent(select);
            open->RunOpen();
            return dialog.GetReturnCode();
        });
        m_frame->RunCommand(33061);
        windowtest::ProcessEvents();
        ApproveImportWindows();
        return GetClosing().IsOpen();
    }

    CTestCompanyFolder m_company{CTestCompanyFolder::ELayout::TestMode, CTestCompanyFolder::EResult::Unbooked};
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};
} // namespace

// "Larnex Gelvik" in the client-manager program's run starts the program the
// start data name and brings its window, already open, to the front.
TEST_F(ClientManagerStartTest, TheClientManagerCommandBringsItsOpenWindowForward)
{
    testsupport::COtherProgramWindow clients("Larnex Gelvik - Klienter", "gelvik Gelvik");
    ASSERT_TRUE(clients.Made());
    ASSERT_TRUE(StartAndOpen());
    windowtest::ProcessEvents();
    EXPECT_FALSE(clients.OnTop()) << "the program's window opens over it";
    m_presenter.boxes.clear();
    m_frame->RunCommand(33023);
    windowtest::ProcessEvents();
    EXPECT_TRUE(clients.OnTop());
    EXPECT_TRUE(m_presenter.boxes.empty()) << "the program was started";
}

// "Uppdatera saldo från Larnex Fendral/Pyldra..." under the client-manager
// program takes the accounting program its start data name, whatever the
// closing's own integration choice says (it cannot be changed there): the
// large program's conversation service is asked for the year's SIE exports
// and their balances come in.
TEST_F(ClientManagerStartTest, TheBalancesComeFromTheProgramTheStartDataName)
{
    ASSERT_TRUE(StartAndOpen());
    char pattern[] = "/tmp/fendral_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string sockets = pattern;
    SetDdeSocketFolder(sockets);
    CAccountingProgramService program("/data/Annat");
    program.exports[2] = BalanceFile();
    program.exports[4] = BalanceFile();
    program.exports[4].replace(program.exports[4].find("#SIETYP 1"), 9, "#SIETYP 4");
    ASSERT_TRUE(program.Start());
    // The closing was made with an SIE file: its choice names no program.
    GetClosing().m_integrationChoice.SetValue(0);
    ASSERT_NE(Bank(), nullptr);
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    m_frame->RunCommand(33039);
    SetDdeSocketFolder({});
    for (const CMessageBoxRequest& box : m_presenter.boxes)
    {
        EXPECT_EQ(box.text.find("Version 5.2"), std::string::npos) << box.text;
        EXPECT_EQ(box.text.find("Kan ej hämta"), std::string::npos) << box.text;
    }
    const std::vector<std::string> log = program.Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "System: [ÖppnaFöretag('/data/Fendral')]"), log.end())
        << ::testing::PrintToString(log);
    EXPECT_EQ(Bank()->m_bokfSaldo.GetRaw(), CNum2(999).GetRaw());
    EXPECT_EQ(GetClosing().m_sieFileRead, "Imp. från Larnex Fnd.\tImp. från Larnex Fnd.");
    EXPECT_EQ(GetClosing().m_integrationChoice.GetValue(), accountingsource::kProgramLarge);
    GetClosing().SetModified(false);
    fs::remove_all(sockets);
}
