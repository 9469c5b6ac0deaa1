#include "transactions/view/print_run_parts.h"

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/print/huvud_bok.h"
#include "accounts/view/print_run_parts.h"
#include "blocks/blk000/blk000.h"
#include "blocks/blk000/blk000_print.h"
#include "blocks/print/blk_print_source.h"
#include "blocks/work/appendix_index_print.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "report/print/print_run.h"
#include "report/values/funk_data.h"
#include "report/values/values_state.h"
#include "transactions/actions/actions_section.h"
#include "transactions/analysis/resultat_analys_print.h"
#include "transactions/printouts/blk_sel.h"
#include "transactions/printouts/res_atgards_print.h"
#include "transactions/view/appendix_sel_source.h"
#include "transactions/vouchers/trans_section.h"

#include <memory>

namespace
{
CBokfData* OpenClosing()
{
    CBokfData& closing = GetClosing();
    return closing.IsOpen() ? &closing : nullptr;
}

std::vector<CPrintRunPart> GeneralLedger(const PrintOptionSet& options, const CPrintRunRow& row)
{
    CBokfData* closing = OpenClosing();
    auto* vouchers = closing ? dynamic_cast<CTransactionsSection*>(closing->Hooks().transactions) : nullptr;
    if (!vouchers)
        return OnePrintRunPart(row, nullptr);
    CKontoPrintSources sources = MakeClosingKontoPrintSources(*closing);
    sources.ledger = &vouchers->ImportedVouchers();
    sources.closing = &vouchers->ClosingTransactions();
    const CHuvudBokPrintInfoData& chosen = options.Huvudbok;
    CHuvudBok::CSettings settings;
    settings.onlyClosingTrans = chosen.OnlyClosingTransactions.GetValue() != 0;
    settings.endastBok = chosen.EndastBok.GetValue() != 0;
    settings.fromKonto = chosen.FromAccount.GetValue();
    settings.toKonto = chosen.ToAccount.GetValue();
    return OnePrintRunPart(row, std::make_unique<CHuvudBok>(std::move(sources), settings));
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
        return OnePrintRunPart(row, nullptr);
    CResultatAnalysPrint::CSettings settings;
    settings.budget = options.Rapport.RABudget.GetValue() != 0;
    settings.year = closing->m_yearEnd[0].GetYear();
    settings.unitText = "kr";
    settings.companyName = closing->GetReportCompanyName(false);
    auto print = std::make_unique<COwnedAnalysisPrint>(settings);
    print->Analysis().Compute(AnalysisAccounts(GetKontoHanterare()));
    return OnePrintRunPart(row, std::move(print));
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
            return OnePrintRunPart(row, nullptr);
        return OnePrintRunPart(row, std::make_unique<CPrintRunFunkData>(english), false);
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
            return OnePrintRunPart(row, nullptr);
        const CAtgarderPrintInfoData& chosen = annualReport ? options.AtgarderAR : options.Atgarder;
        const CStandardAtgardHanterare& list = annualReport ? actions->AnnualReport() : actions->General();
        return OnePrintRunPart(row, std::make_unique<CResAtgardsPrint>(ActionFilter(chosen.Urval), list, annualReport ? 1 : 0));
    };
}
// The appendix types the print run cannot print: embedded documents are
// printed from their own window, external documents only as their own
// PDF. They are named among the missing parts.
constexpr int kOleAppendix = 70;
constexpr int kExternalDocumentAppendix = 134;

// One appendix: a main closing appendix without and/or with its actions
// (with the status line when asked for), any other block as the print
// source of its layout; each part titled with the appendix's number and
// name at its level in the appendix tree.
void AddAppendixParts(std::vector<CPrintRunPart>& parts, CBlkData& block, const std::string& title, int level,
                      const CBilagePrintInfoData& chosen)
{
    auto add = [&](std::unique_ptr<CPrintData> printable, bool ownPageHeader) {
        CPrintRunPart part;
        part.title = title;
        part.level = level;
        part.printable = std::move(printable);
        part.ownPageHeader = ownPageHeader;
        parts.push_back(std::move(part));
    };
    if (block.GetType() == kOleAppendix || block.GetType() == kExternalDocumentAppendix)
    {
        add(nullptr, false);
        return;
    }
    if (auto* main = block.GetType() == kBlk000Type ? dynamic_cast<CBlk000*>(&block) : nullptr)
    {
        const bool withStatus = chosen.BilagorMedStatus.GetValue() == 1;
        const bool withActions = chosen.BilagorMedAtg.GetValue() == 1;
        // Mode 0/2 the accounts (2 with the status line), 1/3 with the actions.
        if (chosen.BilagorUtanAtg.GetValue() == 1 || !withActions)
            add(std::make_unique<CBlk000Print>(*main, withStatus ? 2 : 0), true);
        if (withActions)
            add(std::make_unique<CBlk000Print>(*main, withStatus ? 3 : 1), true);
        return;
    }
    add(std::make_unique<CBlkPrintSource>(block), false);
}

std::string AppendixTitle(const CAppendixSelNode& node)
{
    return node.number.empty() ? node.name : node.number + " " + node.name;
}

// The appendix index, then the appendices of the choice: 0 the current
// appendix, 2 every used appendix, 3 every appendix of the tree. The
// print centre's own selection (1) has no list to print from yet.
std::vector<CPrintRunPart> Appendices(const PrintOptionSet& options, const CPrintRunRow& row)
{
    CAppendixWork* work = OpenClosing() ? GetAppendixWork() : nullptr;
    if (!work)
        return OnePrintRunPart(row, nullptr);
    const CBilagePrintInfoData& chosen = options.Bilage;
    const bool appendices = chosen.Bilagor.GetValue() != 0;
    const bool index = chosen.BilageForteckning.GetValue() != 0;
    if (appendices || index)
        RefreshMainAppendixLinks(*work, -1);
    std::vector<CPrintRunPart> parts;
    if (index)
    {
        CPrintRunPart part;
        part.title = "Bilageförteckning";
        part.level = 1;
        auto listing =
            std::make_unique<CBilageForteckning>(*work, chosen.BilageForteckningMedUnder.GetValue() == 1 ? 1 : 0);
        // The appendix pages after it print the numbers it lists.
        part.keep = listing->GetNumberingHold();
        part.printable = std::move(listing);
        parts.push_back(std::move(part));
    }
    if (!appendices)
        return parts;
    const int choice = chosen.BlkUrval.GetValue();
    if (choice == 0)
    {
        if (CBlkData* block = work->FindBlock(chosen.CurrentBlockType, chosen.CurrentBlockNumber))
            AddAppendixParts(parts, *block, chosen.CurrentAppendixText.empty() ? row.title : chosen.CurrentAppendixText,
                             1, chosen);
        return parts;
    }
    if (choice == 1)
    {
        CPrintRunPart part;
        part.title = row.title;
        parts.push_back(std::move(part));
        return parts;
    }
    const CAppendixWorkSelSource source([work] { return work; });
    std::vector<CAppendixSelNode> nodes;
    if (choice == 2)
    {
        CBlkSel used(&source);
        used.Rebuild(true);
        for (const CBlkSel::CItem& item : used.Items())
            nodes.push_back(item.node);
    }
    else
        nodes = source.GetNodes();
    const bool external = chosen.OLE.GetValue() != 0;
    for (const CAppendixSelNode& node : nodes)
    {
        CBlkData* block = work->FindBlock(node.blockType, node.blockId);
        if (!block)
            continue;
        // Embedded and external documents only when they are asked for.
        const bool document = block->GetType() == kOleAppendix || block->GetType() == kExternalDocumentAppendix;
        if (document && !external)
            continue;
        AddAppendixParts(parts, *block, AppendixTitle(node), node.level > 0 ? node.level : 1, chosen);
    }
    return parts;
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
    registry.Register(EPrintReport::Appendices, Appendices);
}
