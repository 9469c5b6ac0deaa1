#include "transactions/view/print_run_parts.h"

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/print/huvud_bok.h"
#include "accounts/view/print_run_parts.h"
#include "blocks/blk000/blk000.h"
#include "blocks/work/appendix_index_print.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "report/print/appendices/appendix_job.h"
#include "report/print/print_run.h"
#include "report/values/funk_data.h"
#include "report/values/funk_result_gap.h"
#include "report/values/values_state.h"
#include "transactions/actions/actions_section.h"
#include "transactions/analysis/resultat_analys_print.h"
#include "transactions/printouts/blk_sel.h"
#include "transactions/printouts/res_atgards_print.h"
#include "transactions/view/appendix_sel_source.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/frame/app_base_settings.h"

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
    // The report table font of the settings, as the other printouts take it.
    ReadReportTableFont(settings.fontFace, settings.fontSize);
    auto print = std::make_unique<CPrintoutWithData<CResultatAnalys, CResultatAnalysPrint>>(
        std::make_tuple(1, "kr", ',', ' '), settings);
    print->GetData().Compute(AnalysisAccounts(GetKontoHanterare()));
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
        // A statement that does not end on the year's result is told
        // before it is printed or previewed.
        WarnOfFunkResultGap();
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
// Tells whether the target took the appendix's document.
class CTakenDocument : public IAppendixPdfTarget
{
public:
    explicit CTakenDocument(IAppendixPdfTarget& target) : m_target(target) {}
    bool AddDocument(CBlkData& appendix, int level) override { return taken = m_target.AddDocument(appendix, level); }
    bool taken = false;

private:
    IAppendixPdfTarget& m_target;
};

// One appendix as one part of the run, added by AddAppendixToPrintJob: a
// main closing appendix without and/or with its actions (k 1: with the
// status line), any other block as the print source of its layout. In
// merged output external documents and the files of embedded objects go
// into the merge as their own PDF; without a merge both are named among the
// missing parts. Each part is titled with the appendix's number and name at
// its level in the appendix tree.
void AddAppendixParts(std::vector<CPrintRunPart>& parts, CBlkData& block, const std::string& title, int level,
                      const CBilagePrintInfoData& chosen, const COleHandler& embedded)
{
    const bool withActions = chosen.BilagorMedAtg.GetValue() == 1;
    const bool withoutActions = chosen.BilagorUtanAtg.GetValue() == 1 || !withActions;
    const int mode = withActions && withoutActions ? 1 : 0;
    const int k = chosen.BilagorMedStatus.GetValue() == 1 ? 1 : 0;
    CPrintRunPart part;
    part.title = title;
    part.level = level;
    part.addToJob = [&block, &embedded, mode, k, withActions](CPrintHandler& job, CPPdfMerge* merge,
                                                              int bookmarkLevel) {
        using EAdded = CPrintRunPart::EAdded;
        if (!merge && block.GetType() == kLinkAppendixType)
            return EAdded::kNothing;
        std::unique_ptr<CMergeDocumentTarget> documents =
            merge ? std::make_unique<CMergeDocumentTarget>(*merge, &embedded) : nullptr;
        std::unique_ptr<CTakenDocument> taken = documents ? std::make_unique<CTakenDocument>(*documents) : nullptr;
        // Any other appendix prints its own header and footer ("Upprättad
        // av", "Datum") from its layouts: the job's page header, footer line
        // and print date are switched off for its sheets, also after a
        // report of the same job that had them.
        if (block.GetType() != kBlk000Type)
            job.AddHeaderOff();
        const int result = AddAppendixToPrintJob(job, &block, mode, withActions ? &JobOnlyTarget() : nullptr,
                                                 taken.get(), k, bookmarkLevel);
        if (result == kAppendixNone || result == kAppendixOleRefused)
            return EAdded::kNothing;
        // A document the merge took adds nothing to the job.
        if (taken && taken->taken)
            return EAdded::kToMerge;
        // An external document the merge could not take is named missing.
        return block.GetType() == kLinkAppendixType ? EAdded::kNothing : EAdded::kToJob;
    };
    parts.push_back(std::move(part));
}

std::string AppendixTitle(const CAppendixSelNode& node)
{
    return node.number.empty() ? node.name : node.number + " " + node.name;
}

void AddChosenAppendices(std::vector<CPrintRunPart>& parts, CAppendixWork& work, const CBilagePrintInfoData& chosen,
                         const CPrintRunRow& row)
{
    const int choice = chosen.BlkUrval.GetValue();
    if (choice == 0)
    {
        if (CBlkData* block = work.FindBlock(chosen.CurrentBlockType, chosen.CurrentBlockNumber))
            AddAppendixParts(parts, *block, chosen.CurrentAppendixText.empty() ? row.title : chosen.CurrentAppendixText,
                             1, chosen, work.Ole());
        return;
    }
    const bool external = chosen.OLE.GetValue() != 0;
    // Embedded and external documents only when they are asked for.
    const auto add = [&](int blockType, int blockId, const std::string& title, int level) {
        CBlkData* block = work.FindBlock(blockType, blockId);
        if (!block)
            return;
        const bool document = block->GetType() == kOleAppendixType || block->GetType() == kLinkAppendixType;
        if (document && !external)
            return;
        AddAppendixParts(parts, *block, title, level > 0 ? level : 1, chosen, work.Ole());
    };
    if (choice == 1)
    {
        // The appendices marked in the print centre's own selection.
        if (chosen.AppendixSelection)
            for (const CChosenAppendix& appendix : chosen.AppendixSelection->GetSelected())
                add(appendix.blockType, appendix.blockId, appendix.title, appendix.level);
        return;
    }
    CAppendixWork* source = &work;
    const CAppendixWorkSelSource tree([source] { return source; });
    std::vector<CAppendixSelNode> nodes;
    if (choice == 2)
    {
        CBlkSel used(&tree);
        used.Rebuild(true);
        for (const CBlkSel::CItem& item : used.Items())
            nodes.push_back(item.node);
    }
    else
        nodes = tree.GetNodes();
    for (const CAppendixSelNode& node : nodes)
        add(node.blockType, node.blockId, AppendixTitle(node), node.level);
}

// The appendix index, then the appendices of the choice: 0 the current
// appendix, 1 those marked in the print centre's selection, 2 every used
// appendix, 3 every appendix of the tree.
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
    // The index, the appendix pages and their titles carry one numbering,
    // the printed one, until the report's last part is printed.
    const std::shared_ptr<void> printed = work->HoldPrintedNumbering();
    std::vector<CPrintRunPart> parts;
    if (index)
    {
        CPrintRunPart part;
        part.title = "Bilageförteckning";
        part.level = 1;
        part.printable =
            std::make_unique<CBilageForteckning>(*work, chosen.BilageForteckningMedUnder.GetValue() == 1 ? 1 : 0);
        parts.push_back(std::move(part));
    }
    if (appendices)
        AddChosenAppendices(parts, *work, chosen, row);
    if (!parts.empty())
        parts.front().keep = printed;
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
