#include "transactions/view/print_run_parts.h"

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/print/huvud_bok.h"
#include "accounts/view/print_run_parts.h"
#include "closing/bokf_data.h"
#include "report/print/print_run.h"
#include "report/values/funk_data.h"
#include "report/values/values_state.h"
#include "transactions/actions/actions_section.h"
#include "transactions/analysis/resultat_analys_print.h"
#include "transactions/printouts/res_atgards_print.h"
#include "transactions/vouchers/trans_section.h"

#include <memory>

namespace
{
CBokfData* OpenClosing()
{
    CBokfData& closing = GetClosing();
    return closing.IsOpen() ? &closing : nullptr;
}

std::vector<CPrintRunPart> OnePart(const CPrintRunRow& row, std::unique_ptr<CPrintData> printable,
                                   bool ownPageHeader = true)
{
    std::vector<CPrintRunPart> parts(1);
    parts.back().title = row.title;
    parts.back().printable = std::move(printable);
    parts.back().ownPageHeader = ownPageHeader;
    return parts;
}

std::vector<CPrintRunPart> GeneralLedger(const PrintOptionSet& options, const CPrintRunRow& row)
{
    CBokfData* closing = OpenClosing();
    auto* vouchers = closing ? dynamic_cast<CTransactionsSection*>(closing->Hooks().transactions) : nullptr;
    if (!vouchers)
        return OnePart(row, nullptr);
    CKontoPrintSources sources = MakeClosingKontoPrintSources(*closing);
    sources.ledger = &vouchers->ImportedVouchers();
    sources.closing = &vouchers->ClosingTransactions();
    const CHuvudBokPrintInfoData& chosen = options.Huvudbok;
    CHuvudBok::CSettings settings;
    settings.onlyClosingTrans = chosen.OnlyClosingTransactions.GetValue() != 0;
    settings.endastBok = chosen.EndastBok.GetValue() != 0;
    settings.fromKonto = chosen.FromAccount.GetValue();
    settings.toKonto = chosen.ToAccount.GetValue();
    return OnePart(row, std::make_unique<CHuvudBok>(std::move(sources), settings));
}

// The analysis a printout reads lives as long as the printout.
struct CAnalysisHolder
{
    CResultatAnalys analysis{1, "kr", ',', ' '};
};

class COwnedAnalysisPrint : private CAnalysisHolder, public CResultatAnalysPrint
{
public:
    explicit COwnedAnalysisPrint(CSettings settings) : CResultatAnalysPrint(analysis, std::move(settings)) {}
    CResultatAnalys& Analysis() { return analysis; }
};

CAnalysisAccount::CAmount AnalysisAmount(const CNum& amount)
{
    CAnalysisAccount::CAmount out;
    out.valid = !amount.IsInvalid();
    out.millionths = amount.IsValue() ? amount.GetRaw() : 0;
    return out;
}

// This year after the closing transactions, last year and the budget of
// every account of the chart.
std::vector<CAnalysisAccount> AnalysisAccounts(const CKontoHanterare& store)
{
    std::vector<CAnalysisAccount> accounts;
    for (const auto& konto : store.GetKonton())
    {
        CAnalysisAccount account;
        account.number = konto->m_nummer;
        account.baseAccount = konto->m_baskonto;
        account.thisYear = AnalysisAmount(store.CalcSaldo(*konto));
        account.lastYear = AnalysisAmount(konto->m_fgSaldo);
        account.budget = AnalysisAmount(konto->m_budget);
        accounts.push_back(account);
    }
    return accounts;
}

std::vector<CPrintRunPart> ResultAnalysis(const PrintOptionSet& options, const CPrintRunRow& row)
{
    CBokfData* closing = OpenClosing();
    if (!closing)
        return OnePart(row, nullptr);
    CResultatAnalysPrint::CSettings settings;
    settings.budget = options.Rapport.RABudget.GetValue() != 0;
    settings.year = closing->m_yearEnd[0].GetYear();
    settings.unitText = "kr";
    settings.companyName = closing->GetReportCompanyName(false);
    auto print = std::make_unique<COwnedAnalysisPrint>(settings);
    print->Analysis().Compute(AnalysisAccounts(GetKontoHanterare()));
    return OnePart(row, std::move(print));
}

// The statement by function prints its amounts in the print sign while
// the job lays it out.
class CPrintRunFunkData : public CRRFunkData
{
public:
    explicit CPrintRunFunkData(bool english) { SetSwedish(!english); }
    int PrintContents(unsigned flags) override
    {
        bool& mode = ReportPrintMode();
        const bool before = mode;
        mode = true;
        const int result = CRRFunkData::PrintContents(flags);
        mode = before;
        return result;
    }
};

PrintRunPartFactory FunctionIncome(bool english)
{
    return [english](const PrintOptionSet&, const CPrintRunRow& row) {
        if (!OpenClosing())
            return OnePart(row, nullptr);
        return OnePart(row, std::make_unique<CPrintRunFunkData>(english), false);
    };
}

// 0 all, 1 not done, 2 done.
int ActionFilter(const CDInt& choice)
{
    const int value = choice.GetValue();
    return value == 1 || value == 2 ? value : 0;
}

PrintRunPartFactory Actions(bool annualReport)
{
    return [annualReport](const PrintOptionSet& options, const CPrintRunRow& row) {
        CBokfData* closing = OpenClosing();
        auto* actions = closing ? dynamic_cast<CActionsSection*>(closing->Hooks().actions) : nullptr;
        if (!actions)
            return OnePart(row, nullptr);
        const CAtgarderPrintInfoData& chosen = annualReport ? options.AtgarderAR : options.Atgarder;
        const CStandardAtgardHanterare& list = annualReport ? actions->AnnualReport() : actions->General();
        return OnePart(row, std::make_unique<CResAtgardsPrint>(ActionFilter(chosen.Urval), list, annualReport ? 1 : 0));
    };
}
} // namespace

void RegisterTransactionPrinting(CPrintRunRegistry& registry)
{
    registry.Register(EPrintReport::GeneralLedger, GeneralLedger);
    registry.Register(EPrintReport::ResultAnalysis, ResultAnalysis);
    registry.Register(EPrintReport::FunctionIncomeReport, FunctionIncome(false));
    registry.Register(EPrintReport::FunctionIncomeEnglish, FunctionIncome(true));
    registry.Register(EPrintReport::GeneralActions, Actions(false));
    registry.Register(EPrintReport::AnnualReportActions, Actions(true));
}
