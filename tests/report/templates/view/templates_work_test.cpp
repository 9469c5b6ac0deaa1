// The program's closing and its templates: what a saved closing holds comes
// back into the statements when it is read again, with this year's and last
// year's amounts, and a mapping change moves the amount to its new heading.

#include "report/templates/view/templates_work.h"

#include <gtest/gtest.h>

#include <map>

#include <filesystem>
#include <fstream>
#include <vector>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "sections/closing_sections.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "report/ctrl/report_closing_link.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/templates/template_closing_state.h"
#include "report/values/funk_data.h"
#include "report/templates/template_loading.h"
#include "tests/util/file/scripted_presenter.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/value/num_text.h"

namespace
{
const std::string kMall = std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/mall/";

std::string Amount(const CNum& value) { return value.FormatText(0, U'.', kNumSepNone); }

class ProgramClosingTemplates : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ResetBrRrState();
        m_previous = SetClosing(&m_closing);
        m_sections = std::make_unique<CClosingSections>(m_closing, kMall, CClosingSections::EAccountStore::Program);
        ASSERT_TRUE(m_sections->IsComplete());
        InstallTemplateClosingHooks(kMall);
    }
    void TearDown() override
    {
        m_closing.Clear();
        m_closing.UnlockFolder();
        m_sections.reset();
        SetClosing(m_previous);
        ResetBrRrState();
        CTempFolderTest::TearDown();
    }
    std::string Folder() { return Path("Bokslut 2025") + "/"; }

    // With `booked` the closing balances both years: the bank holds the
    // equity of 50 000 and the booked profits of 520 000 and 480 000.
    void SaveK2Closing(bool booked = false)
    {
        ASSERT_TRUE(std::filesystem::create_directories(Folder() + "bin"));
        m_closing.Environment().closingFolder = Folder();
        m_closing.Environment().automationServer = true;
        ASSERT_TRUE(m_closing.LockFolder());
        m_closing.SetOpen(true);
        m_closing.m_closingName = "Bokslut 2025";
        m_closing.m_framework = 2;
        m_closing.m_yearStart[0].Parse("2025-01-01");
        m_closing.m_yearEnd[0].Parse("2025-12-31");
        m_closing.m_yearStart[1].Parse("2024-01-01");
        m_closing.m_yearEnd[1].Parse("2024-12-31");
        // number, this year, last year
        std::vector<std::tuple<int, int, int>> konton = {
            {1930, 156000, 120500}, {2081, -50000, -50000}, {3010, -640000, -590000}, {5010, 120000, 110000}};
        if (booked)
        {
            konton[0] = {1930, 570000, 530000};
            konton.push_back({2099, -520000, -480000});
            konton.push_back({8999, 520000, 480000});
        }
        for (const auto& [number, balance, previous] : konton)
        {
            CKonto* konto = m_sections->Accounts().GetOrCreateKonto(number);
            konto->m_namn = "Konto " + std::to_string(number);
            konto->m_baskonto = number;
            konto->m_bokfSaldo = balance;
            konto->m_fgSaldo = previous;
        }
        BrRr().accounts = &m_sections->Accounts();
        ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);
        ASSERT_TRUE(m_closing.Save(CStandardGetBin(Folder())));
        m_closing.Clear();
        m_closing.UnlockFolder();
        BrRr().balanceSheet.DeleteAll();
        BrRr().incomeStatement.DeleteAll();
        BrRr().regime = 3;
        BrRr().accounts = nullptr;
    }

    int Open()
    {
        CClosingOpenRequest request;
        request.closingFolder = Folder();
        request.interactive = false;
        request.silent = true;
        request.allowOtherMode = true;
        return OpenClosingFolder(m_closing, request);
    }

    CBokfData m_closing;
    CBokfData* m_previous = nullptr;
    std::unique_ptr<CClosingSections> m_sections;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scope{&m_presenter};
};

// The statement by function takes the note references of its rows from the
// open closing's annual report, as the templates do: the second note refers
// to row 300.
TEST_F(ProgramClosingTemplates, TheStatementByFunctionFindsTheNotesOfTheOpenReport)
{
    EXPECT_TRUE(FunkNoteRefs(300).empty()) << "no report yet";
    auto data = std::make_unique<CReportDoc>("Data");
    for (int id : {100, 300})
    {
        auto note = std::make_unique<CReportRub>("Not " + std::to_string(id));
        note->m_noteFlag = 1;
        note->GetNoteDefinition().AddReference(id);
        data->AppendHeading(std::move(note));
    }
    m_sections->Report().Ctrl().AdoptDataDocument(std::move(data));
    EXPECT_EQ(FunkNoteRefs(300), std::vector<unsigned>{2});
    EXPECT_TRUE(FunkNoteRefs(200).empty());
    ASSERT_NE(BrRr().noteNumbersForId, nullptr);
    EXPECT_EQ(BrRr().noteNumbersForId(300), "2");
}

TEST_F(ProgramClosingTemplates, AReadClosingShowsBothYearsAndFollowsAMappingChange)
{
    SaveK2Closing();
    ASSERT_EQ(Open(), kReadOk);
    CBrRrState& s = BrRr();
    EXPECT_TRUE(s.closingOpen);
    EXPECT_EQ(s.regime, 2);
    EXPECT_EQ(s.defaultBrName, "brk2.mal");
    EXPECT_EQ(s.accounts, &GetKontoHanterare());
    EXPECT_EQ(s.fileVersion, -1);

    ASSERT_TRUE(s.balanceSheet.CalculateRowAmounts(0));
    const CBrRrMallNodeInfo* cash = s.balanceSheet.FindRowById(154);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->m_text, "Kassa och bank");
    EXPECT_EQ(Amount(cash->m_current), "156000.00");
    EXPECT_EQ(Amount(cash->m_previous), "120500.00");
    ASSERT_TRUE(s.incomeStatement.CalculateRowAmounts(1));
    const CBrRrMallNodeInfo* sales = s.incomeStatement.FindRowByText("Nettoomsättning");
    ASSERT_NE(sales, nullptr);
    EXPECT_EQ(Amount(sales->m_current), "640000.00");
    EXPECT_EQ(Amount(sales->m_previous), "590000.00");

    // The bank account mapped to trade receivables.
    GetKontoHanterare().FindKonto(1930)->m_baskonto = 1510;
    ASSERT_TRUE(RefreshAccountRowsIfMappingChanged(true));
    ASSERT_TRUE(s.balanceSheet.CalculateRowAmounts(0));
    EXPECT_EQ(Amount(s.balanceSheet.FindRowById(140)->m_current), "156000.00");
    EXPECT_EQ(Amount(s.balanceSheet.FindRowById(140)->m_previous), "120500.00");
    EXPECT_TRUE(s.balanceSheet.FindRowById(154)->m_current.IsEmpty() ||
                Amount(s.balanceSheet.FindRowById(154)->m_current) == "0.00");
}

// Another closing read beside the program's (an earlier year's) leaves the
// program's template facts alone.
TEST_F(ProgramClosingTemplates, AnotherClosingsReadLeavesTheProgramsFacts)
{
    SaveK2Closing();
    ASSERT_EQ(Open(), kReadOk);
    const std::string other = Path("Bokslut 2024") + "/";
    std::filesystem::copy(Folder(), other, std::filesystem::copy_options::recursive);
    std::filesystem::remove(other + "TrLock.dat");
    CBokfData earlier;
    CClosingSections sections(earlier, kMall);
    CClosingOpenRequest request;
    request.closingFolder = other;
    request.interactive = false;
    request.silent = true;
    request.allowOtherMode = true;
    ASSERT_EQ(OpenClosingFolder(earlier, request), kReadOk);
    EXPECT_TRUE(BrRr().closingOpen);
    EXPECT_EQ(BrRr().binFolder, Folder() + "bin/");
    EXPECT_EQ(BrRr().accounts, &GetKontoHanterare());
    earlier.Clear();
    earlier.UnlockFolder();
}

TEST_F(ProgramClosingTemplates, ATemplateChangeMarksTheClosingAndStoresItsRows)
{
    SaveK2Closing();
    ASSERT_EQ(Open(), kReadOk);
    m_closing.SetModified(false);
    BrRr().abridged.m_intervals = "3000-3999";
    BrRr().rrRoundCur = 77;
    ASSERT_NE(BrRr().onChanged, nullptr);
    BrRr().onChanged();
    EXPECT_TRUE(m_closing.IsModified());
    EXPECT_EQ(m_closing.m_abbreviatedRows[0].accounts, "3000-3999");
    EXPECT_EQ(m_closing.m_roundingRows[2], 77);
}
TEST_F(ProgramClosingTemplates, TheTemplateCheckOfOkFindsAnUnbalancedBalanceSheet)
{
    SaveK2Closing(true);
    ASSERT_EQ(Open(), kReadOk);
    const std::vector<std::string> none = TemplateCheckFindings(m_closing, true);
    for (const std::string& finding : none)
        ADD_FAILURE() << "[" << finding << "]";
    GetKontoHanterare().FindKonto(1930)->m_bokfSaldo = 569000;
    const std::vector<std::string> findings = TemplateCheckFindings(m_closing, true);
    ASSERT_FALSE(findings.empty());
    // The finding names both totals and the difference (1 930 is 1 000 less).
    EXPECT_EQ(findings.front().rfind("Balansräkningen innevarande år balanserar inte: Summa tillgångar 569", 0), 0u)
        << findings.front();
    EXPECT_NE(findings.front().find("differens -1\xC2\xA0" "000,00 kr."), std::string::npos) << findings.front();
}
} // namespace

namespace
{
// A damaged "Br.bin" gives way to the default template when the user agrees:
// the closing opens with it and is marked changed, so that it is saved.
TEST_F(ProgramClosingTemplates, ADamagedBalanceSheetFileOpensWithTheDefaultsMarkedForSaving)
{
    SaveK2Closing();
    {
        std::ofstream damaged(Folder() + "bin/Br.bin", std::ios::binary | std::ios::trunc);
        damaged << "#RUBRIK Trasig\r\n#ID 1\r\n";
    }
    m_presenter.answers = {1}; // "Ja": the default template
    ASSERT_EQ(Open(), kReadOk);
    EXPECT_FALSE(m_presenter.boxes.empty());
    EXPECT_TRUE(m_closing.IsModified());
    ASSERT_NE(BrRr().balanceSheet.FindRowById(154), nullptr);
    EXPECT_NE(BrRr().balanceSheet.FindRowByText("1930 Konto 1930"), nullptr);
}
} // namespace

#include <wx/frame.h>
#include <wx/sizer.h>

#include "report/templates/view/brrr_mall_dlg.h"
#include "tests/support/window_test.h"

namespace
{
// The test company (a copy of what the build wrote): once its accounts are
// mapped, its K2 balance sheet page shows the bank's balance of this year
// and of last year as its books give them: 87 500 brought in, 73 600 after
// the year's payments.
TEST_F(ProgramClosingTemplates, TheTestCompanysBalanceSheetPage)
{
    namespace fs = std::filesystem;
    fs::copy(TAMRELL_TEST_COMPANY_CLOSING, Folder(), fs::copy_options::recursive);
    fs::remove(Folder() + "TrLock.dat");
    ASSERT_EQ(Open(), kReadOk);
    EXPECT_EQ(BrRr().regime, 2);
    // The tool maps the test company's accounts with the mapping proposal,
    // so the statements hold the bank's amounts at once.
    const CBrRrMallNodeInfo* cash = BrRr().balanceSheet.FindRowById(154);
    ASSERT_NE(cash, nullptr);
    ASSERT_TRUE(BrRr().balanceSheet.CalculateRowAmounts(0));
    EXPECT_EQ(Amount(cash->m_current), "73600.00");
    // Taking the cash and bank accounts out of the mapping empties the row;
    // the page made after the mapping is given back shows it again.
    std::map<CKonto*, int> mapped;
    for (const auto& konto : GetKontoHanterare().GetKonton())
        if (konto->m_nummer >= 1900 && konto->m_nummer <= 1999)
        {
            mapped[konto.get()] = konto->m_baskonto;
            konto->m_baskonto = 0;
        }
    ASSERT_FALSE(mapped.empty());
    EXPECT_TRUE(RefreshAccountRowsIfMappingChanged(true));
    cash = BrRr().balanceSheet.FindRowById(154);
    ASSERT_NE(cash, nullptr);
    ASSERT_TRUE(BrRr().balanceSheet.CalculateRowAmounts(0));
    EXPECT_TRUE(cash->m_current.IsEmpty() || Amount(cash->m_current) == "0.00");
    for (const auto& [konto, base] : mapped)
        konto->m_baskonto = base;
    EXPECT_TRUE(RefreshAccountRowsIfMappingChanged(true));
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("Balansräkningsmall"), wxDefaultPosition,
                              wxSize(1000, 700));
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* page = new CBrRrMallDlg(true);
    ASSERT_TRUE(page->Create(frame));
    frame->GetSizer()->Add(page, 1, wxEXPAND);
    frame->Show();
    frame->Layout();
    page->RunCommand(CBrRrMallDlg::kExpandAllId);
    windowtest::ProcessEvents();
    cash = BrRr().balanceSheet.FindRowById(154);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(Amount(cash->m_current), "73600.00");
    EXPECT_EQ(Amount(cash->m_previous), "87500.00");
    const CBrRrTreeList& tree = page->Editor().Tree();
    EXPECT_GE(tree.FindLine(cash), 0);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "template_page_11005_test_company").empty());
    frame->Destroy();
    windowtest::ProcessEvents();
}
} // namespace

namespace
{
// A closing made new, not read from its files (the new-closing guide): the
// state follows its rules rather than those of the closing open before, and
// the default templates are there, for the program's closing only.
TEST_F(ProgramClosingTemplates, ANewClosingTakesTheDefaultTemplatesOfItsRules)
{
    CBrRrState& s = BrRr();
    s.regime = 3;
    s.defaultBrName = "brk3digital.mal";
    ASSERT_TRUE(std::filesystem::create_directories(Folder() + "bin"));
    m_closing.Environment().closingFolder = Folder();
    m_closing.SetOpen(true);
    m_closing.m_framework = 2;
    m_closing.m_yearStart[0].Parse("2025-01-01");
    m_closing.m_yearEnd[0].Parse("2025-12-31");

    CBokfData other;
    LoadTemplatesOfNewClosing(other);
    EXPECT_TRUE(s.balanceSheet.IsEmpty()) << "another closing leaves the program's templates";
    EXPECT_EQ(s.regime, 3);

    LoadTemplatesOfNewClosing(m_closing);
    EXPECT_EQ(s.regime, 2);
    EXPECT_EQ(s.defaultBrName, "brk2.mal");
    EXPECT_TRUE(s.closingOpen);
    const CBrRrMallNodeInfo* cash = s.balanceSheet.FindRowById(154);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->m_text, "Kassa och bank");
    EXPECT_NE(s.incomeStatement.FindRowByText("Nettoomsättning"), nullptr);
}
} // namespace
