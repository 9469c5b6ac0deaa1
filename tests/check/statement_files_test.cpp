// The statement findings of the closing check over public SIE files: each
// file imported into the program's account store, mapped by the mapping
// service's proposal, its year's result booked as the result window books
// it, and the K2 statements computed from the shipped templates. The
// expected amounts come from the files' own #UB and #RES lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/local_mapping_service.h"
#include "check/check.h"
#include "check/check_runner.h"
#include "check/closing_check_context.h"
#include "closing/bokf_data.h"
#include "report/ctrl/report_ctrl.h"
#include "report/fields/ar_field_man.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/print/cell_number_text.h"
#include "report/values/report_formula.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/templates/template_closing_state.h"
#include "report/templates/template_loading.h"
#include "sie/sie_import_run.h"
#include "tests/report/report_test_support.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/program/trans_program.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_booking.h"
#include "transactions/vouchers/trans_section.h"
#include "util/file/file_ops.h"

namespace
{
namespace fs = std::filesystem;

// "#RAR 0 20080101 20081231": the years of the file.
bool ReadYears(const std::string& path, int& start, int& end)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        std::string keyword, year, first, last;
        if ((fields >> keyword >> year >> first >> last) && keyword == "#RAR" && year == "0")
        {
            start = std::stoi(first);
            end = std::stoi(last);
            return true;
        }
    }
    return false;
}

// The amounts' thousands gap (a no-break space) as a plain space.
std::string Plain(std::string text)
{
    for (size_t at = text.find("\xC2\xA0"); at != std::string::npos; at = text.find("\xC2\xA0", at))
        text.replace(at, 2, " ");
    return text;
}

// One public file as a closing of the program's stores.
class StatementFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = m_tmp.Create();
        RegisterKontoHanterare(m_closing);
        RegisterTransactionSections(m_closing);
    }
    void TearDown() override
    {
        GetTransactionsSection().ClosingTransactions().RemoveAll();
        GetTransactionsSection().ImportedVouchers().RemoveAll();
        GetKontoHanterare().Clear();
        ResetBrRrState();
    }

    // Imports, maps, loads the K2 templates; books the result unless told not to.
    void Open(const std::string& file, bool book = true)
    {
        const std::string path = std::string(TAMRELL_TEST_DATA_DIR) + "/sie/" + file;
        int start = 0, end = 0;
        ASSERT_TRUE(ReadYears(path, start, end)) << file;
        m_closing.m_closingType = 1;
        m_closing.m_framework = 2;
        m_closing.m_baseChartOfAccounts = 2;
        m_closing.m_yearStart[0].SetDate(start / 10000, start / 100 % 100, start % 100);
        m_closing.m_yearEnd[0].SetDate(end / 10000, end / 100 % 100, end % 100);
        m_closing.m_periodEnd[0] = m_closing.m_yearEnd[0];
        m_closing.m_yearStart[1].SetDate(start / 10000 - 1, start / 100 % 100, start % 100);
        m_closing.m_yearEnd[1].SetDate(end / 10000 - 1, end / 100 % 100, end % 100);
        CKontoHanterare& accounts = GetKontoHanterare();
        CTransactionsSection& section = GetTransactionsSection();
        CSieImportTarget target{&m_closing, &accounts, &section.ImportedVouchers(), &section.ClosingTransactions()};
        CSieImportResult result;
        // "Ja" to the previous year's values: the notes compare both years.
        m_presenter.answers = {1};
        ASSERT_TRUE(ImportSieFiles(target, path, path, CSieImportUi{}, result)) << result.error;
        m_presenter.answers.clear();

        CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, m_folder);
        std::string error;
        ASSERT_TRUE(service.LoadData(error)) << error;
        CKopplingsTabellData table(true, CMappingContext(), &service);
        table.LoadBaseAccounts();
        CKopplingsGridData grid(accounts, &table);
        grid.Load(-1, true);
        grid.ProposeMapping();
        ASSERT_TRUE(grid.SaveToKontoHanterare(false));

        CTemplateStateSources sources;
        sources.accounts = &accounts;
        sources.templateFolder = std::string(TAMRELL_RESOURCE_DIR) + "/mall/";
        TakeTemplateStateFromClosing(m_closing, sources);
        ASSERT_EQ(LoadBrRrTemplates(true, true, true), 1);
        if (book)
            BookResult();
    }

    // The result window's booking: 8999 against 2099 for an aktiebolag.
    void BookResult()
    {
        CYearResultFacts facts = MakeYearResultFacts(GetKontoHanterare());
        facts.companyType = 1;
        CTransHanterare& store = GetTransactionsSection().ClosingTransactions();
        CTrans working(&store);
        working.text = "Årets resultat";
        ApplyBookingProposal(working, BuildYearResultProposal(facts, *store.GetAccounts()));
        ASSERT_NE(SaveBookingAsNew(store, working), nullptr);
        GetKontoHanterare().InvalidateResultat();
    }

    // The findings of the statements' section, one a line: reference, then text.
    std::string Findings()
    {
        CClosingCheckContext context(m_closing, GetKontoHanterare(), &GetTransactionsSection().ClosingTransactions());
        CCheckList list;
        CCheckRunner(context, list).CheckBalanceAndIncome(true, true);
        std::string text;
        for (int i = 0; i < list.GetSize(); ++i)
            for (const CCheck* check = list.GetAt(i); check; check = check->GetNext())
                if (!check->IsHeader())
                    text += check->GetReferens() + " | " + check->GetText() + "\n";
        return Plain(text);
    }

    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scope{&m_presenter};
    CTmpDirectory m_tmp;
    std::string m_folder;
    CBokfData m_closing;
};

// A file whose opening balances sum to 0,00 and whose last year balances
// (every #UB -1 line sums to 0,00), with its result booked on 8999/2099:
// last year's balance sheet balances. This year's does not, by the file's
// #RES 0 9999 (11 120,00, an account outside the statements), and its
// balance-sheet result is 5 224,60 more than the income statement's: the
// file's #IB 0 2099, last year's result never moved to 2091. The unbalanced
// sheet names the account neither statement shows.
TEST_F(StatementFilesTest, LastYearBalancesAndThisYearsDifferencesAreNamed)
{
    Open("BL0001_typ2.SE");
    const std::string found = Findings();
    EXPECT_EQ(found.find("Balansräkningen föregående år balanserar inte"), std::string::npos) << found;
    EXPECT_NE(found.find("Balansräkningen innevarande år balanserar inte | Summa tillgångar "), std::string::npos)
        << found;
    EXPECT_NE(found.find("differens -11 120,00 kr. Saldo som varken balans- eller resultaträkningen visar: "
                         "konto 9999 Obs-konto 11 120,00 kr."),
              std::string::npos)
        << found;
    EXPECT_NE(found.find("Årets resultat är inte detsamma i balansräkningen och resultaträkningen | "
                         "Balansräkningens årets resultat 228 928,07 kr (konto 2099 "),
              std::string::npos)
        << found;
    EXPECT_NE(found.find("resultaträkningens 223 703,47 kr, differens 5 224,60 kr."), std::string::npos) << found;
    CClosingCheckContext context(m_closing, GetKontoHanterare(), &GetTransactionsSection().ClosingTransactions());
    const SStatementFindingTexts texts = StatementFindingTexts(context);
    EXPECT_EQ(texts.errors.size(), 2u) << found;
}

// Balanced files with their results booked: no error. The input VAT of
// CC2-foretaget.SE (#UB 0 2640 1238.60, a debit) pulls "Övriga skulder"
// below zero, which is a warning naming the account.
TEST_F(StatementFilesTest, BalancedFilesHaveNoStatementError)
{
    Open("magenta_bokföring_SIE4E.se");
    CClosingCheckContext magenta(m_closing, GetKontoHanterare(), &GetTransactionsSection().ClosingTransactions());
    EXPECT_TRUE(StatementFindingTexts(magenta).Empty()) << Findings();
    TearDown();
    SetUp();
    Open("CC2-foretaget.SE");
    CClosingCheckContext cc2(m_closing, GetKontoHanterare(), &GetTransactionsSection().ClosingTransactions());
    const SStatementFindingTexts texts = StatementFindingTexts(cc2);
    EXPECT_TRUE(texts.errors.empty()) << Findings();
    ASSERT_EQ(texts.warnings.size(), 1u) << Findings();
    EXPECT_NE(Plain(texts.warnings[0]).find("konto 2640 Ingående moms -1 238,60 kr"), std::string::npos) << texts.warnings[0];
}

// A chart without 8999/2099 (Test4.SE): unbooked, the balance sheet is off
// by the file's result (718 781,23, in whole kronor); with the standard
// accounts created and the result booked on them it balances and both
// statements show the same result. The tax liability 2510 with a debit
// balance (#UB 0 2510 132000.00) stays a warning naming the account.
TEST_F(StatementFilesTest, AChartWithoutTheResultAccountsBalancesOnceTheyAreMade)
{
    Open("Test4.SE", false);
    std::string found = Findings();
    EXPECT_NE(found.find("Summa tillgångar 1 893 332,00 kr, summa eget kapital och skulder 2 612 113,00 kr, "
                         "differens -718 781,00 kr."),
              std::string::npos)
        << found;
    ASSERT_TRUE(CreateYearResultAccount(GetKontoHanterare(), 8999, 8999));
    ASSERT_TRUE(CreateYearResultAccount(GetKontoHanterare(), 2099, 2099));
    RebuildAccountRows(BrRr().balanceSheet);
    RebuildAccountRows(BrRr().incomeStatement);
    BookResult();
    found = Findings();
    CClosingCheckContext context(m_closing, GetKontoHanterare(), &GetTransactionsSection().ClosingTransactions());
    const SStatementFindingTexts texts = StatementFindingTexts(context);
    EXPECT_TRUE(texts.errors.empty()) << found;
    ASSERT_EQ(texts.warnings.size(), 1u) << found;
    EXPECT_EQ(Plain(texts.warnings[0]), "Skuld med positivt saldo (negativt belopp) i balansräkningen: Skatteskulder "
                                 "-132 000,00 kr: konto 2510 Skatteskulder -132 000,00 kr.")
        << found;
}
} // namespace

namespace
{
// The amounts of a note table's row by its label, this year and last, as
// the report computes its cells: account terms over the accounts' base
// accounts, in whole kronor.
std::pair<std::string, std::string> NoteRow(CRepTabell& table, const std::string& label)
{
    CCellFormulaEvaluator evaluator;
    CArFieldMan fields;
    for (int r = 0; r < table.GetRowCount(); ++r)
    {
        if (table.GetCellText(0, r) != label)
            continue;
        std::string amounts[2];
        for (int c = 1; c <= 2; ++c)
        {
            std::string text = table.GetCellText(c, r);
            evaluator.EvaluateInPlace(text, fields);
            const CNum value = EvaluateNumberExpression(text);
            amounts[c - 1] = value.IsEmpty() ? std::string() : CNum0(value).FormatText(0, '.', kNumSepNone);
        }
        return {amounts[0], amounts[1]};
    }
    ADD_FAILURE() << label;
    return {};
}
} // namespace

// An older chart's machines (Test4.SE, 2008): 1200 at cost 78 150 / 82 817
// and its accumulated depreciation on 1209, -37 787 / -45 602. The import's
// proposal maps 1209 to the depreciation account of the machines (1219), so
// the fixed-asset note of the K2 template of that year shows the cost, the
// accumulated depreciation and the book value apart.
TEST_F(StatementFilesTest, TheFixedAssetNoteShowsCostAndDepreciationApart)
{
    // The balances alone: the chart has no accounts to book the result on.
    Open("Test4.SE", false);
    ASSERT_NE(GetKontoHanterare().FindKonto(1200), nullptr);
    EXPECT_EQ(GetKontoHanterare().FindKonto(1200)->m_baskonto, 1210);
    EXPECT_EQ(GetKontoHanterare().FindKonto(1209)->m_baskonto, 1219);

    CReportTestScope scope;
    scope.closing.SetRegime(2, false);
    CReportCtrl report;
    ASSERT_TRUE(report.LoadTemplate(std::string(TAMRELL_RESOURCE_DIR) + "/mall/ardokk2.mal"));
    CRepTabell* note = nullptr;
    CReportDoc& doc = *report.GetTemplateDoc();
    for (int i = 0; i < doc.GetHeadingCount(); ++i)
        if (CReportRub* notes = doc.GetHeading(i); notes->GetSwedishText() == "Noter")
            for (int n = 0; n < notes->GetSubHeadingCount(); ++n)
                if (notes->GetSubHeading(n)->GetSwedishText() == "Maskiner och andra tekniska anläggningar")
                    note = dynamic_cast<CRepTabell*>(notes->GetSubHeading(n)->GetActiveAlt()->GetPart(0));
    ASSERT_NE(note, nullptr);
    using Amounts = std::pair<std::string, std::string>;
    EXPECT_EQ(NoteRow(*note, "Ingående anskaffningsvärden"), Amounts("78150", ""));
    EXPECT_EQ(NoteRow(*note, "Utgående anskaffningsvärden"), Amounts("82817", "78150"));
    EXPECT_EQ(NoteRow(*note, "Ingående avskrivningar"), Amounts("-37787", ""));
    EXPECT_EQ(NoteRow(*note, "Utgående ackumulerade avskrivningar"), Amounts("-45602", "-37787"));
    EXPECT_EQ(NoteRow(*note, "Redovisat värde"), Amounts("37215", "40363"));
}
