#include "transactions/program/trans_program.h"

#include <memory>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "accounts/konto_skapa.h"
#include "accounts/kopplings_tabell_data.h"
#include "closing/bokf_data.h"
#include "closing/closing_converter.h"
#include "closing/settings/app_settings.h"
#include "transactions/actions/actions_section.h"
#include "transactions/closing_trans_context.h"
#include "transactions/transactions_texts.h"
#include "transactions/vouchers/trans_section.h"
#include "util/value/res_string.h"

bool CKontoTransAccounts::IsKnownAccount(int account) const
{
    return m_store.KontoExists(account);
}

std::string CKontoTransAccounts::GetAccountName(int account) const
{
    return m_store.GetKontoNamn(account);
}

CNum2 CKontoTransAccounts::GetBookBalance(int account) const
{
    const CKonto* konto = m_store.FindKonto(account);
    if (!konto || konto->m_bokfSaldo.IsEmpty())
        return CNum2(0);
    return konto->m_bokfSaldo;
}

CTransactionsSection& GetTransactionsSection()
{
    static CTransactionsSection section;
    return section;
}

CActionsSection& GetActionsSection()
{
    static CActionsSection section;
    return section;
}

void RegisterTransactionSections(CBokfData& closing, CClosingConverter* converter)
{
    static std::unique_ptr<CClosingTransContext> context;
    static std::unique_ptr<CKontoTransAccounts> accounts;
    context = std::make_unique<CClosingTransContext>(closing);
    // The vouchers are signed with the user's signature (the start data's,
    // or the one given in stand-alone mode).
    context->SetUserSignatureSource([] { return CAppSettings::Get().GetSignature(); });
    accounts = std::make_unique<CKontoTransAccounts>(GetKontoHanterare());
    CTransactionsSection& vouchers = GetTransactionsSection();
    vouchers.SetContext(context.get(), accounts.get());
    closing.Hooks().transactions = &vouchers;
    CActionsSection& actions = GetActionsSection();
    actions.SetChangedHook([&closing] { closing.SetModified(true); });
    closing.Hooks().actions = &actions;
    if (converter)
    {
        converter->AddOldTableOwner(&vouchers);
        converter->AddOldTableOwner(&actions);
    }
    SetKontoTransSums([&vouchers](int account, CNum2& debit, CNum2& credit) {
        CNum2E d, c;
        vouchers.ClosingTransactions().SumKontoTrans(account, d, c);
        debit = d;
        credit = c;
    });
}

CTransactionsSection* FindTransactionsSection(CBokfData* closing)
{
    return closing ? dynamic_cast<CTransactionsSection*>(closing->Hooks().transactions) : nullptr;
}

CActionsSection* FindActionsSection(CBokfData* closing)
{
    return closing ? dynamic_cast<CActionsSection*>(closing->Hooks().actions) : nullptr;
}

CYearResultFacts MakeYearResultFacts(CKontoHanterare& store)
{
    CYearResultFacts facts;
    // The register's own year's result, the one "Obokat resultat" shows:
    // the accounts count by their base account, so an account numbered
    // outside 3000-8999 but mapped to an income-statement base account is
    // booked with the rest. Computed afresh, as the balances or the mapping
    // may have changed since it was last asked for. The register's figure is
    // profit positive; the proposal's is debit positive.
    store.CalcArsResultat();
    facts.result = -store.GetArsResultat();
    for (const auto& konto : store.GetKonton())
        facts.chart.push_back({konto->m_nummer, konto->m_baskonto, konto->m_namn});
    facts.accountDigits = store.HasSixDigitKonton() ? 6 : store.HasFiveDigitKonton() ? 5 : 4;
    facts.companyType = store.GetEnvironment().GetCompanyType();
    facts.chartType = store.GetEnvironment().GetChartType();
    return facts;
}

bool CreateYearResultAccount(CKontoHanterare& store, int number, int base)
{
    if (number <= 0 || store.KontoExists(number))
        return false;
    CKontoEntry entry;
    entry.numberText = std::to_string(number);
    // Named as the question that made it names it, whatever the base
    // account is called in the base chart.
    entry.name = LoadResString(kStrYearResultText);
    entry.baskonto = base;
    // The base chart's field codes, where the mapping table knows the account.
    CKopplingsKontoInfo info;
    if (CKopplingsTabellData* table = store.GetEnvironment().GetMappingTable(); table && table->FindBaskonto(base, &info))
    {
        entry.faltkod1 = info.m_sru1;
        entry.faltkod2 = info.m_sru2;
    }
    if (!WriteKontoEntry(entry, true, 0, store))
        return false;
    store.InvalidateResultat();
    return store.KontoExists(number);
}
