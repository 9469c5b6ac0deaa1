/*
 * Builds the parts a print run shows for two reports, the account summary and the mapping table.
 * Registration only stores two callbacks; each looks up the open closing when it is called, so a
 * closing opened or changed after registration is the one printed. The callback then gathers that
 * closing's data into one sources struct and hands it to the printout objects. The struct holds
 * pointers into the account store and the closing, so both must outlive whatever uses it.
 */
#include "accounts/view/print_run_parts.h"

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/print/konto_print.h"
#include "closing/bokf_data.h"
#include "export/closing_export.h"
#include "report/print/print_run.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/frame/app_base_settings.h"

#include <memory>

#include <wx/utils.h>

CKontoPrintSources MakeClosingKontoPrintSources(CBokfData& closing)
{
    CKontoHanterare& store = GetKontoHanterare();
    CKontoPrintSources sources;
    sources.store = &store;
    // The summary's opening balances and ledger columns come from the
    // imported vouchers.
    if (auto* vouchers = dynamic_cast<CTransactionsSection*>(closing.Hooks().transactions))
    {
        // Reached only when the transactions hook is set and is a CTransactionsSection; the cast
        // gives null otherwise, and both voucher pointers then keep the struct's own defaults.
        sources.ledger = &vouchers->ImportedVouchers();
        sources.closing = &vouchers->ClosingTransactions();
    }
    sources.mapping = store.GetEnvironment().GetMappingTable();
    sources.companyType = store.GetEnvironment().GetCompanyType();
    sources.companyName = closing.GetReportCompanyName(false);
    sources.closingDate = closing.m_yearEnd[0];
    ReadReportTableFont(sources.fontFace, sources.bodySize);
    // Captures the closing by reference, and the appendices are walked when the function is
    // called, not here. The closing must therefore still exist at that call.
    sources.appendixItems = [&closing] { return ClosingSruAppendixItems(closing); };
    return sources;
}

std::vector<CSruAppendixItem> ClosingSruAppendixItems(CBokfData& closing)
{
    // Every appendix block of the tax return is walked.
    wxBusyCursor wait;
    std::vector<CSruAppendixItem> items;
    // The collected items are temporary, so their strings are moved out instead of copied.
    for (CSruHuvudInfo& collected : CollectClosingTaxReturnItems(closing))
    {
        CSruAppendixItem item;
        item.block = collected.block;
        item.firstText = std::move(collected.blockTitle);
        item.numberText = std::move(collected.appendixNumber);
        item.code = std::move(collected.code);
        item.amount = collected.amount;
        items.push_back(std::move(item));
    }
    return items;
}

namespace
{
// Null when no closing is open; both callbacks then return a part without a printout for the row.
CBokfData* OpenClosing()
{
    CBokfData& closing = GetClosing();
    return closing.IsOpen() ? &closing : nullptr;
}
} // namespace

// The account printouts draw their page header themselves.
void RegisterAccountPrinting(CPrintRunRegistry& registry)
{
    registry.Register(EPrintReport::AccountSummary, [](const PrintOptionSet& options, const CPrintRunRow& row) {
        CBokfData* closing = OpenClosing();
        if (!closing)
            return OnePrintRunPart(row, nullptr);
        auto summary = std::make_unique<CKontoPr>(MakeClosingKontoPrintSources(*closing));
        summary->m_baraAnvanda = options.Konto.BaraAnvanda.GetValue() == 1;
        summary->m_printDebetKreditCol = options.Konto.PrintDebetKreditCol.GetValue() == 1;
        std::vector<CPrintRunPart> parts;
        parts.push_back(MakePrintRunPart(row, std::move(summary)));
        return parts;
    });
    // By account, by base account, field code 1, field code 2: each chosen
    // kind its own part of the mapping table.
    registry.Register(EPrintReport::MappingTable, [](const PrintOptionSet& options, const CPrintRunRow& row) {
        CBokfData* closing = OpenClosing();
        if (!closing)
            return OnePrintRunPart(row, nullptr);
        const CKontoPrintSources sources = MakeClosingKontoPrintSources(*closing);
        const auto& kinds = options.KopplingsTabell;
        // The parts follow the order of the tests below: ticking by account and field code 2 gives
        // two parts, CKopplingPr first and then CSRUPr with false. With no kind ticked the list
        // stays empty.
        std::vector<CPrintRunPart> parts;
        if (kinds.Kopplingstabell.GetValue() != 0)
            parts.push_back(MakePrintRunPart(row, std::make_unique<CKopplingPr>(sources)));
        if (kinds.KopplingstabellBasNummer.GetValue() != 0)
            parts.push_back(MakePrintRunPart(row, std::make_unique<CKopplingPrBasNummer>(sources)));
        if (kinds.SRURak.GetValue() != 0)
            parts.push_back(MakePrintRunPart(row, std::make_unique<CSRUPr>(sources, true)));
        if (kinds.SRUHuv.GetValue() != 0)
            parts.push_back(MakePrintRunPart(row, std::make_unique<CSRUPr>(sources, false)));
        return parts;
    });
}
